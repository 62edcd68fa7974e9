// The root finder: the candidate-root list and the analysis passes in their fixed order.
#include "analyser/RootFinder.h"

#include "analyser/AnalyserFunctions.h"

std::vector<std::string> FindRootCandidates(std::string_view codes) {
    std::string word(codes);
    int n = g_WordAnalyser.FindRoots(word);
    return std::vector<std::string>(g_aRootCandidates.begin(), g_aRootCandidates.begin() + n);
}
