// Default handling of typed characters, key-downs and mouse clicks; text limit and read-only.
#include <gtest/gtest.h>

#include "platform/Keys.h"
#include "platform/RichEditModel.h"
#include "platform/TextLayoutMeasurer.h"

using namespace platform;

namespace {

// Drives the model through its Default handlers, the way a window would pass on characters, keys
// and mouse events, and checks text, caret and selection afterwards. The box metric makes each
// character 10 pixels wide, so a pixel position divided by 10 is a character index on an
// unwrapped, unindented line. The fixture sets up font, wrap width and a change counter for each
// test. The metric is passed by address and has to outlive the models that use it, hence its place
// at namespace scope.
const BoxMeasurer kBox(1000, 800, 200);

class Typing : public ::testing::Test {
protected:
    void SetUp() override {
        m.SetMeasurer(&kBox);
        m.SetFont("Arial", 150);  // 10 pixels per character and per line
        m.SetWrapWidth(100);
        // Installed last, so the set-up calls above cannot add to the count.
        m.SetChangeHandler([this] { ++changes; });
    }
    // Sends one character at a time up to the terminating zero. The cast matters for bytes such as
    // 0xE8: where plain char is signed they would otherwise arrive as negative numbers.
    void Type(const char* s) {
        for (; *s; ++s) m.DefaultChar(static_cast<unsigned char>(*s));
    }
    RichEditModel m;
    int changes = 0;
};

// The six notifications are five for the letters of "hello" and one for the byte that replaces
// "ell". The refused control codes return false and must not notify.
TEST_F(Typing, CharactersReplaceTheSelection) {
    Type("hello");
    EXPECT_EQ(m.GetText(), "hello");
    m.SetSel(1, 4);
    Type("\xe8");
    EXPECT_EQ(m.GetText(), "h\xe8o");
    EXPECT_FALSE(m.DefaultChar(8)) << "Backspace's character inserts nothing";
    EXPECT_FALSE(m.DefaultChar(13));
    EXPECT_FALSE(m.DefaultChar(31));
    EXPECT_EQ(m.GetText(), "h\xe8o");
    EXPECT_EQ(changes, 6);
}

// The limit is on the resulting length, not on the number of keystrokes: replacing "b" with "X"
// gives 3 - 1 + 1 = 3 and is allowed, while a fourth character at the end is dropped.
TEST_F(Typing, TextLimitAppliesToTypingOnly) {
    m.LimitText(3);
    Type("abcd");
    EXPECT_EQ(m.GetText(), "abc");
    m.SetSel(1, 2);
    Type("X");
    EXPECT_EQ(m.GetText(), "aXc") << "a replaced selection frees its room";
    m.SetSel(3, 3);
    m.ReplaceSel("def");
    EXPECT_EQ(m.GetText(), "aXcdef") << "programmatic replacement ignores the limit";
}

TEST_F(Typing, ReadOnlyRefusesTypingAndDeletionButNotPrograms) {
    m.SetText("abc");
    m.SetReadOnly(true);
    // With the caret between "a" and "b", both Backspace and Delete would have something to
    // remove, so unchanged text proves the refusal.
    m.SetSel(1, 1);
    Type("x");
    m.DefaultKeyDown(kKeyBack, kModNone);
    m.DefaultKeyDown(kKeyDelete, kModNone);
    EXPECT_EQ(m.GetText(), "abc");
    m.ReplaceSel("x");
    EXPECT_EQ(m.GetText(), "axbc");
}

// The key counts as handled even at an edge where there is nothing to delete. The last row passes
// its range backwards; it is put in order first, so the caret ends at 1, the lower end.
TEST_F(Typing, BackspaceAndDelete) {
    struct Row {
        const char* name;
        int start, end;
        int key;
        const char* want;
        int caret;
    } rows[] = {
        {"backspace one", 2, 2, kKeyBack, "acd", 1},
        {"backspace at start", 0, 0, kKeyBack, "abcd", 0},
        {"backspace a selection", 1, 3, kKeyBack, "ad", 1},
        {"delete one", 2, 2, kKeyDelete, "abd", 2},
        {"delete at end", 4, 4, kKeyDelete, "abcd", 4},
        {"delete a selection", 3, 1, kKeyDelete, "ad", 1},
    };
    for (const Row& r : rows) {
        m.SetText("abcd");
        m.SetSel(r.start, r.end);
        EXPECT_TRUE(m.DefaultKeyDown(r.key, kModNone)) << r.name;
        EXPECT_EQ(m.GetText(), r.want) << r.name;
        EXPECT_EQ(m.GetCaret(), r.caret) << r.name;
    }
}

// The blank at 10 hangs past the 100-pixel edge, so lines start at 0, 11 and 15 and the text ends
// at 18. Down from 1 keeps x at 10 pixels and lands on 11 + 1 = 12; Up from 16 gives the same.
// With Shift only the moving end shifts, which after SetSel is the upper one.
TEST_F(Typing, CaretMovesAndShiftSelects) {
    m.SetText("abcdefghij klm\nnop");  // lines "abcdefghij" (cut), " klm\n"? no: "abcdefghij " then "klm\n", "nop"
    struct Row {
        const char* name;
        int start, end;
        int key;
        unsigned mods;
        CharRange want;
    } rows[] = {
        {"right", 2, 2, kKeyRight, kModNone, {3, 3}},
        {"left at start", 0, 0, kKeyLeft, kModNone, {0, 0}},
        {"right collapses a selection to its end", 2, 5, kKeyRight, kModNone, {5, 5}},
        {"left collapses to its start", 2, 5, kKeyLeft, kModNone, {2, 2}},
        {"shift right extends", 2, 5, kKeyRight, kModShift, {2, 6}},
        {"shift left from the moving end", 2, 5, kKeyLeft, kModShift, {2, 4}},
        {"home", 13, 13, kKeyHome, kModNone, {11, 11}},
        {"end before the LF", 12, 12, kKeyEnd, kModNone, {14, 14}},
        {"shift end", 12, 12, kKeyEnd, kModShift, {12, 14}},
        {"control home", 16, 16, kKeyHome, kModControl, {0, 0}},
        {"control shift end", 3, 3, kKeyEnd, kModControl | kModShift, {3, 18}},
        {"down keeps x", 1, 1, kKeyDown, kModNone, {12, 12}},
        {"up keeps x", 16, 16, kKeyUp, kModNone, {12, 12}},
        {"up on the first line", 1, 1, kKeyUp, kModNone, {1, 1}},
        {"shift down", 1, 1, kKeyDown, kModShift, {1, 12}},
    };
    for (const Row& r : rows) {
        m.SetSel(r.start, r.end);
        EXPECT_TRUE(m.DefaultKeyDown(r.key, r.mods)) << r.name;
        EXPECT_EQ(m.GetSel(), r.want) << r.name;
    }
    // Escape has no default action, and false tells the caller so.
    EXPECT_FALSE(m.DefaultKeyDown(kKeyEscape, kModNone));
}

// "two" covers 4 to 6, the hyphen is at 7, the bracketed glyph bytes start at 15 and "42" at 20. A
// double click goes by the character under the point: 75 lies in character 7 and selects just the
// hyphen. Wrapping is off so that one row holds everything.
TEST_F(Typing, ClicksPlaceTheCaretAndDoubleClickSelectsAWord) {
    m.SetWrapWidth(0);
    m.SetText("one two-three (\xe8\xa2x) 42");
    m.DefaultLButtonDown({46, 5}, kModNone);  // right half of the "t" of "two"
    m.DefaultLButtonUp({46, 5});
    EXPECT_EQ(m.GetSel(), (CharRange{5, 5}));
    m.DefaultLButtonDown({40, 5}, kModNone);
    m.DefaultMouseMove({70, 5}, true);
    // The release point counts too: the last move was to 7, and the selection still ends at 9.
    m.DefaultLButtonUp({90, 5});
    EXPECT_EQ(m.GetSel(), (CharRange{4, 9})) << "a drag selects from the press";
    struct Row { const char* name; int x; CharRange want; } rows[] = {
        {"word", 45, {4, 7}},
        {"hyphen is a boundary", 75, {7, 8}},
        {"glyph bytes are word characters", 155, {15, 18}},
        {"digits", 205, {20, 22}},
        {"a blank alone", 31, {3, 4}},
        {"past the line's end: the last word", 500, {20, 22}},
    };
    for (const Row& r : rows) {
        m.DefaultLButtonDblClk({r.x, 5});
        EXPECT_EQ(m.GetSel(), r.want) << r.name;
    }
}

} // namespace
