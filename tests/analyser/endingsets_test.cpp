// The ending-set analysers: the stem tests each ending asks for, the junction rules with their
// corrections, and the order of the analysers of the ending-set pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "analyser/AnalyserFunctions.h"
#include "tests/analyser/MainTable.h"

namespace {

// Nouns that the stem tests tell apart: each is refused by one test only.
//   "KaM`"   a short consonant root (refused while the short-root test is on)
//   "KaKaEe" a stem in "Ee" (refused while the e-stem test is on)
//   "JaLaJ`" a stem in "aJ`" (refused while the J-stem test is on)
//   "GaLaP`" refused by none
const std::vector<std::tuple<std::string, int, int>> kNouns = {
    {"KaM`", 0, 0}, {"KaKaEe", 0, 0}, {"JaLaJ`", 0, 0}, {"GaLaP`", 0, 0}, {"GaLc", 0, 0},
};

// The stem joined to the ending: a vowel-initial ending gives its vowel to the stem's last consonant.
std::string Join(const std::string& stem, const std::string& ending) {
    if (ending[0] == '@') return stem.substr(0, stem.size() - 1) + ending.substr(1);
    return stem + ending;
}

struct Boundary {
    int main = 0;  // g_bMainEndingMatched
    int tail = 0;  // g_bTailEndingMatched
    int nextG = 0;
    int nextA = 0;
    int gCut = 0;
    int mainStem = 0;  // g_bMainEndingStem
};

class EndingSetAnalysers : public ::testing::Test {
protected:
    void SetUp() override { Load(kNouns); }
    void TearDown() override {
        g_MainWordTable.Clear();
        ClearCorrections();
        ResetRunState();
        g_bSuggestMode = 1;
    }
    static void Load(std::vector<std::tuple<std::string, int, int>> entries) {
        UseMainTable(std::move(entries));
    }
};

struct Row {
    const char* name;
    int (*analyser)(std::string&);
    std::string word;
    int result;
    const char* correction = "";  // the last correction of a doubled consonant
    Boundary boundary = {};
};

// The text of the last correction that adds or removes a doubled consonant (near misses aside).
std::string LastDoublingCorrection() {
    for (int i = g_nCorrections - 1; i >= 0; --i) {
        const CorrectionEntry& c = g_aCorrections[static_cast<size_t>(i)];
        if (c.nKind == kCorrectionAddDoubled || c.nKind == kCorrectionRemoveDoubled) return c.text;
    }
    return "";
}

void RunRows(const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        std::string correction;
        EXPECT_EQ([&] {
            ResetRunState();
            ClearCorrections();
            g_bSuggestMode = 1;
            g_bMainEndingMatched = r.boundary.main;
            g_bTailEndingMatched = r.boundary.tail;
            g_bNextBeginsWithG = r.boundary.nextG;
            g_bNextBeginsWithA = r.boundary.nextA;
            g_bGCut = r.boundary.gCut;
            g_bMainEndingStem = r.boundary.mainStem;
            std::string w = r.word;
            const int result = r.analyser(w);
            correction = LastDoublingCorrection();
            return result;
        }(), r.result)
            << r.name << ": " << r.word;
        EXPECT_EQ(correction, r.correction) << r.name << ": " << r.word;
    }
}

}  // namespace

// The stems of a set-1 ending are tested by the ending's index: the short-root test is off for
// some endings, the J- and e-stem tests on for others ("@bAc" keeps only the e-stem test).
TEST_F(EndingSetAnalysers, Set1StemTestsByIndex) {
    RunRows({
        {"13: no short-root test", MatchEndingSet1, Join("KaM`", "AeQcG`GaGe"), kAccepted},
        {"24: no short-root test", MatchEndingSet1, Join("KaM`", "AeQcG`Ge"), kAccepted},
        {"73: no short-root test", MatchEndingSet1, Join("KaM`", "IkM`"), kAccepted},
        {"12: the short-root test", MatchEndingSet1, Join("KaM`", "@bAeJ`IaEc"), kNotApplicable, "KaM`M"},
        {"12: a stem that no test refuses", MatchEndingSet1, Join("GaLaP`", "@bAeJ`IaEc"), kAccepted},
        {"12: no e-stem test", MatchEndingSet1, Join("KaKaEe", "@bAeJ`IaEc"), kAccepted},
        {"12: no J-stem test", MatchEndingSet1, Join("JaLaJ`", "@bAeJ`IaEc"), kAccepted},
        {"4: the e-stem test", MatchEndingSet1, Join("KaKaEe", "@cRiA`AjF`Ee"), kNotApplicable, "KaKaE`E"},
        {"4: the J-stem test", MatchEndingSet1, Join("JaLaJ`", "@cRiA`AjF`Ee"), kNotApplicable, "JaLaG`G"},
        {"4: a stem that no test refuses", MatchEndingSet1, Join("GaLaP`", "@cRiA`AjF`Ee"), kAccepted},
        {"77: the e-stem test", MatchEndingSet1, Join("KaKaEe", "JdGe"), kNotApplicable, "KaKaE`E"},
        {"72: no e-stem test", MatchEndingSet1, Join("KaKaEe", "IbM`"), kAccepted},
        {"69 \"@bAc\": the e-stem test", MatchEndingSet1, Join("KaKaEe", "@bAc"), kNotApplicable, "KaKaE`E"},
        {"69 \"@bAc\": no J-stem test", MatchEndingSet1, Join("JaLaJ`", "@bAc"), kAccepted},
        // A doubled "A`" before a next part in 'A' is cut; an ending in 'a' needs it.
        {"63 before 'A' with the doubled A", MatchEndingSet1, Join("GaLaP`", "@bA`Aa") + "A`", kAccepted, "", {.nextA = 1}},
        {"63 before 'A' without it", MatchEndingSet1, Join("GaLaP`", "@bA`Aa"), kFaulty, "", {.nextA = 1}},
        // Whole words.
        {"whole word before 'A' without the doubling", MatchEndingSet1, "IkM`", kAccepted, "", {.nextA = 1}},
        {"whole word before 'A' with it", MatchEndingSet1, "IkM`A`", kFaulty, "IkM`", {.nextA = 1}},
        {"whole word after a main ending, before 'G'", MatchEndingSet1, "@bNaGe", kFaulty, "@bNaGe",
         {.main = 1, .nextG = 1, .gCut = 1}},
        {"\"IkMa\" before 'G' needs the doubled G", MatchEndingSet1, "IkMa", kFaulty, "IkMaG`", {.main = 1, .nextG = 1}},
        {"\"IkMa\" before 'A' needs the doubled A", MatchEndingSet1, "IkMa", kFaulty, "IkMaA`", {.nextA = 1}},
        {"\"IkMa\" with the doubled A", MatchEndingSet1, "IkMaA`", kAccepted, "", {.nextA = 1}},
    });
}

TEST_F(EndingSetAnalysers, Set2StemTestsByIndex) {
    RunRows({
        {"24: no short-root test", MatchEndingSet2, Join("KaM`", "AeQcG`Ga"), kAccepted},
        {"33: no short-root test", MatchEndingSet2, Join("KaM`", "IkR`Qa"), kAccepted},
        {"16: the short-root test", MatchEndingSet2, Join("KaM`", "IaQ`QcKa"), kNotApplicable, "KaM`M"},
        {"2: the e-stem test", MatchEndingSet2, Join("KaKaEe", "@eEaR`AfEcKa"), kNotApplicable, "KaKaE`E"},
        {"3: no e-stem test", MatchEndingSet2, Join("KaKaEe", "@bAcR`QaRaNk"), kAccepted},
        // The retry without the J- and e-stem tests follows a faulty answer of the noun-form
        // analyser only, which a refused stem does not give.
        {"34: the e-stem test", MatchEndingSet2, Join("KaKaEe", "@eEiKa"), kNotApplicable, "KaKaE`E"},
        {"34: the J-stem test", MatchEndingSet2, Join("JaLaJ`", "@eEiKa"), kNotApplicable, "JaLaG`G"},
        {"32: the J-stem test", MatchEndingSet2, Join("JaLaJ`", "@eEaRbRa"), kNotApplicable, "JaLaG`G"},
        {"25 \"@cM`MbGa\": the short-root test only", MatchEndingSet2, Join("KaM`", "@cM`MbGa"), kNotApplicable, "KaM`M"},
        {"25 \"@cM`MbGa\": no e-stem test", MatchEndingSet2, Join("KaKaEe", "@cM`MbGa"), kAccepted},
    });
}

TEST_F(EndingSetAnalysers, Set3StemTestsAndTheDoubledG) {
    RunRows({
        {"5: no short-root test", MatchEndingSet3, Join("KaM`", "GkQeJ`AfEa"), kAccepted},
        {"3: the short-root test", MatchEndingSet3, Join("KaM`", "@gRcReJ`AfEa"), kNotApplicable, "KaM`M"},
        {"1: the e-stem test", MatchEndingSet3, Join("KaKaEe", "@iA`AbE`EcMeJ`"), kNotApplicable, "KaKaE`E"},
        {"0: no e-stem test", MatchEndingSet3, Join("KaKaEe", "@gR`IaGaQ`AbAa"), kAccepted},
        {"14: the J-stem test", MatchEndingSet3, Join("JaLaJ`", "@eEaR`"), kNotApplicable, "JaLaG`G"},
        {"15: no J-stem test", MatchEndingSet3, Join("JaLaJ`", "@bAeJ`"), kAccepted},
        {"a doubled G before an ending not in 'a'", MatchEndingSet3, Join("GaLaP`", "@bAeJ`") + "G`", kFaulty,
         "GaLaPbAeJ`"},
        {"after a main ending, an ending in 'a' needs the doubled G", MatchEndingSet3, Join("GaLaP`", "GkQeJ`AfEa"),
         kFaulty, "GaLaP`GkQeJ`AfEaG`", {.mainStem = 1}},
        {"with it", MatchEndingSet3, Join("GaLaP`", "GkQeJ`AfEa") + "G`", kAccepted, "", {.mainStem = 1}},
    });
}

TEST_F(EndingSetAnalysers, Set4JunctionAndStemTests) {
    RunRows({
        {"0 \"@bRaGi\": no e-stem test", MatchEndingSet4, Join("KaKaEe", "@bRaGi"), kAccepted},
        {"2 \"@i\": the e-stem test", MatchEndingSet4, Join("KaKaEe", "@i"), kNotApplicable, "KaKaE`E"},
        {"before 'A' without the doubled A", MatchEndingSet4, Join("GaLaP`", "@i"), kFaulty, "GaLaPiA`", {.nextA = 1}},
        {"before 'A' with it", MatchEndingSet4, Join("GaLaP`", "@i") + "A`", kAccepted, "", {.nextA = 1}},
        {"after a main ending before 'G' without the doubled G", MatchEndingSet4, Join("GaLaP`", "@i"), kFaulty,
         "GaLaPiG`", {.main = 1, .nextG = 1}},
        {"after a main ending before 'G' with it", MatchEndingSet4, Join("GaLaP`", "@i"), kAccepted, "",
         {.main = 1, .nextG = 1, .gCut = 1}},
    });
    // The set-9 analyser makes the set-4 analyser skip its junction rules.
    g_bSkipBoundaryCheck = 1;
    g_bNextBeginsWithA = 1;
    std::string w = Join("GaLaP`", "@i");
    EXPECT_EQ(MatchEndingSet4(w), kAccepted);
    g_bSkipBoundaryCheck = 0;
}

TEST_F(EndingSetAnalysers, Sets5And6) {
    RunRows({
        {"set 5: the listed whole stems", MatchEndingSet5, "@aB`Ah@eP`Pa", kAccepted},
        {"set 5: the short-root test", MatchEndingSet5, Join("KaM`", "@eP`Pa"), kNotApplicable, "KaM`M"},
        {"set 5: no e-stem test", MatchEndingSet5, Join("KaKaEe", "@eJaQ`Qa"), kAccepted},
        {"set 5: no J-stem test", MatchEndingSet5, Join("JaLaJ`", "@cLeA`AbGa"), kAccepted},
        {"set 6: no e-stem test", MatchEndingSet6, Join("KaKaEe", "@cLeA`AeJ`"), kAccepted},
        {"set 6: the short-root test", MatchEndingSet6, Join("KaM`", "@cLeA`AeJ`"), kNotApplicable, "KaM`M"},
        {"set 6: the whole stems are set 5's alone", MatchEndingSet6, "@aB`Ah@cLeA`AeJ`", kNotApplicable},
    });
    // Only the record flag is set, the ending is not copied.
    ResetRunState();
    std::string w = Join("GaLaP`", "@eP`Pa");
    EXPECT_EQ(MatchEndingSet5(w), kAccepted);
    EXPECT_EQ(g_bEndingRecorded, 1);
    EXPECT_EQ(g_szFirstEnding, "");
}

TEST_F(EndingSetAnalysers, Sets7To9) {
    RunRows({
        {"set 7: \"AaF`\" only for the checked word", MatchEndingSet7, Join("GaLaP`", "AaF`"), kNotApplicable},
        {"set 7: the e-stem test", MatchEndingSet7, Join("KaKaEe", "@cEiKh"), kNotApplicable, "KaKaE`E"},
        {"set 7: the J-stem test", MatchEndingSet7, Join("JaLaJ`", "@cEiKh"), kNotApplicable, "JaLaG`G"},
        {"set 7 \"JfMaJ`\": no short-root test", MatchEndingSet7, Join("KaM`", "JfMaJ`"), kAccepted},
        {"set 7 \"JfMaJ`\": no e-stem test", MatchEndingSet7, Join("KaKaEe", "JfMaJ`"), kAccepted},
        {"set 7: a final \"P`\" after a main ending must be doubled", MatchEndingSet7, Join("GaLaP`", "@eP`"),
         kNotApplicable, "", {.main = 1}},
        {"set 8: every stem test", MatchEndingSet8, Join("KaM`", "@cRcM`"), kNotApplicable, "KaM`M"},
        {"set 8: a stem that no test refuses", MatchEndingSet8, Join("GaLaP`", "@cRcM`"), kAccepted},
        {"set 9: no stem test", MatchEndingSet9, Join("KaM`", "IaQ`Qc"), kAccepted},
        {"set 9: no ending of its own: set 4", MatchEndingSet9, Join("GaLaP`", "@i"), kAccepted},
        {"set 9: set 4's junction rule", MatchEndingSet9, Join("GaLaP`", "@i"), kFaulty, "GaLaPiA`", {.nextA = 1}},
    });
}

TEST_F(EndingSetAnalysers, Set11Boundaries) {
    RunRows({
        {"\"IcQaAe\" needs a stem in \"I`\"", MatchEndingSet11, Join("GaLaP`", "IcQaAe"), kFaulty},
        {"after a tail ending before 'A', the doubled A is asked for", MatchEndingSet11,
         Join("GaLaP`", "@hQ`QbQ`IkMa"), kNotApplicable, "GaLaPhQ`QbQ`IkMaA`", {.tail = 1}},
        {"after a main ending, the doubled G", MatchEndingSet11, Join("GaLaP`", "@hQ`QbQ`IkMa"), kNotApplicable,
         "GaLaPhQ`QbQ`IkMaG`", {.main = 1}},
        {"\"@hQ`QaIaEc\" after a main ending with the doubled G", MatchEndingSet11, Join("GaLaP`", "@hQ`QaIaEc"),
         kNotApplicable, "GaLaPhQ`QaIaEc", {.main = 1, .gCut = 1}},
    });
}

TEST_F(EndingSetAnalysers, Sets15And16AndCR) {
    RunRows({
        {"set 16: no stem test", MatchEndingSet16, Join("KaM`", "@bNaGe"), kAccepted},
        {"set 15 then set 16", MatchEndingSet15, Join(Join("KaM`", "@bNaGe"), "@i"), kAccepted},
        {"set 15 without its own ending: set 16", MatchEndingSet15, Join("KaM`", "@bAcKaGe"), kAccepted},
        {"\"@cR`\": every stem test", MatchCREnding, Join("KaM`", "@cR`"), kNotApplicable, "KaM`M"},
        {"\"@cR`\": a stem that no test refuses", MatchCREnding, Join("GaLaP`", "@cR`"), kAccepted},
    });
}

TEST_F(EndingSetAnalysers, Set10AndItsShortEnding) {
    RunRows({
        {"the listed whole stems", MatchEndingSet10, "@hB`Ah@cLe", kAccepted},
        {"the short-root test", MatchEndingSet10, Join("KaM`", "@eP`PaGe"), kNotApplicable, "KaM`M"},
        {"no e-stem test", MatchEndingSet10, Join("KaKaEe", "@eP`PaGe"), kAccepted},
        {"\"@cLe\" after a main ending", MatchEndingSet10, Join("GaLaP`", "@cLe"), kNotApplicable, "", {.main = 1}},
        {"\"@cLe\" after a tail ending", MatchEndingSet10, Join("GaLaP`", "@cLe"), kNotApplicable, "", {.tail = 1}},
    });
    // An accepted "@cLe" is kept as an alternative root; another ending is not.
    ResetRunState();
    std::string w = Join("GaLaP`", "@cLe");
    EXPECT_EQ(MatchEndingSet10(w), kAccepted);
    EXPECT_EQ(g_szAltRoot4, "@cLe");
    ResetRunState();
    w = Join("GaLaP`", "@eP`PaGe");
    EXPECT_EQ(MatchEndingSet10(w), kAccepted);
    EXPECT_EQ(g_szAltRoot4, " ");
}

TEST_F(EndingSetAnalysers, Sets12And13DoubledG) {
    RunRows({
        {"set 12: an ending in \"Ea\" before 'G' needs the doubled G", MatchEndingSet12, "GaLcNaLiAfEa", kFaulty,
         "GaLcNaLiAfEaG`", {.nextG = 1}},
        {"set 12: with it", MatchEndingSet12, "GaLcNaLiAfEaG`", kAccepted, "", {.nextG = 1}},
        {"set 12: another ending must not have it", MatchEndingSet12, "GaLcNaLiG`", kFaulty, "GaLcNaLi", {.nextG = 1}},
        {"set 12: without a next 'G' nothing is asked", MatchEndingSet12, "GaLcNaLiAfEa", kAccepted},
        {"set 13: a tail ending in 'a' before 'G' needs the doubled G", MatchEndingSet13, "GaLcAfEa", kFaulty,
         "GaLcAfEaG`", {.nextG = 1}},
        {"set 13: also a tail ending not beginning with 'A'", MatchEndingSet13, Join("GaLaP`", "@eJ`AfEa"), kFaulty,
         "GaLaPeJ`AfEaG`", {.nextG = 1}},
        {"set 13: a tail ending in '`' must not have it", MatchEndingSet13, Join("GaLaP`", "@eJ`"), kFaulty,
         "GaLaPeJ`", {.gCut = 1}},
    });
}

TEST_F(EndingSetAnalysers, Set14LongEndings) {
    RunRows({
        {"an ending in 'G': no short-root test", MatchEndingSet14, Join("KaM`", "GbRcM`Mi"), kAccepted},
        {"a vowel-initial ending: the short-root test", MatchEndingSet14, Join("KaM`", "@eJcM`Mi"), kNotApplicable, "KaM`M"},
        {"after a main ending before 'G', an ending in 'i' needs the doubled G", MatchEndingSet14,
         Join("GaLaP`", "@cM`Mi"), kNotApplicable, "GaLaPcM`MiG`", {.main = 1, .nextG = 1}},
    });
}

// A word without a dispatch or main ending goes through the whole-word chain and then twice
// through the noun-form analyser; the second time with the J- and e-stem tests on.
TEST_F(EndingSetAnalysers, WholeWordChainThenTwoNounForms) {
    std::string w = "GaLaP`";
    EXPECT_EQ(AnalyseByEndingSets(w), kAccepted);
    EXPECT_EQ(g_bMainEndingMatched, 0);
    // "aG`Ge" read as "aJ`" is a noun only while the J-stem test is on.
    ResetRunState();
    ResetResultStem();
    w = "JaLaG`Ge";
    EXPECT_EQ(AnalyseByEndingSets(w), kAccepted);
    EXPECT_EQ(g_szFirstEnding, "@aG`Ge");
}

// A main ending in 'G' sends its stems on with the next part beginning with 'G' and the short-root
// test off; another main ending keeps the short-root test.
TEST_F(EndingSetAnalysers, MainEndingInG) {
    std::string w = "KaM`GbR`";
    EXPECT_EQ(AnalyseByEndingSets(w), kAccepted);
    EXPECT_EQ(g_bNextBeginsWithG, 1);
    EXPECT_EQ(g_bMainEndingMatched, 1);
    ResetRunState();
    w = "KaMh";
    EXPECT_EQ(AnalyseByEndingSets(w), kNotApplicable);
    EXPECT_EQ(g_bNextBeginsWithG, 0);
}
