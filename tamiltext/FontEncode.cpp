// Letter codes to TAM and TAB font text.
#include "tamiltext/Codec.h"

namespace {

bool IsConsonant(int c) { return c >= 'A' && c <= 'X' && c != 'T'; }

// Appends the font text of one code; a code without a glyph appends nothing.
void AppendCode(std::string& out, unsigned char first, unsigned char second, bool tab)
{
    // A glyph of 0 would append a NUL, so callers test any cell that can be empty; the consonant
    // cells used below are all filled.
    auto put = [&out](int glyph) { out += static_cast<char>(glyph); };
    if (first == '0') {
        // TAB form writes any passed-through byte; TAM form only those of the layout.
        if (tab) put(second);
        else if (const int g = CodeGlyph(first, second)) put(g);
        return;
    }
    if (IsConsonant(first)) {
        const int base = CodeGlyph(first, 'a');
        switch (second) {
        case '`':
            // The TAM dead glyph may lie below 128, as 118 for 'V' does, so TAB spells it 250,
            // 162.
            if (tab) { put(base); put(162); }
            else put(CodeGlyph(first, second));
            return;
        case 'a': put(base); return;
        case 'b': put(base); put(163); return;
        case 'c':
        case 'd':
            // "Ac" is byte 65 in TAM, a Latin letter in TAB, which therefore writes 232, 164. The
            // glyphs of 'E', 174 and 175, are above 127 and serve both forms.
            if (!tab || first == 'E') put(CodeGlyph(first, second));
            else { put(base); put(second == 'c' ? 164 : 166); }
            return;
        case 'e':
        case 'f':
            // The precomposed glyphs run from 176 to 219, so TAB can share them.
            if (first <= 'R') put(CodeGlyph(first, second));
            else { put(base); put(second == 'e' ? 167 : 168); }
            return;
        // The sign goes before the consonant although the code names it second: "Ag" becomes 170,
        // 232.
        case 'g':
        case 'h':
        case 'i': put(CodeGlyph(first, second)); put(base); return;
        case 'j':
        case 'k': put(CodeGlyph(first, second)); put(base); put(163); return;
        // "Al" becomes 170, 232, 247, the closing 247 being the byte that DecodeFontLetter looks
        // for.
        case 'l': put(170); put(base); put(247); return;
        }
        return;
    }
    if (first == '@' && second == 'l') {
        put(229); // two glyphs, not the single 141
        put(247);
        return;
    }
    if (first == '@' || first == 1 || first == 'T') {
        if (const int g = CodeGlyph(first, second)) put(g);
    }
}

std::string Encode(std::string_view codes, bool tab)
{
    std::string out;
    // No code writes more than three bytes.
    out.reserve(codes.size() / 2 * 3);
    // An odd last character has no partner and is dropped.
    for (size_t i = 0; i + 1 < codes.size(); i += 2) {
        const unsigned char first = codes[i], second = codes[i + 1];
        if (first == '\n' || first == 0 || second == 0) break;
        AppendCode(out, first, second, tab);
    }
    return out;
}

} // namespace

std::string CodesToTamFontText(std::string_view codes) { return Encode(codes, false); }

std::string CodesToTabFontText(std::string_view codes) { return Encode(codes, true); }

std::string CodesToTamFontTextBuf(std::string_view codes) { return Encode(codes, false); }

std::string LetterToTamFontText(char first, char second, int)
{
    const char code[2] = {first, second};
    return CodesToTamFontText(std::string_view(code, 2));
}

std::string LetterToTabFontText(char first, char second)
{
    const char code[2] = {first, second};
    return CodesToTabFontText(std::string_view(code, 2));
}
