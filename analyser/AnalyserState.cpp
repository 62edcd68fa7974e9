// The analyser's shared state with its initial values, the analyser object and the resets.
#include "analyser/AnalyserState.h"

// Holds the state through which the analysing functions pass stems, roots and flags to one another
// beside their return values. Because it is global, a function's answer can depend on what ran
// before it, and only one word can be analysed at a time. ResetRunState returns the per-word part
// to neutral before a new word, while the smaller resets clear one group each. The modes and the
// candidate-root list are outside these resets.
std::string g_szResultStem = kEmptyResult;
std::string g_szResultPiece = kEmptyResult;
std::string g_szAltRoot1 = kEmptyResult;
std::string g_szAltRoot2 = kEmptyResult;
std::string g_szAltRoot3 = kEmptyResult;
std::string g_szAltRoot4 = kEmptyResult;
std::string g_szSplitStem = kEmptyResult;
std::string g_szSplitEnding = kEmptyResult;
std::string g_szSplitStem2 = kEmptyResult;
std::string g_szSplitEnding2 = kEmptyResult;
std::string g_szFoundStem;
std::string g_szStoredStem;
// Starts truly empty rather than with the blank of kEmptyResult, because text is appended to it
// and a leading blank would remain in front.
std::string g_szEndingStem;
std::string g_szResultRoot = kEmptyResult;
// Zero is also a real kind and category, as AnalyseAAeEnding stores both. Whether a root was found
// must be read from g_szResultRoot.
int g_nResultRootKind = 0;
int g_nResultRootCategory = 0;

int g_bSplitFound = 0;
int g_bSplit2Found = 0;
int g_bCompoundFound = 0;
int g_bCompoundRootStored = 0;
int g_bListedVowelEnding = 0;
int g_bPartRootFound = 0;
std::string g_szPartRoot;
int g_nPartRootKind = 0;
int g_nPartRootCategory = 0;
int g_bAppendedFormListed = 0;

std::string g_szFirstEnding;
int g_bEndingRecorded = 0;

int g_bCheckEStem = 0;
int g_bInvertEStem = 0;
int g_bCheckJStem = 0;
int g_bInvertJStem = 0;
int g_bCheckShortRoot = 0;
int g_bInvertShortRoot = 0;

int g_bMainEndingMatched = 0;
int g_bTailEndingMatched = 0;
int g_bNextBeginsWithG = 0;
int g_bNextBeginsWithA = 0;
int g_bGCut = 0;
int g_bACut = 0;
int g_bEndingStartsWithA = 0;
int g_bEndingStartsWithG = 0;
int g_bSkipBoundaryCheck = 0;
int g_bMainEndingStem = 0;
int g_bLongEndingStem = 0;
int g_bEndingAppended = 0;

int g_bJunctionSplit = 0;
int g_bUndoubledStem = 0;
int g_bVowelStemCutA = 0;
int g_bVowelStemCutB = 0;
std::array<int, 9> g_aConsonantJunctionFlags{};
int g_nSplitRows = 0;

// While this is 0, RecordCorrection and CollectNearMisses do nothing. No reset restores it, so
// code that switches it off must put the old value back.
int g_bSuggestMode = 1;
int g_nAnalysisMode = 2;

std::array<std::string, kMaxRootCandidates> g_aRootCandidates;
int g_nRootCandidates = 0;

// These initialisers take precedence over the defaults in the class, so a changed default has no
// effect unless it is changed here too.
CWordAnalyser::CWordAnalyser()
    : m_bOriginalWord(1), m_nFirstClass(0), m_nLastClass(0), m_nExpectedClass(0), m_nJunctionState(0) {}

CWordAnalyser g_WordAnalyser;

void ResetResultStem() {
    g_szResultStem = kEmptyResult;
    g_szResultPiece = kEmptyResult;
}

// The arguments run j-stem, e-stem, short root: SetStemFlags(0, 1, 0) asks for the e-stem test
// alone. Clearing the invert flags keeps an earlier inversion from reversing the new request.
void SetStemFlags(int checkJStem, int checkEStem, int checkShortRoot) {
    g_bCheckJStem = checkJStem;
    g_bCheckEStem = checkEStem;
    g_bCheckShortRoot = checkShortRoot;
    g_bInvertJStem = 0;
    g_bInvertEStem = 0;
    g_bInvertShortRoot = 0;
}

void ClearStemFlags() { SetStemFlags(0, 0, 0); }

void ResetAltRoots() {
    g_szAltRoot1 = kEmptyResult;
    g_szAltRoot2 = kEmptyResult;
    g_szAltRoot3 = kEmptyResult;
    g_szAltRoot4 = kEmptyResult;
}

// Besides the per-word state that FindRoots always reset, the ending record and the junction
// flags that used to carry over from the previous word are cleared too, so that one word always
// gives the same roots.
void ResetRunState() {
    g_bEndingAppended = 0;
    ResetResultStem();
    ResetAltRoots();
    g_szSplitEnding = kEmptyResult;
    g_szSplitStem = kEmptyResult;
    g_szSplitEnding2 = kEmptyResult;
    g_szSplitStem2 = kEmptyResult;
    g_szStoredStem.clear();
    g_bSplitFound = 0;
    g_bSplit2Found = 0;
    g_bCompoundFound = 0;
    g_bCompoundRootStored = 0;
    g_bAppendedFormListed = 0;
    g_bMainEndingMatched = 0;
    g_bTailEndingMatched = 0;
    g_bLongEndingStem = 0;
    g_bUndoubledStem = 0;
    g_bVowelStemCutA = 0;
    g_bVowelStemCutB = 0;
    g_aConsonantJunctionFlags.fill(0);
    // Clears the invert flags as well as the checks.
    ClearStemFlags();
    g_bGCut = 0;
    g_bACut = 0;

    g_szFirstEnding.clear();
    // Must be cleared with the text: a leftover 1 would make RecordEnding ignore the new word's
    // first ending.
    g_bEndingRecorded = 0;
    g_bNextBeginsWithG = 0;
    g_bNextBeginsWithA = 0;
    g_bSkipBoundaryCheck = 0;
    g_bMainEndingStem = 0;
    g_bEndingStartsWithA = 0;
    g_bEndingStartsWithG = 0;
    g_bJunctionSplit = 0;
    g_bListedVowelEnding = 0;
    g_bPartRootFound = 0;
    g_szPartRoot.clear();
    g_szFoundStem.clear();
    // The kind and category keep their old values, so they have meaning only while this string
    // holds a root.
    g_szResultRoot = kEmptyResult;
}
