// Every function of the analyser, in one place. Words are letter codes; a function that may
// shorten or rewrite its word takes it by reference. Results follow the convention of
// AnalyserState.h (1 accepted, 2 not applicable, 0 faulty, 5 accepted through a nested analysis)
// unless a line says otherwise.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analyser/AnalyserState.h"
#include "analyser/Corrections.h"
#include "analyser/WordTable.h"

// Root finder.
void ClearRootList();
void AddRootCandidate(std::string_view root);
void AddResultRoot(const std::string& word);
int GetCommonPrefixLength(std::string_view word, std::string_view root);
// The roots that IsFormOfRoot compares with in mode 1; nothing in the program fills them.
inline constexpr size_t kRootsToCompare = 15;
extern std::array<std::string, kRootsToCompare> g_aRootsToCompare;

// Dictionary-form maker: 1 with the form in out, 0 (out empty) when none can be made.
int MakeDictionaryForm(const std::string& stem, std::string& out);

// Ending split primitives. A split returns its rows "stem ending"; none when the word does not
// end with the ending.
SplitRows SplitAtEnding(std::string_view ending, std::string_view word);
void AddConsonantEndingStems(std::string_view ending, std::string_view word, SplitRows& rows, size_t p);
void AddVowelEndingStems(std::string_view ending, std::string_view word, SplitRows& rows, size_t p);
int AddUndoubledStems(SplitRows& rows, int n);
// The index of the first entry from startIndex on that splits the word, its rows in rows;
// -1 when none does (rows then untouched).
int FindMatchingEnding(const char* const* table, int n, std::string_view word, SplitRows& rows,
                       int startIndex = 0);
// The stem and the ending of a split row.
std::string RowStem(const std::string& row);
std::string RowEnding(const std::string& row);

// Ending-table analysis.
int CheckEndingStem(std::string& stem, std::string_view ending);
int AnalyseBAaEnding(const std::string& word);

// Ending-set analysers.
int AnalyseByEndingSets(std::string& word);
int MatchEndingSet1(std::string& word);
int MatchEndingSet2(std::string& word);
int MatchEndingSet3(std::string& word);
int MatchEndingSet4(std::string& word);
int MatchEndingSet5(std::string& word);
int MatchEndingSet6(std::string& word);
int MatchEndingSet7(std::string& word);
int MatchEndingSet8(std::string& word);
int MatchEndingSet9(std::string& word);
int MatchEndingSet10(std::string& word);
int MatchEndingSet11(std::string& word);
int MatchEndingSet12(std::string& word);
int MatchEndingSet13(std::string& word);
int MatchEndingSet14(std::string& word);
int MatchEndingSet15(std::string& word);
int MatchEndingSet16(std::string& word);
int MatchCREnding(std::string& word);

// Vowel-initial ending analyser.
int AnalyseVowelInitialEnding(const std::string& word);

// Noun-form analyser. nQuiet non-zero suppresses the near-miss collection.
int AnalyseNounForm(const std::string& word, int nQuiet);
int AnalyseNounEnding(std::string& word, int nQuiet);
// The noun-form endings, longest first.
extern const char* const g_aNounFormEndings[];
extern const int g_nNounFormEndings;
// 1 while the spell checker's suggestion list re-checks corrections.
extern int g_bCheckingSuggestions;

// Noun-ending checks.
int CheckAaPEnding(std::string& word);
int CheckStemEndingMatch(int d, int k, std::string& stem, const std::string& ending);
int AnalyseAeEnding(const std::string& word);
int AnalyseAAeEnding(const std::string& word);
int AnalyseEAAeEnding(const std::string& word);
int EndsWithAJ(std::string_view word);                  // 1 or 0
int RewriteGGeEnding(std::string& word);                // 1 or 0
int UndoDoubledEConsonant(std::string& word);           // 1 or 0
int EndsWithEeOrQe(std::string_view word);              // 1 or 0
int CheckBareStemFlags(std::string_view stem);          // 0 pass, 2 refuse, 1 not judged
int IsShortConsonantRoot(std::string_view word);        // 1 or 0
// The doubled-final rule on a word ending in a dead consonant: cuts a doubled copy, or answers
// 2 when the final consonant may not stand there; 0 to go on.
int ApplyDoubledFinalRule(std::string& word);
// The noun-form analyser applies the doubled-final rule only while this is 1.
extern int g_bCheckDoubledFinal;

// Stem category check.
int CheckStemCategory(const std::string& word, int selector);  // 1 or 2
int CheckCategory55Form(const std::string& word);
int CheckCategory66Form(const std::string& word);
int CheckCategory77Form(const std::string& word);
int RecogniseCategory55Endings(const std::string& word);
int RecogniseCategory66Endings(const std::string& word);
// The second parts of compounds that need no correction, for categories 55 and 66.
const std::array<const char*, 48>& SecondParts55();
const std::array<const char*, 48>& SecondParts66();

// Junction and stem-ending checks.
int CheckJunctionDoubling(std::string& stem, std::string_view next);           // 1 right, 0 wrong
int CheckStemEndingJunction(std::string& front, const std::string& second, int& cut);  // 1, 5, 0
int AnalyseStemAndEndings(const std::string& front, std::string& text);         // 1 or 2
int GetPrefixedStemCategory(const std::string& word);                           // category, 10 none
int LookupIrregularForm(const std::string& word);                               // 1 or 0
int IsIrregularForm(const std::string& word);                                   // 1 or 0
// Records, for every doubled faulty form equal to the word, its correct form (kind -1).
void RecordIrregularCorrections(const std::string& word);
// The compounds of irregular junction, written without and with the doubling.
const std::vector<std::string>& IrregularForms();
const std::vector<std::string>& FaultyForms();

// Spell-check front end (outside the root-word road).
extern std::vector<std::string> g_apszSuggestions;
extern int g_nSuggestions;
void BuildSuggestionList(const std::string& checkedWord);
void SuggestEndingCorrections(const std::string& word);
void LoadEndingList();
void LoadAndDecodeEndingList();
int GetLastDifferenceIndex(std::string_view a, std::string_view b);
void ResetWordAnalysis();
void SaveWordAnalysis();
void ShiftWordAnalysis();
void DumpFormCombinations(const std::vector<std::vector<std::string>>& lists, int depth, int lastDepth,
                          const std::string& prefix);
void DumpGeneratedForms();

// Recognisers of fixed endings.
int RecogniseSharedHeadEndings(const std::string& word);
int RecogniseMixedCategoryEndings(const std::string& word);
int RecogniseCategory1Endings(const std::string& word);
int RecogniseEJEnding(const std::string& word);
int RecogniseReanalysedEndings(const std::string& word);
int RecogniseTwoListEndings(const std::string& word);
int RecogniseEPPaForm(const std::string& word);
int RecogniseEBAaPForms(const std::string& word);
int RecogniseEEeJEnding(const std::string& word);
int RecogniseIndexedEndings(const std::string& word);

// Recognisers of kind-3 and listed endings.
int RecogniseKind3Endings(std::string& word);
int RecogniseKind3Rewrites(const std::string& word);
int RecogniseCategory66Pair(const std::string& word);
int RecogniseCategory66Table(const std::string& word);
int RecogniseCategory66TableB(const std::string& word);
int RecogniseBGEnding(const std::string& word, int variant);
int RecogniseBHKEndings(const std::string& word);
int RecogniseGRQEndings(const std::string& word);
int CheckStoredStemEnding(const std::string& word);  // 1 or 0
int RecogniseAQQeEnding(const std::string& word);
int RecogniseBAcQaEndings(const std::string& word);
int RecogniseTripleEndings(const std::string& word);

// Acceptor chains: 1 or 2.
int IsAcceptedWordForm(const std::string& word);
int IsAcceptedWordFormShort(std::string& word);
int IsAcceptedWordFormRestoring(std::string& word);

// Ending classifier: the class (0 no match) with the entry's code; reverses word in place.
int ClassifyEnding(std::string& word, std::string& code);
int CheckEndingClass(const std::string& word);  // 1 or 2

// The ending tables shared by the ending-table analysis and the ending-set analysers.
extern const char* const g_aMainEndings[];
extern const int g_nMainEndings;
extern const char* const g_aTailEndings[];
extern const int g_nTailEndings;
