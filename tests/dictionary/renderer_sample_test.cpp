// Every entry of the sample dictionary renders without losing its English or Tamil runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/EntryRenderer.h"
#include "datafiles/TextStore.h"

namespace {

const std::string& SampleStore() {
    static const std::string text = [] {
        StringTextStore store;
        LoadDictionaryText(store, {}, std::string(TAMILDICT_BINARY_DIR) + "/data");
        return store.Text();
    }();
    return text;
}

std::vector<std::string> Entries(const std::string& store) {
    std::vector<std::string> entries;
    for (std::size_t pos = store.find('#'); pos != std::string::npos;) {
        const std::size_t next = store.find('#', pos + 1);
        entries.push_back(store.substr(pos, next == std::string::npos ? std::string::npos : next - pos));
        pos = next;
    }
    return entries;
}

// The text of every run opened by marker, up to the first character of its end set.
std::vector<std::string> Runs(const std::string& entry, char marker, const char* endSet) {
    std::vector<std::string> runs;
    for (std::size_t at = entry.find(marker); at != std::string::npos; at = entry.find(marker, at + 1)) {
        const std::size_t end = entry.find_first_of(endSet, at + 1);
        // The last character of an entry is never read, as the pass ends on one character left.
        const std::size_t stop = end == std::string::npos ? entry.size() - 1 : end;
        if (stop > at + 1) runs.push_back(entry.substr(at + 1, stop - at - 1));
    }
    return runs;
}

// What the tidy-up pairs make of a run's text on its own.
std::string Tidied(std::string text) {
    static const std::pair<std::string, std::string> kPairs[] = {
        {"(\\)", "(A)"},
        {").M(", ", "},
        {"\x4d\x2e\xba\x2e\xde\x2e\xaa\xea\xa3\x2e", "\x4d\x2e\xba\x2e\x20\xde\x2e\xaa\xea\xa3\x2e"},
        {"|", "/"},
        {"\xa3\xa3", "\xa3"},
    };
    for (const auto& [find, with] : kPairs)
        for (std::size_t at = 0; (at = text.find(find, at)) != std::string::npos;) text.replace(at, find.size(), with);
    return text;
}

TEST(RendererSample, EveryEntryKeepsItsEnglishAndTamilRuns) {
    const std::vector<std::string> entries = Entries(SampleStore());
    ASSERT_GT(entries.size(), 20u) << "the sample data folder is built into " TAMILDICT_BINARY_DIR "/data";
    platform::RichEditModel view;
    EntryRenderer renderer(view);
    renderer.InitParaFormat();
    for (const std::string& entry : entries) {
        renderer.ShowEntry(entry);
        const std::string text(view.GetText());
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n');
        EXPECT_FALSE(renderer.m_strCurrentHeadword.empty()) << entry;
        for (const std::string& run : Runs(entry, '$', "~@#$%^&*_{}[]/"))
            EXPECT_NE(text.find(Tidied(run)), std::string::npos) << "English run [" << run << "] of " << entry;
        for (const std::string& run :
             Runs(entry, '@', "bcdefghijklmnopqrstuvwxyz~@#$%^&*_{}[]/ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
            EXPECT_NE(text.find(Tidied(ConvertToTamFontText(run))), std::string::npos) << "Tamil run of " << entry;
    }
}

}  // namespace
