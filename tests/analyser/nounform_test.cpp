// The noun-form analyser: direct nouns, compounds with their junction, the "AaP`" and "AaM`"
// readings, and the noun-form endings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "analyser/AnalyserFunctions.h"
#include "tests/analyser/MainTable.h"

namespace {

class NounForm : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::tuple<std::string, int, int>> entries = {
            {"JaLaJ`", 0, 0},  // a noun in a dead 'J'
            {"KaLc", 0, 0},    // a noun in vowel 'c'
            {"IaLa", 0, 0},    // a second part beginning with 'I'
            {"Kb", 0, 0},      // a noun in a long vowel
            {"HaJ`", 0, 0},    // refused before "AaP`"
        };
        UseMainTable(std::move(entries));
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
    static std::vector<std::string> Roots() {
        return {g_aRootCandidates.begin(), g_aRootCandidates.begin() + g_nRootCandidates};
    }
    static std::vector<std::string> Corrections() {
        std::vector<std::string> texts;
        for (int i = 0; i < g_nCorrections; ++i) texts.push_back(g_aCorrections[static_cast<size_t>(i)].text);
        return texts;
    }
};

TEST_F(NounForm, NounEndingCases) {
    struct Row {
        const char* name;
        const char* word;
        int result;
        const char* stem;   // g_szResultStem when accepted ("" to skip)
        const char* piece;  // g_szResultPiece ("" to skip)
    };
    const std::vector<Row> rows = {
        {"a noun as it stands", "JaLaJ`", kAccepted, "JaLaJ`", ""},
        {"a compound with the doubled junction consonant", "KaLcI`IaLa", kAccepted, "KaLc", "IaLa"},
        {"a compound without it", "KaLcIaLa", kNotApplicable, "", ""},
        {"a long-vowel noun with the doubled A before AaP`", "KbA`AaP`", kAccepted, "Kb", ""},
        {"the same without the doubled A", "KbAaP`", kFaulty, "", ""},
        {"a refused stem before AaP`", "HaJ`AaP`", kFaulty, "", ""},
        {"nothing known", "GaGa", kNotApplicable, "", ""},
    };
    for (const Row& r : rows) {
        ResetRunState();
        ResetResultStem();
        std::string w = r.word;
        EXPECT_EQ(AnalyseNounEnding(w, 0), r.result) << r.name;
        if (*r.stem) {
            EXPECT_EQ(g_szResultStem, r.stem) << r.name;
        }
        if (*r.piece) {
            EXPECT_EQ(g_szResultPiece, r.piece) << r.name;
        }
    }
}

TEST_F(NounForm, WrongJunctionConsonantIsCorrected) {
    std::string w = "KaLcA`IaLa";
    AnalyseNounEnding(w, 0);
    const auto texts = Corrections();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "KaLcI`"), texts.end());
}

TEST_F(NounForm, NounFormAddsTheRootAndTriesTheNounFormEndings) {
    // The word itself is analysed first, its root added, and its acceptance is the answer.
    EXPECT_EQ(AnalyseNounForm("KaLcI`IaLa", 0), kAccepted);
    EXPECT_EQ(Roots(), (std::vector<std::string>{"KaLc"}));
    ClearRootList();
    g_nRootCandidates = 0;
    EXPECT_EQ(AnalyseNounForm("GaGa", 0), kNotApplicable);
    EXPECT_TRUE(Roots().empty());
    // A noun-form ending cut off a noun.
    ResetRunState();
    EXPECT_EQ(AnalyseNounForm("JaLaJcRaL`", 0), kAccepted);
    EXPECT_EQ(g_szResultStem, "JaLaJ`");
    EXPECT_EQ(g_szFirstEnding, "@cRaL`");
}

// "AbLaR`", "AbLaL`" and "AbLc" after a doubled "A`": a stem in vowel 'a' has it read as "J`", any
// other stem is analysed with the doubled consonant cut.
TEST_F(NounForm, NounFormEndingsAfterADoubledA) {
    struct Row {
        const char* word;
        int result;
        const char* stem;
        const char* ending;  // the recorded first ending
    };
    const std::vector<Row> rows = {
        {"KaLcA`AbLaR`", kAccepted, "KaLc", "AbLaR`"},
        {"KbA`AbLaL`", kAccepted, "Kb", "AbLaL`"},
        {"KaLcA`AbLc", kAccepted, "KaLc", "AbLc"},
        {"JaLaA`AbLaR`", kAccepted, "JaLaJ`", "AbLaR`"},  // the stem in 'a' with "A`" read as "J`"
        {"GaGaA`AbLaR`", kNotApplicable, " ", ""},
    };
    for (const Row& r : rows) {
        ResetRunState();
        EXPECT_EQ(AnalyseNounForm(r.word, 0), r.result) << r.word;
        EXPECT_EQ(g_szResultStem, r.stem) << r.word;
        if (r.result == kAccepted) {
            EXPECT_EQ(g_szFirstEnding, r.ending) << r.word;
        }
    }
}

TEST_F(NounForm, AaMReadAsAaPIsFaulty) {
    EXPECT_EQ(AnalyseNounForm("KbA`AaM`", 0), kFaulty);
    ASSERT_GE(g_nCorrections, 1);
    EXPECT_EQ(g_aCorrections[0].text, "KbA`AaP`");
    EXPECT_EQ(g_aCorrections[0].nKind, kCorrectionReplaceLetter);
}

TEST_F(NounForm, StoredStemEnding) {
    g_szStoredStem = "IaLaAaP`";
    EXPECT_EQ(CheckStoredStemEnding("KaLc"), 0);
    EXPECT_EQ(CheckStoredStemEnding("KaLcIaLa"), 1);
    g_szStoredStem = "IaLa";
    EXPECT_EQ(CheckStoredStemEnding("KaLcIaLaAaP`"), 1);
    EXPECT_EQ(g_szStoredStem, "IaLaAaP`");
}

}  // namespace
