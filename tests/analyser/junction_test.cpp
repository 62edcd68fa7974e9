// Junction checks, the irregular compounds and stems behind the prefix.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyser/AnalyserFunctions.h"

namespace {

// Checks what happens where two parts of a word meet: a part that begins with certain consonants
// wants that consonant doubled at the end of the part before it. The checks answer through a
// return value, by cutting the doubled consonant off the caller's string, and by adding a
// suggestion to the global correction list. The fixture therefore empties that list and switches
// suggestions on before each test. Irregular compounds and prefixed stems follow the same doubling
// rule.
class Junctions : public ::testing::Test {
protected:
    void SetUp() override {
        g_MainWordTable.Clear();
        // The two entries differ in the first character only, and '@' sorts before 'A', so this
        // order keeps the table sorted from the end. The different categories show which entry a
        // look-up found.
        g_MainWordTable.AppendEntry("@aLa", 5, 7);
        g_MainWordTable.AppendEntry("AaLa", 5, 3);
        g_pWordTable = &g_MainWordTable;
        ClearCorrections();
        g_bSuggestMode = 1;
        ResetRunState();
    }
    void TearDown() override {
        g_MainWordTable.Clear();
        ClearCorrections();
    }
    // Gives the newest correction, or an empty string when there is none, so a row can expect "no
    // correction" without a separate test.
    static std::string Last() {
        return g_nCorrections ? g_aCorrections[static_cast<size_t>(g_nCorrections - 1)].text : std::string();
    }
    static int LastKind() { return g_nCorrections ? g_aCorrections[static_cast<size_t>(g_nCorrections - 1)].nKind : 99; }
};

TEST_F(Junctions, CheckJunctionDoubling) {
    struct Row {
        const char* name;
        const char* stem;
        const char* next;
        int result;
        const char* left;
        const char* correction;
        int kind;
    };
    const std::vector<Row> rows = {
        {"vowel 'a' with the doubled consonant", "KaLaA`", "Ab", 1, "KaLa", "", 0},
        {"vowel 'a' without it", "KaLa", "Ab", 0, "KaLa", "KaLaA`", kCorrectionAddDoubled},
        {"another consonant doubled", "KaLaG`", "Ab", 0, "KaLaG`", "KaLaA`", kCorrectionReplaceLetter},
        {"'Ne' needs none", "KaNe", "Cb", 1, "KaNe", "", 0},
        {"'Ne' with one", "KaNeC`", "Cb", 0, "KaNe", "KaNe", kCorrectionRemoveDoubled},
        {"not a boundary consonant", "KaLa", "Jb", 1, "KaLa", "", 0},
        {"long vowel with the doubled consonant", "KbLbG`", "Gb", 1, "KbLb", "", 0},
    };
    for (const Row& r : rows) {
        ClearCorrections();
        // The check shortens its argument in place, so it gets a copy and the row stays whole for
        // the messages.
        std::string w = r.stem;
        EXPECT_EQ(CheckJunctionDoubling(w, r.next), r.result) << r.name;
        // A result of 0 does not mean the stem is untouched: "KaNeC`" before "Cb" fails, yet the
        // unwanted "C`" is cut. "KaLaG`" before "Ab" also fails but keeps its wrong "G`".
        EXPECT_EQ(w, r.left) << r.name;
        EXPECT_EQ(Last(), r.correction) << r.name;
        // Rows without a correction hold 0 as a filler kind, while LastKind() would give 99 for an
        // empty list.
        if (*r.correction) {
            EXPECT_EQ(LastKind(), r.kind) << r.name;
        }
    }
}

TEST_F(Junctions, StemEndingJunctionOfACompound) {
    // Starts at a value the check does not give here, so the 0 below proves that the flag was
    // written.
    int cut = -1;
    std::string f = "KaLb";
    EXPECT_EQ(CheckStemEndingJunction(f, "GbLa", cut), 0);
    EXPECT_EQ(cut, 0);
    EXPECT_EQ(Last(), "KaLbG`");
    f = "KaLbG`";
    EXPECT_EQ(CheckStemEndingJunction(f, "GbLa", cut), 1);
    EXPECT_EQ(cut, 1);
    EXPECT_EQ(f, "KaLb");
    f = "KaLaKbLb";
    EXPECT_EQ(CheckStemEndingJunction(f, "JaLa", cut), 1);  // no boundary consonant, nothing nested
}

TEST_F(Junctions, IrregularCompounds) {
    EXPECT_EQ(IrregularForms().size(), 85u);
    EXPECT_EQ(FaultyForms().size(), 85u);
    // The two lists run in parallel: the faulty form at an index is two characters longer, room
    // for one doubled consonant such as "G`".
    for (size_t i = 0; i < 85; ++i) EXPECT_EQ(FaultyForms()[i].size(), IrregularForms()[i].size() + 2) << i;
    const std::string form = "@cR`IaGeR`IaJ`";
    EXPECT_EQ(LookupIrregularForm(form), 1);
    EXPECT_EQ(g_szResultStem, "@cR`IaJ`");
    EXPECT_EQ(g_szResultPiece, "GeR`IaJ`");
    // The answer is 1 for the spelling with the extra doubled consonant and 0 for the listed form
    // itself. LookupIrregularForm() works the other way round, as the "AbK`A`AaRc" case shows.
    EXPECT_EQ(IsIrregularForm(form), 0);
    EXPECT_EQ(IsIrregularForm("@cR`IaG`GeR`IaJ`"), 1);
    RecordIrregularCorrections("@cR`IaG`GeR`IaJ`");
    EXPECT_EQ(Last(), form);
    EXPECT_EQ(LookupIrregularForm("AbK`AaRc"), 1);
    EXPECT_EQ(g_szResultStem, "AbK`");
    EXPECT_EQ(LookupIrregularForm("AbK`A`AaRc"), 0);
}

TEST_F(Junctions, PrefixedStems) {
    // 10 is the answer when no stem is found. "JcAaA`AaLa" loses its "A`" and finds "AaLa" with
    // category 3; with a single 'A' the same stem is refused, and the suggestion covers only the
    // prefix, "JcAaA`".
    EXPECT_EQ(GetPrefixedStemCategory("JcAa@aLa"), 7);
    EXPECT_EQ(GetPrefixedStemCategory("JcAaA`AaLa"), 3);
    EXPECT_EQ(GetPrefixedStemCategory("JcAaAaLa"), 10);  // a boundary consonant must be doubled
    EXPECT_EQ(Last(), "JcAaA`");
    EXPECT_EQ(GetPrefixedStemCategory("JcAa"), 10);
    EXPECT_EQ(GetPrefixedStemCategory("KaLaAaLa"), 10);
}

}  // namespace
