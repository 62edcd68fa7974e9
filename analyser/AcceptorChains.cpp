// The acceptor chains: fixed orders of recognisers that accept a word when one of them does.
#include <string>

#include "analyser/AnalyserFunctions.h"
#include "analyser/RecogniserSupport.h"

namespace {

// Words accepted as they stand; they give no root.
const char* const kWholeWords[] = {"IkMbAcNcE`EaGe", "IkMbAcNcEeJ`", "IkMbAcKaGe", "IkMbAeJ`"};

// Compares complete strings, so a word that only begins or ends with a listed form is not matched.
bool IsWholeWord(const std::string& word) {
    for (const char* w : kWholeWords) {
        if (word == w) return true;
    }
    return false;
}

// Results are not booleans: "not applicable" is 2, so a plain truth test would pass it. Here 0, 2
// and 5 all let a chain go on to its next member.
bool Accepts(int result) { return result == kAccepted; }

// The found stem has a kind-1 row outside the categories that never stand bare.
bool HasBareKind1Row() {
    // The lookup uses the shared g_szFoundStem as it stands at the call, not a word passed in. One
    // suitable row is enough: kind-1 rows of categories 14 and 3 pass through the second, while
    // category 14 alone fails.
    for (const WordMatch& m : g_pWordTable->CollectEntries(g_szFoundStem)) {
        if (m.nKind == 1 && m.nCategory != 14 && m.nCategory != 15 && m.nCategory != 16 && m.nCategory != 31) {
            return true;
        }
    }
    return false;
}

}  // namespace

int IsAcceptedWordForm(const std::string& word) {
    std::string copy = word;
    if (IsWholeWord(copy)) return kAccepted;
    if (Accepts(CheckEndingClass(copy)) || Accepts(RecogniseCategory1Endings(copy)) ||
        Accepts(RecogniseBAcQaEndings(copy)) || Accepts(RecogniseEPPaForm(copy)) ||
        Accepts(RecogniseEEeJEnding(copy)) || Accepts(RecogniseEBAaPForms(copy)) ||
        Accepts(RecogniseBGEnding(copy, 1)) || Accepts(RecogniseBGEnding(copy, 2)) ||
        Accepts(CheckCategory77Form(copy)) || Accepts(CheckCategory66Form(copy)) ||
        Accepts(CheckCategory55Form(copy))) {
        return kAccepted;
    }
    // The && order matters: the rows are read only after CheckStemCategory has accepted. A refusal
    // by either test does not end the chain, and the members below still get the word.
    if (Accepts(CheckStemCategory(copy, 1)) && HasBareKind1Row()) return kAccepted;
    // RecogniseKind3Endings may cut a doubled "A`" from the copy; the members after it see that.
    if (Accepts(RecogniseKind3Rewrites(copy)) || Accepts(RecogniseKind3Endings(copy)) ||
        Accepts(RecogniseCategory66Pair(copy)) || Accepts(RecogniseIndexedEndings(copy)) ||
        Accepts(RecogniseSharedHeadEndings(copy)) || Accepts(RecogniseMixedCategoryEndings(copy)) ||
        Accepts(RecogniseReanalysedEndings(copy)) || Accepts(RecogniseTwoListEndings(copy)) ||
        Accepts(RecogniseGRQEndings(copy)) || Accepts(RecogniseTripleEndings(copy))) {
        return kAccepted;
    }
    return kNotApplicable;
}

// Works on the caller's string. If RecogniseKind3Endings shortens it, the members after it, the
// whole-word test at the end and the caller all see the shortened word.
int IsAcceptedWordFormShort(std::string& word) {
    if (Accepts(RecogniseCategory66Pair(word)) || Accepts(RecogniseIndexedEndings(word)) ||
        Accepts(RecogniseBGEnding(word, 1)) || Accepts(RecogniseEEeJEnding(word)) ||
        Accepts(CheckCategory55Form(word)) || Accepts(CheckCategory66Form(word)) ||
        Accepts(RecogniseKind3Endings(word)) || Accepts(CheckEndingClass(word)) ||
        Accepts(RecogniseReanalysedEndings(word)) || Accepts(RecogniseTwoListEndings(word)) ||
        Accepts(RecogniseSharedHeadEndings(word)) || Accepts(RecogniseMixedCategoryEndings(word))) {
        return kAccepted;
    }
    return IsWholeWord(word) ? kAccepted : kNotApplicable;
}

// Each member gets the word as it came in, so a cut by one cannot affect the next. After a refusal
// the caller has its word back, but a change made by the accepting member stays.
int IsAcceptedWordFormRestoring(std::string& word) {
    const std::string saved = word;
    if (Accepts(RecogniseIndexedEndings(word))) return kAccepted;

    word = saved;
    // This branch replaces CheckCategory55Form: if the rebuilt stem is refused, that check is not
    // tried. For example, "@aGe" is tested as "@aGa" under selector 55, while word itself keeps
    // its "e".
    if (g_bTailEndingMatched && !g_bNextBeginsWithA) {
        // A final vowel e before a tail ending stands for the inherent vowel of the stem.
        std::string stem = word;
        if (!stem.empty() && stem.back() == 'e') stem.back() = 'a';
        if (Accepts(CheckStemCategory(stem, 55))) return kAccepted;
    } else if (Accepts(CheckCategory55Form(word))) {
        return kAccepted;
    }

    word = saved;
    // Only the first listed word is accepted here; the other three must pass through a recogniser.
    if (word == kWholeWords[0]) return kAccepted;
    if (Accepts(CheckCategory66Form(word))) return kAccepted;

    word = saved;
    if (Accepts(RecogniseKind3Endings(word))) return kAccepted;
    word = saved;
    if (Accepts(RecogniseReanalysedEndings(word))) return kAccepted;
    word = saved;
    if (Accepts(RecogniseTwoListEndings(word))) return kAccepted;
    word = saved;
    if (Accepts(RecogniseSharedHeadEndings(word))) return kAccepted;
    word = saved;
    if (Accepts(RecogniseMixedCategoryEndings(word))) return kAccepted;
    return kNotApplicable;
}
