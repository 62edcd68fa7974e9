// The shared character tests: the byte classes and the word at a hit in a text store.
#include <gtest/gtest.h>

#include <string>

#include "dictionary/CharTests.h"
#include "platform/RichEditModel.h"

namespace {

// Totals over all 256 byte values catch a single byte entering or leaving a class even when the
// samples below miss it. The counter is an int because an unsigned char would wrap before reaching
// 256.
TEST(CharTests, ByteClasses) {
    int glyphs = 0, boundaries = 0, wordChars = 0;
    for (int c = 0; c < 256; ++c) {
        glyphs += IsTamilGlyphByte(static_cast<unsigned char>(c));
        boundaries += IsBoundaryChar(static_cast<unsigned char>(c));
        wordChars += IsWordChar(static_cast<unsigned char>(c));
    }
    EXPECT_EQ(glyphs, 157);
    EXPECT_EQ(boundaries, 35 + 10);
    EXPECT_EQ(wordChars, 62);
    // These bytes border the glyph ranges from outside, and the next list holds neighbours inside
    // them: 91 fails beside 90, 129 beside 130.
    for (int c : {91, 96, 115, 117, 123, 129, 141, 151, 157, 158, 160, 169, 173, 208, 209, 64})
        EXPECT_FALSE(IsTamilGlyphByte(static_cast<unsigned char>(c))) << c;
    for (int c : {65, 90, 97, 114, 118, 122, 130, 140, 152, 156, 159, 161, 168, 170, 172, 174, 207, 210, 255})
        EXPECT_TRUE(IsTamilGlyphByte(static_cast<unsigned char>(c))) << c;
    EXPECT_FALSE(IsBoundaryChar('\r'));
    EXPECT_FALSE(IsBoundaryChar(0));
    EXPECT_TRUE(IsBoundaryChar('\t'));
    EXPECT_TRUE(IsBoundaryChar('7'));
    EXPECT_FALSE(IsWordChar('_'));
    EXPECT_FALSE(IsWordChar(0xE8));
}

TEST(CharTests, StoreAndViewReadsOutsideTheTextAreNoCharacter) {
    platform::RichEditModel store;
    store.SetText("a b");
    EXPECT_FALSE(IsBoundaryInText(store, -1));
    EXPECT_FALSE(IsBoundaryInText(store, 3));
    EXPECT_FALSE(IsWordCharInText(store, 3));
    EXPECT_TRUE(IsBoundaryInText(store, 1));
    EXPECT_TRUE(IsWordCharInText(store, 2));
    // A read moves the store's selection: the last one, at 2, leaves that one character selected.
    EXPECT_EQ(store.GetSel(), (platform::CharRange{2, 3}));

    platform::RichEditModel view;
    view.SetText("one two three");
    EXPECT_TRUE(IsBoundaryInView(view, 3));
    // The view's read at 3 leaves four characters selected, not one.
    EXPECT_EQ(view.GetSel(), (platform::CharRange{3, 7}));
    EXPECT_FALSE(IsBoundaryInView(view, 13));
}

struct WordCase {
    const char* name;
    std::string store;
    // The hit as a half-open range of offsets; in "middle", 6 to 8 covers the two high bytes, and
    // the word grows left to 4, stopping at "@".
    int start, end;
    std::string word;
};

class WordAtHit : public ::testing::TestWithParam<WordCase> {};

TEST_P(WordAtHit, Extracts) {
    platform::RichEditModel store;
    store.SetText(GetParam().store);
    EXPECT_EQ(GetWordAtHit(store, GetParam().start, GetParam().end), GetParam().word);
}

// The literal before "2" is split because a hex escape would otherwise take the digit as part of
// itself. The generated names must be unique and hold only characters valid in a test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordAtHit,
    ::testing::Values(WordCase{"middle", "#x/@ab\xe8\xe9 cd", 6, 8, "ab\xe8\xe9"},
                      WordCase{"whole_word", "@\xe8\xe9@", 1, 3, "\xe8\xe9"},
                      WordCase{"first_character_of_store", "\xe8\xe9\xea,", 0, 2, "\xe8\xe9\xea"},
                      WordCase{"last_word_of_store", "@x \xe8\xe9\xea", 4, 6, "\xe8\xe9\xea"},
                      WordCase{"digit_is_a_boundary", "1\xe8\xe9" "2", 1, 3, "\xe8\xe9"},
                      WordCase{"carriage_return_is_not", "\r\xe8\xe9\r", 1, 3, "\r\xe8\xe9\r"},
                      WordCase{"long_word_whole", std::string(" ") + std::string(200, '\xe8') + " ", 100, 102,
                               std::string(200, '\xe8')}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
