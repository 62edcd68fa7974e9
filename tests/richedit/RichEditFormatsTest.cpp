// Mask rules of the character and paragraph formats: applying, querying mixed ranges, insertion format.
#include <gtest/gtest.h>

#include "platform/RichEditModel.h"

using namespace platform;

namespace {

// Pins down how a format record with a mask changes a model and how a query reports a range whose
// formats differ. Base supplies a starting record with the full mask; tests apply a change to it
// directly, or load it with SetSelectionCharFormat and then insert text with ReplaceSel, which
// takes on that format. A clear mask bit means "leave alone" when a record is applied and "varies"
// when one is read back. The later tests carry the same rules over to replaced text and to
// paragraphs.
CharFormat Base() {
    CharFormat f;
    f.mask = kCharMaskAll;
    f.effects = kCharEffectBold | kCharEffectProtected;
    f.height = 200;
    f.offset = 0;
    f.color = 0x3300CC;
    f.faceName = "TAM_VILARO_Marvidu";
    return f;
}

// The change record differs from Base in each attribute, so one that leaks through without its
// mask bit shows in the comparison. A masked effect is copied in both directions: italic is set in
// the change and turns on, bold and protected are clear there and go off. Strike-out is set in the
// change but expected in no row.
TEST(CharFormatApply, OnlyMaskedAttributesChange) {
    CharFormat change;
    change.effects = kCharEffectItalic | kCharEffectStrikeOut;
    change.height = 300;
    change.offset = 40;
    change.color = 0xFF;
    change.faceName = "Arial";
    struct Row {
        const char* name;
        std::uint32_t mask;
        std::uint32_t effects;
        int height, offset;
        std::uint32_t color;
        const char* face;
    } rows[] = {
        {"nothing", 0, kCharEffectBold | kCharEffectProtected, 200, 0, 0x3300CC, "TAM_VILARO_Marvidu"},
        {"size", kCharMaskSize, kCharEffectBold | kCharEffectProtected, 300, 0, 0x3300CC, "TAM_VILARO_Marvidu"},
        {"colour", kCharMaskColor, kCharEffectBold | kCharEffectProtected, 200, 0, 0xFF, "TAM_VILARO_Marvidu"},
        {"face", kCharMaskFace, kCharEffectBold | kCharEffectProtected, 200, 0, 0x3300CC, "Arial"},
        {"offset", kCharMaskOffset, kCharEffectBold | kCharEffectProtected, 200, 40, 0x3300CC, "TAM_VILARO_Marvidu"},
        // Bold masked but clear in the change: bold goes; italic set without its mask bit stays off.
        {"bold off", kCharMaskBold, kCharEffectProtected, 200, 0, 0x3300CC, "TAM_VILARO_Marvidu"},
        {"italic on", kCharMaskItalic, kCharEffectBold | kCharEffectProtected | kCharEffectItalic, 200, 0, 0x3300CC,
         "TAM_VILARO_Marvidu"},
        {"protected off", kCharMaskProtected, kCharEffectBold, 200, 0, 0x3300CC, "TAM_VILARO_Marvidu"},
        // The effects 8 of a record with mask 0xE0000000 do nothing.
        {"run mask", 0xE0000000, kCharEffectBold | kCharEffectProtected, 300, 0, 0xFF, "Arial"},
        {"headword mask", 0xF0000001, kCharEffectProtected, 300, 40, 0xFF, "Arial"},
    };
    // The last two rows use raw masks that differ by 0x10000001, and their results differ in just
    // two ways: the offset goes from 0 to 40 and bold is lost.
    for (const Row& r : rows) {
        // A fresh record for each row, or the attributes changed by one mask would carry into the
        // next row.
        CharFormat f = Base();
        change.mask = r.mask;
        ApplyCharFormat(f, change);
        EXPECT_EQ(f.effects, r.effects) << r.name;
        EXPECT_EQ(f.height, r.height) << r.name;
        EXPECT_EQ(f.offset, r.offset) << r.name;
        EXPECT_EQ(f.color, r.color) << r.name;
        EXPECT_EQ(f.faceName, r.face) << r.name;
    }
}

// Forty characters go in and kFaceNameMax come out: an over-long name is shortened, not refused.
TEST(CharFormatApply, FaceNameIsCutAt31Characters) {
    CharFormat f, change;
    change.mask = kCharMaskFace;
    change.faceName = std::string(40, 'x');
    ApplyCharFormat(f, change);
    EXPECT_EQ(f.faceName.size(), kFaceNameMax);
}

// A model holding "aaabbbccc" with three runs that differ in the listed attributes.
class MixedRuns : public ::testing::Test {
protected:
    // Builds the runs by setting the insertion format and then inserting. Positions 0 to 2 are
    // bold, height 200, colour 0x3300CC; 3 to 5 differ from them in colour alone; 6 to 8 keep the
    // second colour but are 150 high and not bold.
    void SetUp() override {
        CharFormat f = Base();
        m.SetSelectionCharFormat(f);
        m.ReplaceSel("aaa");
        // The narrower mask changes just the colour; height, face and effects come from the format
        // already in force at the caret after "aaa".
        f.mask = kCharMaskColor;
        f.color = 0xFF;
        m.SetSelectionCharFormat(f);
        m.ReplaceSel("bbb");
        f.mask = kCharMaskSize | kCharMaskBold;
        f.height = 150;
        // With only bold masked among the effects, zero switches bold off and leaves protected as
        // it was.
        f.effects = 0;
        m.SetSelectionCharFormat(f);
        m.ReplaceSel("ccc");
    }
    RichEditModel m;
};

// A range is uniform or mixed by the characters it covers, end excluded: 2 to 4 covers one "a" and
// one "b", so only colour varies, while 5 to 7 covers a "b" and a "c", which share a colour but
// not size or bold. A varying attribute still carries the first character's value, so a caller
// must look at the mask before using it.
TEST_F(MixedRuns, QueryClearsTheMaskBitsOfVaryingAttributes) {
    struct Row {
        const char* name;
        int start, end;
        std::uint32_t clearedBits;
        std::uint32_t color;
    } rows[] = {
        {"one run", 0, 3, 0, 0x3300CC},
        {"inside one run", 4, 5, 0, 0xFF},
        {"colour varies", 2, 4, kCharMaskColor, 0x3300CC},
        {"colour, size and bold vary", 0, 9, kCharMaskColor | kCharMaskSize | kCharMaskBold, 0x3300CC},
        {"size and bold vary", 5, 7, kCharMaskSize | kCharMaskBold, 0xFF},
    };
    for (const Row& r : rows) {
        m.SetSel(r.start, r.end);
        const CharFormat f = m.GetSelectionCharFormat();
        EXPECT_EQ(f.mask, kCharMaskAll & ~r.clearedBits) << r.name;
        EXPECT_EQ(f.color, r.color) << r.name << ": the first character's values";
        EXPECT_EQ(f.faceName, "TAM_VILARO_Marvidu") << r.name;
    }
}

// With an empty selection the query answers what typed text would look like. The order of calls
// matters, since each SetSel to a new place discards a format set explicitly at the old one.
TEST_F(MixedRuns, InsertionPointFormat) {
    // The character before the caret.
    m.SetSel(4, 4);
    EXPECT_EQ(m.GetSelectionCharFormat().color, 0xFFu);
    EXPECT_EQ(m.GetSelectionCharFormat().mask, kCharMaskAll);
    // At 0 nothing precedes: the default format.
    m.SetSel(0, 0);
    EXPECT_EQ(m.GetSelectionCharFormat().faceName, m.GetDefaultCharFormat().faceName);
    // Set explicitly it holds until the caret moves; a change of the default shows at 0.
    m.SetSel(9, 9);
    CharFormat f;
    f.mask = kCharMaskOffset;
    f.offset = 40;
    m.SetSelectionCharFormat(f);
    EXPECT_EQ(m.GetSelectionCharFormat().offset, 40);
    EXPECT_EQ(m.GetSelectionCharFormat().height, 150) << "other attributes of the character before stay";
    m.SetSel(9, 9);
    EXPECT_EQ(m.GetSelectionCharFormat().offset, 40) << "selecting the same place keeps it";
    // Leaving 9 and coming back is enough to lose the offset of 40; the answer is again that of
    // the last "c", whose offset is 0.
    m.SetSel(3, 3);
    m.SetSel(9, 9);
    EXPECT_EQ(m.GetSelectionCharFormat().offset, 0) << "moving the caret drops it";
    // The record still holds the offset of 40 from before, but its mask is now the face alone, so
    // the default format takes over only the name.
    f.mask = kCharMaskFace;
    f.faceName = "Arial";
    m.SetDefaultCharFormat(f);
    m.SetSel(0, 0);
    EXPECT_EQ(m.GetSelectionCharFormat().faceName, "Arial");
}

// The runs were 200 and 150 high, so a uniform 210 shows that SetFont reaches all the text and not
// just the caret. It leaves colour alone, which is why that bit stays clear.
TEST_F(MixedRuns, SetFontIsReportedBackByTheQueries) {
    m.SetFont("TAM_VILARO_Marvidu", 210);
    m.SetSel(0, -1);
    const CharFormat f = m.GetSelectionCharFormat();
    EXPECT_EQ(f.faceName, "TAM_VILARO_Marvidu");
    EXPECT_EQ(f.height, 210);
    EXPECT_TRUE(f.mask & kCharMaskFace);
    EXPECT_FALSE(f.mask & kCharMaskColor) << "colours still vary";
    // Empty text has no character before the caret, so this answer comes from the default format,
    // which SetFont must therefore have changed as well.
    m.Empty();
    EXPECT_EQ(m.GetSelectionCharFormat().faceName, "TAM_VILARO_Marvidu");
}

// An empty selection takes the format of the character before it, or the default at 0, even though
// an "A" follows. A non-empty selection takes that of its first replaced character: 2 to 4 in
// "AABB" gives Trevasi, although the character before it is Arial. Probing the last inserted
// character in the replacing rows shows that the whole insertion got one format.
TEST(ReplaceSelFormat, InheritanceTable) {
    struct Row {
        const char* name;
        int start, end;
        const char* text;
        const char* wantText;
        int probe;           // a position of the inserted text
        const char* wantFace;
    } rows[] = {
        {"empty selection after A", 2, 2, "x", "AAxBB", 2, "Arial"},
        {"empty selection after B", 4, 4, "x", "AABBx", 4, "Trevasi"},
        {"empty selection at 0", 0, 0, "x", "xAABB", 0, "MS Sans Serif"},
        {"selection starting in A", 1, 3, "xyz", "AxyzB", 3, "Arial"},
        {"selection starting in B", 2, 4, "xy", "AAxy", 3, "Trevasi"},
    };
    for (const Row& r : rows) {
        RichEditModel m;
        CharFormat f;
        f.mask = kCharMaskFace;
        f.faceName = "Arial";
        m.SetSelectionCharFormat(f);
        m.ReplaceSel("AA");
        f.faceName = "Trevasi";
        m.SetSelectionCharFormat(f);
        m.ReplaceSel("BB");
        m.SetSel(r.start, r.end);
        m.ReplaceSel(r.text);
        EXPECT_EQ(m.GetText(), r.wantText) << r.name;
        EXPECT_EQ(m.CharFormatAt(r.probe).faceName, r.wantFace) << r.name;
    }
}

// The text has paragraphs starting at 0, 4 and 8, and position 5 lies in the second. Applying a
// relative start indent of -1 five times must leave 0, not -5, while the plain offset stays at 150
// however often it is set.
TEST(ParaFormatApply, RelativeStartIndentDoesNotPileUp) {
    RichEditModel m;
    m.SetText("one\ntwo\nthree");
    ParaFormat entry;
    entry.mask = 0x80000805;  // relative start indent, offset (and a bit the model does not keep)
    entry.startIndent = -1;
    entry.offset = 150;
    entry.rightIndent = 10;
    for (int i = 0; i < 5; ++i) {
        m.SetSel(5, 5);
        m.SetParaFormat(entry);
    }
    m.SetSel(5, 5);
    ParaFormat f = m.GetParaFormat();
    EXPECT_EQ(f.startIndent, 0);
    EXPECT_EQ(f.offset, 150);
    EXPECT_EQ(f.rightIndent, 0) << "its mask bit is not set";
    m.SetSel(0, 0);
    EXPECT_EQ(m.GetParaFormat().offset, 0) << "other paragraphs keep theirs";
    ParaFormat absolute;
    // The offset is not masked here, so the second paragraph must keep its 150 while its start
    // indent becomes 300.
    absolute.mask = kParaMaskStartIndent | kParaMaskRightIndent;
    absolute.startIndent = 300;
    absolute.rightIndent = 20;
    m.SetSel(2, 9);  // touches the first two paragraphs
    m.SetParaFormat(absolute);
    m.SetSel(0, 0);
    EXPECT_EQ(m.GetParaFormat().startIndent, 300);
    m.SetSel(4, 4);
    EXPECT_EQ(m.GetParaFormat().startIndent, 300);
    EXPECT_EQ(m.GetParaFormat().offset, 150);
    // "three" starts at 8, so a selection from 2 to 9 covers its first letter, and a paragraph
    // touched by a single character takes the format whole.
    m.SetSel(13, 13);
    EXPECT_EQ(m.GetParaFormat().startIndent, 300) << "position 9 lies in the last paragraph";
}

// Splitting "ab" gives "ab", LF, "cd", and both halves have offset 150. Raising only the second to
// 300 then lets the join show which side wins: deleting 1 to 4 removes "b", the LF and "c",
// leaving "a" from the first paragraph and "d" from the second.
TEST(ParaFormatApply, NewParagraphsInheritAndJoinedOnesTakeTheLast) {
    RichEditModel m;
    m.SetText("ab");
    ParaFormat f;
    f.mask = kParaMaskOffset;
    f.offset = 150;
    m.SetParaFormat(f);
    m.SetSel(2, 2);
    m.ReplaceSel("\ncd");
    m.SetSel(4, 4);
    EXPECT_EQ(m.GetParaFormat().offset, 150) << "a paragraph split off keeps the format";
    f.offset = 300;
    m.SetParaFormat(f);
    m.SetSel(1, 4);  // removes the LF: the joined paragraph is the second one's
    m.ReplaceSel("");
    m.SetSel(0, 0);
    EXPECT_EQ(m.GetText(), "ad");
    EXPECT_EQ(m.GetParaFormat().offset, 300);
}

} // namespace
