// TAB to TAM font text letter by letter, with each letter code's glyphs looked up in a table.
#include "dictionary/TamListText.h"

#include <cstring>

#include "tamiltext/Codec.h"
#include "tamiltext/FontDecode.h"

TamListRewriter::TamListRewriter() : m_glyphs(1 << 16) {}

std::size_t TamListRewriter::Write(std::string_view text, std::string& room)
{
    // Each letter takes at least one byte and gives at most six, written as a fixed eight-byte copy:
    // with room for seven bytes a letter and one copy's overrun, the text is written without a length
    // check per glyph. The room only grows, so a reused buffer is not cleared for every item.
    const auto ensureRoom = [&room](std::size_t written, std::size_t bytesLeft) {
        if (room.size() < written + 7 * bytesLeft + 8)
            room.resize(written + 7 * bytesLeft + 8);
    };
    ensureRoom(0, text.size());
    char* at = room.data();
    for (std::size_t i = 0; i < text.size();) {
        const DecodedLetter letter = DecodeFontLetter(text, i);
        // The code string holds each part as one byte; a byte of 0 or a line feed first ends the encoding.
        const auto first = static_cast<unsigned char>(letter.first);
        const auto second = static_cast<unsigned char>(letter.second);
        if (letter.first == 0 || first == 0 || first == '\n' || second == 0)
            break;
        Glyphs& glyphs = m_glyphs[static_cast<std::size_t>(first) << 8 | second];
        if (glyphs.length == 0xFF) {
            const char code[2] = {static_cast<char>(first), static_cast<char>(second)};
            const std::string made = CodesToTamFontText(std::string_view(code, 2));
            if (made.size() >= sizeof glyphs.bytes) {
                // Longer than the room reckoned per letter: more room first.
                const std::size_t written = static_cast<std::size_t>(at - room.data());
                ensureRoom(written + made.size(), text.size() - i);
                at = room.data() + written;
                made.copy(at, made.size());
                at += made.size();
                i += letter.length;
                continue;
            }
            made.copy(glyphs.bytes, made.size());
            glyphs.length = static_cast<unsigned char>(made.size());
        }
        std::memcpy(at, &glyphs, sizeof glyphs); // the glyph bytes, then one byte past them
        at += glyphs.length;
        i += letter.length;
    }
    return static_cast<std::size_t>(at - room.data());
}

void TamListRewriter::Rewrite(std::string& item)
{
    const std::size_t length = Write(item, m_buffer);
    item.assign(m_buffer.data(), length);
}

std::string TamListRewriter::Converted(std::string_view text)
{
    std::string out;
    out.resize(Write(text, out));
    return out;
}
