// Recognisers of fixed endings, on small word tables built per case.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "analyser/AnalyserFunctions.h"
#include "tests/analyser/MainTable.h"

namespace {

using Entries = std::vector<std::tuple<std::string, int, int>>;

class RecognisersFixed : public ::testing::Test {
protected:
    void TearDown() override {
        g_MainWordTable.Clear();
        ClearCorrections();
        ResetRunState();
        g_bNextBeginsWithA = 0;
        g_bNextBeginsWithG = 0;
    }
    static void Load(Entries entries) {
        UseMainTable(std::move(entries));
        ClearCorrections();
        g_bSuggestMode = 1;
        ResetRunState();
        g_bNextBeginsWithA = 0;
        g_bNextBeginsWithG = 0;
        g_bEndingRecorded = 0;
    }
    static std::string LastCorrection() {
        return g_nCorrections ? g_aCorrections[static_cast<size_t>(g_nCorrections - 1)].text : std::string();
    }
};

struct Case {
    const char* name;
    Entries entries;
    const char* word;
    int result;
    const char* correction;  // "" when none is recorded
};

void RunCases(const std::vector<Case>& cases, int (*recogniser)(const std::string&),
              void (*load)(Entries), std::string (*last)()) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.entries);
        EXPECT_EQ(recogniser(c.word), c.result);
        EXPECT_EQ(last(), c.correction);
        // "Not applicable" leaves the ending record as it found it.
        if (c.result == kNotApplicable) {
            EXPECT_EQ(g_bEndingRecorded, 0);
        }
    }
}

TEST_F(RecognisersFixed, Category1Endings) {
    RunCases(
        {
            {"stem of an allowed category", {{"KaLa", 1, 3}}, "KaLaAcQa", kAccepted, ""},
            {"only rows of category 14", {{"KaLa", 1, 14}}, "KaLaAcQa", kFaulty, ""},
            {"doubled A before the ending", {{"KaLa", 1, 3}}, "KaLaA`AcQa", kFaulty, "KaLaA`AcQa"},
            {"no listed ending", {{"KaLa", 1, 3}}, "KaLaAcRa", kNotApplicable, ""},
            {"stem not in the table", {{"JbKc", 1, 3}}, "KaLaAcQa", kNotApplicable, ""},
        },
        RecogniseCategory1Endings, Load, LastCorrection);
}

TEST_F(RecognisersFixed, EJAndEEeJEndings) {
    RunCases(
        {
            {"eJ` on a category-55 stem", {{"KaLa", 1, 55}}, "KaLeJ`", kAccepted, ""},
            {"eJ` on another category", {{"KaLa", 1, 66}}, "KaLeJ`", kNotApplicable, ""},
        },
        RecogniseEJEnding, Load, LastCorrection);
    RunCases(
        {
            {"E`EeJ` on a category-55 stem", {{"KaLa", 1, 55}}, "KaLaE`EeJ`", kAccepted, ""},
            {"stem of another category", {{"KaLa", 1, 3}}, "KaLaE`EeJ`", kNotApplicable, ""},
        },
        RecogniseEEeJEnding, Load, LastCorrection);

    // A refusal empties the first ending even when another analyser had recorded one.
    Load({});
    g_bEndingRecorded = 1;
    g_szFirstEnding = "@b";
    EXPECT_EQ(RecogniseEEeJEnding("KaLa"), kNotApplicable);
    EXPECT_EQ(g_szFirstEnding, "");
    EXPECT_EQ(g_bEndingRecorded, 1);
}

TEST_F(RecognisersFixed, TwoListsTriedBInFront) {
    RunCases(
        {
            // "@bAa" is in both lists; list B decides, and it has no category-77 rule.
            {"@bAa through list B", {{"KaL`", 1, 77}}, "KaLbAa", kNotApplicable, ""},
            {"list A ending on a category-77 stem", {{"KaL`", 1, 77}}, "KaL`IcR`", kAccepted, ""},
        },
        RecogniseTwoListEndings, Load, LastCorrection);
}

TEST_F(RecognisersFixed, IndexedEndingsAndTheAiKcMFallback) {
    RunCases(
        {
            {"fallback root", {{"KaLa", 1, 3}}, "KaLaAiKcM`", kAccepted, ""},
            {"fallback root with a category-55 long form",
             {{"KaLa", 1, 3}, {"KaLaA`Aa", 1, 55}},
             "KaLaAiKcM`",
             kFaulty,
             ""},
            {"doubled A stem of category 55", {{"KaLaA`Aa", 1, 55}}, "KaLaA`AiKcM`", kAccepted, ""},
            {"doubled A stem of no category 55", {}, "KaLaA`AiKcM`", kFaulty, ""},
            {"nothing", {{"KaLa", 1, 3}}, "KaLaJ`", kNotApplicable, ""},
        },
        RecogniseIndexedEndings, Load, LastCorrection);
}

TEST_F(RecognisersFixed, SharedHeadAndMixedCategory) {
    // A whole entry of the mixed list is accepted without a root.
    Load({});
    EXPECT_EQ(RecogniseMixedCategoryEndings("NaLi"), kAccepted);
    EXPECT_EQ(g_szResultStem, " ");
    EXPECT_EQ(RecogniseMixedCategoryEndings("NaLiA`"), kAccepted);

    // Before a tail ending whose next part begins with A the doubled A is missing.
    Load({});
    g_bTailEndingMatched = 1;
    g_bNextBeginsWithA = 1;
    EXPECT_EQ(RecogniseSharedHeadEndings("KaLaR`IjLeE`Ee"), kFaulty);
    EXPECT_EQ(LastCorrection(), "KaLaR`IjLeE`EeA`");
    EXPECT_EQ(g_aCorrections.back().nKind, kCorrectionAddDoubled);
    g_bSuggestMode = 0;
    ClearCorrections();
    EXPECT_EQ(RecogniseSharedHeadEndings("KaLaR`IjLeE`Ee"), kFaulty);
    EXPECT_EQ(g_nCorrections, 0);
}

TEST_F(RecognisersFixed, EPPaForm) {
    RunCases(
        {
            {"the ending alone", {}, "@eP`Pa", kAccepted, ""},
            {"after IkM", {}, "IkMeP`Pa", kAccepted, ""},
            {"category-66 stem in e", {{"KaLe", 1, 66}}, "KaLeP`Pa", kAccepted, ""},
            {"unknown stem", {}, "KaLeP`Pa", kNotApplicable, ""},
            {"other ending", {}, "KaLeP`Pe", kNotApplicable, ""},
        },
        RecogniseEPPaForm, Load, LastCorrection);
}

}  // namespace
