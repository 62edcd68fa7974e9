// Unicode Tamil for letter codes and font text: the table, the data builder's direction and the display.
#include "tamiltext/Codec.h"
#include "tamiltext/UnicodeTamil.h"
#include "tests/tamiltext/CodecTestUtil.h"

#include <gtest/gtest.h>

#include <set>

using namespace codectest;

namespace {

TEST(UnicodeTamil, TableIsOneToOne)
{
    std::set<std::string> texts;
    for (const auto& code : AllLetterCodes()) texts.insert(std::string(LetterCodeToUnicode(code[0], code[1])));
    EXPECT_EQ(texts.size(), 377u);
    EXPECT_TRUE(LetterCodeToUnicode('T', 'a').empty());
    EXPECT_TRUE(LetterCodeToUnicode(1, 'a').empty());
    EXPECT_TRUE(LetterCodeToUnicode('0', 'A').empty());
}

struct ToCodesCase {
    const char* name;
    const char* text;
    std::string codes;
};

TEST(UnicodeTamil, UnicodeToCodes)
{
    const ToCodesCase cases[] = {
        {"word", "தமிழ்", "GaJcO`"},
        {"independent vowels", "அஆஔஃ", "@a@b@l@m"},
        {"consonant with every part", "கா கை கௌ", "Ab0 Ai0 Al"},
        {"conjunct ksha", "க்ஷா", "Xb"},
        {"dead ksha", "க்ஷ்", "X`"},
        {"shri", "ஸ்ரீ", "T`"},
        {"grantha", "ஜஷஸஹ", "SaUaVaWa"},
        {"lone sign and lone pulli", "ா்", "\1b@n"},
        {"punctuation and digits", "(1-2)", "0(010-020)"},
        {"decomposed o", "\u0B95\u0BC6\u0BBE", "Aj"},
        {"decomposed oo", "\u0B95\u0BC7\u0BBE", "Ak"},
        {"decomposed au sign", "\u0B95\u0BC6\u0BD7", "Al"},
        {"decomposed au", "\u0B92\u0BD7", "@l"},
        {"cp1252 quotes", "‘க’", Code('0', 145) + "Aa" + Code('0', 146)},
    };
    for (const auto& c : cases) {
        const UnicodeToCodesResult r = UnicodeToCodes(c.text);
        EXPECT_TRUE(r.ok) << c.name << ": " << r.error;
        EXPECT_EQ(r.codes, c.codes) << c.name;
    }
}

struct ErrorCase {
    const char* name;
    const char* text;
    size_t offset;
    std::string error;
};

TEST(UnicodeTamil, UnconvertibleCharacters)
{
    const ErrorCase cases[] = {
        {"Latin letter", "கA", 3, "unconvertible character U+0041 at byte 3"},
        {"line feed", "க\n", 3, "unconvertible character U+000A at byte 3"},
        {"lone o sign", "ொ", 0, "unconvertible character U+0BCA at byte 0"},
        {"other script", "கअ", 3, "unconvertible character U+0905 at byte 3"},
        {"malformed", "க\xE0\xAE", 3, "malformed UTF-8 at byte 3"},
        {"overlong", "\xC0\xA0", 0, "malformed UTF-8 at byte 0"},
    };
    for (const auto& c : cases) {
        const UnicodeToCodesResult r = UnicodeToCodes(c.text);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.errorOffset, c.offset) << c.name;
        EXPECT_EQ(r.error, c.error) << c.name;
    }
    EXPECT_EQ(UnicodeToCodes("கA").codes, "Aa"); // the codes up to the error
}

TEST(UnicodeTamil, CodesToUnicode)
{
    EXPECT_EQ(CodesToUnicode("GaJcO`"), "தமிழ்");
    EXPECT_EQ(CodesToUnicode("AaTaBa"), "க\uFFFDங");
    EXPECT_EQ(CodesToUnicode(""), "");
}

TEST(UnicodeTamil, FontTextForDisplay)
{
    // TAM and TAB text of one word show alike; the prefix sign's visual order becomes logical order.
    const std::string codes = "AgGaJcO`";
    const std::string want = "கெதமிழ்";
    EXPECT_EQ(FontTextToUnicode(CodesToTamFontText(codes)), want);
    EXPECT_EQ(FontTextToUnicode(CodesToTabFontText(codes), true), want);

    // Unlike the code conversion, display goes on past line feeds and bytes without a code.
    EXPECT_EQ(FontTextToUnicode(Bytes({232, 10, 115, 233})), "க\n\uFFFDங");
    // In a TAB face bytes below 128 are Latin; in a TAM face 65 is a Tamil glyph.
    EXPECT_EQ(FontTextToUnicode("Ab", true), "Ab");
    EXPECT_EQ(FontTextToUnicode(Bytes({65})), "கி");

    const auto letters = FontTextToUnicodeLetters(Bytes({170, 232, 163, 32, 130}));
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[0].start, 0u);
    EXPECT_EQ(letters[0].length, 3u);
    EXPECT_EQ(letters[0].text, "கொ");
    EXPECT_EQ(letters[1].start, 3u);
    EXPECT_EQ(letters[1].text, " ");
    EXPECT_EQ(letters[2].start, 4u);
    EXPECT_EQ(letters[2].length, 1u);
    EXPECT_EQ(letters[2].text, "க்");
}

} // namespace
