// Letter-row keys and the letter row of a TAB font word.
#include "browser/LetterRows.h"

namespace {

// Row keys in TAM font text, as the letter pad's glyphs.
constexpr std::string_view kKeysTam[kLetterRowCount] = {
    "\x82", "\x83", "\x84", "\x85", "\x86", "\x87", "\x88", "\x89", "\x8A", "\x8B", "\x8C", "\x98",
    "\x99", "\x9A", "\x9B", "\x9C", "\x9F", "\xA1",
    "\x76\xEE\xF0\x46", "\xFB\xF3\x88\xB6", "\x78", "\xFD\x98\x88\xEE\xA3\x99", "\xFE\xED\x8B", "\xFF",
    "\xDC", "\xDD", "\xDE", "\xDF", "\xE0", "\xE1", "\xE2", "\xE3", "\xE4", "\xE5", "\xE6",
    "\xE5\xF7", "\xE7",
};

// The same keys in TAB font text: a dead consonant is its base glyph and 0xA2, a consonant with the
// vowel part 'c' its base glyph and 0xA4; everything else is written alike in both forms.
constexpr std::string_view kKeysTab[kLetterRowCount] = {
    "\xE8\xA2", "\xE9\xA2", "\xEA\xA2", "\xEB\xA2", "\xEC\xA2", "\xED\xA2", "\xEE\xA2", "\xEF\xA2",
    "\xF0\xA2", "\xF1\xA2", "\xF2\xA2", "\xF3\xA2", "\xF4\xA2", "\xF5\xA2", "\xF6\xA2", "\xF7\xA2",
    "\xF8\xA2", "\xF9\xA2",
    "\xFA\xA2\xEE\xF0\xEE\xA4", "\xFB\xF3\xEE\xA2\xB6", "\xFC\xA2", "\xFD\xF3\xA2\xEE\xA2\xEE\xA3\xF4\xA2",
    "\xFE\xED\xF1\xA2", "\xFF",
    "\xDC", "\xDD", "\xDE", "\xDF", "\xE0", "\xE1", "\xE2", "\xE3", "\xE4", "\xE5", "\xE6",
    "\xE5\xF7", "\xE7",
};

// Rows of the consonant glyph series beyond 'A'..'R': base glyphs 0xFA..0xFE are 'V', 'U', 'S', 'W', 'X'.
constexpr int kRowOfExtraBase[5] = {18, 19, 20, 21, 22};

} // namespace

std::string_view LetterRowKeyTam(int row) { return row >= 0 && row < kLetterRowCount ? kKeysTam[row] : ""; }
std::string_view LetterRowKeyTab(int row) { return row >= 0 && row < kLetterRowCount ? kKeysTab[row] : ""; }

int LetterRowOfTabText(std::string_view tab)
{
    std::size_t i = 0;
    // A prefix vowel sign is written before the consonant it belongs to.
    while (i < tab.size() && (static_cast<unsigned char>(tab[i]) == 0xAA || static_cast<unsigned char>(tab[i]) == 0xAB ||
                              static_cast<unsigned char>(tab[i]) == 0xAC))
        ++i;
    if (i >= tab.size())
        return kNoLetterRow;
    const auto b = static_cast<unsigned char>(tab[i]);
    const bool vowelSeen = i > 0;
    if (b >= 0xE8 && b <= 0xF9)
        return b - 0xE8; // base glyphs of 'A'..'R'
    if (b >= 0xFA && b <= 0xFE)
        return kRowOfExtraBase[b - 0xFA];
    if (vowelSeen)
        return kNoLetterRow; // a prefix sign stands only before a base glyph
    if (b == 0xFF)
        return 23;
    if (b == 0xAE || b == 0xAF)
        return 4; // class 'E' with the vowel parts 'c' and 'd'
    if (b >= 0xB0 && b <= 0xB6)
        return b - 0xB0; // 'e' series 'A'..'G'
    if (b >= 0xB8 && b <= 0xC2)
        return 7 + (b - 0xB8); // 'e' series 'H'..'R'
    if (b >= 0xC3 && b <= 0xC9)
        return b - 0xC3; // 'f' series 'A'..'G'
    if (b >= 0xCB && b <= 0xCF)
        return 7 + (b - 0xCB); // 'f' series 'H'..'L'
    if (b >= 0xD6 && b <= 0xDB)
        return 12 + (b - 0xD6); // 'f' series 'M'..'R'
    if (b == 0xE5 && i + 1 < tab.size() && static_cast<unsigned char>(tab[i + 1]) == 0xF7)
        return 35; // '@l' is written as two glyphs
    if (b >= 0xDC && b <= 0xE6)
        return 24 + (b - 0xDC); // '@a'..'@k'
    if (b == 0x8D)
        return 35; // '@l' as its single glyph
    if (b == 0xE7)
        return 36; // '@m'
    return kNoLetterRow;
}
