// The vowel-initial ending analyser.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "analyser/AnalyserFunctions.h"
#include "tests/analyser/MainTable.h"

namespace {

// The analyser works on global tables and leaves its answers in globals, so the fixture installs
// its own words before each test and empties everything afterwards. Otherwise a word or correction
// left by one test could decide the result of another.
class VowelInitial : public ::testing::Test {
protected:
    void SetUp() override {
        // Each entry is word, kind and category. The two kind-5 words differ only in category, 2
        // for "KaLa" and 1 for "GaLa", which lets the rows below separate the plain case from the
        // one that needs a listed ending.
        std::vector<std::tuple<std::string, int, int>> entries = {
            {"KaLa", 5, 2}, {"GaLa", 5, 1}, {"JaLa", 1, 55}, {"IaEa", 1, 77},
        };
        UseMainTable(std::move(entries));
        ClearCorrections();
        ResetRunState();
    }
    void TearDown() override {
        g_MainWordTable.Clear();
        ClearCorrections();
        ResetRunState();
    }
};

TEST_F(VowelInitial, Cases) {
    struct Row {
        const char* name;
        const char* word;
        int result;
        const char* root;  // g_szResultRoot when given
        int listed;        // g_bListedVowelEnding afterwards
    };
    // Stem and ending share a vowel: "GaLaNaR`" is read as "GaLa" plus "@aNaR`", with the second
    // 'a' counting for both. In "JaLbJi" the stem stands without its final 'a', yet the root
    // reported is the table's full "JaLa". "KaLbJi" has the same shape, but "KaLa" is of category
    // 2 instead of 55, so it is refused.
    const std::vector<Row> rows = {
        {"an ending alone", "@aNaR`", kAccepted, "@aNaR`", 0},
        {"\"@aRa\" alone is not accepted", "@aRa", kNotApplicable, "", 0},
        {"a kind-5 stem of category 1", "GaLaNaR`", kAccepted, "GaLa", 0},
        {"category 2 only after a listed ending", "KaLaNaR`", kNotApplicable, "", 0},
        {"category 2 after a listed ending", "KaLaGe", kAccepted, "KaLa", 1},
        {"\"bJi\": the category-55 test alone", "JaLbJi", kAccepted, "JaLa", 0},
        {"\"bJi\" without it", "KaLbJi", kNotApplicable, "", 0},
        {"a category-77 stem", "IaEaNaR`", kAccepted, "IaEa", 0},
        {"nothing known", "AaAaNaR`", kNotApplicable, "", 0},
    };
    for (const Row& r : rows) {
        ResetRunState();
        // Root and flag are put back before each row, so that values left by the previous row
        // cannot satisfy the checks below.
        g_szResultRoot = kEmptyResult;
        g_bListedVowelEnding = 0;
        EXPECT_EQ(AnalyseVowelInitialEnding(r.word), r.result) << r.name;
        // An empty root in a row means "not checked", so the refused rows say nothing about what
        // g_szResultRoot holds.
        if (*r.root) {
            EXPECT_EQ(g_szResultRoot, r.root) << r.name;
        }
        EXPECT_EQ(g_bListedVowelEnding, r.listed) << r.name;
        // A refused word must not leave a part root behind, since the globals outlive the call.
        if (r.result != kAccepted) {
            EXPECT_EQ(g_bPartRootFound, 0) << r.name;
        }
    }
}

TEST_F(VowelInitial, RecordsTheEndingAsPartRoot) {
    EXPECT_EQ(AnalyseVowelInitialEnding("GaLaNaR`"), kAccepted);
    EXPECT_EQ(g_bPartRootFound, 1);
    // The ending is recorded in its own spelling and not as cut from the word: the tail "aNaR`"
    // after "GaL" gets an '@' before its first vowel.
    EXPECT_EQ(g_szPartRoot, "@aNaR`");
    EXPECT_EQ(g_nPartRootCategory, 1);
}

}  // namespace

namespace {

// The stem tests of the analyser's later steps, on stems of a table of their own.
class VowelInitialSteps : public ::testing::Test {
protected:
    void SetUp() override {
        // Some rows rest on a word being absent: "KaLaJe" is not listed, so its doubled-P form is
        // refused where that of "KaLaGe" is accepted. Keep that in mind when adding entries.
        std::vector<std::tuple<std::string, int, int>> entries = {
            {"KaLaGe", 1, 66}, {"GaLaP`", 0, 0}, {"KaM`", 0, 0},  {"NaLa", 1, 55}, {"IaEc", 1, 66},
            {"JaLa", 1, 66},   {"AaM`", 1, 10},  {"CcLc", 1, 11}, {"IhCe", 1, 5},  {"GaF`Fe", 1, 11},
            {"AaEc", 1, 11},   {"NaLc", 1, 11},  {"AhP`", 1, 9},  {"@eF`", 1, 7},
        };
        UseMainTable(std::move(entries));
        ClearCorrections();
        ResetRunState();
        // Set once for the whole test: the loop in StemTests calls ResetRunState before each row
        // but does not set this mode again.
        g_bSuggestMode = 1;
    }
    void TearDown() override {
        g_MainWordTable.Clear();
        ClearCorrections();
        ResetRunState();
    }
};

TEST_F(VowelInitialSteps, StemTests) {
    // Fields left out of a row do not all mean the same. A missing correction or roots list is
    // still compared, and demands that no doubled-consonant correction and no candidate root was
    // recorded; a missing stem is not compared at all.
    struct Row {
        const char* name;
        const char* word;
        int result;
        const char* correction = "";  // the last correction of a doubled consonant
        const char* stem = "";        // g_szResultStem when given
        std::vector<std::string> roots = {};  // added to the candidate list on the way
    };
    // Most groups set a form against a near twin that must come out differently. With the AjF
    // endings, "IaEc" needs the doubled "A`" and is corrected to "IaEcA`" without it, while "JaLa"
    // must not have it and is corrected back to "JaLa". An accepted word can leave a correction
    // too, as "KaM`M" shows.
    const std::vector<Row> rows = {
        // A stem in 'P' 'P': the "eP`Pa" form of a category-66 stem.
        {"doubled P: on a category-66 stem", "KaLaGeP`PaNaR`", kAccepted},
        {"doubled P: on no listed stem", "KaLaJeP`PaNaR`", kNotApplicable},
        // Re-splits inside the stem, with the short-root test on.
        {"re-split: the stem's own \"eEiK`\"", "GaLaPeEiKaNaR`", kAccepted, "", "", {"GaLaP`"}},
        // Refused there; the later kind-0 re-split of its e-stem accepts it, adding no root.
        {"re-split: the same on a short root", "KaMeEiKaNaR`", kAccepted, "KaM`M"},
        {"re-split: a category-55 stem before \"G`GaA`A`\"", "NaLaG`GaA`AaNaR`", kAccepted},
        // An AjF ending: the category-66 stem and its doubled "A`".
        {"AjF ending: a stem in 'c' with the doubled A", "IaEcA`AjF`EcLeH`GaNaR`", kAccepted},
        {"AjF ending: a stem in 'c' without it", "IaEcAjF`EcLeH`GaNaR`", kFaulty, "IaEcA`"},
        {"AjF ending: a stem in 'a' without it", "JaLaAjF`EcLeH`GaNaR`", kAccepted},
        {"AjF ending: a stem in 'a' with it", "JaLaA`AjF`EcLeH`GaNaR`", kFaulty, "JaLa"},
        {"AjF ending: no category-66 stem", "GaLaP`AjF`EcLeH`GaNaR`", kFaulty},
        // "@bRa" after a noun: the noun is the result stem.
        {"\"@bRa\": a noun before \"@bRa\"", "GaLaPbRaNaR`", kAccepted, "", "GaLaP`"},
        // "@bGe" after a verb root of categories 9-12 or 22, or a category-55 stem.
        {"\"@bGe\": category 10 without an undoubled stem", "AaMbGaNaR`", kFaulty},
        {"\"@bGe\": category 10 from an undoubled stem", "AaM`MbGaNaR`", kAccepted},
        {"\"@bGe\": category 11 on the glide-cut stem", "CcLcKbGaNaR`", kAccepted},
        {"\"@bGe\": a category-55 stem", "NaLbGaNaR`", kAccepted},
        // After a listed ending, a stem in "N`".
        {"stem in \"N`\": a root of category 1-6", "IhCeNkR`", kAccepted},
        {"stem in \"N`\": a root of another category", "AaEcNkR`", kNotApplicable},
        {"stem in \"N`\": a root in \"F`Fe\" of any category", "GaF`FeNkR`", kAccepted},
        {"stem in \"N`\": only after a listed ending", "IhCeNaNaR`", kNotApplicable},
        // A stem in "I`".
        {"stem in \"I`\": doubled, on a root of category 11", "NaLcI`IaNaR`", kAccepted},
        {"stem in \"I`\": \"E`\" read as \"P`\" before it, category 9", "AhE`IaNaR`", kAccepted},
        {"stem in \"I`\": category 9 without the rewrite", "AhP`IaNaR`", kFaulty},
        {"stem in \"I`\": category 7", "@eF`IaNaR`", kAccepted},
        {"stem in \"I`\": category 7 after a listed ending", "@eF`IaGe", kAccepted},
        {"stem in \"I`\": category 9 after a listed ending, without the rewrite", "AhP`IaGe", kFaulty},
    };
    for (const Row& r : rows) {
        ResetRunState();
        ClearCorrections();
        ClearRootList();
        // The comparison below takes exactly this many elements of g_aRootCandidates, so a count
        // kept from the last row would bring that row's roots into this one.
        g_nRootCandidates = 0;
        EXPECT_EQ(AnalyseVowelInitialEnding(r.word), r.result) << r.name;
        EXPECT_EQ(std::vector<std::string>(g_aRootCandidates.begin(), g_aRootCandidates.begin() + g_nRootCandidates),
                  r.roots)
            << r.name;
        std::string correction;
        // Runs from the newest correction backwards and stops at the first doubled-consonant entry
        // with a text. Corrections of other kinds are passed over, so they do not fail a row.
        for (int i = g_nCorrections - 1; i >= 0 && correction.empty(); --i) {
            const CorrectionEntry& c = g_aCorrections[static_cast<size_t>(i)];
            if (c.nKind == kCorrectionAddDoubled || c.nKind == kCorrectionRemoveDoubled) correction = c.text;
        }
        EXPECT_EQ(correction, r.correction) << r.name;
        if (*r.stem) {
            EXPECT_EQ(g_szResultStem, r.stem) << r.name;
        }
        if (r.result != kAccepted) {
            EXPECT_EQ(g_bPartRootFound, 0) << r.name;
        }
    }
}

}  // namespace
