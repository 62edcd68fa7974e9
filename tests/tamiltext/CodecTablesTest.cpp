// The codec tables: the glyph layout, the 377 codes, and the builders.
#include "tamiltext/Codec.h"
#include "tests/tamiltext/CodecTestUtil.h"

#include <gtest/gtest.h>

#include <set>

using namespace codectest;

namespace {

// A first of 0 means the byte has no code, '0' that it stands for itself with its own value as
// second, and 1 that it is a sign without a consonant. So 163 is expected as 1 and 'b', and 145 as
// '0' and 145.
struct DecodeRow {
    const char* name;
    int byte;
    int first;
    int second;
};

TEST(CodecTables, DecodeTableRows)
{
    const DecodeRow rows[] = {
        {"base A", 0xE8, 'A', 'a'},    {"E with c", 0xAE, 'E', 'c'},   {"E with d", 0xAF, 'E', 'd'},
        {"dot sign", 0xA2, '@', 'n'},  {"sign b", 0xA3, 1, 'b'},       {"blank", 0x20, '0', ' '},
        {"dead A", 0x82, 'A', '`'},    {"dead R", 161, 'R', '`'},      {"dead X", 122, 'X', '`'},
        {"T", 0xFF, 'T', '`'},         {"base V", 250, 'V', 'a'},      {"base S", 252, 'S', 'a'},
        {"S with c", 84, 'S', 'c'},    {"F with c", 69, 'F', 'c'},     {"X with d", 114, 'X', 'd'},
        {"H with e", 184, 'H', 'e'},   {"M with f", 214, 'M', 'f'},    {"vowel a", 220, '@', 'a'},
        {"vowel m", 231, '@', 'm'},    {"vowel l", 141, '@', 'l'},     {"sign i", 172, 1, 'i'},
        {"high byte", 145, '0', 145},  {"high 213", 213, '0', 213},    {"line feed", 0x0A, 0, 0},
        {"carriage return", 0x0D, 0, 0}, {"tab", 0x09, 0, 0},          {"s", 115, 0, 0},
        {"202", 202, 0, 0},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(g_aGlyphClass[r.byte], r.first) << r.name;
        EXPECT_EQ(g_aGlyphVowel[r.byte], r.second) << r.name;
    }
    // The rows above are samples; this count covers the whole table, so 50 of the 256 bytes have
    // no code. A byte that gains or loses one is noticed even if no row names it.
    int withCode = 0;
    for (int b = 0; b < 256; ++b) withCode += g_aGlyphClass[b] != 0;
    EXPECT_EQ(withCode, 206);
}

TEST(CodecTables, GlyphCells)
{
    // A cell holds one byte even when the letter is written with several. 'A' with 'b' has just
    // the base 232, without its sign 163, while 'A' with 'g', 'j' or 'l' has the sign 170 instead
    // of the base.
    EXPECT_EQ(g_aCodeGlyph['A']['a'], 232);
    EXPECT_EQ(g_aCodeGlyph['A']['b'], 232);
    for (char v : {'a', 'b', 'e', 'f'}) EXPECT_EQ(g_aCodeGlyph['S'][v], 252) << v;
    for (char v : {'g', 'j', 'l'}) EXPECT_EQ(g_aCodeGlyph['A'][v], 170) << v;
    EXPECT_EQ(g_aCodeGlyph['A']['h'], 171);
    EXPECT_EQ(g_aCodeGlyph['A']['i'], 172);
    EXPECT_EQ(g_aCodeGlyph['T']['a'], 0);
    EXPECT_EQ(g_aCodeGlyph['@']['l'], 141);
    // Outside the table (high bytes read as classes, classes above 'X') there is no glyph.
    EXPECT_EQ(CodeGlyph(145, 'a'), 0);
    // CodeGlyph takes values that would be out of range as direct indexes into the table, and
    // answers 0 for them.
    EXPECT_EQ(CodeGlyph('Y', 'a'), 0);
    EXPECT_EQ(CodeGlyph('0', 255), 0);
    EXPECT_EQ(CodeGlyph('0', 213), 213);
}

TEST(CodecTables, ValidCodesAreTheListedOnes)
{
    const auto codes = AllLetterCodes();
    ASSERT_EQ(codes.size(), 377u);
    // As a set the list drops duplicates, so a repeated code would make the count of valid pairs
    // below fall short of 377.
    std::set<std::string> listed(codes.begin(), codes.end());
    int valid = 0, cells = 0;
    for (int f = 0; f < 256; ++f) {
        for (int s = 0; s < 256; ++s) {
            // All 65536 pairs are tried, so a code accepted without being listed fails just as a
            // listed one that is refused.
            const bool v = IsValidLetterCode(f, s);
            valid += v;
            EXPECT_EQ(v, listed.count(Code(f, s)) == 1) << Show(Code(f, s));
            cells += CodeGlyph(f, s) != 0;
        }
    }
    EXPECT_EQ(valid, 377);
    EXPECT_EQ(cells, 377);
    // The glyph table inverts the decode tables for every byte with a code of its own.
    for (int b = 0; b < 256; ++b) {
        // Bytes without a code have nothing to invert. For the rest, getting b back also proves
        // that no two of them share a code.
        if (g_aGlyphClass[b] == 0) continue;
        const int f = g_aGlyphClass[b], s = g_aGlyphVowel[b];
        if (f == '@' && s == 'l') continue; // written as 229 247, decoded from 141 too
        EXPECT_EQ(CodeGlyph(f, s), b) << b;
    }
}

TEST(CodecTables, BuildersRewriteTheSameValues)
{
    // These are copies, so the builders cannot change what they are compared with.
    const auto cls = g_aGlyphClass, vow = g_aGlyphVowel;
    const auto glyph = g_aCodeGlyph;
    // The filler is not zero, so a builder that skipped the cells meant to be 0 would be caught.
    // The second pass shows that building over finished tables changes nothing. The tables are
    // global, so a failure here could also upset tests that run later.
    g_aGlyphClass.fill(7);
    g_aCodeGlyph['A'].fill(9);
    for (int k = 0; k < 2; ++k) {
        BuildFontDecodeTables();
        BuildGlyphTable();
        EXPECT_EQ(g_aGlyphClass, cls);
        EXPECT_EQ(g_aGlyphVowel, vow);
        EXPECT_EQ(g_aCodeGlyph, glyph);
    }
}

} // namespace
