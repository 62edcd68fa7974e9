// The spell checker's own state: the word-analysis records, the sentence context and the
// ending list.
#pragma once

#include <string>
#include <vector>

// What the checker keeps of one analysed word.
struct WordAnalysis {
    std::string szWord;
    int nLength = 0;
    std::string szFirstEnding;
    int bEndingRecorded = 0;
    std::string szResultRoot;
    int nResultKind = -1;
    int nResultCategory = -1;
    std::string szPartRoot;
    int nPartKind = -1;
    int nPartCategory = -1;
    int bPartRootFound = 0;
    int bAppendedEnding = 0;
    // The root the next word's junction is judged by: the part root when one was found.
    std::string szRoot;
    int nRootKind = -1;
    int nRootCategory = -1;
};

extern WordAnalysis g_CurAnalysis;
extern WordAnalysis g_SavedAnalysis;
extern WordAnalysis g_PrevAnalysis;
extern int g_bPrevWordFailed;
extern int g_bAppendedEndingWord;

extern std::vector<std::string> g_apszEndingList;
extern int g_nEndingList;
// The folder "Data80.txt" is read from (the program's start folder; empty: the current folder).
extern std::string g_szEndingListFolder;
inline constexpr const char* kEndingListFile = "Data80.txt";
inline constexpr const char* kEndingListMissingMessage = "File  not found Please! Install Tervanil Correctly\n";
inline constexpr const char* kDumpFile = "C:\\A.txt";

// The substitution applied to every character of "Data80.txt".
char DecodeEndingListChar(char c);
// Boundary codes by consonant class 0-4.
extern const char* const g_aBoundaryConsonants[5];
// Class 1-4 of the consonants A, C, G, I; 0 for any other code.
int ConsonantClass(char c);
