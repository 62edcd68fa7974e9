// The stem category check: a stem as a kind-1 entry of a wanted category, directly or as a
// front part + kind-1 entry, and the category 55, 66 and 77 entry points.
#include <algorithm>
#include <array>

#include "analyser/AnalyserFunctions.h"
#include "analyser/CodeTests.h"

namespace {

using codes::InList;


// Second parts of a compound that need no correction, by selector.
constexpr std::array<const char*, 41> kSecondParts = {
    "@aEc", "@bA`Ae", "@cEe", "@cLe", "@eQe", "@gEe", "@gQc", "@jOc", "@kB`Ae", "AaE`Ee", "AbF`Ic",
    "AcEa", "AeNc",   "AjEe", "AfEe", "AjP`", "Cb",   "CgK`", "Gb",   "GaP`Pe", "GcLc",   "GdL`",
    "GjMi", "HcM`",   "HhL`", "IaEe", "IaEc", "IcEc", "IaF`Fe", "IbL`", "JeEc", "Ik",    "IkEe",
    "Nb",   "NaAc",   "NbGc", "Ni",   "IgQe", "NcEe", "NhF`Ee", "IaEeG`Ge"};
// CheckStemCategory consults these lists in suggest mode, where a compound whose second part is
// absent from its selector's list becomes a correction. Membership differs by selector: "NcEa" is
// listed here but not under 66, which has "NcE`Ee" instead.
constexpr std::array<const char*, 48> kSecondParts55 = {
    "@aEcA`Aa", "@bA`Aa",   "@cEa",     "@cLeA`Aa", "@eQa",       "@gEeA`Aa", "@gQcKa",   "@jOcA`Aa",
    "@jOcKa",   "@kB`Aa",   "AaE`Ea",   "AbF`IcA`Aa", "AcEaA`Aa", "AeNcA`Aa", "AeNcKa",   "AjEeA`Aa",
    "AfEa",     "AjP`Pa",   "CbAa",     "CgK`Ka",   "GaLa",       "GaP`Pa",   "GcLcA`Aa", "GcLcKa",
    "GdL`A`Aa", "GdLa",     "GjMiKa",   "GjMiA`Aa", "HcQ`Aa",     "HhLa",     "IaEa",     "IaEcA`Aa",
    "IcEcKa",   "IcEcA`Aa", "IaF`Fa",   "IbL`A`Aa", "JeEcA`Aa",   "JeEcKa",   "IkAa",     "IkEa",
    "NaLa",     "NaAcA`Aa", "NbGcA`Aa", "NiA`Aa",   "IgQa",       "NcEa",     "NhF`Ea",   "IaEeG`Ga"};
constexpr std::array<const char*, 48> kSecondParts66 = {
    "@aEcG`Ge", "@bA`Ac",   "@cE`Ee",   "@cLeH`Ge", "@eQ`Qe",     "@gEeG`Ge", "@gQcH`Ge", "@jOcG`Ge",
    "@jOcH`Ge", "@kB`Ac",   "AaE`Ec",   "AbF`IcG`Ge", "AcEaH`Ge", "AeNcG`Ge", "AeNcH`Ge", "AjEeG`Ge",
    "AfEc",     "AjF`Ee",   "CgG`Ge",   "CgK`Ge",   "GaH`Ge",     "GaP`Pc",   "GcLcG`Ge", "GcLcH`Ge",
    "GdL`G`Ge", "GdL`H`Ge", "GjMiH`Ge", "GjMiG`Ge", "HcR`Qe",     "HhL`H`Ge", "IaE`Ee",   "IaEcG`Ge",
    "IaEcH`Ge", "IcEcG`Ge", "IaF`Fc",   "IbL`G`Ge", "JeEcG`Ge",   "JeEcH`Ge", "IkK`",     "IkE`Ee",
    "NaH`Ge",   "NaAcG`Ge", "NbGcG`Ge", "NiG`Ge",   "IgQ`Qe",     "NcE`Ee",   "NhF`Ec",   "IaEeG`Gc"};
constexpr std::array<const char*, 48> kSecondParts77 = {
    "@aEcG`Ga", "@bA`AcKa", "@cE`Ea",   "@cLeH`Ga", "@eQ`Qa",     "@gEeG`Ga", "@gQcH`Ga", "@jOcG`Ga",
    "@jOcH`Ga", "@kB`AcKa", "AaE`EcKa", "AbF`IcG`Ga", "AcEaH`Ga", "AeNcG`Ga", "AeNcH`Ga", "AjEeG`Ga",
    "AfEcKa",   "AjF`Ea",   "CgG`Ga",   "CgK`Ga",   "GaH`Ga",     "GaP`PcKa", "GcLcG`Ga", "GcLcH`Ga",
    "GdL`G`Ga", "GdL`H`Ga", "GjMiH`Ga", "GjMiG`Ga", "HcR`Qa",     "HhL`H`Ga", "IaE`Ea",   "IaEcG`Ga",
    "IcEcH`Ga", "IcEcG`Ga", "IaF`FcKa", "IbL`G`Ga", "JeEcG`Ga",   "JeEcH`Ga", "IkRa",     "IkE`Ea",
    "NaH`Ga",   "NaAcG`Ga", "NbGcG`Ga", "NiG`Ga",   "IgQ`Qa",     "NcE`Ea",   "NhF`EcKa", "IaEeG`GcKa"};

// The order matters, because RecogniseCategory55Endings decides by index. Entries 0 and 1 take the
// stem with or without a joining "A`", while entries 2 and 3 demand it.
const char* const kCategory55Endings[] = {"NhF`EeJ`", "NhF`EbJ`", "AfEbGe", "AfEeJ`"};
// Index 0 is exempt from the joint checks that RecogniseCategory66Endings applies to the other
// three, so it must stay first.
const char* const kCategory66Endings[] = {"NcEaM`", "@bAa", "NcEa", "NaLa"};

bool InSecondParts(int n, std::string_view e) {
    switch (n) {
        case 55: return InList(e, kSecondParts55);
        case 66: return InList(e, kSecondParts66);
        case 77: return InList(e, kSecondParts77);
        default: return InList(e, kSecondParts);
    }
}

void CollectNearMissesOf(const std::string& w, int selector) {
    if (g_bSuggestMode && g_nAnalysisMode == 2) g_pWordTable->CollectNearMisses(w, 1, selector);
}

// The root fields are overwritten unconditionally, so a caller that must keep an earlier part root
// has to test g_bPartRootFound first.
void SetPartRoot(const std::string& e, int category) {
    g_bPartRootFound = 1;
    g_szPartRoot = e;
    g_nPartRootKind = 1;
    g_nPartRootCategory = category;
}

void SetResultRoot(const std::string& w, int kind, int category) {
    g_szResultRoot = w;
    g_nResultRootKind = kind;
    g_nResultRootCategory = category;
}

// The ending record, put back before a function's final 2.
struct Record {
    // The flag is captured at construction, so the object must be created before Set is called.
    int flag = g_bEndingRecorded;
    // The first ending recorded wins. When one ending is recognised inside another, the outer one
    // has already raised the flag and its text stays.
    void Set(const char* ending) {
        if (!g_bEndingRecorded) g_szFirstEnding = ending;
        g_bEndingRecorded = 1;
    }
    // Only the flag is put back. The text in g_szFirstEnding may remain, but with the flag at 0
    // the next Set overwrites it.
    void Back() const { g_bEndingRecorded = flag; }
};

}  // namespace

// The array size is part of the return type, so a change to the length of the list must be made
// here too.
const std::array<const char*, 48>& SecondParts55() { return kSecondParts55; }
const std::array<const char*, 48>& SecondParts66() { return kSecondParts66; }

// Returns kAccepted or kNotApplicable, never kFaulty. On success the globals tell the caller what
// matched: the result root for a direct entry, and g_szAltRoot4 and the part root data for a
// compound. Not every path fills every global, so callers that read g_szFoundStem do so after
// selector 1.
int CheckStemCategory(const std::string& w, int n) {
    const std::string& checked = g_WordAnalyser.m_szCheckedWord;
    // Only the lengths are compared. A stem shortened by cutting an ending passes, while a string
    // as long as the checked word is turned away unless it is the original word or suggest mode is
    // on.
    if (g_WordAnalyser.m_bOriginalWord != 1 && !g_bSuggestMode && w.size() == checked.size()) return kNotApplicable;
    ResetAltRoots();
    CWordTable& table = *g_pWordTable;

    // Below 40 the selector does not name one category: any kind-1 entry with a category under 40
    // matches. With n = 1 an entry of category 22 is accepted, and 22 is what the result root
    // records.
    if (n < 40) {
        for (const WordMatch& m : table.CollectEntries(w)) {
            if (m.nKind == 1 && m.nCategory < 40) {
                g_szFoundStem = w;
                g_szAltRoot4 = w;
                SetResultRoot(w, 1, m.nCategory);
                return kAccepted;
            }
        }
    }
    if (table.IsKind1WordOfCategory(w, n)) {
        g_szAltRoot4 = w;
        SetResultRoot(w, 1, n);
        return kAccepted;
    }

    // Compounds: a front part followed by a kind-1 entry of the category.
    const SplitRows rows = table.SplitByKind1Entries(w);
    for (const std::string& row : rows) {
        std::string f = RowStem(row);
        const std::string e = RowEnding(row);
        // An empty or "*" second part ends the whole search, not just this row, and control goes
        // to the near-miss collection at the bottom.
        if (e.empty() || e == "*") break;
        if (e == "@d" || e == "@dL`" || e == "@j") continue;
        // These two second parts are refused only when w is the entire checked word; a stem left
        // after cutting an ending may still contain them.
        if ((e == "Ga" || e == "@b") && w == checked) continue;
        // Compounds exist for these four selectors only; with another selector no row can succeed.
        if (n != 1 && n != 55 && n != 66 && n != 77) continue;
        // The last two characters are kept because the junction check can cut them from the front
        // part. They are appended again whenever cut is set, so that each later attempt starts
        // from the full front.
        const std::string tail = f.size() >= 2 ? f.substr(f.size() - 2) : f;

        // Selector 1 again stands for a range, here categories up to 40, and the second part is
        // left in g_szFoundStem for the caller to look up.
        if (n == 1) {
            bool qualified = false;
            for (const WordMatch& m : table.CollectKind1Entries(e)) {
                if (m.nCategory < 41) {
                    g_szFoundStem = e;
                    qualified = true;
                }
            }
            if (!qualified) continue;
        } else if (!table.IsKind1WordOfCategory(e, n)) {
            continue;
        }

        g_bCheckEStem = 0;
        g_bCheckJStem = 0;
        g_bCheckShortRoot = e[0] == '@';
        int cut = 0;
        int j = CheckStemEndingJunction(f, e, cut);
        // A nested acceptance means the front part needs no further analysis here. Selectors 66
        // and 77 return at once, selector 1 only notes the stem and goes on to the later attempts,
        // and 55 goes on without noting anything.
        if (j == kAcceptedNested) {
            if (n == 1) {
                g_szFoundStem = e;
                g_szAltRoot4 = e;
            } else if (n == 66 || n == 77) {
                CollectNearMissesOf(w, n);
                g_szFoundStem = e;
                g_szAltRoot4 = e;
                if (n == 66) {
                    SetPartRoot(e, 66);
                } else {
                    // For 77 only the flag is raised; the part root text, kind and category keep
                    // their previous values.
                    g_bPartRootFound = 1;
                }
                return kAccepted;
            }
        } else if (j == kAccepted) {
            // The flag is raised during the analysis of the front part so that code testing it, as
            // AnalyseVowelInitialEnding does, does not store a part root of its own. The old value
            // returns if the front part is rejected.
            const int partRoot = g_bPartRootFound;
            g_bPartRootFound = 1;
            if (AnalyseNounForm(f, 1) == kAccepted) {
                CollectNearMissesOf(w, n);
                g_szFoundStem = e;
                g_szAltRoot4 = e;
                g_bCompoundRootStored = 1;
                SetPartRoot(e, n);
                return kAccepted;
            }
            g_bPartRootFound = partRoot;
        }
        if (cut) f += tail;

        // A front part ending in "I`" before a second part in 'I' is also tried with "J`": "GcI`"
        // + "IaEa" is analysed as "GcJ`". On failure the 'I' must be put back, since the steps
        // below work on the same string.
        if (tail == "I`" && e[0] == 'I' && f.ends_with("I`")) {
            f[f.size() - 2] = 'J';
            g_bCheckEStem = 0;
            g_bCheckJStem = 0;
            g_bCheckShortRoot = 0;
            const int partRoot = g_bPartRootFound;
            g_bPartRootFound = 1;
            if (AnalyseNounForm(f, 1) == kAccepted) {
                CollectNearMissesOf(w, n);
                g_szFoundStem = e;
                g_szAltRoot4 = e;
                SetPartRoot(e, n);
                return kAccepted;
            }
            f[f.size() - 2] = 'I';
            g_bPartRootFound = partRoot;
        }

        // The second junction attempt also clears the three invert flags, which the first left as
        // they were, so its answer can differ for the same pair.
        g_bCheckShortRoot = e[0] == '@';
        g_bCheckEStem = 0;
        g_bCheckJStem = 0;
        g_bInvertShortRoot = 0;
        g_bInvertJStem = 0;
        g_bInvertEStem = 0;
        j = CheckStemEndingJunction(f, e, cut);
        // Here a nested acceptance is final for every selector. Selector 1 again raises only the
        // flag, and the others store the second part as the part root.
        if (j == kAcceptedNested) {
            if (n != 1) CollectNearMissesOf(w, n);
            g_szFoundStem = e;
            g_szAltRoot4 = e;
            if (n == 1) {
                g_bPartRootFound = 1;
            } else {
                SetPartRoot(e, n);
            }
            return kAccepted;
        }
        // A recognised noun front is noted in g_bCompoundFound but does not accept the word; the
        // doubling check and the stem analysis below still decide. The part root flag is therefore
        // put back in either case.
        if (j == kAccepted) {
            const int partRoot = g_bPartRootFound;
            g_bPartRootFound = 1;
            if (AnalyseNounForm(f, 1) == kAccepted) {
                g_bCompoundFound = 1;
                if (n != 66) CollectNearMissesOf(w, n);
            }
            g_bPartRootFound = partRoot;
        }
        if (cut) f += tail;

        if (CheckJunctionDoubling(f, e) == 0) continue;

        // The earlier value serves two purposes: it is restored if the row is rejected, and on
        // success it tells whether a part root was already stored and must be kept.
        const int partRootBefore = g_bPartRootFound;
        g_bPartRootFound = 1;
        std::string text;
        if (AnalyseStemAndEndings(f, text) != kAccepted) {
            g_bPartRootFound = partRootBefore;
            continue;
        }
        // The analysis delivers its text back to front, so it is turned round before it can appear
        // in a correction. An empty-result marker is cleared first, which makes the correction
        // fall back on the front part itself.
        if (IsEmptyResult(text)) text.clear();
        std::reverse(text.begin(), text.end());
        if (g_bSuggestMode == 1) {
            // An unlisted second part yields a correction with the two parts separated by a space,
            // and the row is rejected. With n = 66, a front followed by "NcEa" becomes front + "
            // NcEa"; with n = 55 the same part is listed and the row goes on to acceptance.
            if (!InSecondParts(n, e)) {
                RecordCorrection((text.empty() ? f : text) + " " + e, kCorrectionCompoundSplit);
                g_bPartRootFound = partRootBefore;
                continue;
            }
            if (!text.empty()) RecordCorrection(text, kCorrectionCompoundSplit);
        }
        if (!partRootBefore) SetPartRoot(e, n);
        if (n == 1 || n == 55) CollectNearMissesOf(w, n);
        // For selector 1 the found stem was already set while the categories were tested.
        if (n != 1) g_szFoundStem = e;
        g_szAltRoot4 = e;
        g_bPartRootFound = 1;
        return kAccepted;
    }
    CollectNearMissesOf(w, n);
    return kNotApplicable;
}

// Unlike the 66 and 55 checks, this one does not look at the ending flags or at the next letter.
int CheckCategory77Form(const std::string& w) {
    return CheckStemCategory(w, 77) == kAccepted ? kAccepted : kNotApplicable;
}

// Tries the direct category check under the joint rule that applies, then four recognisers in
// turn. The recognisers run whenever the direct check fails, including when the doubling rule
// refused it.
int CheckCategory66Form(const std::string& w) {
    std::string c = w;
    if (g_bMainEndingMatched && g_bNextBeginsWithG) {
        // A "G`" cut earlier is put back before the doubling is judged against "Gb". The restored
        // text stays in c, so the recognisers below see it as well.
        if (g_bGCut) c += "G`";
        if (CheckJunctionDoubling(c, "Gb") == 1 && CheckStemCategory(c, 66) == kAccepted) return kAccepted;
    } else if (g_bTailEndingMatched && g_bNextBeginsWithA) {
        if (CheckJunctionDoubling(c, "Ae") == 1 && CheckStemCategory(c, 66) == kAccepted) return kAccepted;
    } else if (CheckStemCategory(c, 66) == kAccepted) {
        return kAccepted;
    }
    if (RecogniseCategory66TableB(c) == kAccepted || RecogniseCategory66Table(c) == kAccepted ||
        RecogniseCategory55Endings(c) == kAccepted || RecogniseCategory66Endings(c) == kAccepted) {
        return kAccepted;
    }
    return kNotApplicable;
}

// The joint must fit before the stem is looked up: before G the "G`" must have been cut already,
// and after a tail ending before A the word must still end in "A`".
int CheckCategory55Form(const std::string& w) {
    if (g_bMainEndingMatched && !g_bNextBeginsWithG && CheckStemCategory(w, 55) == kAccepted) return kAccepted;
    if (g_bMainEndingMatched && g_bNextBeginsWithG) {
        if (g_bGCut && CheckStemCategory(w, 55) == kAccepted) return kAccepted;
    } else if (g_bTailEndingMatched && g_bNextBeginsWithA) {
        // The doubled consonant is removed for the look-up: "NcEaA`" is checked as "NcEa".
        if (w.ends_with("A`") && CheckStemCategory(w.substr(0, w.size() - 2), 55) == kAccepted) return kAccepted;
    } else if (CheckStemCategory(w, 55) == kAccepted) {
        return kAccepted;
    }
    // A kFaulty answer is reduced to kNotApplicable here, though the correction recorded along
    // with it remains.
    return RecogniseCategory55Endings(w) == kAccepted ? kAccepted : kNotApplicable;
}

int RecogniseCategory55Endings(const std::string& w) {
    SplitRows rows;
    const int i = FindMatchingEnding(kCategory55Endings, 4, w, rows);
    if (i < 0) return kNotApplicable;
    Record record;
    record.Set(kCategory55Endings[i]);
    bool doubled = false;
    for (const std::string& row : rows) {
        std::string s = RowStem(row);
        if (s.ends_with("A`")) {
            s.resize(s.size() - 2);
            doubled = true;
        }
        // For "AfEbGe" and "AfEeJ`" a missing "A`" is an error. If "NcEa" passes as category 55,
        // "NcEaA`AfEbGe" is accepted, while "NcEaAfEbGe" records the correction "NcEaA`" and
        // returns kFaulty.
        if (CheckStemCategory(s, 55) == kAccepted) {
            if (i <= 1 || doubled) return kAccepted;
            RecordCorrection(s + "A`", kCorrectionAddDoubled);
            return kFaulty;
        }
        // The stem may itself carry a category-66 ending. Only acceptance counts; any other answer
        // moves on to the next row.
        if (RecogniseCategory66Endings(s) == kAccepted) return kAccepted;
    }
    record.Back();
    return kNotApplicable;
}

int RecogniseCategory66Endings(const std::string& w) {
    SplitRows rows;
    const int i = FindMatchingEnding(kCategory66Endings, 4, w, rows);
    if (i < 0) return kNotApplicable;
    Record record;
    record.Set(kCategory66Endings[i]);
    for (const std::string& row : rows) {
        std::string s = RowStem(row);
        if (i != 0) {
            // The missing "G`" belongs at the end of the whole word, so the correction is built
            // from w and not from the stem. The ending record is withdrawn because the answer is
            // kNotApplicable.
            if (g_bMainEndingMatched && g_bNextBeginsWithG && !g_bGCut) {
                RecordCorrection(w + "G`", kCorrectionAddDoubled);
                record.Back();
                return kNotApplicable;
            }
            // Before A the stem must show the doubled "A`", which is then removed for the look-up.
            // Without it the answer is kFaulty, and the ending record stays set.
            if (g_bTailEndingMatched && g_bNextBeginsWithA) {
                if (!s.ends_with("A`")) {
                    RecordCorrection(s + "A`", kCorrectionAddDoubled);
                    return kFaulty;
                }
                s.resize(s.size() - 2);
            }
        }
        if (CheckStemCategory(s, 66) == kAccepted) return kAccepted;
    }
    record.Back();
    return kNotApplicable;
}
