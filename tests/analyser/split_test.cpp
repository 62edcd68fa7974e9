// Ending split primitives: rows and flags of a word split at one ending, and the table search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyser/AnalyserFunctions.h"

namespace {

// Points the global word table at an empty one owned by the fixture, so entry-dependent split
// rules see only what a test appends. TearDown must put the old pointer back, because table_ dies
// with the fixture.
class Splits : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = g_pWordTable;
        g_pWordTable = &table_;
        // These flags are globals that outlive a test, so each test starts with them at zero.
        g_bUndoubledStem = 0;
        g_bVowelStemCutA = 0;
        g_bVowelStemCutB = 0;
        g_aConsonantJunctionFlags.fill(0);
    }
    void TearDown() override { g_pWordTable = saved_; }
    CWordTable table_{0};
    CWordTable* saved_ = nullptr;
};

TEST_F(Splits, RowsAndFlags) {
    struct Row {
        const char* name;
        const char* word;
        const char* ending;
        SplitRows rows;
        // Stays at the preset -1 when the ending is not shorter than the word or the tail differs;
        // 0 can still come with no rows, as for "JaGa" with "Ka".
        int junction;      // g_bJunctionSplit after a split
        int undoubled;     // g_bUndoubledStem
        int cutA;
        int cutB;
        // An index does not name one replacement: 5 is set by both the final Q and the final E
        // row.
        std::vector<int> consonantFlags;  // elements of g_aConsonantJunctionFlags set
    };
    // In a vowel split the ending's vowel is taken off the last letter: "JaK`Kb" with "@b" gives
    // the dead form "JaK`K`", then "JaK`Ke", then the undoubled "JaK`".
    const std::vector<Row> rows = {
        {"plain consonant split", "GaGa", "Ga", {"Ga Ga"}, 0, 0, 0, 0, {}},
        {"final Q becomes M or R", "JaQ`Ab", "Ab", {"JaQ` Ab", "JaM` Ab", "JaR` Ab"}, 0, 0, 0, 0, {3, 5}},
        {"final E becomes F or P", "JaE`Ab", "Ab", {"JaE` Ab", "JaF` Ab", "JaP` Ab"}, 0, 0, 0, 0, {5, 6}},
        {"assimilated nasal becomes J", "JaB`Ab", "Ab", {"JaB` Ab", "JaJ` Ab"}, 0, 0, 0, 0, {7}},
        {"consonant split never undoubles", "JaK`K`Ga", "Ga", {"JaK`K` Ga"}, 0, 0, 0, 0, {}},
        {"vowel split: dead consonant first", "JaKb", "@b", {"JaK` @b"}, 1, 0, 0, 0, {}},
        {"vowel split undoubles a doubled final", "JaK`Kb", "@b", {"JaK`K` @b", "JaK`Ke @b", "JaK` @b"}, 1, 1, 0, 0, {}},
        {"glide N after long vowel", "AbNb", "@b", {"AbN` @b", "AbNe @b", "Ab @b"}, 1, 0, 1, 0, {}},
        {"glide K after i", "AcKb", "@b", {"AcK` @b", "Ac @b"}, 1, 0, 0, 1, {}},
        {"H after doubled R", "AaR`Ra", "Ha", {"AaR` Ha"}, 0, 0, 0, 0, {}},
        {"other first character splits nothing", "JaGa", "Ka", {}, 0, 0, 0, 0, {}},
        {"ending as long as the word", "GaGa", "GaGa", {}, -1, 0, 0, 0, {}},
        {"ending longer than the word", "Ga", "JaGa", {}, -1, 0, 0, 0, {}},
        {"tail differs", "GaGb", "Ga", {}, -1, 0, 0, 0, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        g_bJunctionSplit = -1;
        g_bUndoubledStem = 0;
        g_aConsonantJunctionFlags.fill(0);
        EXPECT_EQ(SplitAtEnding(r.ending, r.word), r.rows);
        EXPECT_EQ(g_bJunctionSplit, r.junction);
        EXPECT_EQ(g_bUndoubledStem, r.undoubled);
        // The loop does not reset the two cut flags, so they are compared only after a vowel
        // split. The glide K row expects cutA 0 right after a row that set it.
        if (r.junction == 1) {
            EXPECT_EQ(g_bVowelStemCutA, r.cutA);
            EXPECT_EQ(g_bVowelStemCutB, r.cutB);
        }
        std::vector<int> set;
        for (int i = 0; i < 9; ++i) {
            if (g_aConsonantJunctionFlags[static_cast<size_t>(i)]) set.push_back(i);
        }
        EXPECT_EQ(set, r.consonantFlags);
    }
}

TEST_F(Splits, ShortStemsReadNothingBeforeTheirStart) {
    // One-letter stems: no rule may look before the word.
    EXPECT_EQ(SplitAtEnding("Qa", "Q`Qa"), (SplitRows{"Q` Qa", "M` Qa"}));
    EXPECT_EQ(SplitAtEnding("Ha", "RRa"), (SplitRows{}));
    EXPECT_EQ(SplitAtEnding("@b", "@aGb"), (SplitRows{"@aG` @b", "@aGe @b"}));
}

TEST_F(Splits, KindOneEntryDecidesTheERowOfAOneLetterStem) {
    table_.AppendEntry("JaKe", 1, 3);
    // The listed kind-1 "JaKe" removes the "JaKe @b" row, yet the same stem stays for "@eJ`".
    EXPECT_EQ(SplitAtEnding("@b", "JaKb"), (SplitRows{"JaK` @b"}));
    EXPECT_EQ(SplitAtEnding("@eJ`", "JaKeJ`"), (SplitRows{"JaK` @eJ`", "JaKe @eJ`"}));
}

TEST_F(Splits, FindMatchingEndingTakesTheFirstEntryFromTheStart) {
    const char* const table[] = {"JaJaGa", "KaGa", "Ga", "@b"};
    SplitRows rows{"untouched"};
    g_nSplitRows = 7;
    // "KaGa" at index 1 wins over the shorter "Ga" at 2, so table order decides; starting at 2
    // finds "Ga".
    EXPECT_EQ(FindMatchingEnding(table, 4, "AaKaGa", rows), 1);
    EXPECT_EQ(rows, (SplitRows{"Aa KaGa"}));
    EXPECT_EQ(g_nSplitRows, 1);
    EXPECT_EQ(FindMatchingEnding(table, 4, "AaKaGa", rows, 2), 2);
    EXPECT_EQ(rows, (SplitRows{"AaKa Ga"}));
    // A failed search returns -1 and leaves both the rows and the earlier count of 1 untouched.
    rows = {"untouched"};
    EXPECT_EQ(FindMatchingEnding(table, 4, "AaKaGa", rows, 4), -1);
    EXPECT_EQ(FindMatchingEnding(table, 4, "Jd", rows), -1);
    EXPECT_EQ(rows, (SplitRows{"untouched"}));
    EXPECT_EQ(g_nSplitRows, 1);
}

}  // namespace
