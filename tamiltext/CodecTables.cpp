// The glyph layout shared by TAM and TAB font text, and the three codec tables built from it.
#include "tamiltext/Codec.h"

namespace {

using DecodeTable = std::array<int, 256>;
using GlyphTable = std::array<std::array<int, 255>, 89>;

// The position gives the vowel part, so 166 at index 2 is the sign 'd'. The run skips 165 and 169
// because those bytes are passed through.
constexpr int kSignGlyphs[8] = {163, 164, 166, 167, 168, 170, 171, 172}; // lone signs 'b'..'i'

// The consonant classes in the order their glyph series run (note V U S).
constexpr char kSeriesOrder[] = "ABCDEFGHIJKLMNOPQRVUSWX";

constexpr bool IsConsonant(int c) { return c >= 'A' && c <= 'X' && c != 'T'; }
// These 18 classes have precomposed glyphs for 'e' and 'f'; the further classes write the base
// glyph and a separate sign.
constexpr bool IsCoreClass(int c) { return c >= 'A' && c <= 'R'; }

// Base glyph (consonant + 'a') of a consonant class.
constexpr int BaseGlyph(int c)
{
    // 'A' (65) lands on 232 and 'R' (82) on 249, directly below the further classes at 250 to 254.
    if (IsCoreClass(c)) return c + 167;
    switch (c) {
    case 'V': return 250;
    case 'U': return 251;
    case 'S': return 252;
    case 'W': return 253;
    case 'X': return 254;
    }
    return 0;
}

// Position of a further class among V U S W X (0..4), used by the series that list them in that order.
constexpr int FurtherIndex(int c)
{
    switch (c) {
    case 'V': return 0;
    case 'U': return 1;
    case 'S': return 2;
    case 'W': return 3;
    case 'X': return 4;
    }
    return -1;
}

constexpr int DeadGlyph(int c)
{
    // The runs avoid bytes already taken: 'K' ends at 140 because 141 is the '@l' glyph, and V U S
    // W X fill 118 to 122, just below the passed-through 123.
    if (c >= 'A' && c <= 'K') return 130 + (c - 'A');
    if (c >= 'L' && c <= 'P') return 152 + (c - 'L');
    if (c == 'Q') return 159;
    if (c == 'R') return 161;
    if (FurtherIndex(c) >= 0) return 118 + FurtherIndex(c);
    return 0;
}

// Consonant + 'c' (first = 65) or + 'd' (first = 87, second run from 97); 'E' has its own glyph.
constexpr int SignSeriesGlyph(int c, int first, int secondRun, int eGlyph)
{
    // With first = 87, 'A' to 'D' take 87 to 90 and the series resumes at 97, since 91 to 96 are
    // passed through. 'F' to 'R' then fill 97 to 109, and 'V' gets 97 + 13 = 110.
    if (c >= 'A' && c <= 'D') return first + (c - 'A');
    if (c == 'E') return eGlyph;
    if (c >= 'F' && c <= 'R') return secondRun + (c - 'F');
    if (FurtherIndex(c) >= 0) return secondRun + 13 + FurtherIndex(c);
    return 0;
}

constexpr int PrecomposedE(int c)
{
    if (c >= 'A' && c <= 'G') return 176 + (c - 'A');
    if (c >= 'H' && c <= 'R') return 184 + (c - 'H');
    return 0;
}

constexpr int PrecomposedF(int c)
{
    if (c >= 'A' && c <= 'G') return 195 + (c - 'A');
    if (c >= 'H' && c <= 'L') return 203 + (c - 'H');
    // 'M' restarts at 214 because 210 to 213 are passed through.
    if (c >= 'M' && c <= 'R') return 214 + (c - 'M');
    return 0;
}

// Glyph of a code that has a glyph of its own, or 0.
constexpr int OwnGlyph(int c, int v)
{
    // A result of 0 does not make the code invalid: 'b' and 'g' to 'l' are spelled with several
    // glyphs.
    switch (v) {
    case '`': return DeadGlyph(c);
    case 'a': return BaseGlyph(c);
    case 'c': return SignSeriesGlyph(c, 65, 69, 174);
    case 'd': return SignSeriesGlyph(c, 87, 97, 175);
    case 'e': return PrecomposedE(c);
    case 'f': return PrecomposedF(c);
    }
    return 0;
}

constexpr bool IsPassedThrough(int b)
{
    return (b >= 32 && b <= 64) || (b >= 91 && b <= 96) || (b >= 123 && b <= 126) || (b >= 145 && b <= 149) ||
           b == 165 || b == 169 || b == 183 || (b >= 210 && b <= 213);
}

constexpr void FillDecodeTables(DecodeTable& cls, DecodeTable& vow)
{
    cls = {};
    vow = {};
    auto set = [&](int glyph, int c, int v) {
        cls[glyph] = c;
        vow[glyph] = v;
    };
    for (const char* p = kSeriesOrder; *p; ++p) {
        for (char v : {'a', '`', 'c', 'd', 'e', 'f'}) {
            // The further classes give 0 for 'e' and 'f'; storing that would turn byte 0 into a
            // letter.
            if (int g = OwnGlyph(*p, v)) set(g, *p, v);
        }
    }
    set(255, 'T', '`');
    for (int v = 'a'; v <= 'k'; ++v) set(220 + (v - 'a'), '@', v);
    set(231, '@', 'm');
    set(141, '@', 'l');
    set(162, '@', 'n');
    for (int k = 0; k < 8; ++k) set(kSignGlyphs[k], 1, 'b' + k);
    // The passed-through bytes share none with the glyphs set above, so this pass overwrites no
    // letter.
    for (int b = 0; b < 256; ++b) {
        if (IsPassedThrough(b)) set(b, '0', b);
    }
}

constexpr void FillGlyphTable(GlyphTable& t)
{
    t = {};
    for (int b = 0; b < 255; ++b) {
        if (IsPassedThrough(b)) t['0'][b] = b;
    }
    for (int k = 0; k < 8; ++k) t[1]['b' + k] = kSignGlyphs[k];
    for (int v = 'a'; v <= 'k'; ++v) t['@'][v] = 220 + (v - 'a');
    t['@']['l'] = 141;
    t['@']['m'] = 231;
    t['@']['n'] = 162;
    t['T']['`'] = 255;
    // These rows are more than the inverse of the decode tables: a code spelled with several
    // glyphs gets one of them, the base for 'b' or the prefix sign for 'g' to 'l', and the encoder
    // adds the rest.
    for (const char* p = kSeriesOrder; *p; ++p) {
        const int c = *p;
        auto& row = t[c];
        for (char v : {'`', 'a', 'c', 'd'}) row[v] = OwnGlyph(c, v);
        row['b'] = BaseGlyph(c);
        row['e'] = IsCoreClass(c) ? PrecomposedE(c) : BaseGlyph(c);
        row['f'] = IsCoreClass(c) ? PrecomposedF(c) : BaseGlyph(c);
        row['g'] = row['j'] = row['l'] = 170;
        row['h'] = row['k'] = 171;
        row['i'] = 172;
    }
}

constexpr DecodeTable MakeDecodeTable(bool vowel)
{
    DecodeTable cls{}, vow{};
    FillDecodeTables(cls, vow);
    return vowel ? vow : cls;
}

constexpr GlyphTable MakeGlyphTable()
{
    GlyphTable t{};
    FillGlyphTable(t);
    return t;
}

} // namespace

// constinit makes the build fail if the initialiser stops being a compile-time constant, so code
// running before main can rely on the tables.
constinit std::array<int, 256> g_aGlyphClass = MakeDecodeTable(false);
constinit std::array<int, 256> g_aGlyphVowel = MakeDecodeTable(true);
constinit std::array<std::array<int, 255>, 89> g_aCodeGlyph = MakeGlyphTable();

bool g_bAfterZKey = false;
bool g_bCaretMoved = false;

void BuildFontDecodeTables() { FillDecodeTables(g_aGlyphClass, g_aGlyphVowel); }

void BuildGlyphTable() { FillGlyphTable(g_aCodeGlyph); }

int CodeGlyph(unsigned char first, unsigned char second)
{
    // Rows end at 'X' (88) and columns at 254, so a second byte of 255 must be turned away here.
    if (first >= g_aCodeGlyph.size() || second >= g_aCodeGlyph[0].size()) return 0;
    return g_aCodeGlyph[first][second];
}

bool IsValidLetterCode(unsigned char first, unsigned char second)
{
    // 23 classes with 13 vowel parts give 299 codes; 14 vowels, 8 signs, "T`" and 55
    // passed-through bytes bring the total to 377.
    if (IsConsonant(first)) return second == '`' || (second >= 'a' && second <= 'l');
    return CodeGlyph(first, second) != 0;
}
