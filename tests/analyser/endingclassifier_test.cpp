// The ending classifier: the derived table, the longest match, and the class tries.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "analyser/AnalyserFunctions.h"
#include "analyser/EndingClassifier.h"
#include "tests/analyser/MainTable.h"

namespace {

// Checks the classifier in three steps: the derived table as plain data, ClassifyEnding() on
// single words, and CheckEndingClass(), whose answer also depends on what the main word table
// holds. The first two need no set-up. The third works on global state, so each row loads its own
// small table and resets the run state before the call, and the fixture clears the table and
// corrections afterwards.
TEST(EndingClassifierTable, DerivedEntries) {
    const auto entries = EndingClassifierEntries();
    EXPECT_EQ(EndingClassifierEntryCount(), 310);
    ASSERT_EQ(entries.size(), 310u);
    std::set<std::string> codes;
    std::map<int, int> perClass;
    size_t longest = 0;
    for (const auto& [code, c] : entries) {
        codes.insert(code);
        ++perClass[c];
        longest = std::max(longest, code.size());
        EXPECT_TRUE(code.ends_with('`') || code.ends_with('a') || code.ends_with('e')) << code;
    }
    // The set drops repeats, so equal sizes prove that no code is listed twice, under one class or
    // under two.
    EXPECT_EQ(codes.size(), entries.size());
    EXPECT_EQ(longest, 14u);
    // 25 classes; 10 and 23 to 25 are never given.
    EXPECT_EQ(perClass.size(), 25u);
    for (int missing : {10, 23, 24, 25}) EXPECT_EQ(perClass.count(missing), 0u) << missing;
    // Class 15: nine tails, six further entries and one carrier entry.
    EXPECT_EQ(perClass[15], 16);
    // operator[] adds a missing class with a count of 0, so these look-ups must stay below the
    // check of perClass.size().
    EXPECT_EQ(perClass[11], 14);
    EXPECT_EQ(perClass[18], 13);
    EXPECT_EQ(perClass[22], 18);
    EXPECT_EQ(perClass[5], 10);
}

// Several codes can fit one word and the longest wins: "KaG`GkJ`" ends in "GkJ`" (class 11) and in
// "G`GkJ`" (class 21), and gets 21. The code handed back is the table's spelling, not a piece of
// the word: "KaL`AeJ`" gives "@eJ`", with '@' where the word has 'A'.
TEST(EndingClassifierTable, LongestMatch) {
    struct Row {
        const char* word;
        int nClass;
        const char* code;
    };
    const std::vector<Row> rows = {
        {"KaG`GkJ`", 21, "G`GkJ`"},     {"KaH`GkJ`", 14, "H`GkJ`"},    {"KaGkJ`", 11, "GkJ`"},
        {"KaE`EkJ`", 16, "E`EkJ`"},     {"KaF`EkJ`", 12, "F`EkJ`"},    {"KaEkJ`", 17, "EkJ`"},
        {"KaL`AeJ`", 5, "@eJ`"},        {"KaA`AeJ`", 7, "A`AeJ`"},     {"KaQaRaP`", 22, "QaRaP`"},
        {"KaQ`QaRaP`", 20, "Q`QaRaP`"}, {"KaR`QaRaP`", 13, "R`QaRaP`"}, {"KaLcRaGe", 15, "@cKaGe"},
        {"AcQbK`", 1, "AcQbK`"},        {"AcR`QbK`", 26, "AcR`QbK`"},  {"eJ`", 0, "unwritten"},
        {"KaLa", 0, "unwritten"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.word);
        std::string word = r.word;
        // The marker shows that a word without a match returns 0 and leaves the caller's code as
        // it was.
        std::string code = "unwritten";
        EXPECT_EQ(ClassifyEnding(word, code), r.nClass);
        EXPECT_EQ(code, r.code);
        // The classifier leaves its scratch word reversed.
        EXPECT_EQ(word, std::string(std::string_view(r.word).rbegin(), std::string_view(r.word).rend()));
    }
}

class EndingClassCheck : public ::testing::Test {
protected:
    void TearDown() override {
        g_MainWordTable.Clear();
        ClearCorrections();
        ResetRunState();
    }
    static void Load(std::vector<std::tuple<std::string, int, int>> entries) {
        UseMainTable(std::move(entries));
        ClearCorrections();
        g_bSuggestMode = 0;
        ResetRunState();
        g_bEndingRecorded = 0;
    }
};

// Each entry is a word, its kind and its category. Pairs of rows change one thing at a time:
// "KaLaEkJ`" leaves "KaLa", accepted with category 7 and not applicable with 3. The rows with an
// empty table are accepted without any listed word.
TEST_F(EndingClassCheck, ClassTries) {
    struct Row {
        const char* name;
        std::vector<std::tuple<std::string, int, int>> entries;
        const char* word;
        int result;
    };
    const std::vector<Row> rows = {
        {"class 17 on its category", {{"KaLa", 1, 7}}, "KaLaEkJ`", kAccepted},
        {"class 17 on another category", {{"KaLa", 1, 3}}, "KaLaEkJ`", kNotApplicable},
        {"class 3 rebuilds a final P`", {{"KaLaP`", 1, 9}}, "KaLaE`AcQkJ`", kAccepted},
        {"class 3 without it", {{"KaLa", 1, 9}}, "KaLaE`AcQkJ`", kNotApplicable},
        {"class 1 through the AcQa form", {}, "IkMbAcQbK`", kAccepted},
        {"class 26 through the AcR`Qa form", {}, "IkMbAcR`QbK`", kAccepted},
        {"class 16 paired consonants alone", {}, "JbE`EbP`", kAccepted},
        {"class 5 carrier with vowel e", {{"KaLe", 1, 2}}, "KaLeJ`", kAccepted},
        {"class 5 carrier, category outside", {{"KaLe", 1, 7}}, "KaLeJ`", kNotApplicable},
        {"class 15 rebuilds a final e", {{"KaLe", 1, 22}}, "KaLcRa", kAccepted},
        {"no entry of the table", {{"KaLa", 1, 7}}, "KaLa", kNotApplicable},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Load(r.entries);
        EXPECT_EQ(CheckEndingClass(r.word), r.result);
        EXPECT_EQ(g_bEndingRecorded, r.result == kAccepted ? 1 : 0);
    }
    // A word with no entry leaves a set record alone.
    Load({});
    // The rows above all start from 0, so they cannot tell a record left alone from one that is
    // cleared; starting from 1 can.
    g_bEndingRecorded = 1;
    EXPECT_EQ(CheckEndingClass("KaLa"), kNotApplicable);
    EXPECT_EQ(g_bEndingRecorded, 1);
}

}  // namespace
