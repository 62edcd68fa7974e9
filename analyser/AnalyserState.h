// The analyser's shared state: result strings and flags, the ending record, stem, boundary and
// split flags, modes, the candidate-root list and the analyser object.
#pragma once

#include <array>
#include <string>

#include "analyser/WordTable.h"

// Results of every analysing and recognising function.
inline constexpr int kFaulty = 0;          // the form is this function's but breaks one of its rules
inline constexpr int kAccepted = 1;        // a valid form; its root is in the result strings
inline constexpr int kNotApplicable = 2;   // not this function's form, or no reading led anywhere
inline constexpr int kAcceptedNested = 5;  // accepted through a nested analysis

// A result string holding nothing; readers treat a leading blank or NUL as empty.
inline constexpr const char* kEmptyResult = " ";
inline bool IsEmptyResult(const std::string& s) { return s.empty() || s[0] == ' ' || s[0] == '\0'; }

// Result strings.
extern std::string g_szResultStem;
extern std::string g_szResultPiece;
extern std::string g_szAltRoot1;
extern std::string g_szAltRoot2;
extern std::string g_szAltRoot3;
extern std::string g_szAltRoot4;
extern std::string g_szSplitStem;
extern std::string g_szSplitEnding;
extern std::string g_szSplitStem2;
extern std::string g_szSplitEnding2;
extern std::string g_szFoundStem;
extern std::string g_szStoredStem;
extern std::string g_szEndingStem;
extern std::string g_szResultRoot;
extern int g_nResultRootKind;
extern int g_nResultRootCategory;

// Result flags.
extern int g_bSplitFound;
extern int g_bSplit2Found;
extern int g_bCompoundFound;
extern int g_bCompoundRootStored;
extern int g_bListedVowelEnding;
extern int g_bPartRootFound;
extern std::string g_szPartRoot;
extern int g_nPartRootKind;
extern int g_nPartRootCategory;
extern int g_bAppendedFormListed;

// The ending record: the first ending matched in the current analysis.
extern std::string g_szFirstEnding;
extern int g_bEndingRecorded;

// Stem flags: a check and an invert flag per kind of bare stem.
extern int g_bCheckEStem;
extern int g_bInvertEStem;
extern int g_bCheckJStem;
extern int g_bInvertJStem;
extern int g_bCheckShortRoot;
extern int g_bInvertShortRoot;

// Boundary flags: the junction between a stem and what followed it.
extern int g_bMainEndingMatched;
extern int g_bTailEndingMatched;
extern int g_bNextBeginsWithG;
extern int g_bNextBeginsWithA;
extern int g_bGCut;
extern int g_bACut;
extern int g_bEndingStartsWithA;
extern int g_bEndingStartsWithG;
extern int g_bSkipBoundaryCheck;
extern int g_bMainEndingStem;
extern int g_bLongEndingStem;
extern int g_bEndingAppended;

// Split flags, set by the split primitives.
extern int g_bJunctionSplit;
extern int g_bUndoubledStem;
extern int g_bVowelStemCutA;
extern int g_bVowelStemCutB;
extern std::array<int, 9> g_aConsonantJunctionFlags;
extern int g_nSplitRows;

// Modes.
extern int g_bSuggestMode;
extern int g_nAnalysisMode;

// The candidate-root list: at most 30 roots of at most 49 characters, no duplicates.
inline constexpr int kMaxRootCandidates = 30;
inline constexpr size_t kMaxRootLength = 49;
extern std::array<std::string, kMaxRootCandidates> g_aRootCandidates;
extern int g_nRootCandidates;

class CWordAnalyser {
public:
    CWordAnalyser();

    // Reduces a word in letter codes to sorted candidate roots in g_aRootCandidates; returns
    // their number. The word is restored before the return.
    int FindRoots(std::string& word);
    // Whether the passes of FindRoots find the root (mode 0) in the word.
    int IsFormOfRoot(const std::string& root, std::string& word, int mode);
    int MatchEndingTables(std::string& word);

    // The spell checker.
    int CheckWord(std::string& word);
    int CheckWordInSentence(std::string& word);
    int CheckConsonantDoubling();
    int CheckDoublingByStem();
    int CheckDoublingByEnding();

    int m_bOriginalWord = 1;
    int m_nFirstClass = 0;
    int m_nLastClass = 0;
    int m_nExpectedClass = 0;
    int m_nJunctionState = 0;
    std::string m_szCheckedWord;
};

extern CWordAnalyser g_WordAnalyser;

void ResetResultStem();
void ResetAltRoots();
// The stem tests that the next acceptance asks for (j-stem, e-stem, short root), none inverted.
void SetStemFlags(int checkJStem, int checkEStem, int checkShortRoot);
void ClearStemFlags();
// The per-word reset at the start of FindRoots (everything but the candidate list).
void ResetRunState();
