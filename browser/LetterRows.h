// The 37 letter rows: which dictionary file holds each letter, the order of the rows in the text store,
// and each row's key headword.
#pragma once

#include <array>
#include <string_view>

inline constexpr int kLetterRowCount = 37;
inline constexpr int kNoLetterRow = -1;

// Rows in the order their text follows in the text store (the file order of the text files).
inline constexpr std::array<int, kLetterRowCount> kLetterRowStoreOrder = {
    24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 0, 1, 2, 3, 4, 5,
    6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 23, 19, 18, 21, 22,
};

// For each row the row whose text follows it in the store; row 22 is last and its entry, 0, means none.
inline constexpr std::array<int, kLetterRowCount> g_aNextLetterRow = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 18,
    23, 22, 0, 19, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 0,
};

// The dictionary text file of a row: "File<row + 1>.txt".
inline constexpr int DictionaryFileOfRow(int row) { return row + 1; }
// The page-index file of a row: "File<row + 51>.txt".
inline constexpr int PageIndexFileOfRow(int row) { return row + 51; }

// The key headword that opens a row's text, in TAM font text (the form the browser converts).
std::string_view LetterRowKeyTam(int row);
// The same key in TAB font text, the form it has in the text store and the headword index.
std::string_view LetterRowKeyTab(int row);

// The letter row of the first letter of a TAB font text, or kNoLetterRow when it does not begin with a
// Tamil letter. Rows 0..17 are the consonant classes 'A'..'R', 18..23 'V', 'U', 'S', 'W', 'X', 'T',
// 24..36 the independent vowels.
int LetterRowOfTabText(std::string_view tab);
