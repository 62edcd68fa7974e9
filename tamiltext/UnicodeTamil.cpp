// The table of Unicode Tamil for the 377 letter codes, derived from its small parts, and the conversions.
#include "tamiltext/UnicodeTamil.h"

#include "platform/Utf8.h"
#include "tamiltext/Codec.h"
#include "tamiltext/FontDecode.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace {

// Consonant classes: the letter with the inherent vowel.
constexpr struct {
    char cls;
    const char* text;
} kConsonants[] = {
    {'A', "க"}, {'B', "ங"}, {'C', "ச"}, {'D', "ஞ"}, {'E', "ட"}, {'F', "ண"}, {'G', "த"}, {'H', "ந"},
    {'I', "ப"}, {'J', "ம"}, {'K', "ய"}, {'L', "ர"}, {'M', "ல"}, {'N', "வ"}, {'O', "ழ"}, {'P', "ள"},
    {'Q', "ற"}, {'R', "ன"}, {'S', "ஜ"}, {'U', "ஷ"}, {'V', "ஸ"}, {'W', "ஹ"}, {'X', "க்ஷ"},
};

// Serves two codes: appended to a consonant it makes the '`' form, and alone it is '@n'.
constexpr const char* kPulli = "்";

// Vowel signs of the vowel parts 'b'..'l'.
constexpr const char* kSigns[] = {"ா", "ி", "ீ", "ு", "ூ", "ெ", "ே", "ை", "ொ", "ோ", "ௌ"};

// Independent vowels '@a'..'@l'.
constexpr const char* kVowels[] = {"அ", "ஆ", "இ", "ஈ", "உ", "ஊ", "எ", "ஏ", "ஐ", "ஒ", "ஓ", "ஔ"};

constexpr const char* kAytham = "ஃ";  // '@m'
constexpr const char* kShri = "ஸ்ரீ"; // 'T`'

// Passed-through high bytes as Windows-1252 characters.
constexpr struct {
    unsigned char byte;
    const char* text;
} kHighBytes[] = {
    {145, "‘"}, {146, "’"}, {147, "“"}, {148, "”"}, {149, "•"}, {165, "¥"},
    {169, "©"}, {183, "·"}, {210, "Ò"}, {211, "Ó"}, {212, "Ô"}, {213, "Õ"},
};

// Decomposed spellings of the two-part signs and of ஔ, read as the composed ones.
constexpr struct {
    char vowel;
    // Without these readings the longest match would split a decomposed கொ into 'Ag' and the lone
    // sign (1,'b') instead of reading 'Aj'.
    const char* sign;
} kDecomposedSigns[] = {{'j', "\u0BC6\u0BBE"}, {'k', "\u0BC7\u0BBE"}, {'l', "\u0BC6\u0BD7"}};
// ஒ alone is '@j', and U+0BD7 has no entry of its own, so without this reading the conversion
// would stop at the second character.
constexpr const char* kDecomposedAu = "\u0B92\u0BD7";

// Display only: it is not in toCode, so shown text that contains it does not convert back.
constexpr const char* kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// The unsigned parameters keep a byte above 127 from sign-extending into the high bits. 'A','a'
// gives 0x4161, and '0' with byte 145 gives 0x3091.
int Key(unsigned char first, unsigned char second) { return first << 8 | second; }

struct UnicodeTable {
    std::unordered_map<int, std::string> toUnicode;
    std::unordered_map<std::string, int> toCode;
    // Bounds the lookahead in UnicodeToCodes. Class 'X' with a decomposed sign is the longest:
    // five code points of three bytes, 15 in all.
    size_t longest = 0; // bytes of the longest UTF-8 text in toCode

    // The reading goes in first because text is moved from afterwards.
    void Add(unsigned char first, unsigned char second, std::string text)
    {
        AddReading(first, second, text);
        toUnicode.emplace(Key(first, second), std::move(text));
    }
    // Accepts a spelling on input only; toUnicode keeps the composed form, so output never uses a
    // decomposed one.
    void AddReading(unsigned char first, unsigned char second, const std::string& text)
    {
        toCode.emplace(text, Key(first, second));
        longest = std::max(longest, text.size());
    }

    UnicodeTable()
    {
        // Each class gets 13 codes: for 'A', '`' is க், 'a' is க and 'b' to 'l' are கா to கௌ.
        for (const auto& c : kConsonants) {
            const std::string base = c.text;
            Add(c.cls, '`', base + kPulli);
            Add(c.cls, 'a', base);
            for (int k = 0; k < 11; ++k) Add(c.cls, 'b' + k, base + kSigns[k]);
            for (const auto& d : kDecomposedSigns) AddReading(c.cls, d.vowel, base + d.sign);
        }
        Add('T', '`', kShri);
        for (int k = 0; k < 12; ++k) Add('@', 'a' + k, kVowels[k]);
        AddReading('@', 'l', kDecomposedAu);
        Add('@', 'm', kAytham);
        Add('@', 'n', kPulli);
        // Only the one-part signs 'b' to 'i' have codes of their own; a composed ொ, ோ or ௌ without
        // a consonant is unconvertible.
        for (int k = 0; k < 8; ++k) Add(1, 'b' + k, kSigns[k]);
        for (int b = 32; b < 127; ++b) {
            if (IsValidLetterCode('0', b)) Add('0', b, std::string(1, static_cast<char>(b)));
        }
        for (const auto& h : kHighBytes) Add('0', h.byte, h.text);
    }
};

const UnicodeTable& Table()
{
    // Built on the first call and constant from then on, so views into its strings stay valid
    // until static objects are destroyed at exit.
    static const UnicodeTable table;
    return table;
}

} // namespace

std::string_view LetterCodeToUnicode(char first, char second)
{
    const auto& t = Table().toUnicode;
    const auto it = t.find(Key(first, second));
    return it == t.end() ? std::string_view() : std::string_view(it->second);
}

std::string CodesToUnicode(std::string_view codes)
{
    std::string out;
    // Codes are read in pairs; an odd last byte is dropped.
    for (size_t i = 0; i + 1 < codes.size(); i += 2) {
        const std::string_view u = LetterCodeToUnicode(codes[i], codes[i + 1]);
        out += u.empty() ? std::string_view(kReplacement) : u;
    }
    return out;
}

UnicodeToCodesResult UnicodeToCodes(std::string_view utf8)
{
    const UnicodeTable& t = Table();
    UnicodeToCodesResult r;
    for (size_t i = 0; i < utf8.size();) {
        // Code point boundaries ahead, then the longest span that the table knows.
        size_t ends[8];
        int count = 0;
        unsigned cp = 0, firstCp = 0;
        // Malformed bytes end only the lookahead. The characters before them are still converted,
        // and the error is raised once i reaches them with count at 0. Eight boundaries are
        // enough, as no entry has more than five code points.
        for (size_t e = i; e < utf8.size() && e - i < t.longest && count < 8;) {
            const size_t n = platform::Utf8Length(utf8, e, cp);
            if (n == 0) break;
            if (count == 0) firstCp = cp;
            e += n;
            ends[count++] = e;
        }
        bool matched = false;
        // Trying the longest span first makes க்ஷா one 'Xb' at 12 bytes; shortest first would take
        // க as 'Aa' and leave the dot to become '@n'.
        for (int k = count - 1; k >= 0 && !matched; --k) {
            const auto it = t.toCode.find(std::string(utf8.substr(i, ends[k] - i)));
            if (it != t.toCode.end()) {
                r.codes += static_cast<char>(it->second >> 8);
                r.codes += static_cast<char>(it->second & 0xFF);
                i = ends[k];
                matched = true;
            }
        }
        if (!matched) {
            // The longest message, with a 20-digit offset, stays well under 80 characters.
            char buf[80];
            if (count == 0)
                std::snprintf(buf, sizeof buf, "malformed UTF-8 at byte %zu", i);
            else
                std::snprintf(buf, sizeof buf, "unconvertible character U+%04X at byte %zu", firstCp, i);
            // The codes converted before this point stay in r.codes.
            r.ok = false;
            r.errorOffset = i;
            r.error = buf;
            return r;
        }
    }
    return r;
}

std::vector<UnicodeLetter> FontTextToUnicodeLetters(std::string_view fontText, bool tabFace)
{
    std::vector<UnicodeLetter> out;
    for (size_t i = 0; i < fontText.size();) {
        const unsigned char b = fontText[i];
        if (b < 32 || (tabFace && b < 128)) {
            out.push_back({i, 1, std::string(1, static_cast<char>(b))});
            ++i;
            continue;
        }
        // A zero first means no letter was recognised. The loop advances by l.length, so the
        // decoder must return at least 1 even then.
        const DecodedLetter l = DecodeFontLetter(fontText, i);
        const std::string_view u = l.first ? LetterCodeToUnicode(l.first, l.second) : std::string_view();
        out.push_back({i, l.length, std::string(u.empty() ? std::string_view(kReplacement) : u)});
        i += l.length;
    }
    return out;
}

std::string FontTextToUnicode(std::string_view fontText, bool tabFace)
{
    std::string out;
    for (const UnicodeLetter& l : FontTextToUnicodeLetters(fontText, tabFace)) out += l.text;
    return out;
}
