// The Tamil text codec: letter codes, the codec tables, and conversions between font text and letter codes.
//
// A letter code is two characters: a class ('A'..'X' consonants, 'T' only as "T`", '@' independent vowels,
// '0' a passed-through byte, the byte 1 a lone vowel sign) and a vowel part ('`' none, 'a' inherent,
// 'b'..'l' the other vowels; after '@' 'a'..'n'; after '0' the byte itself). TAM font text is the display
// form (precomposed glyphs), TAB font text the store and look-up form (Tamil only in bytes from 128 on).
//
// The tables are correct from program load (constant-initialised); the builders rewrite the same values
// and may be called any number of times, as start-up does.
#pragma once

#include <array>
#include <string>
#include <string_view>

// Font byte -> first and second character of its letter code; 0 for the 50 bytes without a code.
extern std::array<int, 256> g_aGlyphClass;
extern std::array<int, 256> g_aGlyphVowel;
// [first character][second character] -> glyph byte; 0 where no glyph exists. Rows run up to 'X'.
// Index it with unsigned bytes only, or use CodeGlyph, which treats anything outside as no glyph.
extern std::array<std::array<int, 255>, 89> g_aCodeGlyph;

void BuildFontDecodeTables();
void BuildGlyphTable();

// The glyph cell of a code, 0 when the code lies outside the table or has no glyph.
int CodeGlyph(unsigned char first, unsigned char second);

// True for the 377 valid letter codes.
bool IsValidLetterCode(unsigned char first, unsigned char second);

// Tamil 99 typing flags read by AnalyseFontLetters; the typing engine sets them.
extern bool g_bAfterZKey;
extern bool g_bCaretMoved;

// One analysed letter: code characters as byte values 0..255 and the number of font bytes it occupies.
// A letter that does not exist is (-1, -1, 0).
struct FontLetter {
    int first = -1;
    int second = -1;
    int glyphs = 0;
    bool operator==(const FontLetter&) const = default;
};

// TAM or TAB font text (or a mix) -> letter codes. A byte without a letter code ends the result there, as
// does a NUL; so a text with a line feed converts up to the line feed.
std::string FontTextToCodes(std::string_view text);

// The typing engines' split of a few font bytes into letters: without bLast the first three letters in
// order, with bLast the last letter first, then the one before it, then the one before that.
std::array<FontLetter, 3> AnalyseFontLetters(std::string_view text, bool bLast);

// Letter codes -> TAM / TAB font text. Both stop at a line feed where a code begins, or at a NUL; codes
// without a glyph write nothing (a '0' code in TAB form always writes its byte).
std::string CodesToTamFontText(std::string_view codes);
std::string CodesToTabFontText(std::string_view codes);
// The TAM encoder under the name the spell-check front end uses.
std::string CodesToTamFontTextBuf(std::string_view codes);

// One letter code -> font text.
std::string LetterToTamFontText(char first, char second, int ignored = 0);
std::string LetterToTabFontText(char first, char second);
