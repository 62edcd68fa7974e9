// Junction checks: the doubling of a boundary consonant between a stem and what follows it, the
// two-level decomposition of compound fronts, and stems behind the prefix "JcAa".
#include <algorithm>

#include "analyser/AnalyserFunctions.h"
#include "analyser/CodeTests.h"

namespace {

using codes::OneOf;


// True when the last consonant has no vowel.
bool EndsDead(std::string_view w) { return w.size() >= 2 && w.back() == '`'; }

// The same consonant twice, the second with vowel 'e', of one of the classes.
bool EndsDoubledE(std::string_view t, std::string_view classes) {
    // The length test demands at least one unit before the pair: "AaG`Ge" matches, "G`Ge" alone
    // does not.
    const size_t n = t.size();
    return n >= 6 && t[n - 1] == 'e' && t[n - 3] == '`' && t[n - 4] == t[n - 2] && OneOf(t[n - 2], classes);
}

// Needs at least one full unit in w, which the callers ensure with EndsDead. "AaC`" with 'G'
// becomes "AaG`".
std::string WithLastConsonant(std::string w, char c) {
    w[w.size() - 2] = c;
    return w;
}

std::string Doubled(const std::string& w, char x) { return w + x + "`"; }

// Suggestion mode, the ending record and the flags a nested analysis may change, put back
// when it is done.
class NestedAnalysis {
public:
    // Saves the seven values first and then turns suggestion mode off. There is no destructor to
    // put them back, so each path out of a nested analysis has to call one of the three methods
    // below.
    NestedAnalysis()
        : suggest_(g_bSuggestMode), recorded_(g_bEndingRecorded), ending_(g_szFirstEnding),
          nextA_(g_bNextBeginsWithA), nextG_(g_bNextBeginsWithG), checkJ_(g_bCheckJStem), checkE_(g_bCheckEStem) {
        g_bSuggestMode = 0;
    }
    // Used alone when the nested analysis is accepted: its boundary and stem-check flags then stay
    // in force for what follows.
    void RecordBack() {
        g_bEndingRecorded = recorded_;
        g_szFirstEnding = ending_;
        g_bSuggestMode = suggest_;
    }
    // For a refused ending match, which must not leave its view of the next letter behind.
    void BoundaryBack() {
        RecordBack();
        g_bNextBeginsWithA = nextA_;
        g_bNextBeginsWithG = nextG_;
    }
    // For a refused "Ae" analysis, so that the stem checks run as they would have without the
    // attempt.
    void StemChecksBack() {
        RecordBack();
        g_bCheckJStem = checkJ_;
        g_bCheckEStem = checkE_;
    }

private:
    int suggest_, recorded_;
    std::string ending_;
    int nextA_, nextG_, checkJ_, checkE_;
};

bool InSecondParts(const std::string& e) {
    const auto& a = SecondParts55();
    const auto& b = SecondParts66();
    return std::find(a.begin(), a.end(), e) != a.end() || std::find(b.begin(), b.end(), e) != b.end();
}

// Category 66 is asked first and 55 only if that fails. A caller that reads GetFoundCategory
// afterwards must do so before any other lookup.
bool IsKind1Of5566(const std::string& w) {
    return g_pWordTable->IsKind1WordOfCategory(w, 66) || g_pWordTable->IsKind1WordOfCategory(w, 55);
}

// Reverses character by character, so marks come before their consonants: "AaRc Ai" becomes "iA
// cRaA".
std::string Reversed(std::string s) {
    std::reverse(s.begin(), s.end());
    return s;
}

}  // namespace

// Returns 1 when the join of w and next is right and 0 when a correction was recorded. A matching
// doubled consonant is cut from w, and w stays cut for the caller whichever result follows.
int CheckJunctionDoubling(std::string& w, std::string_view next) {
    const char x = next.empty() ? '\0' : next[0];
    if (!OneOf(x, "ACGI")) return 1;
    bool doubled = false;
    if (EndsDead(w) && OneOf(w[w.size() - 2], "ACGI")) {
        doubled = true;
        if (w[w.size() - 2] != x) {
            RecordCorrection(WithLastConsonant(w, x), kCorrectionReplaceLetter);
            return 0;
        }
        w.resize(w.size() - 2);
    }
    // After a vowelless consonant other than O, K or L no doubling may stand: "AaM`A`" is answered
    // with "AaM`".
    if (doubled && EndsDead(w) && !OneOf(w[w.size() - 2], "OKL")) {
        RecordCorrection(w, kCorrectionRemoveDoubled);
        return 0;
    }
    bool need = false;
    const char last = w.empty() ? '\0' : w.back();
    const char lastClass = w.size() >= 2 ? w[w.size() - 2] : '\0';
    // These finals demand the doubling: "AbK`" before "AaRc" is answered with "AbK`A`".
    if (last == 'c' || lastClass == 'K' || EndsDoubledE(w, "ACGIEQ")) {
        if (!doubled) {
            RecordCorrection(Doubled(w, x), kCorrectionAddDoubled);
            return 0;
        }
        need = true;
    }
    if (last == 'a' || last == 'i') need = true;
    // Has to follow the test for a final 'a', since it cancels that demand for words ending in
    // "bGa".
    if (w.size() > 2 && w.ends_with("bGa")) need = false;
    if (lastClass == 'A' && last != 'e') need = true;
    if (last == 'i') need = true;
    // After these vowel marks a doubling that is present passes whatever need says. A missing one
    // is still judged below, so "GaMb" passes and "GaAb" does not.
    if (doubled && OneOf(last, "bdfhk")) return 1;
    if (need == doubled) {
        return 1;
    }
    if (need) {
        RecordCorrection(Doubled(w, x), kCorrectionAddDoubled);
    } else {
        RecordCorrection(w, kCorrectionRemoveDoubled);
    }
    return 0;
}

// Returns 1 when the stem and ending may join, 0 when they may not, and kAcceptedNested when
// another ending analysis has accepted the stem. A doubled consonant that agrees with the ending
// is cut from f. The rules differ from CheckJunctionDoubling: "AbK`" before "AaRc" passes here
// undoubled.
int CheckStemEndingJunction(std::string& f, const std::string& e, int& cut) {
    cut = 0;
    const char x = e.empty() ? '\0' : e[0];
    if (!OneOf(x, "ACGI")) {
        // If this attempt is refused, control goes on to the matchers below with the stem-check
        // flags restored.
        if (x == '@' && f.size() > 7 && (f.ends_with("A`Ae") || f.ends_with("Q`Ae"))) {
            NestedAnalysis nested;
            const int r = AnalyseAeEnding(f);
            if (r == kAccepted && e != "@jF`Ee") {
                nested.RecordBack();
                return kAcceptedNested;
            }
            nested.StemChecksBack();
        }
        NestedAnalysis nested;
        int r = kNotApplicable;
        // The matchers work on a copy, so f reaches the caller's lexicon test unchanged if they
        // refuse it.
        std::string copy = f;
        if (f.ends_with("i")) {
            g_bSkipBoundaryCheck = 0;
            r = MatchEndingSet9(copy);
        } else if (f.size() >= 5 && f.ends_with("cM`")) {
            g_bSkipBoundaryCheck = 0;
            r = MatchEndingSet8(copy);
        } else {
            r = RecogniseAQQeEnding(copy);
        }
        if (r == kAccepted) {
            nested.RecordBack();
            return kAcceptedNested;
        }
        nested.BoundaryBack();
        // The ending starts with no letter that doubles, so there is no doubling to judge.
        return 1;
    }
    if (EndsDead(f) && OneOf(f[f.size() - 2], "ACGI")) {
        cut = 1;
        if (f[f.size() - 2] != x) {
            RecordCorrection(WithLastConsonant(f, x), kCorrectionReplaceLetter);
            return 0;
        }
        f.resize(f.size() - 2);
    }
    const char last = f.empty() ? '\0' : f.back();
    if (last == 'b') {
        // A two-unit stem with one of these marks on its first consonant needs the doubling, while
        // other stems in 'b' must not have it. Before an ending in 'A', "GaMb" is answered with
        // "GaMbA`", and "GaMaMbA`" with "GaMaMb".
        if (f.size() == 4 && OneOf(f[1], "acegj")) {
            if (cut) return 1;
            RecordCorrection(Doubled(f, x), kCorrectionAddDoubled);
            return 0;
        }
        if (!cut) return 1;
        RecordCorrection(f, kCorrectionRemoveDoubled);
        return 0;
    }
    if (last == 'd' || last == 'f') {
        if (cut) return 1;
        RecordCorrection(Doubled(f, x), kCorrectionAddDoubled);
        return 0;
    }
    if (EndsDoubledE(f, "ACGIEQ")) {
        if (!cut) {
            RecordCorrection(Doubled(f, x), kCorrectionAddDoubled);
            return 0;
        }
        // The doubling is already right here, so a refusal by the nested analysis still ends in 1.
        if (f[f.size() - 2] == 'Q') {
            int r = kNotApplicable;
            {
                NestedAnalysis nested;
                r = RecogniseAQQeEnding(f);
                nested.RecordBack();
            }
            if (r == kAccepted) return kAcceptedNested;
        }
        return 1;
    }
    if (EndsDead(f) || f.ends_with("Ne")) {
        if (!cut) return 1;
        RecordCorrection(f, kCorrectionRemoveDoubled);
        return 0;
    }
    // After 'c' or 'i' the doubling belongs to endings that start with "IaE" and to no others. The
    // 0 returned here comes without a recorded correction.
    if (last == 'c' || last == 'i') {
        const bool ie = e.starts_with("IaE");
        if (!cut) return ie ? 0 : 1;
        if (last == 'i') {
            NestedAnalysis nested;
            g_bSkipBoundaryCheck = 0;
            // Marks an ending as already recorded during the attempt; RecordBack then restores the
            // flag and the saved ending.
            g_bEndingRecorded = 1;
            std::string copy = f;
            if (MatchEndingSet9(copy) == kAccepted) {
                nested.RecordBack();
                g_bPartRootFound = 1;
                return kAcceptedNested;
            }
            nested.BoundaryBack();
        }
        return ie ? 1 : 0;
    }
    return 1;
}

// Tries the whole front as a kind 1 word of category 55 or 66, then a rewritten final, then a
// split into stem and second part, and lastly a second split of that stem. The first reading that
// fits fills the result globals and returns kAccepted.
int AnalyseStemAndEndings(const std::string& front, std::string& text) {
    g_bPartRootFound = 1;
    CWordTable& table = *g_pWordTable;
    std::string c = front;
    auto acceptKind1 = [&](const std::string& root, int category) {
        g_szAltRoot3 = root;
        g_szResultRoot = root;
        g_nResultRootKind = 1;
        g_nResultRootCategory = category;
        return kAccepted;
    };
    if (table.IsKind1WordOfCategory(c, 55)) return acceptKind1(c, 55);
    if (table.IsKind1WordOfCategory(c, 66)) return acceptKind1(c, 66);
    if (g_WordAnalyser.m_bOriginalWord != 1) return kNotApplicable;
    const size_t n = c.size();
    // Rewrites a changed final to its lexicon form: "GaMbGe" to "GaMa", "GaMcKh" to "GaMc",
    // "GaMaKh" to "GaMaKe". If the lookup fails, c keeps the rewritten form and the splits below
    // work on that.
    if (n > 5) {
        if (n >= 5 && c[n - 5] == 'b' && c.ends_with("JaM`")) {
            c[n - 5] = 'a';
            c.resize(n - 4);
            if (table.IsKind1WordOfCategory(c, 55)) return acceptKind1(c, 55);
        } else if (c[n - 3] == 'b' && c.ends_with("Ge")) {
            c[n - 3] = 'a';
            c.resize(n - 2);
            if (table.IsKind1WordOfCategory(c, 55)) return acceptKind1(c, 55);
        } else if (c.back() == 'h') {
            if (c.ends_with("cKh")) {
                c.resize(n - 2);
            } else {
                c.back() = 'e';
            }
            if (table.IsKind1WordOfCategory(c, 66)) return acceptKind1(c, 66);
        }
    }
    if (c.size() < 6) return kNotApplicable;
    if (EndsDead(c) && c[c.size() - 2] != 'K') return kNotApplicable;

    // Reads GetFoundCategory, so it must directly follow the successful IsKind0Word lookup.
    auto kind0Front = [&](std::string& f, const std::string& e, bool setFlag) {
        g_szAltRoot3 = e;
        g_szResultStem = f;
        if (setFlag) g_bPartRootFound = 1;
        g_szResultRoot = f;
        g_nResultRootKind = 0;
        g_nResultRootCategory = table.GetFoundCategory();
        return kAccepted;
    };
    const SplitRows rows1 = table.SplitByCategoryEntries(c, c.ends_with("a") ? 55 : 66);
    for (const std::string& row1 : rows1) {
        std::string f1 = RowStem(row1);
        const std::string e1 = RowEnding(row1);
        // An empty or "*" ending closes the list of rows; it does not just skip one.
        if (e1.empty() || e1 == "*") break;
        if (!IsKind1Of5566(e1)) continue;
        const bool listed1 = InSecondParts(e1);
        // The last unit is kept because CheckStemEndingJunction cuts a matching doubled consonant,
        // which CheckJunctionDoubling has to see again to judge the join by its own rules.
        const std::string tail1 = f1.size() >= 2 ? f1.substr(f1.size() - 2) : f1;
        // A stem in "I`" is also looked up with "J`", as "GaJ`" for "GaI`", before any junction
        // rule is applied.
        if (f1.ends_with("I`")) {
            std::string j = f1.substr(0, f1.size() - 2) + "J`";
            if (table.IsKind0Word(j)) {
                g_szAltRoot3 = e1;
                g_szResultStem = j;
                return kAccepted;
            }
        }
        int cut = 0;
        int r = CheckStemEndingJunction(f1, e1, cut);
        if (r == kAcceptedNested) return kAccepted;
        if (r == 1 && table.IsKind0Word(f1)) return kind0Front(f1, e1, true);
        if (cut) f1 += tail1;
        if (CheckJunctionDoubling(f1, e1) == 0) continue;
        // By now f1 has lost its doubled consonant, so the lookup sees the bare first part.
        if (IsKind1Of5566(f1)) {
            g_szAltRoot3 = e1;
            g_szAltRoot2 = f1;
            g_szResultRoot = f1;
            g_nResultRootKind = 1;
            g_nResultRootCategory = table.GetFoundCategory();
            if (!listed1) text = Reversed(f1 + " " + e1);
            return kAccepted;
        }
        // Changes text before the second split is tried, so a caller can find it altered even when
        // the result is kNotApplicable.
        if (!listed1) text = Reversed(e1);
        if (f1.size() <= 7 || (EndsDead(f1) && f1[f1.size() - 2] != 'K')) continue;

        const SplitRows rows2 = table.SplitByCategoryEntries(f1, f1.ends_with("a") ? 55 : 66);
        for (const std::string& row2 : rows2) {
            std::string f2 = RowStem(row2);
            const std::string e2 = RowEnding(row2);
            if (e2.empty() || e2 == "*") break;
            if (!IsKind1Of5566(e2)) continue;
            const std::string tail2 = f2.size() >= 2 ? f2.substr(f2.size() - 2) : f2;
            if (f2.ends_with("I`")) {
                std::string j = f2.substr(0, f2.size() - 2) + "J`";
                if (table.IsKind0Word(j)) return kind0Front(j, e2, true);
            }
            r = CheckStemEndingJunction(f2, e2, cut);
            if (r == kAcceptedNested) return kAccepted;
            if (r == 1 && table.IsKind0Word(f2)) return kind0Front(f2, e2, true);
            if (cut) f2 += tail2;
            // The innermost part must be of category 66; 55 is not enough at this level.
            if (CheckJunctionDoubling(f2, e2) != 0 && table.IsKind1WordOfCategory(f2, 66)) {
                if (!InSecondParts(e2)) text = Reversed(f2 + " " + e2 + " " + e1);
                // The alternative roots hold the three parts in order, f2, e2, e1, while the
                // result root is the unsplit f1.
                g_szAltRoot3 = e1;
                g_szAltRoot2 = e2;
                g_szAltRoot1 = f2;
                g_szResultRoot = f1;
                g_nResultRootKind = 1;
                g_nResultRootCategory = 66;
                return kAccepted;
            }
        }
    }
    g_bPartRootFound = 0;
    return kNotApplicable;
}

// The result 10 stands both for no kind 5 entry and for a wrong junction; a wrong junction also
// records a correction.
int GetPrefixedStemCategory(const std::string& w) {
    if (w.size() <= 7 || !w.starts_with("JcAa")) return 10;
    // The length test above keeps both indexes in range and leaves at least one unit in rest.
    // "JcAaG`GaMi" skips 6 and looks up "GaMi".
    const size_t skip = OneOf(w[4], "ACGI") && w[5] == '`' ? 6 : 4;
    const std::string rest = w.substr(skip);
    for (const WordMatch& m : g_pWordTable->CollectEntries(rest)) {
        if (m.nKind != 5) continue;
        if (OneOf(rest[0], "ACGI")) {
            if (skip != 6) {
                RecordCorrection(std::string("JcAa") + rest[0] + "`", kCorrectionAddDoubled);
                return 10;
            }
        } else if (skip != 4) {
            RecordCorrection("JcAa", kCorrectionRemoveDoubled);
            return 10;
        }
        return m.nCategory;
    }
    return 10;
}
