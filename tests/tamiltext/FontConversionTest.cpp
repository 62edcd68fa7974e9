// Case tables of the font text decoder, the letter analysis of the typing engines, and the encoders.
#include "tamiltext/Codec.h"
#include "tests/tamiltext/CodecTestUtil.h"

#include <gtest/gtest.h>

using namespace codectest;

// Checks by table how font bytes become two-character letter codes, how the typing engines split
// bytes into letter records, and how codes are written back as TAM or TAB bytes. A code is a class
// followed by a vowel, so byte 232 is "Aa". One decoder reads both layouts, while each layout has
// its own encoder. The record analysis also depends on two global flags, which its test sets
// before each call and clears at the end. PrintTo stays outside the unnamed namespace so that
// googletest can find it by argument type and print readable records on a mismatch.
void PrintTo(const FontLetter& l, std::ostream* os) { *os << "(" << l.first << ", " << l.second << ", " << l.glyphs << ")"; }

namespace {

struct DecodeCase {
    const char* name;
    std::string text;
    // Class 1 holds a sign standing alone and class '0' a passed-through character, with the
    // character itself as second half. In "\1b" the octal escape ends before the b, so this is
    // byte 1 and then 'b'.
    std::string codes;
};

TEST(FontTextToCodes, MergeRules)
{
    // A prefix sign stands before its consonant but belongs to its vowel: 170, 232 is vowel g, a
    // following 163 makes it j and a following 247 makes it l. The bytes 163 and 247 are
    // ambiguous, and what follows decides. 229, 247 is "@l", but with 164 after it the 247 is a
    // consonant that takes the sign, giving "@jPc". Likewise 232, 163 is "Ab", while 232, 163, 164
    // reads the 163 as class L and gives "AaLc".
    const DecodeCase cases[] = {
        {"empty", "", ""},
        {"TAB dead consonant", Bytes({232, 162}), "A`"},
        {"TAM dead consonant", Bytes({130}), "A`"},
        {"TAB X dead", Bytes({254, 162}), "X`"},
        {"TAB c sign", Bytes({232, 164}), "Ac"},
        {"TAM c glyph", Bytes({65}), "Ac"},
        {"E with c", Bytes({174}), "Ec"},
        {"prefix e, b sign", Bytes({170, 232, 163}), "Aj"},
        {"prefix E, b sign", Bytes({171, 232, 163}), "Ak"},
        {"prefix e, closing 247", Bytes({170, 232, 247}), "Al"},
        {"prefix ai", Bytes({172, 232}), "Ai"},
        {"au in two glyphs", Bytes({229, 247}), "@l"},
        {"o then Pc", Bytes({229, 247, 164}), "@jPc"},
        {"o then Pb", Bytes({229, 247, 163}), "@jPb"},
        {"o then P dead", Bytes({229, 247, 162}), "@jP`"},
        {"o and Pa before a prefix sign", Bytes({229, 247, 171, 245}), "@jPaNh"},
        {"b sign before c sign is L", Bytes({232, 163, 164}), "AaLc"},
        {"b sign before dot is L", Bytes({163, 162}), "L`"},
        {"lone b sign", Bytes({163}), "\1b"},
        {"lone prefix sign at end", Bytes({170}), "\1g"},
        {"blank takes a following b sign", Bytes({32, 163}), "0 "},
        {"S with e sign", Bytes({252, 167}), "Se"},
        {"X with f sign", Bytes({254, 168}), "Xf"},
        {"b sign lengthens a", Bytes({232, 163}), "Ab"},
        {"prefix before a non-consonant stays lone", Bytes({170, 220}), "\1g@a"},
        {"line feed ends the codes", Bytes({232, 10, 233}), "Aa"},
        {"carriage return ends the codes", Bytes({232, 13, 233}), "Aa"},
        {"byte without code ends the codes", Bytes({232, 115, 233}), "Aa"},
        {"passed-through high byte", Bytes({145, 232}), Code('0', 145) + "Aa"},
        // A sign never merges into a passed-through character: that would make a Tamil glyph of it.
        {"blank then c sign", Bytes({32, 164}), "0 \1c"},
        {"digit then d sign", Bytes({'5', 166}), "05\1d"},
        // The one code of class 'T' takes no sign: 'Te' or 'Tc' would be no code at all.
        {"T then e sign", Bytes({255, 167}), "T`\1e"},
        {"T then c sign", Bytes({255, 164}), "T`\1c"},
        // A lone prefix sign with a b sign after it would be no code.
        {"lone prefix then b sign", Bytes({170, 163}), "\1g\1b"},
        // '@g' followed by 'Pa' is two letters, not the 'l' vowel.
        {"e vowel then Pa", Bytes({226, 247}), "@gPa"},
        {"e vowel then Pa, consonant", Bytes({226, 247, 243}), "@gPaLa"},
        // A b sign after an independent vowel stays a sign: e + aa sign is not o. Only a + aa sign is aa,
        // the letter its glyphs show.
        {"e vowel then b sign", Bytes({226, 163}), "@g\1b"},
        {"E vowel then b sign", Bytes({227, 163}), "@h\1b"},
        {"a vowel then b sign", Bytes({220, 163}), "@b"},
        {"a vowel then b sign, consonant", Bytes({220, 163, 232}), "@bAa"},
        {"i vowel then b sign", Bytes({222, 163}), "@c\1b"},
        {"o vowel then b sign", Bytes({229, 163}), "@j\1b"},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the row name tells which rule
    // broke.
    for (const auto& c : cases) EXPECT_EQ(FontTextToCodes(c.text), c.codes) << c.name;
}

struct AnalyseCase {
    const char* name;
    std::string text;
    // True reads backwards from the end of the text, so the first record is the last letter; false
    // reads forwards from the start.
    bool bLast;
    bool afterZ;
    // Each record holds class, vowel and the number of bytes the letter takes up. Only the first
    // three records are compared.
    FontLetter rec[3];
};

TEST(AnalyseFontLetters, Records)
{
    // Slots without a letter must equal a default-built record, so a row also fails when an extra
    // letter is reported.
    const FontLetter none{};
    // The analysis joins less than the decoder in places. 254, 162 stays two records here but
    // decodes to "X`", and 229, 247 becomes 'l' only when a flag is set. Elsewhere it joins more:
    // 170, 220 is one record of two glyphs, where the decoder keeps a lone sign and a vowel. The
    // byte counts matter as much as the letters: 32, 163 must give two records of one byte each,
    // or a byte would go uncounted.
    const AnalyseCase cases[] = {
        {"empty", "", true, false, {none, none, none}},
        {"prefix e with b sign, from the end", Bytes({170, 232, 163}), true, false, {{'A', 'j', 3}, none, none}},
        {"TAB dead consonant", Bytes({232, 162}), true, false, {{'A', '`', 2}, none, none}},
        {"X with dot stays two letters", Bytes({254, 162}), true, false, {{'@', 'n', 1}, {'X', 'a', 1}, none}},
        {"from the start", Bytes({232, 233, 234, 235}), false, false, {{'A', 'a', 1}, {'B', 'a', 1}, {'C', 'a', 1}}},
        {"from the end", Bytes({232, 233, 234, 235}), true, false, {{'D', 'a', 1}, {'C', 'a', 1}, {'B', 'a', 1}}},
        {"o then 247 without flags", Bytes({229, 247}), true, false, {{'P', 'a', 1}, {'@', 'j', 1}, none}},
        {"o then 247 after z", Bytes({229, 247}), true, true, {{'@', 'l', 2}, none, none}},
        {"closing 247 without flags", Bytes({170, 232, 247}), true, false, {{'P', 'a', 1}, {'A', 'g', 2}, none}},
        {"closing 247 after z", Bytes({170, 232, 247}), true, true, {{'A', 'l', 3}, none, none}},
        {"b sign then c sign", Bytes({163, 164}), true, false, {{1, 'c', 2}, none, none}},
        {"b sign then dot", Bytes({163, 162}), true, false, {{'@', 'n', 1}, {1, 'b', 1}, none}},
        {"any class takes e sign", Bytes({232, 167}), true, false, {{'A', 'e', 2}, none, none}},
        {"prefix takes what follows", Bytes({170, 220}), true, false, {{'@', 'g', 2}, none, none}},
        {"prefix at the end stays lone", Bytes({232, 170}), true, false, {{1, 'g', 1}, {'A', 'a', 1}, none}},
        {"b sign lengthens a", Bytes({232, 163}), true, false, {{'A', 'b', 2}, none, none}},
        // A b sign that changes no vowel stays a letter of its own, so the counts cover every byte.
        {"blank then b sign", Bytes({32, 163}), true, false, {{1, 'b', 1}, {'0', ' ', 1}, none}},
        {"c glyph then b sign", Bytes({65, 163}), true, false, {{1, 'b', 1}, {'A', 'c', 1}, none}},
        {"blank then c sign", Bytes({32, 164}), true, false, {{1, 'c', 1}, {'0', ' ', 1}, none}},
        {"T then c sign", Bytes({255, 164}), true, false, {{1, 'c', 1}, {'T', '`', 1}, none}},
        {"e vowel then b sign", Bytes({226, 163}), true, false, {{1, 'b', 1}, {'@', 'g', 1}, none}},
        {"a vowel then b sign", Bytes({220, 163}), true, false, {{'@', 'b', 2}, none, none}},
        {"prefix and a vowel then b sign", Bytes({170, 220, 163}), true, false, {{1, 'b', 1}, {'@', 'g', 2}, none}},
    };
    for (const auto& c : cases) {
        // Both flags are set before every call because the analysis reads them as globals;
        // clearing the second leaves the row's own flag as the only cause of a join.
        g_bAfterZKey = c.afterZ;
        g_bCaretMoved = false;
        const auto rec = AnalyseFontLetters(c.text, c.bLast);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(rec[k], c.rec[k]) << c.name << " rec[" << k << "]";
    }
    // With this flag off, the join below can come only from the caret flag.
    g_bAfterZKey = false;
    g_bCaretMoved = true; // either flag joins the 'l' vowel
    EXPECT_EQ(AnalyseFontLetters(Bytes({229, 247}), true)[0], (FontLetter{'@', 'l', 2}));
    // Left set, the flag would let later tests in the same process join 229, 247 unexpectedly.
    g_bCaretMoved = false;
}

struct EncodeCase {
    const char* name;
    std::string codes;
    // The two results differ where TAM has one glyph for consonant and sign: "Ac" is 65 in TAM but
    // 232, 164 in TAB.
    std::string tam;
    std::string tab;
};

TEST(CodesToFontText, Encoders)
{
    // Codes are read in steps of two, so position decides what a line feed means. In "Aa\nBa" it
    // stands where a class is expected and ends the output after 232; in "0\nAa" it is the second
    // half of a code and reading goes on. A code that has no glyph is skipped and the next one is
    // still written: "AaTaBa" gives 232, 233. The passed-through 'A' is dropped in TAM, where byte
    // 65 is already the glyph of "Ac", but is written in TAB.
    const EncodeCase cases[] = {
        {"empty", "", "", ""},
        {"dead A", "A`", Bytes({130}), Bytes({232, 162})},
        {"E with c", "Ec", Bytes({174}), Bytes({174})},
        {"A with c", "Ac", Bytes({65}), Bytes({232, 164})},
        {"A with d", "Ad", Bytes({87}), Bytes({232, 166})},
        {"S with f", "Sf", Bytes({252, 168}), Bytes({252, 168})},
        {"A with e", "Ae", Bytes({176}), Bytes({176})},
        {"A with j", "Aj", Bytes({170, 232, 163}), Bytes({170, 232, 163})},
        {"X with l", "Xl", Bytes({170, 254, 247}), Bytes({170, 254, 247})},
        {"au", "@l", Bytes({229, 247}), Bytes({229, 247})},
        {"T", "T`", Bytes({255}), Bytes({255})},
        {"lone b sign", "\1b", Bytes({163}), Bytes({163})},
        {"lone a sign writes nothing", "\1a", "", ""},
        {"line feed at an even position", std::string("Aa\nBa"), Bytes({232}), Bytes({232})},
        {"line feed as a vowel part is no stop", std::string("0\nAa"), Bytes({232}), Bytes({10, 232})},
        {"blank", "0 ", " ", " "},
        {"high byte", Code('0', 149), Bytes({149}), Bytes({149})},
        {"odd length drops the half code", "AaB", Bytes({232}), Bytes({232})},
        // A code without a glyph is skipped in both forms; it does not cut the rest off.
        {"no-glyph code in the middle", "AaTaBa", Bytes({232, 233}), Bytes({232, 233})},
        {"class above X", "AaYaBa", Bytes({232, 233}), Bytes({232, 233})},
        {"high class byte", Code(145, 'a') + "Ba", Bytes({233}), Bytes({233})},
        {"passed-through code outside the layout", Code('0', 'A') + "Ba", Bytes({233}), Bytes({'A', 233})},
        {"passed-through code 255", Code('0', 255) + "Ba", Bytes({233}), Bytes({255, 233})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CodesToTamFontText(c.codes), c.tam) << c.name;
        // The buffer variant must give the same bytes as the plain TAM encoder, so both are held
        // to one expected value.
        EXPECT_EQ(CodesToTamFontTextBuf(c.codes), c.tam) << c.name;
        EXPECT_EQ(CodesToTabFontText(c.codes), c.tab) << c.name;
    }
    // The single-letter functions must agree with the "A`" row of the table above.
    EXPECT_EQ(LetterToTamFontText('A', '`'), Bytes({130}));
    EXPECT_EQ(LetterToTabFontText('A', '`'), Bytes({232, 162}));
    // A lone a sign has no glyph, so the result is empty and not an error.
    EXPECT_EQ(LetterToTamFontText(1, 'a'), "");
}

} // namespace
