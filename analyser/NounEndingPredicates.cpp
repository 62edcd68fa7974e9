// The small predicates and rewrites of word ends that the noun-ending checks share, and the
// bare-stem judge driven by the stem flags.
#include "analyser/AnalyserFunctions.h"
#include "analyser/CodeTests.h"

namespace {

using codes::OneOf;


}  // namespace

int EndsWithAJ(std::string_view word) { return word.size() >= 4 && word.ends_with("aJ`") ? 1 : 0; }

// Shortens the word by two characters, as in "HaG`Ge" to "HaJ`"; a word without the ending is left
// untouched and answers 0.
int RewriteGGeEnding(std::string& word) {
    if (!word.ends_with("aG`Ge")) return 0;
    word.replace(word.size() - 5, 5, "aJ`");
    return 1;
}

// A four-character word passes by its vowel: "KbEe" gives 1, "KaEe" gives 0. Longer words need
// only a living letter before the ending.
int EndsWithEeOrQe(std::string_view word) {
    const size_t n = word.size();
    if (n < 4 || !(word.ends_with("Ee") || word.ends_with("Qe"))) return 0;
    if (word[n - 3] == '`') return 0;
    if (n == 4) return OneOf(word[1], "bdfhk") ? 1 : 0;
    return 1;
}

// Works on a copy, so the word changes only when the undoubled form passes EndsWithEeOrQe:
// "KbE`Ee" becomes "KbEe", while "KaE`Ee" stays.
int UndoDoubledEConsonant(std::string& word) {
    if (!(word.ends_with("E`Ee") || word.ends_with("Q`Qe"))) return 0;
    std::string undone = word;
    undone.erase(undone.size() - 4, 2);
    if (!EndsWithEeOrQe(undone)) return 0;
    word = undone;
    return 1;
}

int IsShortConsonantRoot(std::string_view word) {
    return word.size() == 4 && OneOf(word[1], "acegj") && OneOf(word[2], "FMPJRKST") && word[3] == '`' ? 1 : 0;
}

// Answers 1 when the flags do not concern the stem, 0 when its doubling is wrong, and 2 otherwise.
// An invert flag means a doubling was already undone, so it reverses the test.
int CheckBareStemFlags(std::string_view stem) {
    if (stem.empty()) return 1;
    const char last = stem.back();
    if (last == 'e') {
        const bool ends = EndsWithEeOrQe(stem);
        if (g_bCheckEStem) return (ends && !g_bInvertEStem) || (!ends && g_bInvertEStem) ? 0 : 2;
        return g_bInvertEStem ? 0 : 2;
    }
    if (last != '`') return 1;
    bool jPasses = false;
    if (stem.size() >= 2 && stem[stem.size() - 2] == 'J') {
        jPasses = g_bCheckJStem ? (EndsWithAJ(stem) && !g_bInvertJStem) : g_bInvertJStem != 0;
    }
    const bool shortPasses =
        g_bCheckShortRoot ? (IsShortConsonantRoot(stem) && !g_bInvertShortRoot) : g_bInvertShortRoot != 0;
    return jPasses || shortPasses ? 0 : 2;
}
