// The Tamil 99 key maps and typing engine.
#include "tamiltext/Tamil99Typing.h"

#include "platform/RichEditModel.h"
#include "tamiltext/Codec.h"

#include <algorithm>
#include <string>

namespace {

using KeyMap = std::array<int, 256>;

// The keys whose glyph differs from the key's own character.
constexpr struct {
    char key;
    int glyph;
} kTamil99Keys[] = {
    // independent vowels and the dot
    {'a', 220}, {'q', 221}, {'s', 222}, {'w', 223}, {'d', 224}, {'e', 225}, {'g', 226}, {'t', 227},
    {'r', 228}, {'c', 229}, {'x', 230}, {'z', 141}, {'F', 231}, {'f', 162},
    // consonants 'A'..'R', then 'V' 'U' 'S' 'W' 'X' and the one code of class 'T'
    {'h', 232}, {'b', 233}, {'[', 234}, {']', 235}, {'o', 236}, {'p', 237}, {'l', 238}, {';', 239},
    {'j', 240}, {'k', 241}, {'\'', 242}, {'m', 243}, {'n', 244}, {'v', 245}, {'/', 246}, {'y', 247},
    {'u', 248}, {'i', 249}, {'Q', 250}, {'W', 251}, {'E', 252}, {'R', 253}, {'T', 254}, {'Y', 255},
    // glyphs without a letter code
    {'A', 150}, {'D', 151}, {'S', 173}, {'V', 208}, {'B', 209}, {'C', 117}, {'X', 116}, {'Z', 115},
    // punctuation moved off the keys above
    {'"', 39}, {':', 59}, {'K', 34}, {'L', 58}, {'M', 47}, {'O', 91}, {'P', 93},
    // keys that type nothing
    {'G', 0}, {'H', 0}, {'I', 0}, {'J', 0}, {'N', 0}, {'U', 0},
};

constexpr struct {
    char key;
    int glyph;
} kDeadKeys[] = {
    {'q', 163}, {'s', 164}, {'w', 166}, {'d', 167}, {'e', 168}, {'g', 170}, {'t', 171}, {'r', 172},
    {'.', 165}, {'c', 169}, {'i', 210}, {'p', 211}, {'n', 212}, {'y', 213}, {'I', 128}, {'P', 129},
    {'U', 144},
};

constexpr void FillKeyMaps(KeyMap& keys, KeyMap& dead)
{
    for (int k = 0; k < 256; ++k) keys[k] = k;
    for (const auto& e : kTamil99Keys) keys[static_cast<unsigned char>(e.key)] = e.glyph;
    dead = {};
    for (const auto& e : kDeadKeys) dead[static_cast<unsigned char>(e.key)] = e.glyph;
}

constexpr KeyMap MakeKeyMap(bool deadMap)
{
    KeyMap keys{}, dead{};
    FillKeyMaps(keys, dead);
    return deadMap ? dead : keys;
}

bool IsBareConsonant(const FontLetter& l) { return l.first != '@' && l.first >= 'A' && l.first <= 'X' && l.second == 'a'; }

bool Is(const FontLetter& l, int first, int second) { return l.first == first && l.second == second; }

// The first classes of the consonant pairs whose second class a consonant of the pair follows as dead.
bool IsPairFirstClass(int c) { return c == 'A' || c == 'C' || c == 'E' || c == 'G' || c == 'I' || c == 'Q'; }

std::string Letter(bool tam, int first, int second)
{
    return tam ? LetterToTamFontText(static_cast<char>(first), static_cast<char>(second))
               : LetterToTabFontText(static_cast<char>(first), static_cast<char>(second));
}

// Whether bytes are a spelling of the letter that its TAM form writes again without a loss: its TAM or TAB
// font text, its one glyph, or a consonant's base glyph followed by the vowel sign ("h ^s" for 65).
bool SpellsLetter(std::string_view bytes, const FontLetter& l)
{
    if (Letter(true, l.first, l.second).empty()) return false;
    if (bytes == Letter(true, l.first, l.second) || bytes == Letter(false, l.first, l.second)) return true;
    const auto b = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
    if (bytes.size() == 1) return g_aGlyphClass[b(0)] == l.first && g_aGlyphVowel[b(0)] == l.second;
    const bool consonant = l.first >= 'A' && l.first <= 'X' && l.first != 'T';
    return bytes.size() == 2 && consonant && l.second >= 'c' && l.second <= 'f' &&
           b(0) == CodeGlyph(static_cast<unsigned char>(l.first), 'a') &&
           b(1) == CodeGlyph(1, static_cast<unsigned char>(l.second));
}

// Replaces the count characters before the caret p.
void ReplaceBefore(platform::RichEditModel& edit, int p, int count, std::string_view text)
{
    edit.SetSel(std::max(p - count, 0), p);
    edit.ReplaceSel(text);
}

void ClearDeadKey()
{
    g_bDeadKey = false;
    g_nDeadKeyCaret = -1;
}

void Compose(platform::RichEditModel& edit, unsigned key, int p, bool tam)
{
    const int from = std::max(p - 7, 0);
    const std::string before = edit.GetTextRange(from, p);
    const int n = static_cast<int>(before.size());
    const auto rec = AnalyseFontLetters(before, true);
    const FontLetter& l0 = rec[0];
    const FontLetter& l1 = rec[1];
    const FontLetter& l2 = rec[2];
    const int both = l0.glyphs + l1.glyphs;

    // Two-glyph '@l' where it does not join a consonant.
    if (Is(l0, '@', 'l') && !(l1.second == 'a' && l1.first != '@') && key == 'z') {
        ReplaceBefore(edit, p, 1, "\xE5\xF7");
        return;
    }
    // A vowel sign joins a bare consonant.
    if (l0.first == '@' && l0.second >= 'b' && l0.second <= 'l') {
        if (n >= 2 && IsBareConsonant(l1)) {
            if (g_bVowelAbsorbed) {
                g_bVowelAbsorbed = false;
                if (Is(l0, '@', 'l') && l0.glyphs == 1) ReplaceBefore(edit, p, 1, "\xE5\xF7");
            } else {
                if (key == 'z') g_bAfterZKey = true;
                if (key == 'g') g_bAfterZKey = false;
                ReplaceBefore(edit, p, both, Letter(tam, l1.first, l0.second));
            }
        }
        return;
    }
    // The 'a' key makes a bare consonant's inherent vowel explicit, once.
    if (Is(l0, '@', 'a')) {
        if (n >= 2 && IsBareConsonant(l1) && !g_bVowelAbsorbed) {
            ReplaceBefore(edit, p, both, Letter(tam, l1.first, 'a'));
            g_bVowelAbsorbed = true;
        } else {
            g_bVowelAbsorbed = false;
        }
        return;
    }
    // A dot joined a consonant (or the key of the one 'T' code).
    if (l0.second == '`' && l0.first >= 'A' && l0.first <= 'W') {
        const bool dotJoined = l0.glyphs == 2;
        if (!g_bVowelAbsorbed) {
            ReplaceBefore(edit, p, l0.glyphs, Letter(tam, l0.first, '`'));
        } else {
            g_bVowelAbsorbed = false;
            // After an absorbed 'a' the dot is not composed; a letter of its own (255) stays.
            if (dotJoined) ReplaceBefore(edit, p, 1, "");
        }
        return;
    }
    // A lone dot disappears, and in a TAM face the letter before it takes its TAM form; but only where
    // that form keeps the letter's bytes: a prefix sign before a vowel, two signs or a glyph without a
    // code would be lost, and there only the dot goes.
    if (Is(l0, '@', 'n')) {
        if (tam && l1.glyphs > 0 && SpellsLetter(std::string_view(before).substr(n - both, l1.glyphs), l1))
            ReplaceBefore(edit, p, both, Letter(true, l1.first, l1.second));
        else
            ReplaceBefore(edit, p, 1, "");
        g_bVowelAbsorbed = false;
        return;
    }
    if (n >= 2 && Is(l1, '@', 'a')) {
        g_bVowelAbsorbed = false;
        return;
    }
    // A consonant after its pair consonant, or after itself, makes that one dead. The new letter keeps
    // its vowel part, so a prefix sign typed before it through the dead key is not lost.
    const bool pair = IsPairFirstClass(l0.first) && l1.first == l0.first + 1;
    const bool doubled = l0.first == l1.first;
    if (n >= 2 && IsBareConsonant(l1) && (pair || doubled)) {
        bool keep = Is(l2, l1.first, '`');
        if (!pair && IsPairFirstClass(l1.first) && Is(l2, l1.first + 1, '`')) keep = true;
        if (keep) return;
        if (g_bVowelAbsorbed) {
            g_bVowelAbsorbed = false;
            return;
        }
        ReplaceBefore(edit, p, both, Letter(tam, l1.first, '`') + Letter(tam, l0.first, l0.second));
        return;
    }
    g_bVowelAbsorbed = false;
}

} // namespace

constinit std::array<int, 256> g_aTamil99KeyMap = MakeKeyMap(false);
constinit std::array<int, 256> g_aTamil99DeadKeyMap = MakeKeyMap(true);

unsigned g_chLastKey = 0;
unsigned g_chKeyBefore = 0;
int g_nTypedCaret = 0;
int g_nPrevTypedCaret = 0;
bool g_bDeadKey = false;
int g_nDeadKeyCaret = -1;
bool g_bVowelAbsorbed = false;

void BuildTamil99KeyMaps() { FillKeyMaps(g_aTamil99KeyMap, g_aTamil99DeadKeyMap); }

bool IsTamFace(std::string_view face) { return face.size() > 3 && face.substr(0, 3) == "TAM"; }
bool IsTabFace(std::string_view face) { return face.substr(0, 3) == "TAB"; }
bool IsTamilFace(std::string_view face) { return face.substr(0, 3) == "TAM" || face.substr(0, 3) == "TAB"; }

void TypeTamil99Key(platform::RichEditModel* edit, unsigned ch)
{
    if (!edit) return;
    if (ch <= 32) {
        ClearDeadKey();
        return;
    }
    const int p = edit->GetSel().min;
    // The control may have refused the character (text limit): then there is nothing to rewrite.
    if (ch > 255 || p < 1 || edit->CharAt(p - 1) != ch) return;

    g_nPrevTypedCaret = g_nTypedCaret;
    g_nTypedCaret = p;
    g_chKeyBefore = g_chLastKey;
    g_chLastKey = ch;
    g_bAfterZKey = g_chKeyBefore == 'z';
    g_bCaretMoved = g_nTypedCaret != g_nPrevTypedCaret + 1;

    const platform::CharFormat f1 = edit->CharFormatAt(p - 1);
    const platform::CharFormat f2 = p >= 2 ? edit->CharFormatAt(p - 2) : edit->GetDefaultCharFormat();
    edit->SetSel(p - 1, p);
    const int glyph = g_aTamil99KeyMap[ch];

    if (ch == '^') {
        if (g_bDeadKey && g_nDeadKeyCaret == p) {
            ClearDeadKey();
            edit->SetSel(p, p);
        } else {
            edit->ReplaceSel("");
            g_bDeadKey = true;
            g_nDeadKeyCaret = p;
        }
        return;
    }
    if (g_bDeadKey && g_nDeadKeyCaret == p) {
        if (ch == 'z') edit->ReplaceSel("\xE5\xF7");
        else if (const int dead = g_aTamil99DeadKeyMap[ch]) edit->ReplaceSel(std::string(1, static_cast<char>(dead)));
        else edit->ReplaceSel(glyph ? std::string(1, static_cast<char>(glyph)) : std::string());
        ClearDeadKey();
        return;
    }
    ClearDeadKey();
    edit->ReplaceSel(glyph ? std::string(1, static_cast<char>(glyph)) : std::string());

    if (f1.faceName != f2.faceName) {
        g_bVowelAbsorbed = false;
        g_bAfterZKey = false;
        g_bCaretMoved = false;
        return;
    }
    if (!((glyph >= 220 && glyph <= 255) || glyph == 141 || glyph == 162)) return;
    Compose(*edit, ch, p, IsTamFace(f1.faceName));
}
