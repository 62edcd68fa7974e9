// Find text: match case, whole word, range ends and text edges.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/RichEditModel.h"

using namespace platform;

namespace {

// Each row searches the same text, in which "water" in either case starts at 0, 6, 14, 21, 28, 36
// and 42. Only 0, 14 and 42 are whole words; the others touch a digit, a letter or the glyph byte.
TEST(RichEditFind, FlagsAndEdges) {
    RichEditModel m;
    // Word characters: letters, digits, bytes from 128 on; "\xe8" is a Tamil glyph byte.
    m.SetText("Water water2 (water) waters water\xe8 xwater water");
    // The text is 47 bytes long, so len - 5 is 42, the last "water".
    const int len = m.GetTextLength();
    // Rows hold bare pointers, so this string has to outlive the loop.
    static const std::string longKey(100, 'w');
    struct Row {
        const char* name;
        unsigned flags;
        int min, max;
        const char* what;
        int want;
    } rows[] = {
        {"case-sensitive finds the lower-case one", kFindMatchCase, 0, -1, "water", 6},
        {"case-sensitive at the start", kFindMatchCase, 0, -1, "Water", 0},
        {"ignoring case finds the first", 0, 0, -1, "WATER", 0},
        {"whole word, any case, at the text's start", kFindWholeWord, 0, -1, "water", 0},
        {"whole word skips water2, takes (water)", kFindWholeWord, 1, -1, "water", 14},
        {"whole word skips waters, water+glyph and xwater", kFindWholeWord, 15, -1, "water", len - 5},
        {"whole word with case", kFindWholeWord | kFindMatchCase, 0, -1, "Water", 0},
        {"whole word with case, no lower-case match of Water", kFindWholeWord | kFindMatchCase, 1, -1, "Water", -1},
        {"hit must end inside the range", kFindMatchCase, 40, len - 1, "water", -1},
        {"hit ending at the range's end", kFindMatchCase, 40, len, "water", len - 5},
        {"range past the end is clamped", kFindMatchCase, len - 5, len + 100, "water", len - 5},
        {"empty range", kFindMatchCase, 3, 3, "a", -1},
        {"empty key", kFindMatchCase, 0, -1, "", -1},
        {"key longer than the text", kFindMatchCase, 0, -1, longKey.c_str(), -1},
        {"absent", 0, 0, -1, "fire", -1},
    };
    for (const Row& r : rows) {
        // A max of -1 means the end of the text. Otherwise max is exclusive: the hit at 42 ends at
        // 47, so it fits a range to 47 but not one to 46.
        const CharRange hit = m.FindText(r.flags, {r.min, r.max}, r.what);
        EXPECT_EQ(hit.min, r.want) << r.name;
        // A miss gives -1 at both ends; a hit at 14 gives 14 and 19.
        EXPECT_EQ(hit.max, r.want < 0 ? -1 : r.want + static_cast<int>(std::strlen(r.what))) << r.name;
    }
}

TEST(RichEditFind, HighBytesAreNotFoldedAndFoldingFollowsEdits) {
    RichEditModel m;
    m.SetText("\xe8\xa2 abc");
    // 0xC8 and 0xE8 differ by 0x20, just as ASCII capitals and small letters do, so folding every
    // byte would wrongly match at 0.
    EXPECT_EQ(m.FindText(0, {0, -1}, "\xc8\xa2").min, -1) << "only ASCII letters fold";
    EXPECT_EQ(m.FindText(0, {0, -1}, "ABC").min, 3);
    m.SetSel(0, 0);
    // Inserting four bytes at the start moves the old "abc" from 3 to 7. The finds above ran
    // before this edit, so a folded copy kept from them would miss the new "ABC" at 0.
    m.ReplaceSel("ABC ");
    EXPECT_EQ(m.FindText(0, {0, -1}, "abc").min, 0) << "the folded copy follows the text";
    EXPECT_EQ(m.FindText(0, {1, -1}, "abc").min, 7);
}

} // namespace
