// Line layout with the box metric: wrapping, hanging blanks, cut words, indents, final LF, line
// queries at the edges, point <-> character, scrolling, and incremental against fresh layout.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/Keys.h"
#include "platform/RichEditModel.h"
#include "platform/TextLayoutMeasurer.h"

using namespace platform;

namespace {

// Every byte 1 em wide; at 150 twips (10 pixels) every character is 10 pixels, every line 10 high.
const BoxMeasurer kBox(1000, 800, 200);

// Gives each test a model with cells of 10 by 10 pixels, so expected positions can be counted in
// characters. The wrap width is left to the test, because the layout rules differ with and without
// one.
class BoxModel : public ::testing::Test {
protected:
    void SetUp() override {
        m.SetMeasurer(&kBox);
        m.SetFont("Arial", 150);
    }
    // Reads the starts back through the public queries, one for each line, so a whole wrapping
    // result compares as one vector.
    std::vector<int> LineStarts() {
        std::vector<int> starts;
        for (int l = 0; l < m.GetLineCount(); ++l) starts.push_back(m.LineIndex(l));
        return starts;
    }
    RichEditModel m;
};

// A blank never forces a break, only the word after it. At 70, "aaa bbb" fills the line, the blank
// at 7 hangs and the next line starts at 8; at 60 "bbb" no longer fits and moves down to 4. A word
// wider than the line first gets a line of its own and is then cut: 3, 7, 11 at a width of four
// characters. At least one character goes on each line however narrow it is, so layout always
// advances.
TEST_F(BoxModel, WrapTable) {
    struct Row {
        const char* name;
        int width;
        const char* text;
        std::vector<int> starts;
    } rows[] = {
        {"fits exactly, blank hangs", 70, "aaa bbb ccc", {0, 8}},
        {"wrap before the word that does not fit", 60, "aaa bbb ccc", {0, 4, 8}},
        {"blanks hang past the edge", 50, "aaa      bbb", {0, 9}},
        {"over-long word cut at the edge", 40, "abcdefghij", {0, 4, 8}},
        {"over-long word after a word", 40, "ab abcdefghij", {0, 3, 7, 11}},
        {"word exactly the width", 40, "abcd", {0}},
        {"final LF makes a line", 100, "ab\n", {0, 3}},
        {"empty text is one line", 100, "", {0}},
        {"empty paragraphs", 100, "a\n\nb", {0, 2, 3}},
        {"no wrap width, no wrapping", 0, "aaa bbb ccc ddd eee", {0}},
        {"a wrapped paragraph then another", 40, "aa bb\ncc", {0, 3, 6}},
        {"narrower than one character", 5, "abc", {0, 1, 2}},
    };
    for (const Row& r : rows) {
        m.SetWrapWidth(r.width);
        m.SetText(r.text);
        EXPECT_EQ(LineStarts(), r.starts) << r.name;
    }
}

// 300 twips are 20 pixels, two characters. Unindented, "aaaa bbbb" takes 90 of the 100 pixels;
// with 20 lost to an indent each word stands alone. The offset is added to the start indent for
// lines after the first, so 300 and -300 put the first line at 20 and the second at 0, where two
// words fit again.
TEST_F(BoxModel, IndentsNarrowTheLines) {
    struct Row {
        const char* name;
        std::uint32_t mask;
        int start, offset, right;
        std::vector<int> starts;
        int firstX, secondX;
    } rows[] = {
        {"none", kParaMaskAll, 0, 0, 0, {0, 10}, 0, 0},
        {"start indent", kParaMaskAll, 300, 0, 0, {0, 5, 10, 15}, 20, 20},
        {"start indent, offset back", kParaMaskAll, 300, -300, 0, {0, 5, 15}, 20, 0},
        {"offset of the following lines", kParaMaskAll, 0, 300, 0, {0, 10, 15}, 0, 20},
        {"right indent", kParaMaskAll, 0, 0, 300, {0, 5, 10, 15}, 0, 0},
    };
    m.SetWrapWidth(100);
    for (const Row& r : rows) {
        m.SetText("aaaa bbbb cccc dddd");
        ParaFormat pf;
        // The full mask makes each row overwrite all three values, zeros included, so nothing from
        // the row before can remain.
        pf.mask = r.mask;
        pf.startIndent = r.start;
        pf.offset = r.offset;
        pf.rightIndent = r.right;
        m.SetParaFormat(pf);
        EXPECT_EQ(LineStarts(), r.starts) << r.name;
        EXPECT_EQ(m.PosFromChar(0).x, r.firstX) << r.name;
        EXPECT_EQ(m.PosFromChar(r.starts[1]).x, r.secondX) << r.name;
    }
}

// The length of a line counts its hanging blank but not its LF: "aa " is 3 and "bb" is 2. A
// position at a wrap belongs to the line it starts, and one past the text goes to the last line.
TEST_F(BoxModel, LineQueriesAtTheEdges) {
    m.SetWrapWidth(40);
    m.SetText("aa bb\n\nccc\n");  // lines: "aa " "bb\n" "\n" "ccc\n" ""
    ASSERT_EQ(m.GetLineCount(), 5);
    struct Row { const char* name; int line; int index; } lines[] = {
        {"first", 0, 0}, {"wrapped", 1, 3}, {"empty", 2, 6}, {"last with LF", 3, 7}, {"after the final LF", 4, 11},
        {"past the end", 5, -1}, {"far past", 99, -1},
    };
    for (const Row& r : lines) EXPECT_EQ(m.LineIndex(r.line), r.index) << r.name;
    struct Pos { const char* name; int pos; int line; int length; } positions[] = {
        {"start", 0, 0, 3}, {"hanging blank", 2, 0, 3}, {"at the wrap", 3, 1, 2}, {"LF", 5, 1, 2},
        {"empty line", 6, 2, 0}, {"end", 11, 4, 0}, {"past the end", 50, 4, 0},
    };
    for (const Pos& p : positions) {
        EXPECT_EQ(m.LineFromChar(p.pos), p.line) << p.name;
        EXPECT_EQ(m.LineLength(p.pos), p.length) << p.name;
    }
    // With -1 the line queries use the caret instead of a given position; 8 is inside "ccc", which
    // starts at 7.
    m.SetSel(8, 8);
    EXPECT_EQ(m.LineIndex(-1), 7);
    EXPECT_EQ(m.LineFromChar(-1), 3);
    EXPECT_EQ(m.LineLength(-1), 3);
}

// A position maps to the left edge of its character, and that edge must map back to the same
// position, also across wraps, the empty paragraph and lines shifted by the offset.
TEST_F(BoxModel, PointAndCharacterRoundTrip) {
    m.SetWrapWidth(60);
    m.SetText("one two three\n\nfour  fivesixseven\nx");
    ParaFormat pf;
    pf.mask = kParaMaskOffset;
    pf.offset = 150;
    m.SetParaFormat(pf);
    for (int pos = 0; pos <= m.GetTextLength(); ++pos) {
        const Point p = m.PosFromChar(pos);
        EXPECT_EQ(m.CharFromPos(p), pos) << "at " << pos;
        EXPECT_EQ(p.y, 10 * m.LineFromChar(pos)) << "at " << pos;
    }
    // Right half of a character goes to the next position; beyond the line, the line's end.
    EXPECT_EQ(m.CharFromPos({14, 0}), 1);
    EXPECT_EQ(m.CharFromPos({16, 0}), 2);
    // Position 4 would already be the start of the next line, so a click far to the right has to
    // stop at 3.
    EXPECT_EQ(m.CharFromPos({500, 0}), 3) << "before the hanging blank of a wrapped line";
    EXPECT_EQ(m.CharFromPos({500, 20}), 13) << "before the LF";
    EXPECT_EQ(m.CharFromPos({500, 500}), m.GetTextLength()) << "below the text: the last line";
}

TEST_F(BoxModel, RaisedTextMakesTheLineTaller) {
    m.SetWrapWidth(0);
    m.SetText("ab\ncd\nef");
    CharFormat raised;
    raised.mask = kCharMaskOffset;
    raised.offset = 40;  // 120 + 40 twips of ascent: 11 pixels; descent stays 2
    m.SetSel(4, 5);
    m.SetSelectionCharFormat(raised);
    // Only "d" is raised, yet the whole line grows from 10 to 13 pixels, and the next one starts
    // at 10 + 13 = 23.
    EXPECT_EQ(m.GetLineBox(1).height, 13);
    EXPECT_EQ(m.GetLineBox(1).baseline, 11);
    EXPECT_EQ(m.GetLineBox(2).top, 23);
}

TEST_F(BoxModel, EmptyLastLineFollowsTheFormatBeforeIt) {
    m.SetText("ab\n");
    EXPECT_EQ(m.GetLineBox(1).height, 10);
    CharFormat big;
    big.mask = kCharMaskSize;
    big.height = 300;
    m.SetSel(0, 3);
    m.SetSelectionCharFormat(big);
    EXPECT_EQ(m.GetLineBox(1).height, 20) << "the line after the LF takes the LF's height";
}

TEST_F(BoxModel, FirstVisibleLineFollowsTheCaretAndScrolls) {
    m.SetWrapWidth(100);
    m.SetViewHeight(30);
    std::string text;
    for (int i = 0; i < 10; ++i) text += "line\n";
    m.SetText(text);  // 11 lines
    m.SetSel(m.GetTextLength(), m.GetTextLength());
    EXPECT_EQ(m.GetFirstVisibleLine(), 0) << "a control without the focus does not scroll to the caret";
    m.SetFocused(true);
    // The caret is already there, but with the focus even selecting the same place scrolls to it.
    m.SetSel(m.GetTextLength(), m.GetTextLength());
    EXPECT_EQ(m.GetFirstVisibleLine(), 8) << "the caret's line is the last one in view";
    EXPECT_EQ(m.PosFromChar(m.GetTextLength()).y, 20);
    m.LineScroll(-3);
    EXPECT_EQ(m.GetFirstVisibleLine(), 5);
    m.LineScroll(-100);
    EXPECT_EQ(m.GetFirstVisibleLine(), 0);
    EXPECT_EQ(m.CharFromPos({0, 15}), 5) << "hit-testing goes through the scrolled view";
    m.LineScroll(100);
    EXPECT_EQ(m.GetFirstVisibleLine(), 10);
    m.SetSel(7, 7);
    EXPECT_EQ(m.GetFirstVisibleLine(), 1) << "a caret above the view scrolls up to it";
    m.SetFocused(false);
    m.DefaultKeyDown(kKeyDown, kModNone);
    m.DefaultKeyDown(kKeyDown, kModNone);
    m.DefaultKeyDown(kKeyDown, kModNone);
    EXPECT_EQ(m.GetFirstVisibleLine(), 2) << "keys always bring the caret into view";
    m.DefaultKeyDown(kKeyNext, kModNone);
    EXPECT_EQ(m.LineFromChar(-1), 7);
    EXPECT_EQ(m.GetFirstVisibleLine(), 5) << "page down moves view and caret by a view of lines";
    m.SetText("one line");
    EXPECT_EQ(m.GetFirstVisibleLine(), 0) << "a shorter text brings the view back";
}

// Four counted characters take 40 of the 100 pixels. The 60 left over go entirely to the left side
// when aligned right, and half of them when centred.
TEST_F(BoxModel, AlignmentShiftsTheLines) {
    m.SetWrapWidth(100);
    m.SetMultiLine(false);
    m.SetText("abcd ");
    m.SetAlignment(TextAlign::Right);
    EXPECT_EQ(m.PosFromChar(0).x, 60) << "the trailing blank is not counted";
    m.SetAlignment(TextAlign::Center);
    EXPECT_EQ(m.PosFromChar(0).x, 30);
    m.SetText("abcdefghijklmno");
    EXPECT_EQ(m.GetLineCount(), 1) << "a single-line control does not wrap";
}

// Random edits laid out incrementally must give the layout a fresh model computes from scratch.
TEST(TextLayoutIncremental, MatchesAFreshLayoutAfterRandomEdits) {
    std::mt19937 rng(7);
    RichEditModel a;
    a.SetMeasurer(&kBox);
    a.SetFont("Arial", 150);
    a.SetWrapWidth(70);
    const char alphabet[] = "ab  c\n";
    for (int step = 0; step < 300; ++step) {
        const int len = a.GetTextLength();
        const int start = len ? static_cast<int>(rng() % (len + 1)) : 0;
        const int end = std::min(len, start + static_cast<int>(rng() % 6));
        std::string text;
        for (unsigned n = rng() % 8; n > 0; --n) text += alphabet[rng() % 6];
        // Two times in three this is a plain caret, otherwise a range of up to five characters, so
        // insertions, replacements and deletions all occur.
        a.SetSel(start, rng() % 3 ? start : end);
        switch (rng() % 4) {
        case 0: {
            CharFormat f;
            f.mask = kCharMaskSize;
            // Switching between 10 and 20 pixels changes both where lines break and how tall they
            // are, so later lines must move as well.
            f.height = rng() % 2 ? 150 : 300;
            // Selects the range again, because the call above often leaves only a caret, which
            // would change the insertion format and no text.
            a.SetSel(start, end);
            a.SetSelectionCharFormat(f);
            break;
        }
        case 1: {
            ParaFormat pf;
            pf.mask = kParaMaskStartIndent | kParaMaskOffset;
            pf.startIndent = static_cast<int>(rng() % 3) * 150;
            pf.offset = static_cast<int>(rng() % 3) * 150;
            a.SetParaFormat(pf);
            break;
        }
        default:
            a.ReplaceSel(text);
        }
        (void)a.GetLineCount();  // lay out now, so the next edit is incremental
        if (rng() % 4) (void)a.LineFromChar(static_cast<int>(rng() % (a.GetTextLength() + 1)));

        // This model receives the text and formats of the other through public calls and is not
        // asked for its lines until the comparison.
        RichEditModel b;
        b.SetMeasurer(&kBox);
        b.SetFont("Arial", 150);
        b.SetWrapWidth(70);
        b.SetText(a.GetText());
        for (int p = 0; p < b.GetTextLength(); ++p) {
            CharFormat f = a.CharFormatAt(p);
            // The full mask copies each attribute, not just those that were once set.
            f.mask = kCharMaskAll;
            b.SetSel(p, p + 1);
            b.SetSelectionCharFormat(f);
        }
        for (int p = 0; p <= b.GetTextLength(); ++p) {
            // Keeps only paragraph starts: position 0 and each place after an LF, including the
            // end of the text when it ends in one.
            if (p > 0 && b.CharAt(p - 1) != '\n') continue;
            a.SetSel(p, p);
            ParaFormat pf = a.GetParaFormat();
            pf.mask = kParaMaskAll;
            b.SetSel(p, p);
            b.SetParaFormat(pf);
        }
        // Checked first, because the loop below uses the same line numbers in both models.
        ASSERT_EQ(a.GetLineCount(), b.GetLineCount()) << "step " << step;
        for (int l = 0; l < a.GetLineCount(); ++l) {
            ASSERT_EQ(a.LineIndex(l), b.LineIndex(l)) << "step " << step << " line " << l;
            // Tops add up the heights above them, so a stale height or an unmoved line shows here
            // even when the starts agree.
            ASSERT_EQ(a.GetLineBox(l).top, b.GetLineBox(l).top) << "step " << step << " line " << l;
            ASSERT_EQ(a.GetLineBox(l).height, b.GetLineBox(l).height) << "step " << step << " line " << l;
        }
    }
}

} // namespace
