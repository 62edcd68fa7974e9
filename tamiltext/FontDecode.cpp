// Font text to letter codes: the whole-text decoder and the typing engines' letter analysis.
#include "tamiltext/FontDecode.h"

#include "tamiltext/Codec.h"

#include <vector>

namespace {

constexpr int kDot = 162;
constexpr int kSignB = 163;
constexpr int kGlyphPa = 247; // 'Pa', also the closing glyph of the 'l' vowel

// Class, vowel part and byte of position x; past the end every look-ahead sees nothing.
struct Bytes {
    std::string_view text;
    int Byte(size_t x) const { return x < text.size() ? static_cast<unsigned char>(text[x]) : -1; }
    int C(size_t x) const { return x < text.size() ? g_aGlyphClass[static_cast<unsigned char>(text[x])] : 0; }
    int V(size_t x) const { return x < text.size() ? g_aGlyphVowel[static_cast<unsigned char>(text[x])] : 0; }
};

bool IsConsonantClass(int c) { return c >= 'A' && c <= 'X'; }
bool IsSignCD(int b) { return b == 164 || b == 166; }
bool IsSignEF(int b) { return b == 167 || b == 168; }
bool IsPrefixSign(int b) { return b >= 170 && b <= 172; }
bool IsSign(int b) { return b == 163 || IsSignCD(b) || IsSignEF(b) || IsPrefixSign(b); }

// A sign merges only into a letter that can carry it: never into a passed-through byte (a blank followed by
// a sign would become a Tamil glyph), the one code of class 'T' (the result would be no code at all), or a
// byte without a code.
bool TakesSign(int c) { return c != 0 && c != '0' && c != 'T'; }

// Read into an independent vowel, a following 'b' sign would make it another vowel (எ + ா as ஒ) or vanish
// into it, and the bytes would not be written back; the sign stays a letter of its own. அ + ா is left to
// the rule: it reads as ஆ, the letter those glyphs show.
bool KeepsSignApart(int c, int v) { return c == '@' && v >= 'b' && v <= 'l'; }

} // namespace

DecodedLetter DecodeFontLetter(std::string_view text, size_t i)
{
    const Bytes t{text};
    int c = t.C(i), v = t.V(i);
    size_t end = i + 1; // one past the letter's last byte
    if (c == 0) return {0, 0, i, 1};

    if (v == 'a' && IsConsonantClass(c) && t.Byte(end) == kDot) {
        v = '`';
        ++end;
    } else if (c == '@' && v == 'j') {
        // An '@j' letter takes no sign; with a closing 247 it is '@l' unless any sign, the character '@' or
        // a dot follows. Either reading writes the same bytes.
        const int after = t.Byte(end + 1);
        if (t.Byte(end) == kGlyphPa && !IsSign(after) && after != '@' && after != kDot) {
            v = 'l';
            ++end;
        }
    } else if (c >= 'S' && c <= 'X' && c != 'T' && IsSignEF(t.Byte(end))) {
        v = t.V(end);
        ++end;
    } else if (TakesSign(c) && c != 1 && IsSignCD(t.Byte(end))) {
        v = t.V(end);
        ++end;
    } else if (c == 1 && (v == 'g' || v == 'h' || v == 'i') && IsConsonantClass(t.C(end)) && t.V(end) == 'a') {
        c = t.C(end);
        ++end;
    } else if (c == 1 && v == 'b' && IsSignCD(t.Byte(end))) {
        c = 'L';
        v = t.V(end);
        ++end;
    } else if (c == 1 && v == 'b' && t.Byte(end) == kDot) {
        c = 'L';
        v = '`';
        ++end;
    }

    // A following 'b' sign, unless the next letter reads it as the 'L' class, the letter is a lone prefix
    // sign, which with it would be no code at all, or an independent vowel other than அ.
    const bool lonePrefix = c == 1 && (v == 'g' || v == 'h');
    if (t.Byte(end) == kSignB && !IsSignCD(t.Byte(end + 1)) && t.Byte(end + 1) != kDot && !lonePrefix &&
        !KeepsSignApart(c, v)) {
        ++end;
        if (v == 'a') v = 'b';
        else if (v == 'g') v = 'j';
        else if (v == 'h') v = 'k';
    }
    // The closing 247 of the 'l' vowel; only a consonant carries the prefix sign ('@g' followed by 'Pa' is
    // two letters).
    if (v == 'g' && IsConsonantClass(c) && t.Byte(end) == kGlyphPa && !IsSignCD(t.Byte(end + 1)) &&
        t.C(end + 1) != '@') {
        v = 'l';
        ++end;
    }
    return {c, v, i, end - i};
}

std::string FontTextToCodes(std::string_view text)
{
    std::string out;
    out.reserve(2 * text.size());
    for (size_t i = 0; i < text.size();) {
        const DecodedLetter l = DecodeFontLetter(text, i);
        if (l.first == 0) break; // a byte without a code ends the code string
        out += static_cast<char>(l.first);
        out += static_cast<char>(l.second);
        i += l.length;
    }
    return out;
}

std::array<FontLetter, 3> AnalyseFontLetters(std::string_view text, bool bLast)
{
    const Bytes t{text};
    const bool joinZ = g_bAfterZKey || g_bCaretMoved;
    std::vector<FontLetter> letters;
    for (size_t i = 0; i < text.size();) {
        int c = t.C(i), v = t.V(i), count = 1;
        const int next = t.Byte(i + 1);
        if (v == 'a' && c >= 'A' && c <= 'W' && next == kDot) {
            v = '`';
            count = 2;
        } else if (c == '@' && v == 'j') {
            if (next == kGlyphPa && joinZ) {
                v = 'l';
                count = 2;
            }
        } else if (TakesSign(c) && (IsSignCD(next) || IsSignEF(next))) {
            v = t.V(i + 1);
            count = 2;
        } else if (c == 1 && (v == 'g' || v == 'h' || v == 'i')) {
            // A prefix sign takes whatever follows; at the end of the text it stays a lone sign.
            if (const int nc = t.C(i + 1)) {
                c = nc;
                count = 2;
            }
        }
        // A following 'b' sign joins only a vowel it lengthens, a consonant's or அ; taking it into any other
        // letter would leave the glyph count short, and a Backspace would then remove the wrong bytes.
        if (t.Byte(i + count) == kSignB && !KeepsSignApart(c, v)) {
            if (v == 'a') {
                v = 'b';
                ++count;
            } else if (v == 'g' || v == 'h') {
                v = v == 'g' ? 'j' : 'k';
                ++count;
            }
        }
        if (v == 'g' && IsConsonantClass(c) && joinZ && t.Byte(i + count) == kGlyphPa) {
            v = 'l';
            ++count;
        }
        letters.push_back({c, v, count});
        i += count;
    }
    std::array<FontLetter, 3> rec{};
    for (size_t k = 0; k < 3 && k < letters.size(); ++k) rec[k] = bLast ? letters[letters.size() - 1 - k] : letters[k];
    return rec;
}
