// The expansion tables of the dictionary text files: English phrases and Tamil glyph clusters.
#pragma once

#include <string_view>

inline constexpr int kEnglishPhraseCount = 62;
inline constexpr unsigned char kFirstPhraseByte = 161; // in English mode 161 + i stands for phrase i
inline constexpr int kGlyphClusterCount = 39;

// Plain-text expansions of the bytes 161..222 in English mode.
extern const std::string_view g_aEnglishPhrases[kEnglishPhraseCount];

// Three-byte TAB font clusters (consonant, dead-consonant sign 0xA2, second glyph). In Tamil mode
// 'A'..'Z' stand for clusters 1..26 and 'a'..'m' for clusters 27..39; row 0 here is cluster 1.
extern const unsigned char g_aGlyphClusters[kGlyphClusterCount][3];

// The cluster a letter stands for (0-based), or -1 when the byte is no cluster letter.
inline int GlyphClusterOfLetter(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return (c & 31) - 1;
    if (c >= 'a' && c <= 'm')
        return 26 + (c & 31) - 1;
    return -1;
}

// The letter that stands for cluster i (0-based).
inline char GlyphClusterLetter(int i)
{
    return static_cast<char>(i < 26 ? 'A' + i : 'a' + (i - 26));
}
