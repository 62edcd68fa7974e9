// TAB to TAM font text letter by letter, with each letter code's glyphs looked up in a table.
#include "dictionary/TamListText.h"

#include "tamiltext/Codec.h"
#include "tamiltext/FontDecode.h"

TamListRewriter::TamListRewriter() : m_glyphs(1 << 16) {}

void TamListRewriter::Append(std::string_view text, std::string& out)
{
    for (std::size_t i = 0; i < text.size();) {
        const DecodedLetter letter = DecodeFontLetter(text, i);
        // The code string holds each part as one byte; a byte of 0 or a line feed first ends the encoding.
        const auto first = static_cast<unsigned char>(letter.first);
        const auto second = static_cast<unsigned char>(letter.second);
        if (letter.first == 0 || first == 0 || first == '\n' || second == 0)
            return;
        Glyphs& glyphs = m_glyphs[static_cast<std::size_t>(first) << 8 | second];
        if (glyphs.length == 0xFF) {
            const char code[2] = {static_cast<char>(first), static_cast<char>(second)};
            const std::string made = CodesToTamFontText(std::string_view(code, 2));
            if (made.size() >= sizeof glyphs.bytes) {
                out += made;
                i += letter.length;
                continue;
            }
            made.copy(glyphs.bytes, made.size());
            glyphs.length = static_cast<unsigned char>(made.size());
        }
        out.append(glyphs.bytes, glyphs.length);
        i += letter.length;
    }
}

void TamListRewriter::Rewrite(std::string& item)
{
    m_buffer.clear();
    Append(item, m_buffer);
    item.assign(m_buffer);
}

std::string TamListRewriter::Converted(std::string_view text)
{
    std::string out;
    Append(text, out);
    return out;
}
