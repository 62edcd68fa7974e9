// The root finder's list rules, the choice between result roots, and the dictionary-form maker.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "analyser/AnalyserFunctions.h"
#include "analyser/RootFinder.h"
#include "tests/analyser/MainTable.h"

namespace {

// Fills the main word table with entries in from-the-end order and empties it afterwards.
class WithTable : public ::testing::Test {
protected:
    void Use(std::vector<std::tuple<std::string, int, int>> entries) {
        UseMainTable(std::move(entries));
    }
    void TearDown() override {
        g_MainWordTable.Clear();
        g_pWordTable = &g_MainWordTable;
        ResetResultStem();
        ResetAltRoots();
    }
    static std::vector<std::string> List() {
        return {g_aRootCandidates.begin(), g_aRootCandidates.begin() + g_nRootCandidates};
    }
    static void EmptyList() {
        ClearRootList();
        g_nRootCandidates = 0;
    }
};

TEST_F(WithTable, AddRootCandidateRules) {
    EmptyList();
    AddRootCandidate("");
    AddRootCandidate(" ");
    AddRootCandidate(" Aa");
    AddRootCandidate(std::string(50, 'A'));
    EXPECT_TRUE(List().empty());
    AddRootCandidate(std::string(49, 'A'));
    AddRootCandidate("Aa");
    AddRootCandidate("Aa");
    EXPECT_EQ(List().size(), 2u);
    for (int i = 0; i < 40; ++i) AddRootCandidate("Ka" + std::to_string(i));
    EXPECT_EQ(g_nRootCandidates, 30);
    EXPECT_EQ(List().back(), "Ka27");
}

TEST(GetCommonPrefixLength, Cases) {
    EXPECT_EQ(GetCommonPrefixLength("KaLaJ`", "KaLa"), 4);
    EXPECT_EQ(GetCommonPrefixLength("KaLa", "KaLaJ`"), 4);
    EXPECT_EQ(GetCommonPrefixLength("KaLa", "JaLa"), 0);
    // An independent vowel and a doubled dead consonant: compared from the fifth character.
    EXPECT_EQ(GetCommonPrefixLength("@aG`GbRa", "GbRa"), 4);
    EXPECT_EQ(GetCommonPrefixLength("@aG`KbRa", "KbRa"), 0);
    EXPECT_EQ(GetCommonPrefixLength("@aG`G", "GbRa"), 1);
}

TEST_F(WithTable, AddResultRootChoosesStemOrAlternative) {
    Use({{"KaLa", 1, 1}, {"JaNa", 1, 2}});
    EmptyList();
    ResetResultStem();
    ResetAltRoots();
    AddResultRoot("KaLaGa");
    EXPECT_TRUE(List().empty()) << "nothing after a reset";

    // Both: the stem when it shares the word's first characters, else the alternative.
    g_szResultStem = "KaLa";
    g_szAltRoot2 = "JaNa";
    AddResultRoot("KaLaGa");
    g_szResultStem = "KaLa";
    AddResultRoot("JaNaGa");
    EXPECT_EQ(List(), (std::vector<std::string>{"KaLa", "JaNa"}));

    // A stem that has no dictionary form is added raw; an alternative that has none is not.
    EmptyList();
    ResetAltRoots();
    g_szResultStem = "GaGa";
    AddResultRoot("GaGaKa");
    g_szResultStem = kEmptyResult;
    g_szAltRoot1 = "GbGb";
    AddResultRoot("GbGbKa");
    EXPECT_EQ(List(), (std::vector<std::string>{"GaGa"}));
}

TEST_F(WithTable, NoPassAcceptsGivesNoRoots) {
    Use({{"JaLaJ`", 0, 0}});
    std::string word = "KbKb";
    EXPECT_EQ(g_WordAnalyser.FindRoots(word), 0);
    EXPECT_EQ(word, "KbKb");
}

TEST_F(WithTable, ReappendedEndings) {
    Use({{"JaLaJ`", 0, 0}, {"AaNaR`", 0, 1}, {"GaNaR`", 0, 0}, {"AaNaJi", 0, 2}, {"GeJi", 0, 2},
         {"GeJ`", 0, 0}, {"@aJ`", 0, 0}, {"@aR`", 0, 1}, {"@aJi", 0, 2}});
    struct Row {
        const char* word;
        std::vector<std::string> roots;
    };
    const std::vector<Row> rows = {
        {"JaLa", {"JaLaJ`"}},
        {"AaNa", {"AaNaJi", "AaNaR`"}},
        {"GaNa", {}},              // "GaNaR`" is there, but not of category 1
        {"Ge", {"GeJi"}},          // "J`" and "R`" only after a final 'a'
        {"@a", {"@aJ`", "@aJi", "@aR`"}},  // found as J`, R`, Ji; sorted
    };
    for (const Row& r : rows) {
        std::string word = r.word;
        int n = g_WordAnalyser.FindRoots(word);
        EXPECT_EQ(List(), r.roots) << r.word;
        EXPECT_EQ(n, static_cast<int>(r.roots.size())) << r.word;
        EXPECT_EQ(word, r.word);
        EXPECT_EQ(g_pWordTable, &g_MainWordTable);
    }
}

// The re-appended "R`" read as a noun form: its root is listed unless the second piece is a noun of
// another category than 1; a word in an independent vowel and a doubled consonant is analysed
// once more, which lists the appended form itself when it is a noun.
TEST_F(WithTable, ReappendedEndingsReadAsNounForms) {
    struct Row {
        const char* name;
        std::vector<std::tuple<std::string, int, int>> entries;
        const char* word;
        std::vector<std::string> roots;
    };
    const std::vector<Row> rows = {
        {"a noun-form ending: no second piece", {{"GaLc", 0, 0}}, "GaLcKbPa", {"GaLc"}},
        {"a compound whose second piece is a person noun", {{"KaLc", 0, 0}, {"IaLa", 0, 1}}, "KaLcI`IaLaAbLa", {"KaLc"}},
        {"a compound whose second piece is another noun", {{"KaLc", 0, 0}, {"IaLa", 0, 0}}, "KaLcI`IaLaAbLa", {}},
        {"a listed form of category 0 after a doubled consonant", {{"@aI`IaR`", 0, 0}}, "@aI`Ia", {"@aI`IaR`"}},
        {"the same without the independent vowel", {{"KaI`IaR`", 0, 0}}, "KaI`Ia", {}},
        {"a listed form of category 1", {{"KaI`IaR`", 0, 1}}, "KaI`Ia", {"KaI`IaR`"}},
    };
    for (const Row& r : rows) {
        Use(r.entries);
        EXPECT_EQ(FindRootCandidates(r.word), r.roots) << r.name;
    }
}

TEST_F(WithTable, SameWordSameRootsAndPublicEntry) {
    Use({{"JaLaJ`", 0, 0}, {"JaLaJi", 0, 2}});
    auto first = FindRootCandidates("JaLa");
    g_bEndingRecorded = 1;
    g_szFirstEnding = "@b";
    g_bNextBeginsWithG = 1;
    auto second = FindRootCandidates("JaLa");
    EXPECT_EQ(first, (std::vector<std::string>{"JaLaJ`", "JaLaJi"}));
    EXPECT_EQ(first, second);
    EXPECT_EQ(g_bEndingRecorded, 0);
}

// Roots that an acceptor wrote only into the result root, or into the ending stem of a clitic host,
// are collected when nothing else in the pass collected a root.
TEST_F(WithTable, RootsWrittenByAcceptorsAreCollected) {
    Use({{"@aGe", 2, 1}, {"@cB`Ah", 2, 1}, {"@aNaL`", 0, 1}, {"JaLaJ`", 0, 0}});
    struct Row {
        const char* word;
        std::vector<std::string> roots;
    };
    const std::vector<Row> rows = {
        {"@aGeGbR`", {"@aGe"}},          // a clitic host before "GbR`": the ending stem
        {"@cB`AhGbR`", {"@cB`Ah"}},
        {"@aNaRi", {"@aNaR`"}},          // a whole vowel-initial ending left by "@i": the result root
        {"@aNaPeA`Ae", {"@aNaP`"}},
        {"@aNaLi", {"@aNaL`"}},          // listed too: collected once
        {"JaLaG`Gi", {"JaLaJ`"}},        // a pass that collected its root adds no written one
        {"IkMbAcKaGe", {}},              // accepted as a whole word, with no root written
    };
    for (const Row& r : rows) {
        EXPECT_EQ(FindRootCandidates(r.word), r.roots) << r.word;
    }
}

TEST_F(WithTable, IsFormOfRootLeavesTheListAlone) {
    Use({{"JaLaJ`", 0, 0}});
    EmptyList();
    AddRootCandidate("Kb");
    std::string word = "JaLa";
    EXPECT_EQ(g_WordAnalyser.IsFormOfRoot("JaLaJ`", word, 0), 1);
    EXPECT_EQ(g_WordAnalyser.IsFormOfRoot("JaLa", word, 0), 0);
    EXPECT_EQ(g_WordAnalyser.IsFormOfRoot("JaLaJ`", word, 1), 0);
    EXPECT_EQ(List(), (std::vector<std::string>{"Kb"}));
    g_bSuggestMode = 1;
}

TEST_F(WithTable, IsFormOfRootRunsItsOwnSteps) {
    Use({{"JaLaJ`", 0, 0}, {"KaLaM`", 4, 0}, {"NaLaM`", 11, 0}});
    g_SpareWordTable.Clear();
    g_SpareWordTable.AppendEntry("GaLaM`", 0, 0);
    struct Row {
        const char* root;
        const char* word;
        int found;
    };
    const std::vector<Row> rows = {
        {"JaLaJ`", "JaLaJ`", 1},    // a noun in a final consonant
        {"KaLaM`", "KaLaM`", 1},    // a word of a kind no analyser accepts, by the kind test
        {"NaLaM`", "NaLaM`", 0},    // but not one listed only as kind 11
        {"GaLaM`", "GaLaM`", 1},    // a word of the spare table
        {"JaLaJ`", "JaLaAbLc", 0},  // the noun-form analyser appends no "J`" to a stem
        {"JaLaJ`", "JaLa", 1},      // the re-appended endings pass does
    };
    for (const Row& r : rows) {
        std::string word = r.word;
        EXPECT_EQ(g_WordAnalyser.IsFormOfRoot(r.root, word, 0), r.found) << r.word;
        EXPECT_EQ(word, r.word);
        EXPECT_EQ(g_pWordTable, &g_MainWordTable);
    }
    // FindRoots finds the root that the stem + "J`" gives.
    EXPECT_EQ(FindRootCandidates("JaLaAbLc"), (std::vector<std::string>{"JaLaJ`"}));
    EXPECT_TRUE(FindRootCandidates("KaLaM`").empty());

    // Mode 1 compares with the non-empty rows of its list.
    std::string word = "JaLa";
    EXPECT_EQ(g_WordAnalyser.IsFormOfRoot("", word, 1), 0);
    g_aRootsToCompare[3] = "JaLaJ`";
    EXPECT_EQ(g_WordAnalyser.IsFormOfRoot("", word, 1), 1);
    g_aRootsToCompare[3].clear();
    g_SpareWordTable.Clear();
    g_bSuggestMode = 1;
}

// Listed verb roots of 90 and 91 characters.
const std::string kStem90 = [] {
    std::string s;
    for (int i = 0; i < 11; ++i) s += "KaLaJaNa";
    return s + "Ka";
}();
const std::string kStem91 = kStem90 + "b";

TEST_F(WithTable, DictionaryForms) {
    Use({{"AaJa", 1, 1},      {"AaJb", 1, 44},    {"IkK`", 1, 77},     {"Ik", 1, 1},       {"CjM`MaM`", 0, 0},
         {"NaLe", 1, 14},     {"Ga", 1, 16},      {"Nd", 1, 31},       {"IaKa", 1, 55},    {"Ia", 1, 3},
         {"IaKe", 1, 55},     {"JaF`Ee", 1, 66},  {"JaP`", 1, 2},      {"AaGcKa", 1, 77},  {"AaG`", 1, 5},
         {"JaG`GaM`", 0, 3},  {"Ja", 1, 1},       {"KaKaM`", 0, 1},    {"KbKa", 1, 88},    {"Ld", 1, 50},
         {"JaA`Aa", 1, 55},   {"JaA`Ae", 1, 4},   {"Jc", 1, 66},       {"JaM`Qe", 1, 66},  {"JaM`", 1, 7},
         {"JaQ`QaM`", 0, 0},  {"JaQ`Qe", 1, 8},   {"KaR`Ga", 1, 77},   {"KaR`", 1, 9},      {"AaQ`Aa", 1, 55},
         {"AaM`", 1, 10},     {"AaQ`M`", 1, 10},  {kStem90, 1, 1},     {kStem91, 1, 1}});
    ASSERT_EQ(kStem90.size(), 90u);
    struct Row {
        const char* stem;
        const char* form;  // "" when refused
    };
    const std::vector<Row> rows = {
        {"AaJa", "AaJa"},           // category 1 keeps its form
        {"AaJb", "AaJb"},           // category 44 too
        {"IkK`", "Ik"},             // listed category-77 stem
        {"CjM`MaM`", "CjM`"},       // listed kind-0 form
        {"NaLe", "Nb"},             // first list of category 14
        {"Ga", "Gb"},               // second list of category 16
        {"Nd", ""},                 // category 31, in neither list
        {"IaKa", "Ia"},             // category 55: "Ka" cut
        {"IaKe", ""},               // category 55 must end in vowel 'a'
        {"JaA`Aa", "JaA`Ae"},       // category 55: "A`Aa" first tries 'e'
        {"AaQ`Aa", "AaM`"},         // category 55: "Q`Aa" from a root in "M`"
        {"JaF`Ee", "JaP`"},         // category 66: "F`Ee" to "P`"
        {"Jc", ""},                 // category 66 ending 'c': "Je", "J`" are no entries
        {"JaM`Qe", ""},             // category 66: other "Qe"
        {"AaGcKa", "AaG`"},         // category 77: "Ka" cut, 'e' then dead
        {"KaR`Ga", "KaR`"},         // category 77: "G" after "R`": cut "Ga"
        {"JaG`GaM`", "Ja"},         // kind-0 category 3: "G`GaM`" cut
        {"JaQ`QaM`", "JaQ`Qe"},     // kind-0: "Q`QaM`" to "Q`Qe"
        {"KaKaM`", ""},             // kind-0 of category 1 has no dictionary form
        {"KbKa", ""},               // category 88 has none
        {"Ld", ""},                 // category 50 is no kind-1 word here
        {"Zz", ""},                 // not in the table
        {kStem90.c_str(), kStem90.c_str()},  // the longest stem that is looked at
        {kStem91.c_str(), ""},               // one more character: refused, although it is listed
    };
    for (const Row& r : rows) {
        std::string out = "junk";
        int made = MakeDictionaryForm(r.stem, out);
        EXPECT_EQ(out, r.form) << r.stem;
        EXPECT_EQ(made, *r.form ? 1 : 0) << r.stem;
    }
}

}  // namespace

namespace {

TEST(RootFinderVariants, FinalLReadAsRBringsThePersonNoun) {
    g_MainWordTable.Clear();
    // In from-the-end order.
    g_MainWordTable.AppendEntry("JaLaL`", 0, 0);  // category 0: no variant
    g_MainWordTable.AppendEntry("@aNaL`", 0, 1);
    g_MainWordTable.AppendEntry("JaLaR`", 0, 1);
    g_MainWordTable.AppendEntry("@aNaR`", 0, 1);
    EXPECT_EQ(FindRootCandidates("@aNaLbAa"), (std::vector<std::string>{"@aNaL`", "@aNaR`"}));
    EXPECT_EQ(FindRootCandidates("JaLaLbAa"), (std::vector<std::string>{"JaLaL`"}));
    g_MainWordTable.Clear();
}

}  // namespace
