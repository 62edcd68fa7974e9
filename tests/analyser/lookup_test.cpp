// Word-table look-ups: the from-the-end order, the binary search, kind tests, collections, splits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyser/AnalyserFunctions.h"

namespace {

// Checks the word table from the bottom up: the comparison that defines its order, the binary
// search built on that order, and the kind, collection and split look-ups that start from the
// position found. Equal words may stand side by side with different kinds and categories, so the
// look-ups must consider the whole run of equals and not just the entry the search hits. The last
// tests cover the global correction list, which the near-miss search fills and which has to be
// cleared around each use.
TEST(CompareFromEnd, Cases) {
    struct Row {
        const char* name;
        std::string a;
        std::string b;
        int flag;
        int expected;
    };
    // With flag 0 the last characters are compared first: "Ab" is above "Ba" because 'b' is above
    // 'a'. With flag 1 the same pair gives -1, since 'A' is below 'B'. Results are exactly -1, 0
    // or 1.
    const std::vector<Row> rows = {
        {"last equal then class", "Ka", "Aa", 0, 1},
        {"tail is smaller", "Aa", "KaAa", 0, -1},
        {"longer is larger", "KaAa", "Aa", 0, 1},
        {"equal", "KaA`", "KaA`", 0, 0},
        {"both empty", "", "", 0, 0},
        {"empty first", "", "a", 0, -1},
        {"empty second", "a", "", 0, 1},
        {"signed bytes: high byte below ASCII", "0\x90", "0a", 0, -1},
        {"last character decides first", "Ab", "Ba", 0, 1},
        {"strcmp mode", "Ab", "Ba", 1, -1},
        {"strcmp mode equal", "Ab", "Ab", 1, 0},
    };
    for (const Row& r : rows) EXPECT_EQ(CompareFromEnd(r.a, r.b, r.flag), r.expected) << r.name;
}

// The match is on the whole word, so "Ka" does not match "KaA`". The count limits the search: "Gb"
// is third in the list and is not seen with a count of 1.
TEST(IsWordInList, FindsOnlyListedWords) {
    const char* const list[] = {"Aa", "KaA`", "Gb"};
    EXPECT_EQ(IsWordInList(list, 3, "KaA`"), 1);
    EXPECT_EQ(IsWordInList(list, 3, "Ka"), 0);
    EXPECT_EQ(IsWordInList(list, 1, "Gb"), 0);
}

// A small table in from-the-end order.
class Lookups : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [w, k, c] : std::vector<std::tuple<const char*, int, int>>{
                 {"Aa", 0, 0}, {"KaAa", 1, 3}, {"Ga", 1, 50}, {"Ga", 0, 1}, {"Ga", 1, 50}, {"JaGa", 1, 55},
                 {"Ab", 2, 9}, {"Jb", 0, 0}, {"Jb", 1, 7}, {"Ac", 5, 2}}) {
            table.AppendEntry(w, k, c);
        }
        // The binary search relies on this order, so a wrongly placed new entry stops the test
        // here instead of giving odd answers later. Equal neighbours are allowed. Some tests also
        // expect fixed indexes, which an insertion would shift.
        for (int i = 1; i < table.Count(); ++i) {
            ASSERT_LE(CompareFromEnd(table.Entry(i - 1).pszWord, table.Entry(i).pszWord, 0), 0) << i;
        }
    }
    CWordTable table{0};
};

TEST_F(Lookups, FindPosition) {
    EXPECT_EQ(table.FindPosition("KaAa"), 1);
    EXPECT_EQ(table.Entry(table.FindPosition("Ac")).pszWord, "Ac");
    // Absent: the last entry that sorts before it; before every entry: 0.
    EXPECT_EQ(table.Entry(table.FindPosition("Ba")).pszWord, "KaAa");
    // '`' sorts just below 'a', so "A`" comes before every entry. Position 0 thus stands for a
    // match on the first entry, a word before all entries, or an empty table; a caller must
    // compare the entry itself.
    EXPECT_EQ(table.FindPosition("A`"), 0);
    EXPECT_EQ(table.FindPosition("Zz"), table.Count() - 1);
    CWordTable empty(0);
    EXPECT_EQ(empty.FindPosition("Aa"), 0);
}

TEST_F(Lookups, ContainsRemembersThePosition) {
    EXPECT_EQ(table.Contains("JaGa"), 1);
    EXPECT_EQ(table.GetFoundCategory(), 55);
    // A failed search moves the remembered position too: it now names the neighbour "KaAa", not
    // the word asked for.
    EXPECT_EQ(table.Contains("Ba"), 0);
    EXPECT_EQ(table.Entry(table.FoundIndex()).pszWord, "KaAa");
}

TEST_F(Lookups, KindTestsLookOnBothSidesOfTheSearchPosition) {
    // "Jb" has kinds 0 and 1; "Ga" kind 0 between two kind-1 entries of category 50.
    EXPECT_EQ(table.IsKind1Word("Jb"), 1);
    // A kind test moves the found position to the entry that fits, so the kind and category read
    // afterwards belong to that entry and not to its equal neighbour.
    EXPECT_EQ(table.GetFoundKind(), 1);
    EXPECT_EQ(table.GetFoundCategory(), 7);
    EXPECT_EQ(table.IsKind0Word("Jb"), 1);
    EXPECT_EQ(table.GetFoundKind(), 0);
    EXPECT_EQ(table.IsKind1Word("Ga"), 0);  // category 50 never counts
    EXPECT_EQ(table.IsKind0Word("Ga"), 1);
    EXPECT_EQ(table.GetFoundCategory(), 1);
    // Category 50 is left out only by the general kind-1 test; asking for it by number finds it.
    EXPECT_EQ(table.IsKind1WordOfCategory("Ga", 50), 1);
    EXPECT_EQ(table.IsKind2Word("Ab"), 1);
    EXPECT_EQ(table.IsKind5Word("Ac"), 1);
    EXPECT_EQ(table.IsKind5Word("Ab"), 0);
    EXPECT_EQ(table.IsKind1WordOfCategory("KaAa", 4), 0);
}

TEST_F(Lookups, CollectEntriesGivesEveryEqualEntry) {
    auto all = table.CollectEntries("Ga");
    EXPECT_EQ(all.size(), 3u);
    // Unlike IsKind1Word(), the collection keeps the two entries of category 50.
    EXPECT_EQ(table.CollectKind1Entries("Ga").size(), 2u);
    auto jb = table.CollectEntries("Jb");
    ASSERT_EQ(jb.size(), 2u);
    EXPECT_NE(jb[0].nKind, jb[1].nKind);
    EXPECT_TRUE(table.CollectEntries("Ba").empty());
}

// The found kind and category read 0 here, which are also real values, so only the result of the
// look-up tells whether anything was found.
TEST_F(Lookups, EmptyTableAnswersNothing) {
    CWordTable empty(0);
    EXPECT_EQ(empty.Contains("Aa"), 0);
    EXPECT_EQ(empty.IsKind0Word("Aa"), 0);
    EXPECT_EQ(empty.IsKind1Word("Aa"), 0);
    EXPECT_EQ(empty.IsKind1WordOfCategory("Aa", 0), 0);
    EXPECT_EQ(empty.GetFoundKind(), 0);
    EXPECT_EQ(empty.GetFoundCategory(), 0);
    EXPECT_TRUE(empty.CollectEntries("Aa").empty());
    // An empty table gives no rows at all, not even the word row that a filled table adds when
    // nothing splits.
    EXPECT_TRUE(empty.SplitByKind0Entries("AaAa").empty());
}

TEST_F(Lookups, SplitByEntriesOfAKind) {
    // "JaKaAa" ends with the kind-1 entry "KaAa": one consonant split, then the word row.
    auto rows = table.SplitByKind1Entries("JaKaAa");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "Ja KaAa");
    EXPECT_EQ(rows[1], "JaKaAa");
    // A last character that no entry shares: only the word row.
    EXPECT_EQ(table.SplitByKind0Entries("Jd"), (SplitRows{"Jd"}));
    // Category filter: "Ga" is kind 0 of category 1 only.
    EXPECT_EQ(table.SplitByKindCategoryEntries("AaGa", 0, 1).size(), 2u);
    // The row count is the number of splits plus one for the word itself: category 1 gives a split
    // before "Ga" and the word, category 2 only the word.
    EXPECT_EQ(table.SplitByKindCategoryEntries("AaGa", 0, 2).size(), 1u);
}

TEST(CollectEntries, AWordListedMoreThanFourTimesGivesEveryRow) {
    CWordTable table(0);
    table.AppendEntry("Aa", 0, 0);
    for (int i = 0; i < 7; ++i) table.AppendEntry("Ga", i % 2, i);
    table.AppendEntry("Jb", 0, 0);
    const std::vector<WordMatch> all = table.CollectEntries("Ga");
    ASSERT_EQ(all.size(), 7u);
    int categories = 0;
    // Each entry has its own category from 0 to 6 and so its own bit. With seven results, a
    // repeated entry would leave a gap: category 3 twice and 5 missing would give 0x5F.
    for (const WordMatch& m : all) categories |= 1 << m.nCategory;
    EXPECT_EQ(categories, 0x7F);  // each entry once
    EXPECT_EQ(table.CollectKind1Entries("Ga").size(), 3u);
}

TEST(SplitLookups, ManyEntriesStopAtTheCap) {
    CWordTable table(0);
    // 200 entries "Ga" of kind 1 category 9, each splitting "AaGa".
    for (int i = 0; i < 200; ++i) table.AppendEntry("Ga", 1, 9);
    auto rows = table.SplitByCategoryEntries("AaGa", 9);
    // Without a cap there would be 201 rows, 200 equal splits and the word. The range leaves the
    // exact stopping point open, but the word row must still come last.
    EXPECT_LE(rows.size(), 100u);
    EXPECT_GE(rows.size(), 85u);
    EXPECT_EQ(rows.back(), "AaGa");
}

TEST(Corrections, RowsAreKeptOnceAndCapped) {
    ClearCorrections();
    g_bSuggestMode = 1;
    RecordCorrection("KaA`", 1);
    RecordCorrection("KaA`", 1);
    EXPECT_EQ(g_nCorrections, 1);
    RecordCorrection("Ja Ka", 20);
    RecordCorrection("Ja Ka", 20);
    // The repeated "KaA`" of kind 1 counts once, while both "Ja Ka" rows of kind 20 are kept: 1 +
    // 2 = 3.
    EXPECT_EQ(g_nCorrections, 3);
    g_bSuggestMode = 0;
    RecordCorrection("Gb", 0);
    EXPECT_EQ(g_nCorrections, 3);
    g_bSuggestMode = 1;
    // The number at the end makes all 150 texts different, so only the cap can stop them: 97 join
    // the 3 rows already there.
    for (int i = 0; i < 150; ++i) RecordCorrection(std::string(static_cast<size_t>(i % 40 + 2), 'A') + std::to_string(i), 0);
    EXPECT_EQ(g_nCorrections, 100);
    EXPECT_EQ(g_aCorrections.size(), 100u);
    ClearCorrections();
}

TEST(Corrections, NearMissesDifferInOneHalfOfOneLetter) {
    ClearCorrections();
    g_bSuggestMode = 1;
    CWordTable table(0);
    // A letter is two characters. "KbAa" and "KaAb" each change one of them; "LbAa" changes two
    // and "KaAaAa" is longer, so both are left out. The word itself is collected, and its second
    // entry adds no new row. Rows follow table order.
    for (const char* w : {"KaAa", "KbAa", "KaAb", "LbAa", "KaAaAa", "KaAa"}) table.AppendEntry(w, 0, 0);
    table.AppendEntry("KcAa", 1, 3);   // skipped by kind filter 0
    table.AppendEntry("KdAa", 11, 0);  // kind 11 always skipped
    table.CollectNearMisses("KaAa", 0, 0);
    std::vector<std::string> texts;
    for (int i = 0; i < g_nCorrections; ++i) texts.push_back(g_aCorrections[static_cast<size_t>(i)].text);
    EXPECT_EQ(texts, (std::vector<std::string>{"KaAa", "KbAa", "KaAb"}));
    // The same request again adds nothing; a one-letter word collects nothing.
    table.CollectNearMisses("KaAa", 0, 0);
    EXPECT_EQ(g_nCorrections, 3);
    table.CollectNearMisses("Ka", -1, -1);
    // Of the three calls only the first counts as a request; the repeat and the one-letter word do
    // not.
    EXPECT_EQ(g_nNearMissRequests, 1);
    ClearCorrections();
}

}  // namespace
