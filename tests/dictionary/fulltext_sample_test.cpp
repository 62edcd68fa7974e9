// The full-text search on the sample dictionary: every headword is found as a whole word, at least in
// its own entry, whose head then shows.
#include <gtest/gtest.h>

#include <string>

#include "datafiles/TextStore.h"
#include "tests/dictionary/fulltext_support.h"

namespace {

TEST(FullTextSample, EveryHeadwordFindsItsOwnEntry) {
    StringTextStore loaded;
    LoadDictionaryText(loaded, {}, std::string(TAMILDICT_BINARY_DIR) + "/data");
    const std::string& text = loaded.Text();
    int heads = 0;
    for (std::size_t pos = text.find('#'); pos != std::string::npos; pos = text.find('#', pos + 1)) {
        const std::size_t slash = text.find('/', pos);
        if (slash == std::string::npos) break;
        const std::string head = text.substr(pos + 1, slash - pos - 1);
        // Heads holding a boundary character (a blank, a bracket) are not one word.
        if (head.empty() || head.find_first_of(" ()-.,'") != std::string::npos) continue;
        ++heads;
        RecordingHost host(text);
        g_nFullTextHits = 0;
        SearchFullText(host, head);
        EXPECT_GE(g_nFullTextHits, 1) << head;
        EXPECT_NE(std::find(host.found.begin(), host.found.end(), static_cast<int>(pos)), host.found.end()) << head;
        ASSERT_FALSE(host.shownEntries.empty()) << head;
    }
    EXPECT_GT(heads, 20) << "the sample data folder is built into " TAMILDICT_BINARY_DIR "/data";
}

}  // namespace
