// Noun-ending checks: the "AaP`" ending and the acceptance of a stem + ending split.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "analyser/AnalyserFunctions.h"
#include "tests/analyser/MainTable.h"

namespace {

class NounChecks : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::tuple<std::string, int, int>> entries = {
            {"JaLaJ`", 0, 0}, {"KaLaJ`AaP`", 0, 0}, {"NaLa", 1, 15}, {"AaLa", 1, 3},  {"IaLe", 1, 66},
            {"GaLaM`", 0, 3}, {"GcJa", 5, 4},       {"HaJa", 11, 5}, {"GbLaJ`", 0, 1},
        };
        UseMainTable(std::move(entries));
        ClearCorrections();
        g_bSuggestMode = 1;
        ResetRunState();
        g_WordAnalyser.m_bOriginalWord = 1;
    }
    void TearDown() override {
        g_MainWordTable.Clear();
        ClearCorrections();
        ResetRunState();
        g_WordAnalyser.m_bOriginalWord = 1;
    }
    static std::string LastCorrection() {
        return g_nCorrections ? g_aCorrections[static_cast<size_t>(g_nCorrections - 1)].text : std::string();
    }
};

TEST_F(NounChecks, AaPEnding) {
    struct Row {
        const char* name;
        const char* word;
        int result;
        const char* left;        // the word after the call
        const char* correction;  // "" when none
    };
    const std::vector<Row> rows = {
        {"the ending alone", "AaP`", kNotApplicable, "AaP`", ""},
        {"another ending", "JaLaJ`", kNotApplicable, "JaLaJ`", ""},
        {"listed whole", "KaLaJ`AaP`", kAccepted, "KaLaJ`AaP`", ""},
        {"long vowel with the doubled A", "KbA`AaP`", kAccepted, "Kb", ""},
        {"long vowel without it", "KbAaP`", kFaulty, "Kb", "KbA`"},
        {"short two-letter stem in 'e' with it", "AaGeA`AaP`", kAccepted, "AaGe", ""},
        {"consonant stem without the doubled A", "JaLaJ`AaP`", kAccepted, "JaLaJ`", ""},
        {"consonant stem with it", "JaLaJ`A`AaP`", kFaulty, "JaLaJ`", "JaLaJ`"},
        {"doubled A after JaA`", "KaJaA`AaP`", kNotApplicable, "KaJaA`AaP`", ""},
        {"doubled G`Ge stem", "JaLaG`GeAaP`", kAccepted, "JaLaG`Ge", ""},
    };
    for (const Row& r : rows) {
        ClearCorrections();
        g_bEndingRecorded = 0;
        g_szFirstEnding.clear();
        std::string w = r.word;
        EXPECT_EQ(CheckAaPEnding(w), r.result) << r.name;
        EXPECT_EQ(w, r.left) << r.name;
        EXPECT_EQ(LastCorrection(), r.correction) << r.name;
    }
    // An accepted "AaP`" is recorded as the first ending.
    g_bEndingRecorded = 0;
    std::string w = "KbA`AaP`";
    CheckAaPEnding(w);
    EXPECT_EQ(g_szFirstEnding, "AaP`");
    EXPECT_EQ(g_bEndingRecorded, 1);
}

TEST_F(NounChecks, StemEndingMatch) {
    std::string t = "JaLaJ`";
    g_WordAnalyser.m_bOriginalWord = 0;
    EXPECT_EQ(CheckStemEndingMatch(0, 0, t, "GaJ`"), kNotApplicable);
    g_WordAnalyser.m_bOriginalWord = 1;

    // Refusals: a two-character ending (but "If"), a listed ending.
    EXPECT_EQ(CheckStemEndingMatch(0, 0, t, "Ka"), kFaulty);
    EXPECT_EQ(CheckStemEndingMatch(0, 0, t, "GbR`"), kFaulty);

    // A noun ending in 'J' is accepted with its stem.
    ResetResultStem();
    EXPECT_EQ(CheckStemEndingMatch(0, 0, t, "@cM`"), kAccepted);
    EXPECT_EQ(g_szResultStem, "JaLaJ`");
    EXPECT_EQ(g_szResultRoot, "JaLaJ`");

    // The stem equal to the ending takes the part root's kind and category.
    g_nPartRootKind = 0;
    g_nPartRootCategory = 7;
    std::string same = "AaJa";
    EXPECT_EQ(CheckStemEndingMatch(0, 0, same, "AaJa"), kAccepted);
    EXPECT_EQ(g_nResultRootCategory, 7);

    // A kind-1 stem of category 15 never becomes a split stem; one of category 3 does.
    std::string verb15 = "NaLa";
    EXPECT_EQ(CheckStemEndingMatch(0, 0, verb15, "GaLaM`"), kNotApplicable);
    EXPECT_EQ(g_bSplitFound, 0);
    std::string verb3 = "AaLa";
    EXPECT_EQ(CheckStemEndingMatch(0, 0, verb3, "GaLaM`"), kNotApplicable);
    EXPECT_EQ(g_bSplitFound, 1);
    EXPECT_EQ(g_szSplitStem, "AaLa");

    // Category 66 before a category-3 noun: the junction check and the boundary flag must agree.
    std::string verb66 = "IaLe";
    EXPECT_EQ(CheckStemEndingMatch(0, 3, verb66, "GaLaM`"), kAccepted);
    EXPECT_EQ(g_nResultRootCategory, 66);
    EXPECT_EQ(CheckStemEndingMatch(1, 3, verb66, "GaLaM`"), kNotApplicable);

    // Kind 5 and kind 11.
    std::string k5 = "GcJa";
    EXPECT_EQ(CheckStemEndingMatch(0, 0, k5, "AaJa"), kAccepted);
    EXPECT_EQ(g_nResultRootKind, 5);
    std::string k11 = "HaJa";
    EXPECT_EQ(CheckStemEndingMatch(1, 0, k11, "AaJa"), kNotApplicable);
    EXPECT_EQ(CheckStemEndingMatch(0, 0, k11, "AaJa"), kAccepted);

    // A short root before a vowel ending lacks its doubled final consonant: the correction holds
    // the copy as a class alone, for the suggestion list to give it the vowel that follows.
    std::string shortRoot = "KaM`";
    EXPECT_EQ(CheckStemEndingMatch(0, 0, shortRoot, "@cM`"), kFaulty);
    EXPECT_EQ(LastCorrection(), "KaM`M");
    g_bUndoubledStem = 1;
    EXPECT_EQ(CheckStemEndingMatch(0, 0, shortRoot, "@cM`"), kNotApplicable);
}

}  // namespace

namespace {

class AeEndings : public ::testing::Test {
protected:
    void SetUp() override {
        g_MainWordTable.Clear();
        for (const char* w : {"JaL`", "KaLc"}) g_MainWordTable.AppendEntry(w, 0, 0);
        g_pWordTable = &g_MainWordTable;
        ClearCorrections();
        g_bSuggestMode = 1;
        ResetRunState();
        ClearRootList();
        g_nRootCandidates = 0;
    }
    void TearDown() override {
        g_MainWordTable.Clear();
        ClearCorrections();
        ResetRunState();
    }
    static std::string LastCorrection() {
        return g_nCorrections ? g_aCorrections[static_cast<size_t>(g_nCorrections - 1)].text : std::string();
    }
};

TEST_F(AeEndings, AAeEnding) {
    g_szEndingStem = "Ja";
    EXPECT_EQ(AnalyseAAeEnding("GaRaA`Ae"), kAccepted);  // a listed short stem
    EXPECT_EQ(g_szResultRoot, "GaRa");
    EXPECT_EQ(g_szEndingStem, "JaA`Ae");
    EXPECT_EQ(AnalyseAAeEnding("JaLaJ`A`Ae"), kNotApplicable);  // a dead consonant before it
    EXPECT_EQ(LastCorrection(), "JaLaJe");
    EXPECT_EQ(AnalyseAAeEnding("KaLcAe"), kNotApplicable);
    // The noun before it is found: its root goes into the list through the noun-form analyser.
    AnalyseAAeEnding("KaLcA`Ae");
    EXPECT_EQ(g_nRootCandidates, 1);
    EXPECT_EQ(g_aRootCandidates[0], "KaLc");
}

TEST_F(AeEndings, EAAeEnding) {
    EXPECT_EQ(AnalyseEAAeEnding("JaKeA`Ae"), kNotApplicable);
    EXPECT_EQ(LastCorrection(), "JaK`");
    AnalyseEAAeEnding("JaLeA`Ae");  // the letter made dead: "JaL`"
    ASSERT_EQ(g_nRootCandidates, 1);
    EXPECT_EQ(g_aRootCandidates[0], "JaL`");
}

TEST_F(AeEndings, AeEndingBoundaryAndRecord) {
    g_bTailEndingMatched = 1;
    g_bNextBeginsWithA = 1;
    g_bEndingRecorded = 0;
    g_szFirstEnding.clear();
    EXPECT_EQ(AnalyseAeEnding("KaLcAe"), kNotApplicable);
    EXPECT_EQ(LastCorrection(), "KaLcAeA`");
    EXPECT_EQ(g_bEndingRecorded, 0);
    g_bTailEndingMatched = 0;
    g_bNextBeginsWithA = 0;
    EXPECT_EQ(AnalyseAeEnding("GaGaGa"), kNotApplicable);
    EXPECT_EQ(g_bEndingRecorded, 0);
    EXPECT_EQ(g_szFirstEnding, "");
}

}  // namespace
