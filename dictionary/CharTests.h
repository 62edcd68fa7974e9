// Character tests that find word and letter boundaries: shared by the full-text searches, the entry
// renderer's highlighter and the click look-up.
#pragma once

#include <array>
#include <string>

namespace platform {
class RichEditModel;
}

// The 35 word delimiters, in their fixed order. Carriage return is not one of them.
inline constexpr std::array<char, 35> g_aWordDelimiters = {
    '~', '`', '!', '@', '#', '$', '%', '^', '&', '*', '(', ')', '_', '-', '=', '+', '{', '[',
    ']', '}', '\\', '|', ':', ';', '"', '\'', '<', ',', '>', '.', '/', '?', ' ', '\n', '\t'};

// A digit or one of the word delimiters. NUL (what a position outside the text reads as) is not.
bool IsBoundaryChar(unsigned char c);

// The English word test: a digit or an ASCII letter.
bool IsWordChar(unsigned char c);

// A font byte that counts as a Tamil glyph (157 bytes from 65 on).
bool IsTamilGlyphByte(unsigned char c);

// Letter-boundary bytes of TAB font text: prefix signs that belong to the consonant after them, and
// signs that belong to the consonant before them.
bool IsLetterPrefixSign(unsigned char c);  // 170, 171, 172
bool IsLetterSuffixSign(unsigned char c);  // 162, 163, 164, 166
inline constexpr unsigned char kPrefixE = 170;       // 0xAA
inline constexpr unsigned char kAuLengthMark = 247;  // 0xF7: after 170 + consonant it completes that letter

// Whether a stretch whose neighbouring bytes are before (the byte before it), after (the byte after it)
// and inner (its second-to-last byte) cuts no Tamil letter.
bool KeepsLetterBoundaries(unsigned char before, unsigned char after, unsigned char inner);

// The byte at pos of a control, read by selecting [pos, pos + 1); NUL outside the text. The control's
// selection is left on that character.
unsigned char ReadCharBySelection(platform::RichEditModel& control, int pos);

// Tests on the text store (they move its selection; callers set their own before relying on it).
bool IsBoundaryInText(platform::RichEditModel& store, int pos);
bool IsWordCharInText(platform::RichEditModel& store, int pos);

// The test on the meaning view; it leaves the view's selection on the four characters from pos.
bool IsBoundaryInView(platform::RichEditModel& view, int pos);

// The text-store word that contains the hit [start, end): from after the nearest boundary at or before
// start (or the store's first character) to before the nearest boundary at or after end - 1 (or the end
// of the store). Returned whole, whatever its length.
std::string GetWordAtHit(platform::RichEditModel& store, int start, int end);
