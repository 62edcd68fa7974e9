// The sound-alike generator: every form of a letter-code word with the consonants of three
// sound-alike groups replaced by members of their group.
#pragma once

#include <vector>

inline constexpr int kVariantRows = 250;
inline constexpr int kVariantRowSize = 50;

class CPhoneticVariants {
public:
    // Writes the variants of word into rows (one NUL-terminated letter-code word each) and returns
    // their number; 0 for a word of 50 or more characters or one without a consonant of the groups.
    int Generate(const char* word, char rows[kVariantRows][kVariantRowSize]);

private:
    // Enumerates the members of marked position k and below; the first position changes fastest.
    int Expand(int k);

    char m_szWord[52] = {};
    std::vector<int> m_aPositions;
    std::vector<int> m_aGroups;
    int m_nRows = 0;
    char (*m_pRows)[kVariantRowSize] = nullptr;
    int m_nMarked = 0;
};
