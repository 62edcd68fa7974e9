// Character tests for word and letter boundaries.
#include "dictionary/CharTests.h"

#include <algorithm>

#include "platform/RichEditModel.h"

// Sorts single bytes by fixed ranges and tables, and finds words in a control from them. The
// functions that take a control read one character at a time and move its selection as they go, so
// a caller has to set its own selection afterwards. GetWordAtHit widens a hit in both directions
// with these tests until it meets a boundary.
bool IsBoundaryChar(unsigned char c) {
    if (c >= '0' && c <= '9') return true;
    return std::find(g_aWordDelimiters.begin(), g_aWordDelimiters.end(), static_cast<char>(c)) !=
           g_aWordDelimiters.end();
}

bool IsWordChar(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsTamilGlyphByte(unsigned char c) {
    struct Span {
        unsigned char first, last;
    };
    // Both ends of a span belong to it: 114 and 118 are glyphs, 115 to 117 are not.
    static constexpr Span kGlyphSpans[] = {{65, 90},   {97, 114},  {118, 122}, {130, 140}, {152, 156},
                                           {159, 159}, {161, 168}, {170, 172}, {174, 207}, {210, 255}};
    for (const Span& span : kGlyphSpans)
        if (c >= span.first && c <= span.last) return true;
    return false;
}

bool IsLetterPrefixSign(unsigned char c) { return c >= 170 && c <= 172; }

bool IsLetterSuffixSign(unsigned char c) { return c == 162 || c == 163 || c == 164 || c == 166; }

bool KeepsLetterBoundaries(unsigned char before, unsigned char after, unsigned char inner) {
    if (IsLetterPrefixSign(before)) return false;
    if (IsLetterSuffixSign(after)) return false;
    // In the bytes 170, consonant, 247, a stretch ending on the consonant has 170 as inner and 247
    // as after, so it would cut the letter.
    return !(inner == kPrefixE && after == kAuLengthMark);
}

unsigned char ReadCharBySelection(platform::RichEditModel& control, int pos) {
    // The selection moves even when pos turns out to lie outside the text.
    control.SetSel(pos, pos + 1);
    if (pos < 0 || pos >= control.GetTextLength()) return 0;
    return control.CharAt(pos);
}

bool IsBoundaryInText(platform::RichEditModel& store, int pos) {
    const unsigned char c = ReadCharBySelection(store, pos);
    return c != 0 && IsBoundaryChar(c);
}

bool IsWordCharInText(platform::RichEditModel& store, int pos) {
    return IsWordChar(ReadCharBySelection(store, pos));
}

bool IsBoundaryInView(platform::RichEditModel& view, int pos) {
    const bool inside = pos >= 0 && pos < view.GetTextLength();
    const unsigned char c = inside ? view.CharAt(pos) : 0;
    view.SetSel(pos, pos + 4);
    return c != 0 && IsBoundaryChar(c);
}

std::string GetWordAtHit(platform::RichEditModel& store, int start, int end) {
    const int length = store.GetTextLength();
    // Back from start (start included) to the nearest boundary; the word begins after it.
    int first = std::clamp(start, 0, length);
    // A hit often starts on the delimiter itself: in "ab cd" the hit [2, 4) gives first 3 and last
    // 5, hence "cd".
    if (first < length && IsBoundaryInText(store, first)) {
        ++first;
    } else {
        while (first > 0 && !IsBoundaryInText(store, first - 1)) --first;
    }
    int last = std::max(end - 1, 0);
    while (last < length && !IsBoundaryInText(store, last)) ++last;
    // A hit on a delimiter alone ends up here: [2, 3) in "ab cd" gives first 3 and last 2.
    if (last <= first) return {};
    return store.GetTextRange(first, last);
}
