// Recognisers of kind-3 stems and listed endings, on a small word table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "analyser/AnalyserFunctions.h"
#include "tests/analyser/MainTable.h"

namespace {

class RecognisersListed : public ::testing::Test {
protected:
    void SetUp() override { Load({{"KaL`", 3, 0}, {"NbOc", 3, 0}, {"JaLc", 3, 0}}); }
    void TearDown() override {
        g_MainWordTable.Clear();
        ClearCorrections();
        ResetRunState();
        g_bNextBeginsWithA = 0;
        g_bNextBeginsWithG = 0;
    }
    static void Load(std::vector<std::tuple<std::string, int, int>> entries) {
        UseMainTable(std::move(entries));
        ClearCorrections();
        g_bSuggestMode = 1;
        ResetRunState();
        g_bNextBeginsWithA = 0;
        g_bNextBeginsWithG = 0;
    }
    static std::string LastCorrection() {
        return g_nCorrections ? g_aCorrections[static_cast<size_t>(g_nCorrections - 1)].text : std::string();
    }
};

TEST_F(RecognisersListed, Kind3Endings) {
    struct Row {
        const char* name;
        const char* word;
        int tail;  // g_bTailEndingMatched and g_bNextBeginsWithA
        int result;
        const char* left;
        const char* correction;
    };
    const std::vector<Row> rows = {
        {"kind-3 stem", "KaLgRa", 0, kAccepted, "KaLgRa", ""},
        {"stem not kind 3", "NaLgRa", 0, kNotApplicable, "NaLgRa", ""},
        {"no listed ending", "KaLaJ`", 0, kNotApplicable, "KaLaJ`", ""},
        {"doubled A cut even without a split", "KaLaJ`A`", 1, kNotApplicable, "KaLaJ`", ""},
        {"doubled A cut, then accepted", "KaLgRaA`", 1, kAccepted, "KaLgRa", ""},
        {"sixth ending lacks the doubled A", "KaLgRa", 1, kFaulty, "KaLgRa", "KaLgRaA`"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ClearCorrections();
        g_bEndingRecorded = 0;
        g_bTailEndingMatched = r.tail;
        g_bNextBeginsWithA = r.tail;
        std::string word = r.word;
        EXPECT_EQ(RecogniseKind3Endings(word), r.result);
        EXPECT_EQ(word, r.left);
        EXPECT_EQ(LastCorrection(), r.correction);
        EXPECT_EQ(g_bEndingRecorded, r.result == kAccepted ? 1 : 0);
        if (r.result == kAccepted) {
            EXPECT_EQ(g_szFirstEnding, "@gRa");
        }
    }
}

TEST_F(RecognisersListed, Kind3Rewrites) {
    // "NbOcKb" splits at "@b" with the glide-cut stem "NbOc", which is listed as kind 3 but faulty.
    EXPECT_EQ(RecogniseKind3Rewrites("NbOcKb"), kFaulty);
    EXPECT_EQ(g_bEndingRecorded, 0);
    // "JaLcKb" gives the kind-3 stem "JaLc".
    EXPECT_EQ(RecogniseKind3Rewrites("JaLcKb"), kAccepted);
    EXPECT_EQ(g_szFirstEnding, "@b");
    EXPECT_EQ(RecogniseKind3Rewrites("JaLcKa"), kNotApplicable);
}

TEST_F(RecognisersListed, SmallSharedRecognisers) {
    EXPECT_EQ(RecogniseBAcQaEndings("IkMbAcQa"), kAccepted);
    EXPECT_EQ(g_szFirstEnding, "@bAcQa");
    EXPECT_EQ(RecogniseBAcQaEndings("IkMbAcQe"), kNotApplicable);

    EXPECT_EQ(RecogniseBHKEndings("@cM`Mi"), kAccepted);
    EXPECT_EQ(RecogniseGRQEndings("@cM`Mi"), kAccepted);
    EXPECT_EQ(RecogniseGRQEndings("KaLaM`Mi"), RecogniseBHKEndings("KaLaM`Mi"));

    // The ending "aQ`Qe" on the carrier N of "@cN`".
    EXPECT_EQ(RecogniseAQQeEnding("@cNaQ`Qe"), kAccepted);
    g_bPartRootFound = 1;
    // A glide-cut stem "@gR`Ia" is accepted and drops the part root.
    EXPECT_EQ(RecogniseAQQeEnding("@gR`IaNaQ`Qe"), kAccepted);
    EXPECT_EQ(g_bPartRootFound, 0);
    g_bEndingRecorded = 0;
    EXPECT_EQ(RecogniseAQQeEnding("@gR`IaNaQ`Qa"), kNotApplicable);
    EXPECT_EQ(g_bEndingRecorded, 0);

    // The triple ending "@hR`" after the listed stem "NbK`".
    EXPECT_EQ(RecogniseTripleEndings("NbKhR`"), kAccepted);
    EXPECT_EQ(RecogniseTripleEndings("JaKhR`"), kNotApplicable);
}

// The stems are judged by the glide cuts of the triple-ending split itself: an entry that only a
// nested split of the "@bGbL`" check reaches does not change the answer.
TEST_F(RecognisersListed, TripleEndingsReadTheirOwnSplitFlags) {
    struct Row {
        const char* name;
        std::vector<std::tuple<std::string, int, int>> entries;
        const char* word;
        int result;
    };
    const std::vector<Row> rows = {
        {"glide-cut stem", {{"KaAaAa", 1, 55}}, "KaAaAaNbGbL`", kNotApplicable},
        {"glide-cut stem, unrelated entry", {{"KaAaAa", 1, 55}, {"@aNa", 1, 55}}, "KaAaAaNbGbL`", kNotApplicable},
        {"stem without a glide", {{"KaAaAa", 1, 55}}, "KaAaAbGbL`", kAccepted},
        {"stem without a glide, unrelated entry", {{"KaAaAa", 1, 55}, {"@aNa", 1, 55}}, "KaAaAbGbL`", kAccepted},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Load(r.entries);
        EXPECT_EQ(RecogniseTripleEndings(r.word), r.result);
    }
}

TEST_F(RecognisersListed, ChainsSeeTheCutOfTheKind3Recogniser) {
    EXPECT_EQ(IsAcceptedWordForm("KaLgRa"), kAccepted);

    g_bTailEndingMatched = 1;
    g_bNextBeginsWithA = 1;
    // Only the members after the kind-3 recogniser see "NbKhR`" without its final "A`".
    const std::string word = "NbKhR`A`";
    EXPECT_EQ(IsAcceptedWordForm(word), kAccepted);
    EXPECT_EQ(word, "NbKhR`A`");

    std::string shortWord = "NbKhR`A`";
    EXPECT_EQ(IsAcceptedWordFormShort(shortWord), kNotApplicable);
    EXPECT_EQ(shortWord, "NbKhR`");

    std::string restored = "NbKhR`A`";
    EXPECT_EQ(IsAcceptedWordFormRestoring(restored), kNotApplicable);
    EXPECT_EQ(restored, "NbKhR`A`");
}

}  // namespace
