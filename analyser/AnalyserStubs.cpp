// Neutral answers for the analyser functions not built yet: analysers and recognisers answer 2
// (not applicable), predicates 0, judges "not judged" or "right", look-ups "none".
#include "analyser/AnalyserFunctions.h"

// Spell-check front end.
std::vector<std::string> g_apszSuggestions;
int g_nSuggestions = 0;
int CWordAnalyser::CheckWord(std::string&) { return 0; }
int CWordAnalyser::CheckWordInSentence(std::string&) { return 0; }
int CWordAnalyser::CheckConsonantDoubling() { return 1; }
int CWordAnalyser::CheckDoublingByStem() { return 2; }
int CWordAnalyser::CheckDoublingByEnding() { return 2; }
void BuildSuggestionList(const std::string&) {
    g_apszSuggestions.clear();
    g_nSuggestions = 0;
}
void SuggestEndingCorrections(const std::string&) {}
void LoadEndingList() {}
void LoadAndDecodeEndingList() {}
int GetLastDifferenceIndex(std::string_view, std::string_view) { return -1; }
void ResetWordAnalysis() {}
void SaveWordAnalysis() {}
void ShiftWordAnalysis() {}
void DumpFormCombinations(const std::vector<std::vector<std::string>>&, int, int, const std::string&) {}
void DumpGeneratedForms() {}
