// The clipboard's Unicode for the font text of the Tamil faces.
#include "tamiltext/ClipboardText.h"

#include "platform/Utf8.h"
#include "tamiltext/Codec.h"
#include "tamiltext/Tamil99Typing.h"
#include "tamiltext/UnicodeTamil.h"

std::string TamilFaceTextConverter::ToUnicode(std::string_view fontText, std::string_view face) const
{
    if (!IsTamFace(face) && !IsTabFace(face))
        return platform::FaceTextConverter::ToUnicode(fontText, face);
    std::string out;
    for (const UnicodeLetter& letter : FontTextToUnicodeLetters(fontText, IsTabFace(face)))
        if (letter.text != "\xEF\xBF\xBD")   // a byte without a letter stands for nothing
            out += letter.text;
    return out;
}

std::vector<std::string> TamilFaceTextConverter::FromUnicode(std::string_view utf8, std::string_view face) const
{
    const bool tab = IsTabFace(face);
    const bool tamil = tab || IsTamFace(face);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned cp = 0;
        const std::size_t n = platform::Utf8Length(utf8, i, cp);
        if (n == 0) {
            ++i;   // malformed: nothing
            continue;
        }
        if (cp < 0x80) {
            // English as it is, where the face shows it as itself (a TAM face shows most Latin
            // letters as Tamil glyphs: those map to nothing there).
            const std::string ascii(1, static_cast<char>(cp));
            if (!tamil || tab || cp < 32 || FontTextToUnicode(ascii) == ascii)
                out.push_back(ascii);
            i += n;
            continue;
        }
        // Tamil letters (and the passed-through signs) as far as the mapping knows them.
        std::size_t run = i;
        while (run < utf8.size() && static_cast<unsigned char>(utf8[run]) >= 0x80)
            ++run;
        const UnicodeToCodesResult letters = UnicodeToCodes(utf8.substr(i, run - i));
        const std::size_t converted = letters.ok ? run - i : letters.errorOffset;
        for (std::size_t k = 0; tamil && k + 1 < letters.codes.size(); k += 2) {
            const char first = letters.codes[k];
            const char second = letters.codes[k + 1];
            out.push_back(tab ? LetterToTabFontText(first, second) : LetterToTamFontText(first, second));
        }
        if (converted > 0) {
            i += converted;
            continue;
        }
        // A character without a letter: Latin-1 in a Latin face, nothing otherwise.
        if (!tamil && cp <= 0xFF)
            out.emplace_back(1, static_cast<char>(cp));
        i += n;
    }
    return out;
}
