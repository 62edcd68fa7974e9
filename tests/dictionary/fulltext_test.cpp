// The full-text and English searches on a bare text store, with a recording stand-in for the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <string>
#include <vector>

#include "dictionary/FullText.h"
#include "platform/RichEditModel.h"
#include "tests/dictionary/fulltext_support.h"

namespace {

class FullTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_nFullTextHits = 0;
        g_bSearchCancelled = 0;
    }
};

// ---- English ------------------------------------------------------------------------------------

const std::string kWaterStore =
    "#A/$Water runs#B/$waters deep#C/$water2 here#D/$see (water)#E/$a waterfall#F/$no such";

struct EnglishCase {
    const char* name;
    bool whole, partial;
    std::vector<std::string> heads;
};

class EnglishWaterFamily : public FullTextTest, public ::testing::WithParamInterface<EnglishCase> {};

TEST_P(EnglishWaterFamily, ListsTheAcceptedEntries) {
    RecordingHost host(kWaterStore);
    host.input = "water";
    host.whole = GetParam().whole;
    host.partial = GetParam().partial;
    SearchEnglish(host);
    EXPECT_EQ(host.results, GetParam().heads);
    EXPECT_FALSE(host.busy);
    EXPECT_FALSE(host.waitCursor);
    ASSERT_FALSE(host.shownEntries.empty());
    EXPECT_EQ(host.shownEntries.front(), host.GetEntryText(host.found.front()));
    EXPECT_EQ(host.highlights, 1);
    EXPECT_EQ(host.countShownFor, static_cast<int>(GetParam().heads.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Options, EnglishWaterFamily,
    ::testing::Values(EnglishCase{"whole", true, false, {"A", "D"}},
                      // Partial: case-sensitive, any part of a word, no refusal beside letters.
                      EnglishCase{"partial", false, true, {"B", "C", "D", "E"}},
                      // Neither: the whole-word find alone; "water2" has a digit beside it, which the
                      // find's own word rule also refuses.
                      EnglishCase{"neither", false, false, {"A", "D"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FullTextTest, EnglishProbeFailsButWholeWordHitsAreRecorded) {
    RecordingHost host("#A/$Water here#B/$WATER there");
    host.input = "water";
    SearchEnglish(host);
    EXPECT_EQ(host.progressCreated, 0);
    EXPECT_EQ(host.results, (std::vector<std::string>{"A", "B"}));
}

TEST_F(FullTextTest, EnglishWithoutAcceptedHitClearsTheWindowButKeepsTheRecentWord) {
    // Whole and Partial both set (a hand-written settings file): a substring find, refused beside letters.
    RecordingHost host("#A/$waters#B/$waterproof");
    host.input = "water";
    host.partial = true;
    host.results = {"stale"};
    host.shownEntries = {"stale entry"};
    SearchEnglish(host);
    EXPECT_EQ(host.cleared, 1);  // cleared although the search had been busy
    EXPECT_TRUE(host.results.empty());
    EXPECT_TRUE(host.shownEntries.empty());
    EXPECT_EQ(host.notFound, 1);
    EXPECT_EQ(host.recent, (std::vector<std::string>{"water"}));
    EXPECT_EQ(host.progressCreated, 1);
    EXPECT_EQ(host.progressCancelled, 1);
}

TEST_F(FullTextTest, EnglishWordsThatAreNotSearched) {
    for (const char* typed : {"", " ", "- -", "  --"}) {
        RecordingHost host("#A/$- -  --");
        host.input = typed;
        SearchEnglish(host);
        EXPECT_TRUE(host.results.empty()) << typed;
        EXPECT_EQ(host.notFound, 0) << typed;
        EXPECT_TRUE(host.recent.empty()) << typed;
        EXPECT_FALSE(host.waitCursor) << typed;
    }
    RecordingHost host("#A/$b2b");
    host.input = "b2b";
    SearchEnglish(host);
    EXPECT_EQ(host.notFound, 1);
    EXPECT_TRUE(host.recent.empty());
}

TEST_F(FullTextTest, EnglishBlanksAndHyphensAreRemovedBeforeTheFind) {
    RecordingHost host("#A/$the seawater#B/$by the sea-water");
    host.input = "sea-water";
    host.whole = false;
    host.partial = true;
    SearchEnglish(host);
    EXPECT_EQ(host.results, (std::vector<std::string>{"A"}));
    EXPECT_EQ(host.recent, (std::vector<std::string>{"seawater"}));
}

TEST_F(FullTextTest, EnglishCancelKeepsWhatWasListed) {
    RecordingHost host("#A/$sea#B/$sea#C/$sea#D/$sea");
    host.input = "sea";
    host.cancelAtStep = 2;  // the second progress step after the initial 2 dispatches a cancel click
    SearchEnglish(host);
    EXPECT_EQ(host.results, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(g_bSearchCancelled, 1);
    EXPECT_EQ(host.countShownFor, 2);
    EXPECT_FALSE(host.busy);
}

// ---- Tamil ------------------------------------------------------------------------------------

#define KA "\xe8"
#define TA "\xec"
#define LA "\xf4"
#define DOT "\xa2"

TEST_F(FullTextTest, TamilKeyOnlyInsideLongerWords) {
    // The key KA TA occurs only as the start of KA TA LA DOT and after a prefix sign.
    const std::string store = "#" KA TA LA DOT "/$sea#" LA "/@" KA TA LA DOT " \xaa" KA TA "$x";
    {
        RecordingHost host(store);
        SearchFullText(host, KA TA);
        EXPECT_EQ(g_nFullTextHits, 0);
        EXPECT_TRUE(host.results.empty());
        EXPECT_TRUE(host.shownEntries.empty());
    }
    {
        RecordingHost host(store);
        EXPECT_TRUE(SearchTamilPartial(host, KA TA));
        // Both hits inside KA TA LA DOT cut no letter; the one after the prefix sign does.
        EXPECT_EQ(g_nFullTextHits, 2);
        EXPECT_EQ(host.results, (std::vector<std::string>{KA TA LA DOT, LA}));
        EXPECT_EQ(host.found, (std::vector<int>{0, 10}));
    }
}

struct PartialCase {
    const char* name;
    std::string store;
    std::string key;
    int hits;
};

class TamilPartialBoundaries : public FullTextTest, public ::testing::WithParamInterface<PartialCase> {};

TEST_P(TamilPartialBoundaries, Decides) {
    RecordingHost host(GetParam().store);
    EXPECT_EQ(SearchTamilPartial(host, GetParam().key), GetParam().hits > 0);
    EXPECT_EQ(g_nFullTextHits, GetParam().hits);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TamilPartialBoundaries,
    ::testing::Values(PartialCase{"plain", "#x/@" KA LA " ", KA, 1},
                      PartialCase{"dot_sign_after", "#x/@" KA DOT " ", KA, 0},
                      PartialCase{"sign_a3_after", "#x/@" KA "\xa3 ", KA, 0},
                      PartialCase{"sign_a4_after", "#x/@" KA "\xa4 ", KA, 0},
                      PartialCase{"sign_a6_after", "#x/@" KA "\xa6 ", KA, 0},
                      PartialCase{"prefix_aa_before", "#x/@\xaa" KA " ", KA, 0},
                      PartialCase{"prefix_ab_before", "#x/@\xab" KA " ", KA, 0},
                      PartialCase{"prefix_ac_before", "#x/@\xac" KA " ", KA, 0},
                      PartialCase{"au_split", "#x/@\xaa" KA "\xf7 ", "\xaa" KA, 0},
                      PartialCase{"au_whole", "#x/@\xaa" KA "\xf7 ", "\xaa" KA "\xf7", 1},
                      // Every hit counts once, also when two are in one entry.
                      PartialCase{"two_in_one_entry", "#x/@" KA " " KA " ", KA, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FullTextTest, TamilWholeWordInTheLastWordOfTheStore) {
    RecordingHost host("#" LA "/$x@" KA TA);
    SearchFullText(host, KA TA);
    EXPECT_EQ(g_nFullTextHits, 1);
    EXPECT_EQ(host.results, (std::vector<std::string>{LA}));
    // The headword is not the key: the first found entry is shown after the loop.
    ASSERT_EQ(host.shownEntries.size(), 1u);
    EXPECT_EQ(host.shownEntries.front(), host.GetEntryText(0));
    EXPECT_EQ(host.highlights, 1);
}

TEST_F(FullTextTest, TamilWholeWordShowsTheEntryWhoseHeadwordIsTheKey) {
    RecordingHost host("#" LA "/@" KA TA "$a#" KA TA "/$b#" TA "/@" KA TA "!");
    SearchFullText(host, KA TA);
    EXPECT_EQ(g_nFullTextHits, 3);
    EXPECT_EQ(host.results, (std::vector<std::string>{LA, KA TA, TA}));
    ASSERT_EQ(host.shownEntries.size(), 1u);
    EXPECT_EQ(host.shownEntries.front(), "#" KA TA "/$b");
    EXPECT_EQ(host.firstResultShown, 0);
}

TEST_F(FullTextTest, TamilWholeWordRefusesGlyphNeighboursAndDigitsAreBoundaries) {
    RecordingHost host("#q/@" LA KA TA " " KA TA LA " 1" KA TA "2");
    SearchFullText(host, KA TA);
    EXPECT_EQ(g_nFullTextHits, 1);
}

TEST_F(FullTextTest, TamilCancelStopsAfterTheCurrentHit) {
    RecordingHost host("#a/@" KA "#b/@" KA "#c/@" KA "#d/@" KA);
    host.cancelAtStep = 2;
    EXPECT_TRUE(SearchTamilPartial(host, KA));
    EXPECT_EQ(g_nFullTextHits, 2);
    EXPECT_EQ(host.results, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(g_bSearchCancelled, 1);
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(host.firstResultShown, 1);
}

TEST_F(FullTextTest, TamilCancelAlreadyRequestedShowsFullProgressAtTheFirstHit) {
    RecordingHost host("#a/@" KA "#b/@" KA);
    host.cancelAtStep = 0;  // the click arrives with the first dispatched message
    EXPECT_TRUE(SearchTamilPartial(host, KA));
    EXPECT_EQ(host.results, (std::vector<std::string>{"a"}));
    EXPECT_EQ(host.percents, (std::vector<int>{2, 100}));
}

TEST(ProgressPercent, IsTheSharePassedTruncated) {
    EXPECT_EQ(ProgressPercent(0, 1000), 0);
    EXPECT_EQ(ProgressPercent(999, 1000), 99);
    EXPECT_EQ(ProgressPercent(500, 1000), 50);
    EXPECT_EQ(ProgressPercent(1, 3), 33);
    EXPECT_EQ(ProgressPercent(0, 0), 0);
}

// Each search hands every accepted hit's entry head over as the store's first 50 characters from the
// entry's start (the store's start for a hit before the first entry), hit after hit, also for entries
// shorter than 50 characters, one that ends the store and heads of every length.
class HeadRecordingHost : public RecordingHost {
public:
    using RecordingHost::RecordingHost;
    const std::string& AddHeadwordToResults(std::string_view entryHead) override {
        heads.emplace_back(pending, std::string(entryHead));
        return RecordingHost::AddHeadwordToResults(entryHead);
    }
    std::vector<std::pair<int, std::string>> heads;
};

TEST_F(FullTextTest, EveryHitHandsOverTheEntrysFirstFiftyCharacters) {
    std::mt19937 rng(53);
    std::size_t handed[3] = {};
    for (int round = 0; round < 40; ++round) {
        std::string text = round % 2 ? "the start " : "";
        for (int entry = static_cast<int>(rng() % 30); entry >= 0; --entry) {
            text += "#h" + std::to_string(entry) + "/";
            const char* pieces[] = {"the", " ", "\xE8", "\xAA", "x", "other "};
            for (int n = static_cast<int>(rng() % 40); n > 0; --n)
                text += pieces[rng() % std::size(pieces)];
        }
        for (int search = 0; search < 3; ++search) {
            HeadRecordingHost host(text);
            host.input = "the";
            host.partial = true;
            if (search == 0)
                SearchEnglish(host);
            else if (search == 1)
                SearchTamilPartial(host, "\xE8");
            else
                SearchFullText(host, "\xE8");
            for (const auto& [entry, head] : host.heads) {
                const int from = std::max(entry, 0);
                ASSERT_EQ(head, host.store.GetTextRange(from, from + kEntryHeadChars))
                    << "round " << round << " search " << search << " entry " << entry;
            }
            handed[search] += host.heads.size();
        }
    }
    for (const std::size_t n : handed)
        EXPECT_GT(n, 100u);
}

}  // namespace
