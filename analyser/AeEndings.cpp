// The three analysers of words ending in a dead consonant + "Ae".
#include <algorithm>
#include <array>

#include "analyser/AnalyserFunctions.h"
#include "analyser/CodeTests.h"

namespace {

using codes::OneOf;
using codes::InList;
using codes::At;




// The first ending recorded wins and later calls change nothing. A caller that wants its own
// ending kept must therefore record it before a nested analysis can record another.
void RecordEnding(const char* ending) {
    if (g_bEndingRecorded) return;
    g_szFirstEnding = ending;
    g_bEndingRecorded = 1;
}

// The ending record as it was on entry, put back on every answer but 1.
class EndingRecord {
public:
    // The copy is taken at construction, so the object must be created before anything in the
    // analysis touches the record.
    EndingRecord() : flag_(g_bEndingRecorded), text_(g_szFirstEnding) {}
    int Back(int result) {
        if (result != kAccepted) {
            g_bEndingRecorded = flag_;
            g_szFirstEnding = text_;
        }
        return result;
    }

private:
    int flag_;
    std::string text_;
};

}  // namespace

// Removes a doubled consonant required by the following part, then tries the readings in a fixed
// order: the "AaE`Ae" rewrite, the two short splits, the two "A`Ae" analysers and finally the long
// endings. Returns other than acceptance go through record.Back, so a failed reading leaves no
// ending behind.
int AnalyseAeEnding(const std::string& word) {
    EndingRecord record;
    std::string w = word;
    // Before a following "A" the word must carry the doubled letter: "...AeA`" is cut to "...Ae"
    // and analysed. Without it, the doubled spelling is offered as a correction and the analysis
    // stops.
    if (g_bTailEndingMatched && g_bNextBeginsWithA) {
        if (!w.ends_with("A`")) {
            RecordCorrection(w + "A`", kCorrectionAddDoubled);
            return record.Back(kNotApplicable);
        }
        w.resize(w.size() - 2);
    } else if (g_bMainEndingMatched && g_bNextBeginsWithG) {
        if (!w.ends_with("G`")) {
            // Unlike the "A" case above, the doubled spelling is suggested only for words that end
            // in "Ae".
            if (w.ends_with("Ae")) RecordCorrection(w + "G`", kCorrectionAddDoubled);
            return record.Back(kNotApplicable);
        }
        w.resize(w.size() - 2);
    }
    // The tail is six characters, so at least two remain in front: "@gAaE`Ae" becomes "@gAaP`".
    // The variant is a separate string because AnalyseByEndingSets may rewrite its argument, and w
    // is still needed below.
    if (w.size() > 7 && w.ends_with("AaE`Ae")) {
        RecordEnding("`Ae");
        std::string variant = w.substr(0, w.size() - 6) + "AaP`";
        g_bCheckJStem = 0;
        g_bCheckEStem = 0;
        g_bCheckShortRoot = 0;
        if (AnalyseByEndingSets(variant) == kAccepted) return kAccepted;
    }
    // Asks for the j-stem and e-stem tests again, which the rewrite above may have switched off.
    g_bCheckJStem = 1;
    g_bCheckEStem = 1;
    static constexpr std::array<const char*, 3> kShortGe = {"@aGe", "@cGe", "@gGe"};
    for (const std::string& row : SplitAtEnding("@cQ`Ae", w)) {
        std::string s = RowStem(row);
        // These stems end the whole analysis at once: "@cGe" gives the suggestion "@cGa" and the
        // answer faulty, without trying further rows.
        if (InList(s, kShortGe)) {
            s.back() = 'a';
            RecordCorrection(s, kCorrectionReplaceLetter);
            return record.Back(kFaulty);
        }
        // The "`Ae" record belongs only to the noun-form reading. It is undone before
        // RecogniseAQQeEnding so that this recogniser starts with the record as it was.
        const int flag = g_bEndingRecorded;
        const std::string text = g_szFirstEnding;
        RecordEnding("`Ae");
        if (AnalyseNounForm(s, 0) == kAccepted) return kAccepted;
        g_bEndingRecorded = flag;
        g_szFirstEnding = text;
        if (RecogniseAQQeEnding(s) == kAccepted) return kAccepted;
    }
    static constexpr std::array<const char*, 4> kListed = {"@aG`", "@c`", "@gG`", "NhQgG`"};
    for (const std::string& row : SplitAtEnding("@aQ`Ae", w)) {
        std::string s = RowStem(row);
        if (InList(s, kListed)) {
            g_szResultStem = s;
            RecordEnding("`Ae");
            return kAccepted;
        }
        // Cleared first so that a 1 afterwards can only come from this call. Acceptance alone is
        // not enough: the flag must be set or the stem must be "@aGe". Otherwise the old value is
        // put back.
        const int listed = g_bListedVowelEnding;
        g_bListedVowelEnding = 0;
        if (AnalyseVowelInitialEnding(s) == kAccepted && (g_bListedVowelEnding || s == "@aGe")) {
            RecordEnding("`Ae");
            return kAccepted;
        }
        g_bListedVowelEnding = listed;
        // Tries a longer stem, for example "NhGe" as "NhGaM`". Suggestions are off during the
        // trial because the stem is made up and must not add corrections; the mode is restored
        // before the result is examined.
        if (s.size() >= 2 && s[s.size() - 2] == 'G') {
            s.back() = 'a';
            s += "M`";
            const int suggest = g_bSuggestMode;
            g_bSuggestMode = 0;
            const int r = AnalyseNounForm(s, 0);
            g_bSuggestMode = suggest;
            if (r == kAccepted) {
                RecordEnding("`Ae");
                return kAccepted;
            }
        }
    }
    // The narrower analyser goes first, since it also needs an "e" before "A`Ae". If it answers
    // not applicable, AnalyseAAeEnding still gets the same word.
    int r = AnalyseEAAeEnding(w);
    if (r == kAccepted) return kAccepted;
    if (r == kFaulty) return record.Back(kFaulty);
    r = AnalyseAAeEnding(w);
    if (r == kAccepted) {
        RecordEnding("`Ae");
        return kAccepted;
    }
    if (r == kFaulty) return record.Back(kFaulty);
    if (w.size() > 10) {
        for (const char* ending : {"@bRaGaQ`Ae", "@bNaGaQ`Ae"}) {
            for (const std::string& row : SplitAtEnding(ending, w)) {
                // Set again for each row, so changes made while one row is analysed do not carry
                // over to the next. Only the short-root test is requested here.
                g_bInvertJStem = 0;
                g_bInvertShortRoot = 0;
                g_bCheckEStem = 0;
                g_bCheckJStem = 0;
                g_bCheckShortRoot = 1;
                r = AnalyseNounForm(RowStem(row), 0);
                if (r == kAccepted) return kAccepted;
                if (r == kFaulty) return record.Back(kFaulty);
            }
        }
    }
    return record.Back(kNotApplicable);
}

int AnalyseAAeEnding(const std::string& word) {
    if (!word.ends_with("A`Ae")) return kNotApplicable;
    std::string s = word.substr(0, word.size() - 4);
    g_bCheckEStem = 1;
    g_bCheckJStem = 1;
    g_bCheckShortRoot = 0;
    if (s == "@b") return kNotApplicable;
    // Signed, so n - 2 and n - 3 may go below zero; At then gives NUL, which OneOf refuses. The n
    // >= 4 test must stay before the substr call, whose unsigned start would otherwise wrap.
    // "@aGe" passes the letter tests and is then looked up.
    const long n = static_cast<long>(s.size());
    if (s.ends_with("e") && OneOf(At(s, n - 2), "ACEGI") && OneOf(At(s, n - 3), "acegj") && n >= 4 &&
        g_pWordTable->IsKind0Word(s.substr(s.size() - 4))) {
        return kNotApplicable;
    }
    static constexpr std::array<const char*, 10> kShortStems = {"@gRa", "GaRa",   "@eRa", "HaJa", "HhQ`Qi",
                                                                "@cR`Qi", "@gJa", "@eJa", "GaJa", "@d"};
    // Accepted without a lookup, so the root, kind and category are filled in here.
    if (s.size() < 7 && InList(s, kShortStems)) {
        g_szResultRoot = s;
        g_nResultRootKind = 0;
        g_nResultRootCategory = 0;
        g_szEndingStem += "A`Ae";
        return kAccepted;
    }
    if (s.ends_with("Ji") || s.ends_with("L`")) {
        if (AnalyseVowelInitialEnding(s) == kAccepted || AnalyseNounForm(s, 0) == kAccepted ||
            CheckEndingClass(s) == kAccepted) {
            return kAccepted;
        }
    }
    if (s.ends_with("K`") && AnalyseNounForm(s, 0) == kAccepted) return kAccepted;
    // A stem ending in "`" that was not accepted above goes no further: "@gK`" yields the
    // suggestion "@gKe".
    if (s.ends_with("`")) {
        std::string corrected = s;
        corrected.back() = 'e';
        RecordCorrection(corrected, kCorrectionReplaceLetter);
        return kNotApplicable;
    }
    // An accepted noun form still needs a fitting final letter: "NaRi" passes, "NaRa" is faulty.
    // Two-character stems are exempt.
    if (AnalyseNounForm(s, 0) == kAccepted) return s.size() == 2 || OneOf(s.back(), "cie") ? kAccepted : kFaulty;
    if (RecogniseAQQeEnding(s) == kAccepted) return kAccepted;
    return kNotApplicable;
}

int AnalyseEAAeEnding(const std::string& word) {
    const long n = static_cast<long>(word.size());
    if (n < 6 || !word.ends_with("A`Ae") || word[word.size() - 5] != 'e') return kNotApplicable;
    const char x = word[word.size() - 6];
    std::string w = word;
    // After one of these letters the whole "NeA`Ae" is dropped: "IkNeA`Ae" becomes "Ik". After
    // others the word is analysed unchanged. The last branch turns "IkMeA`Ae" into "IkM`".
    if (x == 'N') {
        if (OneOf(At(word, n - 7), "abefghkl")) w = word.substr(0, word.size() - 6);
    } else if (x == 'K') {
        RecordCorrection(word.substr(0, word.size() - 5) + "`", kCorrectionReplaceLetter);
        return kNotApplicable;
    } else {
        w = word.substr(0, word.size() - 5) + "`";
    }
    if (AnalyseVowelInitialEnding(w) == kAccepted) return kAccepted;
    if (w.size() > 5 && (w.ends_with("NbL`") || w.ends_with("IbL`")) && CheckEndingClass(w) == kAccepted) {
        return kAccepted;
    }
    g_bCheckShortRoot = 1;
    const int r = AnalyseNounForm(w, 0);
    // Reduces the answer to 0, 1 or 2; a nested acceptance (5) is passed on as not applicable.
    return r == kAccepted ? kAccepted : (r == kFaulty ? kFaulty : kNotApplicable);
}
