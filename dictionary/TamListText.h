// The results list's rewrite from TAB into TAM font text, for many items at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Gives the bytes of CodesToTamFontText(FontTextToCodes(text)). The glyphs of a letter code depend on
// that code alone, so each code's glyphs are made once per rewriter, and an item is rewritten into its
// own storage through one reused buffer: no code string and no allocation per item.
class TamListRewriter {
public:
    TamListRewriter();
    void Rewrite(std::string& item);
    std::string Converted(std::string_view text);

private:
    // Eight bytes, the glyphs first, so that one fixed copy of the record writes them.
    struct Glyphs {
        char bytes[7] = {};
        unsigned char length = 0xFF; // 0xFF: not made yet
    };
    static_assert(sizeof(Glyphs) == 8);
    // Writes the rewrite of text at the start of room (grown as needed); its length.
    std::size_t Write(std::string_view text, std::string& room);
    std::vector<Glyphs> m_glyphs;
    std::string m_buffer;
};
