// Noun-ending checks: the "AaP`" ending, the doubled-final rule and the acceptance of one
// stem + ending split by the stem's lexicon records.
#include <algorithm>
#include <array>

#include "analyser/AnalyserFunctions.h"
#include "analyser/CodeTests.h"

// On by default. CheckStemEndingMatch applies the doubled-final rule only while this and
// g_bCheckShortRoot are both set.
int g_bCheckDoubledFinal = 1;

namespace {

using codes::OneOf;
using codes::InList;



// The first ending wins: later calls change nothing until the flag is cleared.
void RecordEnding(const char* ending) {
    if (g_bEndingRecorded) return;
    g_szFirstEnding = ending;
    g_bEndingRecorded = 1;
}

bool EndsDead(std::string_view w) { return w.size() >= 2 && w.back() == '`'; }

// The same consonant twice, the second with vowel 'e', of one of the classes.
bool EndsDoubledE(std::string_view t, std::string_view classes) {
    // Compares the consonants two units apart in position n - 4 and n - 2, so "AaE`Ee" matches for
    // class E and "AaG`Ee" does not.
    const size_t n = t.size();
    return n >= 6 && t[n - 1] == 'e' && t[n - 3] == '`' && t[n - 4] == t[n - 2] && OneOf(t[n - 2], classes);
}

}  // namespace

// Returns 0 when the stem may stand and kNotApplicable when it may not. A doubled vowelless final
// loses its last unit in the caller's string: "GaE`E`" becomes "GaE`", while "GaE`" alone is
// refused. Consonants without a case pass unchanged.
int ApplyDoubledFinalRule(std::string& w) {
    if (!EndsDead(w)) return 0;
    const size_t n = w.size();
    auto cutFinal = [&] { w.resize(n - 2); };
    switch (w[n - 2]) {
        case 'A':
            if (n > 4 && (w.ends_with("A`A`") || w.ends_with("B`A`"))) {
                cutFinal();
                return 0;
            }
            return kNotApplicable;
        case 'B':
            return kNotApplicable;
        case 'C':
            if (n > 4 && w.ends_with("C`C`")) {
                // Must come before the cut, because such a stem also ends in "C`C`" and would
                // otherwise be shortened and accepted.
                if (n > 6 && w.ends_with("D`C`C`")) return kNotApplicable;
                cutFinal();
                return 0;
            }
            if (n > 4 && w.ends_with("D`C`")) return 0;
            return kNotApplicable;
        case 'E':
            if (n > 4 && w.ends_with("E`E`")) {
                cutFinal();
                return 0;
            }
            return kNotApplicable;
        case 'G':
            if (n > 4 && w.ends_with("G`G`")) {
                cutFinal();
                return 0;
            }
            if (n > 4 && w.ends_with("H`G`")) return 0;
            return kNotApplicable;
        default:
            return 0;
    }
}

// Cuts the ending, and a doubled "A`" before it, from word itself. The caller gets the bare stem
// back even with kFaulty, but the whole word when it is a kind 0 entry or the result is
// kNotApplicable.
int CheckAaPEnding(std::string& word) {
    if (word == "AaP`" || !word.ends_with("AaP`")) return kNotApplicable;
    if (g_pWordTable->IsKind0Word(word)) return kAccepted;
    int doubled = 0;
    // Looks at the unit just before the ending: "GaMbA`AaP`" has "A`" there and is cut to "GaMb".
    if (word.size() >= 6 && word.compare(word.size() - 6, 2, "A`") == 0) {
        if (word.size() > 7 && word.ends_with("JaA`AaP`")) return kNotApplicable;
        doubled = 1;
        word.resize(word.size() - 6);
    } else {
        word.resize(word.size() - 4);
    }
    const std::string& s = word;
    // After this final both spellings pass. The ending counts as recorded although g_szFirstEnding
    // is not written, so a later RecordEnding call stores nothing.
    if (EndsDoubledE(s, "GE")) {
        g_bCheckJStem = 0;
        g_bCheckEStem = 0;
        g_bEndingRecorded = 1;
        return kAccepted;
    }
    // A long final vowel, or a short first letter and 'e', takes the doubled "A`".
    const bool takesDoubled = (!s.empty() && OneOf(s.back(), "bdfhk")) ||
                              (s.size() == 4 && OneOf(s[1], "acegj") && s.back() == 'e');
    // "GaMbA`AaP`" is accepted, while "GaMbAaP`" is faulty and answered with "GaMbA`".
    if (takesDoubled) {
        if (doubled) {
            RecordEnding("AaP`");
            return kAccepted;
        }
        RecordCorrection(s + "A`", kCorrectionAddDoubled);
        return kFaulty;
    }
    if (!doubled) {
        RecordEnding("AaP`");
        return kAccepted;
    }
    // The opposite case: "GaMiA`AaP`" is answered with "GaMi".
    RecordCorrection(s, kCorrectionRemoveDoubled);
    return kFaulty;
}

// Judges one split in stages: refused pairs, a stem equal to its ending, rules for endings in '@',
// and then the stem's lexicon records. The tests treat d == 1 as a junction that carries the
// doubled consonant. The stem is taken by reference and may come back shortened.
int CheckStemEndingMatch(int d, int k, std::string& stem, const std::string& ending) {
    std::string& t = stem;
    const std::string& e = ending;
    if (!g_WordAnalyser.m_bOriginalWord) return kNotApplicable;

    static constexpr std::array<const char*, 7> kRefusedEndings = {"Ji", "Gi", "@d", "Hd", "GbR`", "@dL`", "@kJ`"};
    // Of the two-character endings, "If" and "Gd" get past this test. After a stem in "R`", an
    // ending in H is refused unless it is "HbP`".
    if ((e.size() == 2 && e != "If" && e != "Gd") || InList(e, kRefusedEndings) || t == "AaI`" || t == "AaI`Ie" ||
        (!e.empty() && e[0] == 'H' && t.ends_with("R`") && e != "HbP`")) {
        return kFaulty;
    }
    // A stem repeated as its own ending takes its kind and category from the part root, not from a
    // lexicon lookup.
    if (d == 0 && !g_bAppendedFormListed && t == e) {
        g_szResultStem = t;
        g_szResultRoot = t;
        g_nResultRootKind = g_nPartRootKind;
        g_nResultRootCategory = g_nPartRootCategory;
        return kAccepted;
    }
    if (!g_bAppendedFormListed && !e.empty() && e[0] == '@') {
        if (EndsDead(t) && OneOf(t[t.size() - 2], "FMPJRK")) {
            // A short root must come with g_bUndoubledStem set, and a longer stem must come
            // without it. Otherwise a short "AaM`" is answered with "AaM`M".
            if (IsShortConsonantRoot(t)) {
                if (!g_bUndoubledStem) {
                    RecordCorrection(t + t[t.size() - 2], kCorrectionAddDoubled);
                    return kFaulty;
                }
            } else if (g_bUndoubledStem) {
                return kFaulty;
            }
        }
        // The rule may shorten t, so it has to run before the records are collected and the final
        // consonant is read.
        if (g_bCheckDoubledFinal && g_bCheckShortRoot && ApplyDoubledFinalRule(t) == kNotApplicable) {
            return kNotApplicable;
        }
    }

    CWordTable& table = *g_pWordTable;
    const std::vector<WordMatch> matches = table.CollectEntries(t);
    const char c = t.size() >= 2 ? t[t.size() - 2] : '\0';
    auto accept = [&](int kind, int category) {
        g_szResultRoot = t;
        g_nResultRootKind = kind;
        g_nResultRootCategory = category;
        return kAccepted;
    };
    auto acceptStem = [&](int kind, int category) {
        g_szResultStem = t;
        return accept(kind, category);
    };
    const char first = e.empty() ? '\0' : e[0];

    static constexpr std::array<const char*, 11> kKind5Doubling = {
        "@aH`Ga", "@cH`Ga", "@gH`Ga", "JeOe", "GeFi", "CcR`Ra", "GcEdL`", "IeGe", "@aRiG`Ge", "@aH`GaH`Ga", "NcQ`Qe"};
    // Kind 5 records get a pass of their own, so they take precedence over the other kinds
    // wherever they stand in the list. A mismatch records a correction but does not end the
    // search.
    for (const WordMatch& m : matches) {
        if (m.nKind != 5) continue;
        if (InList(t, kKind5Doubling)) {
            if (k == 0 || d == 1) return accept(5, m.nCategory);
            RecordCorrection(t + first + "`", kCorrectionAddDoubled);
        } else {
            if (d == 0) return accept(5, m.nCategory);
            RecordCorrection(t, kCorrectionRemoveDoubled);
        }
    }

    static constexpr std::array<const char*, 6> kNoKind1 = {"Nb", "Gb", "Cb", "Cg", "Ab", "@j"};
    const bool skipKind1 = InList(t, kNoKind1);
    const auto& flags = g_aConsonantJunctionFlags;
    // The category belongs to the latest lookup, so IsKind0Word has to be evaluated first.
    auto endingIsCategory3Noun = [&] { return table.IsKind0Word(e) && table.GetFoundCategory() == 3; };
    for (const WordMatch& m : matches) {
        const int cat = m.nCategory;
        if (m.nKind == 1) {
            if (skipKind1) continue;
            if (cat < 40) {
                // Such a record is noted as a possible split, not accepted; the loop goes on, and
                // a later record can replace it or be accepted. With "NbR`" the parts are stored
                // but g_bSplitFound is left as it was.
                if (d != 1 && e != "AaP`" && cat != 14 && cat != 15 && cat != 16 && cat != 31) {
                    g_szAltRoot4 = t;
                    g_szSplitStem = t;
                    g_szSplitEnding = e;
                    if (e != "NbR`") g_bSplitFound = 1;
                }
            } else if (cat == 66 && endingIsCategory3Noun()) {
                const int j = CheckJunctionDoubling(t, e);
                // The stem arrives without its doubled consonant, so 0 from the check means that
                // one is needed and agrees with d == 1. For "GaMc" before "AaRc" the check gives
                // 0, and the split is accepted when d is 1.
                if ((j == 0 && d == 1) || (j != 0 && d == 0)) {
                    g_szAltRoot4 = t;
                    return accept(1, 66);
                }
            } else if (cat == 55 && endingIsCategory3Noun()) {
                if (d == 1 || !OneOf(first, "ACGI")) return accept(1, 55);
                RecordCorrection(t + first + "`", kCorrectionAddDoubled);
            }
            continue;
        }
        if (m.nKind == 11) {
            // "Je" needs the doubling and other kind 11 stems must lack it. The result root is not
            // written here.
            if (t == "Je" ? d == 1 : d == 0) return kAccepted;
            continue;
        }
        if (m.nKind != 0) continue;

        // Ends the whole search, so later records are not tried.
        if (g_bAppendedFormListed && t.ends_with("Ji") && cat != 2) return kNotApplicable;
        if (EndsDead(t) && OneOf(c, "OKL") && d == 1 && cat != 1) return acceptStem(0, 1);
        // From here the last consonant and the junction flags can settle the record before the
        // vowel rules are reached. With k == 0 a correction is recorded although the stem is
        // accepted.
        if (c == 'F' && flags[5]) {
            if (k == 0) RecordCorrection(t, kCorrectionReplaceLetter);
            return acceptStem(0, 0);
        }
        if (c == 'J') return acceptStem(0, 0);
        if (c == 'M' && (flags[2] || flags[3])) return acceptStem(0, 0);
        if (c == 'P' && (flags[1] || flags[6])) {
            if (k == 0) RecordCorrection(t, kCorrectionReplaceLetter);
            return acceptStem(0, 0);
        }
        if (c == 'R' && flags[5]) {
            if (t == "@hR`") return kNotApplicable;
            if (k == 0) RecordCorrection(t, kCorrectionReplaceLetter);
            return acceptStem(0, 0);
        }
        if (flags[0] || flags[7]) return acceptStem(0, 0);

        const char last = t.empty() ? '\0' : t.back();
        bool toRule6 = false;
        if ((last == 'i' && !g_bAppendedFormListed) || last == 'c' || last == 'b') {
            // The doubling and a nonzero k must go together; if just one of them holds, the next
            // record is tried.
            if ((d == 1 && k != 0) || (d == 0 && k == 0)) return accept(0, 0);
        } else if (last == '`') {
            if (c == 'F') {
                if (d == 0) return accept(0, 0);
                toRule6 = true;
            } else if (c == 'J') {
                if (g_bAppendedFormListed || first == '@') return accept(0, 0);
            } else if (OneOf(c, "MPR") && !g_bAppendedFormListed) {
                if (d != 1) return acceptStem(0, 0);
            } else {
                toRule6 = true;
            }
        } else {
            toRule6 = true;
        }
        if (!toRule6) continue;

        const bool boundary = k >= 1 && k <= 4;
        if (!EndsDoubledE(t, "ACGIEQ")) {
            // The branches exclude one another: "GaMe" with k == 2 and d == 0 fails here and does
            // not reach the category test below. With d == 1 it is accepted.
            if (t.size() == 4 && last == 'e' && OneOf(t[1], "acegj") && boundary) {
                if (d == 1 || t == "AeLe") return accept(0, cat);
            } else if (last == 'e' && t.size() >= 2 && OneOf(c, "ACEFGIQON") && boundary) {
                if (d == 1) return accept(0, cat);
            } else if (t.size() == 2 && OneOf(t[1], "bdfhk") && boundary) {
                if (d == 1) return accept(0, cat);
            } else if (cat == 1 || cat == 2) {
                // Categories 1 and 2 normally refuse the doubling, but allow it while
                // g_bAppendedFormListed is set.
                if (d != 1 || g_bAppendedFormListed) return acceptStem(0, cat);
            } else if (k == 0 && d == 0) {
                return accept(0, 0);
            }
        } else {
            // Accepts without writing the result root, unlike the line below.
            if (k == 0) return kAccepted;
            if (d != 0) return accept(0, 0);
        }
    }
    // No record fitted, yet corrections and the split globals set on the way remain for the
    // caller.
    return kNotApplicable;
}
