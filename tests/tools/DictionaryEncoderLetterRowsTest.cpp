// The letter-row table against the codec: keys converted as the page browser converts them, and the
// row of a word's first letter as its letter code gives it.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "browser/LetterRows.h"
#include "tamiltext/Codec.h"

namespace {

// The row of a letter code as the letter pad orders them; kNoLetterRow for other codes.
int RowOfCode(unsigned char first, unsigned char second)
{
    if (first >= 'A' && first <= 'R')
        return first - 'A';
    switch (first) {
    case 'V': return 18;
    case 'U': return 19;
    case 'S': return 20;
    case 'W': return 21;
    case 'X': return 22;
    case 'T': return 23;
    case '@': return second >= 'a' && second <= 'm' ? 24 + (second - 'a') : kNoLetterRow;
    default: return kNoLetterRow;
    }
}

TEST(LetterRowsCodec, TabKeysAreTheConvertedTamKeys)
{
    for (int row = 0; row < kLetterRowCount; ++row) {
        const std::string tam = " " + std::string(LetterRowKeyTam(row)) + " ";
        EXPECT_EQ(CodesToTabFontText(FontTextToCodes(tam)), " " + std::string(LetterRowKeyTab(row)) + " ") << "row " << row;
        const std::string codes = FontTextToCodes(LetterRowKeyTab(row));
        ASSERT_GE(codes.size(), 2u) << "row " << row;
        EXPECT_EQ(RowOfCode(codes[0], codes[1]), row) << "row " << row;
    }
}

TEST(LetterRowsCodec, RowOfRandomWordsMatchesTheirFirstLetterCode)
{
    // Every letter code with a TAB writing, as first letters of random words.
    std::vector<std::pair<char, char>> letters;
    for (const char first : std::string("ABCDEFGHIJKLMNOPQRSTUVWX@")) {
        for (int second = '`'; second <= 'n'; ++second)
            if (IsValidLetterCode(static_cast<unsigned char>(first), static_cast<unsigned char>(second)))
                letters.emplace_back(first, static_cast<char>(second));
    }
    ASSERT_GT(letters.size(), 300u);
    std::mt19937 rng(5);
    for (const auto& [first, second] : letters) {
        for (int k = 0; k < 4; ++k) {
            std::string codes = {first, second};
            for (int n = 0; n < k; ++n) {
                const auto& [f, s] = letters[rng() % letters.size()];
                codes += f;
                codes += s;
            }
            const std::string tab = CodesToTabFontText(codes);
            if (tab.empty())
                continue;
            const std::string back = FontTextToCodes(tab);
            ASSERT_GE(back.size(), 2u);
            // The two glyphs of '@l' before a prefix sign read as '@j' and 'Pa'; the word still stands
            // in the row of '@l', as written.
            const bool auRead = first == '@' && second == 'l' && back.starts_with("@jPa");
            EXPECT_EQ(LetterRowOfTabText(tab), auRead ? RowOfCode(first, second) : RowOfCode(back[0], back[1]))
                << "code " << first << second << " as " << ::testing::PrintToString(tab);
        }
    }
}

} // namespace
