// An English search with many hits, run through the window, lists and records what the plain reading
// of each hit gives: the entry whose "#" stands last before the hit, its headword read from the
// entry's first 50 characters (from the whole entry when that is longer), recorded once per entry in
// the first 9000 slots and listed once per headword, ignoring ASCII case, beyond them; then every item
// in TAM font text. Stores of random entries: heads short and long (past the 50 characters), numbered
// or not, entries without a "/", entries shorter than 50 characters, text before the first entry, and
// headwords that differ only in the case of their letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app_support.h"
#include "datafiles/CSettings.h"
#include "dictionary/CDictionaryDlg.h"
#include "tamiltext/Codec.h"
#include "tests/dictionary/PlainHeadword.h"

namespace {

class EnglishResultsTest : public ::testing::Test {
protected:
    void SetUp() override { folder.Write("File90.txt", "0 1 0 0 0 0 0 1"); }
    ScopedFolder folder{"english_results"};
    platform::HeadlessDriver driver;
};

std::string Folded(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return s;
}

struct Expected {
    std::vector<std::string> items;
    std::vector<int> slots;
};

// The plain reading of every hit of word (case-sensitive, any part of a word; the next find starts
// behind the hit).
Expected PlainPartialSearch(const std::string& store, const std::string& word)
{
    Expected e;
    std::set<int> recorded;
    std::set<std::string> listed;
    for (size_t hit = store.find(word); hit != std::string::npos; hit = store.find(word, hit + word.size())) {
        const size_t hash = hit == 0 ? std::string::npos : store.rfind('#', hit - 1);
        if (hash == std::string::npos)
            continue;  // no entry: nothing recorded, nothing listed
        const int entry = static_cast<int>(hash);
        const std::string first50 = store.substr(hash, 50);
        const size_t next = store.find('#', hash + 1);
        const std::string whole = store.substr(hash, next == std::string::npos ? std::string::npos : next - hash);
        const std::string headword = PlainHeadword(whole.size() > first50.size() ? whole : first50);
        if (headword.empty() || recorded.count(entry))
            continue;
        if (e.items.size() < static_cast<size_t>(kMaxFoundEntries)) {
            recorded.insert(entry);
            e.slots.push_back(entry);
            e.items.push_back(headword);
            listed.insert(Folded(headword));
        } else if (listed.insert(Folded(headword)).second) {
            e.items.push_back(headword);
        }
    }
    for (std::string& item : e.items)
        item = CodesToTamFontText(FontTextToCodes(item));
    return e;
}

std::string RandomStore(std::mt19937& rng, int entries)
{
    const std::string glyphs = CodesToTabFontText("KaLaMaRaQa");
    const std::string shortBytes = "aAbB" + glyphs.substr(0, 2);
    const char* pieces[] = {"the", "The", "them", " ", "x", "\xE8", "@", "~", "/", "1", "$", "\n"};
    std::string store = rng() % 2 ? "the preface " : "";
    for (int i = 0; i < entries; ++i) {
        std::string head;
        const bool longHead = rng() % 10 == 0;
        for (int n = longHead ? 40 + static_cast<int>(rng() % 35) : 1 + static_cast<int>(rng() % 3); n > 0; --n)
            head += longHead ? glyphs[rng() % glyphs.size()] : shortBytes[rng() % shortBytes.size()];
        store += "#" + head;
        switch (rng() % 8) {
        case 0: break;                                                   // no "/" after the head
        case 1: store += "/~" + std::to_string(1 + rng() % 12); break;   // numbered
        case 2: store += "/@~" + std::to_string(1 + rng() % 3); break;   // numbered after "@"
        default: store += "/"; break;
        }
        for (int n = static_cast<int>(rng() % 14); n > 0; --n)
            store += pieces[rng() % std::size(pieces)];
        store += "\n";
    }
    return store;
}

void CheckSearch(const std::string& store)
{
    g_dlgMain.TextStore().SetText(store);
    g_dlgMain.OnEnglish();
    g_settings.m_bWholeWord = 0;
    g_settings.m_bPartialWord = 1;
    g_settings.m_bRootWord = 0;
    g_dlgMain.m_ctlInput.SetWindowText("the");
    g_dlgMain.OnSearch();
    const Expected expected = PlainPartialSearch(store, "the");
    ASSERT_FALSE(expected.items.empty());
    ASSERT_EQ(g_dlgMain.m_lstResults.Items(), expected.items);
    ASSERT_EQ(g_nFoundEntries, static_cast<int>(expected.slots.size()));
    for (size_t i = 0; i < expected.slots.size(); ++i)
        ASSERT_EQ(g_aFoundEntryPos[i], expected.slots[i]) << "slot " << i;
    EXPECT_EQ(g_dlgMain.m_lstResults.GetCurSel(), -1);
    EXPECT_EQ(g_dlgMain.m_lstResults.GetTopIndex(), 0);
    ASSERT_GT(g_dlgMain.m_lstRecentEnglish.GetCount(), 0);
    EXPECT_EQ(g_dlgMain.m_lstRecentEnglish.GetText(0), "the");
}

} // namespace

TEST_F(EnglishResultsTest, ListsAndRecordsAsThePlainReadingOfEachHit)
{
    std::mt19937 rng(71);
    std::vector<std::function<void()>> steps;
    for (int round = 0; round < 12; ++round)
        steps.push_back([&rng] { CheckSearch(RandomStore(rng, 20 + static_cast<int>(rng() % 400))); });
    // Past the table: more entries with hits than it has slots.
    steps.push_back([&rng] { CheckSearch(RandomStore(rng, 16000)); });
    RunApplication(driver, steps);
}
