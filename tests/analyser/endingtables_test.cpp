// Ending-table analysis: clitic hosts and their doubling, the tail ending under a main ending,
// and the "bAa" family.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "analyser/AnalyserFunctions.h"
#include "analyser/RootFinder.h"
#include "tests/analyser/MainTable.h"

namespace {

class EndingTables : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::tuple<std::string, int, int>> entries = {
            {"AaGa", 2, 1},    // a host that keeps the next consonant single
            {"IaGa", 2, 0},    // a host that doubles it
            {"JaLaJ`", 0, 0},  // a noun
        };
        UseMainTable(std::move(entries));
        ClearCorrections();
        g_bSuggestMode = 1;
        ResetRunState();
    }
    void TearDown() override {
        g_MainWordTable.Clear();
        ClearCorrections();
    }
};

TEST_F(EndingTables, MainEndingsOnHosts) {
    struct Row {
        const char* name;
        const char* word;
        int result;
        const char* endingStem;  // g_szEndingStem when accepted
        int corrections;
    };
    const std::vector<Row> rows = {
        {"single consonant after a host of category 1", "AaGaGbR`", kAccepted, "AaGa", 0},
        {"doubled consonant after a host of category 0", "IaGaG`GbR`", kAccepted, "IaGa", 0},
        {"single after a doubling host", "IaGaGbR`", kFaulty, "", 0},
        {"doubled after a host of category 1", "AaGaG`GbR`", kFaulty, "", 1},
        {"vowel-final stem that must double", "KaLaGbR`", kFaulty, "", 0},
        {"tail ending under a main ending", "AaGaAfEaG`GbR`", kAccepted, "AaGa", 0},
        {"tail ending alone", "AaGaAfEa", kAccepted, "AaGa", 0},
        {"no ending of the tables", "KaLaJc", kNotApplicable, "", 0},
    };
    for (const Row& r : rows) {
        ClearCorrections();
        g_szEndingStem.clear();
        g_bEndingRecorded = 0;
        g_szFirstEnding.clear();
        std::string word = r.word;
        EXPECT_EQ(g_WordAnalyser.MatchEndingTables(word), r.result) << r.name;
        if (r.result == kAccepted) {
            EXPECT_EQ(g_szEndingStem, r.endingStem) << r.name;
        }
        EXPECT_EQ(g_nCorrections, r.corrections) << r.name;
        if (r.result != kAccepted) {
            EXPECT_EQ(g_bEndingRecorded, 0) << r.name;
            EXPECT_EQ(g_szFirstEnding, "") << r.name;
        }
    }
}

TEST_F(EndingTables, ShortestEndingNeedsALongerWord) {
    std::string word = "@b";
    EXPECT_EQ(g_WordAnalyser.MatchEndingTables(word), kNotApplicable);
}

TEST_F(EndingTables, BAaFamily) {
    // A noun + "bAa": the noun is the result; with the "bNaG" infix the longer ending is cut.
    for (const char* word : {"JaLaJbAa", "JaLaJbNaGbAa"}) {
        ResetRunState();
        ResetResultStem();
        EXPECT_EQ(AnalyseBAaEnding(word), kAccepted) << word;
        EXPECT_EQ(g_szResultStem, "JaLaJ`") << word;
        EXPECT_EQ(g_nResultRootKind, 0);
    }
    EXPECT_EQ(AnalyseBAaEnding("JaLaJbAb"), kNotApplicable);
    // The ending record already set: accepted, but no result of its own.
    ResetResultStem();
    g_bEndingRecorded = 1;
    EXPECT_EQ(AnalyseBAaEnding("JaLaJbAa"), kAccepted);
    EXPECT_EQ(g_szResultStem, kEmptyResult);
}

TEST_F(EndingTables, FindRootsTakesTheNounOfABAaForm) {
    EXPECT_EQ(FindRootCandidates("JaLaJbAa"), (std::vector<std::string>{"JaLaJ`"}));
    // A stale ending record from an earlier analysis does not change the answer.
    g_bEndingRecorded = 1;
    EXPECT_EQ(FindRootCandidates("JaLaJbAa"), (std::vector<std::string>{"JaLaJ`"}));
}

}  // namespace

namespace {

TEST(EndingSets, WholeLongEndingAndTheGRule) {
    ResetRunState();
    ClearCorrections();
    g_bSuggestMode = 1;
    std::string w = "@cM`Mi";
    EXPECT_EQ(MatchEndingSet14(w), kAccepted);
    g_bMainEndingMatched = 1;
    g_bNextBeginsWithG = 1;
    w = "@cM`MiKgR`IaGi";
    EXPECT_EQ(MatchEndingSet14(w), kNotApplicable);
    ASSERT_EQ(g_nCorrections, 1);
    EXPECT_EQ(g_aCorrections[0].text, "@cM`MiKgR`IaGiG`");
    ResetRunState();
    ClearCorrections();
}

TEST(EndingSets, Set8AndCRNeverFaulty) {
    ResetRunState();
    for (const char* word : {"JaLaGgGcLcM`", "KaLcM`", "@aGe@cR`", "KaLcR`", "JaLaJ`"}) {
        std::string a = word;
        std::string b = word;
        EXPECT_NE(MatchEndingSet8(a), kFaulty) << word;
        EXPECT_NE(MatchCREnding(b), kFaulty) << word;
    }
}

}  // namespace
