// The vowel-initial ending analyser: stems left by the eleven endings that begin with an
// independent vowel, tried against a fixed sequence of look-ups and category checks.
#include <algorithm>
#include <array>

#include "analyser/AnalyserFunctions.h"
#include "analyser/CodeTests.h"

namespace {

using codes::OneOf;
using codes::InList;

// The index found in this list selects both the strict mode and the text stored as part root.
const char* const kVowelInitialEndings[] = {"@aNaL`AaP`", "@aNiAaP`", "@aNaR`", "@aNaP`", "@aNaL`", "@aGe",
                                            "@aNi",       "@aJi",     "@kL`",   "@aRa",   "@kR`"};
// These endings switch on strict mode, which admits category 2 of kind 5, enables step 4.12 and
// narrows the categories allowed in step 4.13.
constexpr std::array<const char*, 4> kListedEndings = {"@aGe", "@kL`", "@aRa", "@kR`"};
// A stem equal to one of these is accepted without any look-up.
constexpr std::array<const char*, 3> kExactForms = {"@cLeA`AcR`Qe", "@cLeA`AcQe", "@cLeH`Ge"};
const char* const kAjFEndings[] = {"AjF`EcLeA`AcR`Qe", "AjF`EcLeA`AcQe", "AjF`EcLeA`AbGe",
                                   "AjF`EcLeH`Ge",     "AjF`EcLeI`Ie",   "AjF`EcLbGe"};
// Each of these is accepted as the whole stem, or after a front that is a kind-0 word.
constexpr std::array<const char*, 6> kSplitEndings = {"@cM`MbGe", "@cLeI`Ie", "@cLeH`Ge",
                                                      "@aQ`Qe",   "@eEiKe",   "@eP`Pe"};



// The stem with its last consonant carrying the inherent vowel.
std::string WithA(std::string t) {
    // The last character is replaced, whatever it is: "AcEe" becomes "AcEa" and "AcN`" becomes
    // "AcNa".
    if (!t.empty()) t.back() = 'a';
    return t;
}

// Matches a consonant, '`', the same consonant and 'e' at the end, with at least two characters
// before them. "@eQ`Qe" matches for class Q, but "Q`Qe" alone is too short.
bool EndsDoubledE(std::string_view t, std::string_view classes) {
    const size_t n = t.size();
    return n >= 6 && t[n - 1] == 'e' && t[n - 3] == '`' && t[n - 4] == t[n - 2] && OneOf(t[n - 2], classes);
}

// The stem flags are set again for every row, because the noun analysis of the previous row may
// have changed them.
bool NounFormOfAStem(const std::string& ending, const std::string& word) {
    for (const std::string& row : SplitAtEnding(ending, word)) {
        SetStemFlags(0, 0, 1);
        if (AnalyseNounForm(RowStem(row), 0) == kAccepted) return true;
    }
    return false;
}

bool InRange(int c, int lo, int hi) { return c >= lo && c <= hi; }

}  // namespace

int AnalyseVowelInitialEnding(const std::string& word) {
    // Every answer other than kAccepted passes through the lambda below, so a failed attempt
    // leaves the part root flag as the caller had it. Only the flag is restored, not the part root
    // text.
    const int partRootAtEntry = g_bPartRootFound;
    auto answer = [&](int r) {
        if (r != kAccepted) g_bPartRootFound = partRootAtEntry;
        return r;
    };
    CWordTable& table = *g_pWordTable;
    const std::string w = word;
    bool strict = false;

    // 1. An ending standing alone.
    for (const char* e : kVowelInitialEndings) {
        // "@aRa" does not count as a word by itself and goes on to the steps below.
        if (w == e && w != "@aRa") {
            g_szResultRoot = w;
            g_nResultRootKind = 0;
            g_nResultRootCategory = 1;
            g_szResultPiece = w;
            return kAccepted;
        }
    }
    // 2. A word in "bJi" gets the category-55 test alone.
    if (w.size() >= 4 && w.ends_with("bJi")) {
        // "Ji" is cut and the remaining 'b' becomes 'a', so "GbJi" is tested as "Ga". The result
        // is final either way.
        std::string x = w.substr(0, w.size() - 2);
        x.back() = 'a';
        return answer(CheckStemCategory(x, 55) == kAccepted ? kAccepted : kNotApplicable);
    }
    // 3.
    SplitRows rows;
    const int i = FindMatchingEnding(kVowelInitialEndings, 11, w, rows);
    if (i < 0) return answer(kNotApplicable);
    if (InList(kVowelInitialEndings[i], kListedEndings)) {
        g_bListedVowelEnding = 1;
        strict = true;
    }
    // The ending becomes the part root, as kind 0 and category 1, only if no part root was stored
    // before; an earlier one takes precedence.
    if (!g_bPartRootFound) {
        g_bPartRootFound = 1;
        g_szPartRoot = kVowelInitialEndings[i];
        g_nPartRootKind = 0;
        g_nPartRootCategory = 1;
    }

    // Declared outside the loop because step 5 works on the stem of the last row, including any
    // cut made in step 4.12.
    std::string t;
    for (const std::string& row : rows) {
        t = RowStem(row);
        // Both forms are needed: t keeps the stem as written, and ta is the form used for entries
        // that end in 'a'.
        const std::string ta = WithA(t);
        // 4.1 A kind-5 entry.
        for (const WordMatch& m : table.CollectEntries(ta)) {
            if (m.nKind == 5 && (m.nCategory == 1 || (m.nCategory == 2 && strict))) {
                g_szResultRoot = ta;
                g_nResultRootKind = 5;
                g_nResultRootCategory = m.nCategory;
                return kAccepted;
            }
        }
        // 4.2 A stem behind the prefix.
        const int c = GetPrefixedStemCategory(ta);
        if (c == 1 || (c == 2 && strict)) return kAccepted;
        const size_t n = t.size();
        // 4.3 The last two letters of class 'P'.
        if (n > 4 && t[n - 2] == 'P' && t[n - 4] == 'P') {
            if (RecogniseEPPaForm(ta) == kAccepted) return kAccepted;
            // If the direct recogniser refuses, the same ending is cut off and what precedes it is
            // tried as a noun.
            if (NounFormOfAStem("@eP`Pa", ta)) return kAccepted;
        }
        // 4.4 Re-splits inside the stem, further endings, category-55 stems.
        if (n > 4) {
            const std::string last5 = t.substr(n - 5);
            // The comparison is made on reversed text, so the literals read backwards: they stand
            // for stems ending in "eEiK`" and "aQ`Q`". With '@' in front, these give the endings
            // to split at.
            const std::string back(last5.rbegin(), last5.rend());
            if ((back == "`KiEe" || back == "`Q`Qa") && NounFormOfAStem("@" + last5, t)) return kAccepted;
            // The ending match can change these two flags, and CheckCategory55Form below reads
            // them to choose its joint rule. They must be restored before that call.
            const int tail = g_bTailEndingMatched;
            const int main = g_bMainEndingMatched;
            std::string copy = ta;
            const int r = MatchEndingSet11(copy);
            g_bTailEndingMatched = tail;
            g_bMainEndingMatched = main;
            if (r == kAccepted) {
                g_bEndingRecorded = 1;
                return kAccepted;
            }
            if (t.ends_with("G`GaA`A`") && CheckCategory55Form(t.substr(0, n - 8)) == kAccepted) return kAccepted;
            // The length test leaves at least three characters of stem once the ten-character
            // ending is removed.
            if (n > 12 && t.ends_with("G`GaAeH`G`") && CheckCategory55Form(t.substr(0, n - 10)) == kAccepted) {
                return kAccepted;
            }
        }
        // 4.5 An AjF ending: its first stem decides.
        SplitRows ajf;
        // A matching AjF ending settles the word: every path in this block returns, and only the
        // first row is looked at.
        if (FindMatchingEnding(kAjFEndings, 6, t, ajf) >= 0) {
            std::string s = RowStem(ajf.front());
            const bool aCut = s.ends_with("A`");
            if (aCut) s.resize(s.size() - 2);
            if (CheckStemCategory(s, 66) != kAccepted) return answer(kFaulty);
            const size_t m = s.size();
            // These stems require the joining "A`" and all others forbid it. "AfEc" directly
            // before the ending gets the correction "AfEcA`", while "HhL`H`GeA`" gets "HhL`H`Ge",
            // provided the stem passes as category 66.
            if (s.ends_with("c") || (m >= 2 && s[m - 2] == 'K') || EndsDoubledE(s, "ACGIEQ")) {
                if (aCut) return kAccepted;
                RecordCorrection(s + "A`", kCorrectionAddDoubled);
                return answer(kFaulty);
            }
            if (!aCut) return kAccepted;
            RecordCorrection(s, kCorrectionRemoveDoubled);
            return answer(kFaulty);
        }
        // 4.6
        for (const std::string& r : SplitAtEnding("@bRa", ta)) {
            const std::string stem = RowStem(r);
            if (table.IsKind0Word(stem)) {
                g_szResultStem = stem;
                return kAccepted;
            }
        }
        // 4.7, 4.8
        if (InList(t, kExactForms)) return kAccepted;
        for (const char* e : kSplitEndings) {
            if (t == e) return kAccepted;
            for (const std::string& r : SplitAtEnding(e, t)) {
                if (table.IsKind0Word(RowStem(r))) return kAccepted;
            }
        }
        // 4.9, 4.10
        if (!t.empty() && t.back() != 'K' && t.back() != '`' && CheckStemCategory(t, 66) == kAccepted) return kAccepted;
        // The 66 check above uses the stem as written; 77 is tried with the final 'a'.
        if (CheckStemCategory(ta, 77) == kAccepted) return kAccepted;
        // 4.11
        g_bUndoubledStem = 0;
        // g_bUndoubledStem is cleared just before this loop, so that a value left by earlier steps
        // cannot decide the category-10 case.
        for (const std::string& r : SplitAtEnding("@bGe", t)) {
            const std::string u = RowStem(r);
            // The order counts: the category check leaves the stem in g_szFoundStem, the word
            // look-up finds it, and GetFoundCategory then reports on that look-up.
            if (CheckStemCategory(u, 1) == kAccepted && table.IsKind1Word(g_szFoundStem)) {
                const int cat = table.GetFoundCategory();
                // Category 10 needs the undoubled-stem flag and otherwise ends the analysis as
                // faulty. Categories 9, 11, 12 and 22 pass without it.
                if (cat == 10) {
                    if (g_bUndoubledStem) return kAccepted;
                    return answer(kFaulty);
                }
                if (InRange(cat, 9, 12) || cat == 22) return kAccepted;
            }
            if (CheckStemCategory(WithA(u), 55) == kAccepted) return kAccepted;
        }
        // 4.12
        if (strict && t.size() >= 4 && t.ends_with("N`")) {
            // The cut is made in t itself, so if the check fails, step 4.13 and step 5 continue
            // with the shortened stem.
            t.resize(t.size() - 2);
            if (CheckStemCategory(t, 1) == kAccepted) {
                const std::string f = g_szFoundStem;
                // Found stems in "F`Fe" or "R`Re" with at least six characters pass without a
                // category test. A shorter one in "R`Re" reaches the loop below, where a matching
                // category makes it faulty.
                if (f.size() >= 6 && (f.ends_with("F`Fe") || f.ends_with("R`Re"))) return kAccepted;
                for (const WordMatch& m : table.CollectKind1Entries(f)) {
                    if (InRange(m.nCategory, 1, 6) || InRange(m.nCategory, 21, 24) || m.nCategory == 31) {
                        return f.ends_with("R`Re") ? answer(kFaulty) : kAccepted;
                    }
                }
                return answer(kNotApplicable);
            }
        }
        // 4.13
        if (t.size() > 4 && t.ends_with("I`")) {
            std::string y = t.substr(0, t.size() - 2);
            // With a doubled "I`" both copies are removed, and categories 6, 11 and 12 are
            // accepted at once. Otherwise the shorter stem is carried into the checks below.
            if (t.ends_with("I`I`")) {
                y = t.substr(0, t.size() - 4);
                if (CheckStemCategory(y, 1) == kAccepted) {
                    for (const WordMatch& m : table.CollectKind1Entries(g_szFoundStem)) {
                        if (m.nCategory == 6 || m.nCategory == 11 || m.nCategory == 12) return kAccepted;
                    }
                }
            }
            int r = 0;
            // The consonant before the cut is changed back for the look-up: "GcE`" is tried as
            // "GcP`" and "GcQ`" as "GcM`". The flag r remembers that this happened.
            if (y.ends_with("E`")) {
                y[y.size() - 2] = 'P';
                r = 1;
            } else if (y.ends_with("Q`")) {
                y[y.size() - 2] = 'M';
                r = 1;
            }
            if (CheckStemCategory(y, 1) == kAccepted) {
                for (const WordMatch& m : table.CollectKind1Entries(g_szFoundStem)) {
                    const int cat = m.nCategory;
                    // Categories 9, 10 and 25 are accepted only if the consonant was changed
                    // above; an unchanged stem of these categories is faulty.
                    const bool r9 = cat == 9 || cat == 10 || cat == 25;
                    // Strict mode admits 7, 8 and 32, plus the three conditional categories. An
                    // entry outside the permitted set is skipped, and the first one inside it
                    // decides the answer.
                    if (strict) {
                        if (cat == 7 || cat == 8 || cat == 32) return kAccepted;
                        if (r9) return answer(r ? kAccepted : kFaulty);
                    } else if (InRange(cat, 1, 10) || InRange(cat, 22, 24) || cat == 31 || cat == 32 || cat == 25) {
                        if (r9) return answer(r ? kAccepted : kFaulty);
                        return kAccepted;
                    }
                }
            }
        }
    }
    // 5.
    if (t.ends_with("e")) t.back() = 'a';
    if (RecogniseCategory1Endings(t) == kAccepted) return kAccepted;
    return answer(kNotApplicable);
}
