// Acceptor chains: whole words, the in-place cut of the kind-3 recogniser, side effects kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "analyser/AnalyserFunctions.h"
#include "tests/analyser/MainTable.h"

namespace {

// The analyser works on global tables and flags, so each test starts from the same two-entry table
// and cleared state, and empties them again afterwards.
class AcceptorChains : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::tuple<std::string, int, int>> entries = {
            {"KaL`", 3, 0},
            {"NaJ`", 3, 0},
        };
        // Sorts the entries into table order, so the order they are listed in above does not
        // matter.
        UseMainTable(std::move(entries));
        ClearCorrections();
        g_bSuggestMode = 1;
        ResetRunState();
        g_bNextBeginsWithA = 0;
        g_bNextBeginsWithG = 0;
    }
    void TearDown() override {
        g_MainWordTable.Clear();
        ClearCorrections();
        ResetRunState();
        g_bNextBeginsWithA = 0;
        g_bNextBeginsWithG = 0;
    }
};

TEST_F(AcceptorChains, WholeWords) {
    struct Row {
        const char* word;
        int full, shortChain, restoring;
    };
    // None of these words is a table entry. The last row is the one before it with "Ja" added, and
    // all three chains then decline: a matching beginning is not enough.
    const std::vector<Row> rows = {
        {"IkMbAcNcE`EaGe", kAccepted, kAccepted, kAccepted},
        {"IkMbAcNcEeJ`", kAccepted, kAccepted, kNotApplicable},
        {"IkMbAcKaGe", kAccepted, kAccepted, kNotApplicable},
        {"IkMbAeJ`", kAccepted, kAccepted, kNotApplicable},
        {"IkMbAeJ`Ja", kNotApplicable, kNotApplicable, kNotApplicable},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.word);
        const std::string word = r.word;
        EXPECT_EQ(IsAcceptedWordForm(word), r.full);
        std::string s = word;
        EXPECT_EQ(IsAcceptedWordFormShort(s), r.shortChain);
        // A fresh copy for each chain, so a cut made by one cannot alter what the next one sees.
        // The word must come back unchanged even when this chain declines.
        std::string t = word;
        EXPECT_EQ(IsAcceptedWordFormRestoring(t), r.restoring);
        EXPECT_EQ(t, word);
        // A whole word writes no root.
        EXPECT_EQ(g_szResultStem, " ");
    }
}

TEST_F(AcceptorChains, DirectStemTestSkipsCategoriesThatNeverStandBare) {
    // Word and kind stay the same in every pass, so the category alone decides the result.
    for (const auto& [category, result] : std::vector<std::pair<int, int>>{{3, kAccepted}, {14, kNotApplicable}, {31, kNotApplicable}}) {
        SCOPED_TRACE(category);
        // Emptied on each pass, so the entry with the previous category cannot answer.
        g_MainWordTable.Clear();
        g_MainWordTable.AppendEntry("JbKc", 1, category);
        EXPECT_EQ(IsAcceptedWordForm("JbKc"), result);
    }
}

TEST_F(AcceptorChains, FullChainLeavesTheCallersWord) {
    // Set after SetUp has cleared the state, so the chain runs with both flags on.
    g_bTailEndingMatched = 1;
    g_bNextBeginsWithA = 1;
    // The entry "NaJ`" followed by one more letter, "A`": the chain must decline it and still
    // leave all three letters in place.
    const std::string word = "NaJ`A`";
    EXPECT_EQ(IsAcceptedWordForm(word), kNotApplicable);
    EXPECT_EQ(word, "NaJ`A`");
}

}  // namespace
