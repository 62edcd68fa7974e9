// Properties of the codec as a whole: every code survives both font forms and Unicode, and so do pairs.
#include "tamiltext/Codec.h"
#include "tamiltext/UnicodeTamil.h"
#include "tests/tamiltext/CodecTestUtil.h"

#include <gtest/gtest.h>

#include <random>

using namespace codectest;

namespace {

TEST(CodecRoundTrip, EveryCodeThroughTamTabAndUnicode)
{
    for (const std::string& code : AllLetterCodes()) {
        const std::string tam = CodesToTamFontText(code), tab = CodesToTabFontText(code);
        EXPECT_FALSE(tam.empty()) << Show(code);
        EXPECT_EQ(FontTextToCodes(tam), code) << Show(code) << "TAM " << Show(tam);
        EXPECT_EQ(FontTextToCodes(tab), code) << Show(code) << "TAB " << Show(tab);
        for (unsigned char b : tab) {
            const bool tamil = g_aGlyphClass[b] != '0';
            if (tamil) {
                EXPECT_GE(b, 128) << Show(code) << "TAB text holds Tamil only from 128 on";
            }
        }
        const std::string_view u = LetterCodeToUnicode(code[0], code[1]);
        EXPECT_FALSE(u.empty()) << Show(code);
        const UnicodeToCodesResult back = UnicodeToCodes(u);
        EXPECT_TRUE(back.ok) << Show(code) << back.error;
        EXPECT_EQ(back.codes, code) << Show(code);
    }
}

// Where the reading takes two spellings of the same bytes one way, two letters written together read back
// as other letters: a consonant with 'g' followed by 'Pa' or 'Pb', or '@j' followed by 'Pa', reads as the 'l'
// vowel; the closing 247 of a consonant's 'l' vowel before an independent vowel, or of '@l' before the
// character '@' or before a letter that begins with a prefix sign, is read as 'Pa'.
bool AmbiguousPair(const std::string& a, const std::string& b)
{
    const bool consonant = a[0] >= 'A' && a[0] <= 'X';
    const bool prefixedB = b[0] >= 'A' && b[0] <= 'X' && b[1] >= 'g' && b[1] <= 'l';
    return (consonant && a[1] == 'g' && (b == "Pa" || b == "Pb")) || (a == "@j" && b == "Pa") ||
           (consonant && a[1] == 'l' && b[0] == '@') || (a == "@l" && (b == "0@" || prefixedB));
}

// A lone sign or dot after a letter is read as part of it.
bool FullLetter(const std::string& c) { return c[0] != 1 && c != "@n"; }

// In Unicode a dead consonant and the next letter may spell a conjunct that has a code of its own.
bool UnicodeConjunct(const std::string& a, const std::string& b)
{
    return (a == "A`" && b[0] == 'U') || (a == "V`" && b == "Ld");
}

// Font text written from codes, read and written again, gives the same bytes; the codes read back are the
// codes written except for the ambiguous pairs, which do read back otherwise.
TEST(CodecRoundTrip, PairsOfLettersThroughTamAndTab)
{
    const auto codes = AllLetterCodes();
    int checked = 0, ambiguous = 0;
    for (const auto& a : codes) {
        if (!FullLetter(a)) continue;
        for (const auto& b : codes) {
            if (!FullLetter(b)) continue;
            const std::string pair = a + b;
            const std::string tam = CodesToTamFontText(pair), tab = CodesToTabFontText(pair);
            const std::string fromTam = FontTextToCodes(tam), fromTab = FontTextToCodes(tab);
            ASSERT_EQ(Show(CodesToTamFontText(fromTam)), Show(tam)) << "TAM bytes " << Show(pair);
            ASSERT_EQ(Show(CodesToTabFontText(fromTab)), Show(tab)) << "TAB bytes " << Show(pair);
            if (AmbiguousPair(a, b)) {
                ASSERT_TRUE(fromTam != pair && fromTab != pair) << "not ambiguous " << Show(pair);
                ++ambiguous;
                continue;
            }
            ASSERT_EQ(fromTam, pair) << "TAM " << Show(pair);
            ASSERT_EQ(fromTab, pair) << "TAB " << Show(pair);
            if (!UnicodeConjunct(a, b)) {
                ASSERT_EQ(UnicodeToCodes(CodesToUnicode(pair)).codes, pair) << "Unicode " << Show(pair);
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 100000);
    EXPECT_GT(ambiguous, 0);
}

// Any font bytes decode to valid codes only. (Their codes need not read back: a lone sign or dot written
// after a letter joins it.)
TEST(CodecRoundTrip, ArbitraryFontBytesDecodeToValidCodes)
{
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> byte(32, 255);
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        for (int k = 0; k < 6; ++k) text += static_cast<char>(byte(rng));
        const std::string codes = FontTextToCodes(text);
        ASSERT_EQ(codes.size() % 2, 0u);
        for (size_t i = 0; i < codes.size(); i += 2)
            ASSERT_TRUE(IsValidLetterCode(codes[i], codes[i + 1])) << Show(text) << "-> " << Show(codes);
    }
}

} // namespace
