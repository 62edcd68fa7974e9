// The stem category check and its category entry points.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "analyser/AnalyserFunctions.h"
#include "tests/analyser/MainTable.h"

namespace {

class StemCategory : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::tuple<std::string, int, int>> entries = {
            {"IaEc", 1, 6}, {"NaLa", 1, 55}, {"NaH`Ga", 1, 77}, {"JaLa", 1, 2}, {"JaLa", 1, 66}, {"AaLa", 0, 0},
        };
        UseMainTable(std::move(entries));
        ClearCorrections();
        g_bSuggestMode = 1;
        ResetRunState();
    }
    void TearDown() override {
        g_MainWordTable.Clear();
        ClearCorrections();
        ResetRunState();
    }
};

TEST_F(StemCategory, DirectEntries) {
    struct Row {
        const char* word;
        int selector;
        int result;
        int category;  // of the result root when accepted
    };
    const std::vector<Row> rows = {
        {"IaEc", 1, kAccepted, 6},        // any category below 40 for selector 1
        {"IaEc", 2, kAccepted, 6},        // and for selector 2
        {"JaLa", 2, kAccepted, 2},
        {"NaLa", 55, kAccepted, 55},
        {"NaLa", 66, kNotApplicable, 0},
        {"NaLa", 1, kNotApplicable, 0},   // category 55 is not below 40
        {"AaLa", 1, kNotApplicable, 0},   // a noun
        {"JaLa", 66, kAccepted, 66},
    };
    for (const Row& r : rows) {
        g_szResultRoot = kEmptyResult;
        EXPECT_EQ(CheckStemCategory(r.word, r.selector), r.result) << r.word << " " << r.selector;
        if (r.result == kAccepted) {
            EXPECT_EQ(g_szResultRoot, r.word);
            EXPECT_EQ(g_nResultRootKind, 1);
            EXPECT_EQ(g_nResultRootCategory, r.category) << r.word << " " << r.selector;
            EXPECT_EQ(g_szAltRoot4, r.word);
        }
    }
    EXPECT_EQ(CheckCategory77Form("NaH`Ga"), kAccepted);
    EXPECT_EQ(CheckCategory77Form("NaLa"), kNotApplicable);
    EXPECT_EQ(CheckCategory55Form("NaLa"), kAccepted);
}

// A compound: a plain noun as its front part, a kind-1 entry of the wanted category as its second.
TEST_F(StemCategory, CompoundWithANounFront) {
    g_MainWordTable.Clear();
    g_MainWordTable.AppendEntry("KaLa", 0, 0);
    g_MainWordTable.AppendEntry("GbLa", 1, 55);
    g_bSuggestMode = 0;
    EXPECT_EQ(CheckStemCategory("KaLaG`GbLa", 55), kAccepted);
    EXPECT_EQ(g_szFoundStem, "GbLa");
    EXPECT_EQ(g_szAltRoot4, "GbLa");
    EXPECT_EQ(g_bCompoundRootStored, 1);
    EXPECT_EQ(g_szPartRoot, "GbLa");
    // A front that is no noun makes no compound.
    ResetRunState();
    EXPECT_EQ(CheckStemCategory("JaLaG`GbLa", 55), kNotApplicable);
}

TEST_F(StemCategory, Category55EndingsNeedTheDoubledA) {
    EXPECT_EQ(RecogniseCategory55Endings("NaLaAfEbGe"), kFaulty);
    ASSERT_EQ(g_nCorrections, 1);
    EXPECT_EQ(g_aCorrections[0].text, "NaLaA`");
    EXPECT_EQ(RecogniseCategory55Endings("NaLaA`AfEbGe"), kAccepted);
    EXPECT_EQ(RecogniseCategory55Endings("NaLaNhF`EeJ`"), kAccepted);  // the first two need none
    g_bEndingRecorded = 0;
    EXPECT_EQ(RecogniseCategory55Endings("AaLaAfEeJ`"), kNotApplicable);
    EXPECT_EQ(g_bEndingRecorded, 0);
}

TEST_F(StemCategory, Category66EndingsAfterATailEnding) {
    EXPECT_EQ(RecogniseCategory66Endings("JaLaNcEa"), kAccepted);
    g_bTailEndingMatched = 1;
    g_bNextBeginsWithA = 1;
    EXPECT_EQ(RecogniseCategory66Endings("JaLaNcEa"), kFaulty);
    EXPECT_EQ(RecogniseCategory66Endings("JaLaA`NcEa"), kAccepted);
}

}  // namespace
