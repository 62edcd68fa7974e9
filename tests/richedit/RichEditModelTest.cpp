// Text, selection, replace-selection and the change notification of the rich-edit model.
#include <gtest/gtest.h>

#include "platform/RichEditModel.h"

using namespace platform;

namespace {

// Checks how SetSel turns two integers into a valid range, how ReplaceSel places the caret and
// picks the format of new text, and which calls notify the change handler. Each test uses its own
// model with no measurer or wrap width set, so nothing here depends on layout. Face builds records
// whose mask covers name, size and three effects; colour and offset therefore stay as the model
// has them.
CharFormat Face(const char* face, int height, std::uint32_t effects = 0) {
    CharFormat f;
    f.mask = kCharMaskFace | kCharMaskSize | kCharMaskBold | kCharMaskItalic | kCharMaskProtected;
    f.faceName = face;
    f.height = height;
    f.effects = effects;
    return f;
}

// An end of -1 stands for the end of the text, larger values are cut to the length of 5, and a
// reversed pair is swapped.
TEST(RichEditModelText, SelectionIsClampedToTheText) {
    RichEditModel m;
    m.SetText("hello");
    struct Row { const char* name; int start, end; CharRange want; } rows[] = {
        {"inside", 1, 3, {1, 3}},
        {"to end", 2, -1, {2, 5}},
        {"all", 0, -1, {0, 5}},
        {"past end", 3, 99, {3, 5}},
        {"backwards", 4, 1, {1, 4}},
        {"start past end", 9, 9, {5, 5}},
    };
    for (const Row& r : rows) {
        m.SetSel(r.start, r.end);
        EXPECT_EQ(m.GetSel(), r.want) << r.name;
    }
    // A start of -1 collapses the selection to its end, so the result depends on the range set
    // just before: 1 to 3 becomes 3 to 3.
    m.SetSel(1, 3);
    m.SetSel(-1, 0);
    EXPECT_EQ(m.GetSel(), (CharRange{3, 3}));
}

TEST(RichEditModelText, ReplaceSelectionAppendsAndReadsRanges) {
    RichEditModel m;
    m.SetText("abc");
    m.SetSel(3, 3);
    m.ReplaceSel("def");
    EXPECT_EQ(m.GetText(), "abcdef");
    EXPECT_EQ(m.GetSel(), (CharRange{6, 6}));
    m.SetSel(1, 4);
    EXPECT_EQ(m.GetSelText(), "bcd");
    m.ReplaceSel("");
    EXPECT_EQ(m.GetText(), "aef");
    EXPECT_EQ(m.GetTextRange(1, -1), "ef");
    EXPECT_EQ(m.CharAt(0), 'a');
    // One past the last character, and before the first, reads as 0 instead of failing.
    EXPECT_EQ(m.CharAt(3), 0);
    EXPECT_EQ(m.CharAt(-1), 0);
}

TEST(RichEditModelFormats, InsertedTextTakesTheInsertionFormatOrTheReplacedFirstCharacter) {
    RichEditModel m;
    m.SetSelectionCharFormat(Face("Arial", 200));
    m.ReplaceSel("ab");
    m.SetSelectionCharFormat(Face("TAM_VILARO_Marvidu", 300, kCharEffectBold));
    m.ReplaceSel("cd");
    EXPECT_EQ(m.CharFormatAt(0).faceName, "Arial");
    EXPECT_EQ(m.CharFormatAt(3).faceName, "TAM_VILARO_Marvidu");
    EXPECT_EQ(m.CharFormatAt(3).effects & kCharEffectBold, kCharEffectBold);
    // Replacing "bc" takes the format of "b".
    m.SetSel(1, 3);
    m.ReplaceSel("XYZ");
    EXPECT_EQ(m.GetText(), "aXYZd");
    // "c" was in the other face, so Arial at all three places shows that only the first replaced
    // character counts.
    for (int p = 1; p < 4; ++p) EXPECT_EQ(m.CharFormatAt(p).faceName, "Arial") << p;
    // An empty selection takes the character before it.
    m.SetSel(5, 5);
    m.ReplaceSel("e");
    EXPECT_EQ(m.CharFormatAt(5).height, 300);
}

// The four changes are SetText, the insertion, the deletion and Empty. Setting a format with an
// empty selection alters no text and is not reported.
TEST(RichEditModelNotify, ChangeIsReportedForProgrammaticEdits) {
    RichEditModel m;
    int changes = 0;
    m.SetChangeHandler([&] { ++changes; });
    m.SetText("abc");
    m.ReplaceSel("x");
    m.SetSel(0, 1);
    m.ReplaceSel("");
    m.SetSelectionCharFormat(Face("Arial", 100));
    m.ReplaceSel("");  // nothing to replace: no change
    m.Empty();
    EXPECT_EQ(changes, 4);
}

} // namespace
