// The noun-form analyser: a kind-0 stem with the endings, second parts and doubled consonants
// that a noun form may carry.
#include <algorithm>
#include <array>

#include "analyser/AnalyserFunctions.h"
#include "analyser/CodeTests.h"

// While set, AnalyseNounEnding gives up with kFaulty at step 6.9, before the rewritten stems are
// tried, and AnalyseNounForm skips the search for noun-form endings.
int g_bCheckingSuggestions = 0;

// The first letter of an ending steers step 9 of AnalyseNounForm: an ending in 'A' needs its
// junction with the stem examined, while one in '@' leaves the stem as it is.
const char* const g_aNounFormEndings[] = {"AbLaL`AaP`", "@bPaL`AaP`", "AbLaR`", "AbLaL`", "@bPaL`",
                                          "@cRaL`",     "@cKaM`",     "@bPaR`", "AbLc"};
const int g_nNounFormEndings = static_cast<int>(std::size(g_aNounFormEndings));

namespace {

using codes::OneOf;
using codes::InList;
using codes::At;

// The order matters, because the loops test the index: the first two are tried only after a stem
// in 'a', and in step 6.8 the third also needs a kind-0 entry of category 2.
constexpr std::array<const char*, 3> kAppendedEndings = {"J`", "R`", "Ji"};
// Stems that may not carry "AaP`": such a form is kFaulty even when the stem itself is a kind-0
// word.
constexpr std::array<const char*, 3> kRefusedStems = {"HaJ`", "GaJ`", "@gJ`"};
// A split with one of these on either side is passed over; the remaining splits of the word are
// still tried.
constexpr std::array<const char*, 11> kSkippedParts = {"AaP`", "@aGe", "GaJ`", "@aH`Ge", "@bM`", "@cM`",
                                                       "@eJ`", "GbR`", "@b",   "KbJ`",   "GaR`"};




// Signed, so that positions such as n - 4 go below zero on a short word instead of wrapping round
// to a huge unsigned value.
long Len(const std::string& s) { return static_cast<long>(s.size()); }

bool EndsDead(std::string_view w) { return w.size() >= 2 && w.back() == '`'; }

// The first ending wins: later calls change nothing until g_bEndingRecorded is cleared or put
// back.
void RecordEnding(const std::string& ending) {
    if (g_bEndingRecorded) return;
    g_szFirstEnding = ending;
    g_bEndingRecorded = 1;
}

// Does not look s up itself. Kind and category are whatever the table found last, so the look-up
// that belongs to this root has to come directly before the call.
void SetResultRoot(const std::string& s) {
    g_szResultRoot = s;
    g_nResultRootKind = g_pWordTable->GetFoundKind();
    g_nResultRootCategory = g_pWordTable->GetFoundCategory();
}

int Accept(const std::string& s) {
    g_szResultStem = s;
    SetResultRoot(s);
    return kAccepted;
}

// Keeps the first part only. The look-up is made for the category it leaves in the table, and its
// yes or no is ignored; it also replaces what the table had found before.
void RecordPartRoot(const std::string& part) {
    if (g_bPartRootFound) return;
    g_bPartRootFound = 1;
    g_szPartRoot = part;
    g_nPartRootKind = 0;
    g_pWordTable->IsKind0Word(part);
    g_nPartRootCategory = g_pWordTable->GetFoundCategory();
}

// Near misses of the word, while suggestion mode is on in the full analysis mode.
void CollectNearMissesOf(const std::string& word, int nQuiet, int categoryFilter) {
    if (nQuiet || !g_bSuggestMode || g_nAnalysisMode != 2) return;
    g_pWordTable->CollectNearMisses(word, 0, categoryFilter);
}

// Zero stands for every other letter, '@' included, so k > 0 in the split loop means that the
// ending begins with one of these four classes.
int BoundaryClass(char c) {
    switch (c) {
        case 'A': return 1;
        case 'C': return 2;
        case 'G': return 3;
        case 'I': return 4;
        default: return 0;
    }
}

// "@cGe" is passed over only while a derived form is being analysed; when the text equals the
// checked word, the split stays open.
bool IsSkippedPart(const std::string& s, const std::string& original) {
    if (InList(s, kSkippedParts)) return true;
    return s == "@cGe" && original != g_WordAnalyser.m_szCheckedWord;
}

// '@' with a/c/g, then a dead consonant of class X and a letter of class X.
char PrefixClass(const std::string& w) {
    // For "@aD`DaKa" the answer is 'D'. Callers then drop four characters and go on with "DaKa";
    // the minimum of six guarantees that at least two characters remain for them to read or
    // replace.
    if (w.size() >= 6 && w[0] == '@' && OneOf(w[1], "acg") && OneOf(w[2], "ACDEGHIJNR") && w[3] == '`' &&
        w[4] == w[2]) {
        return w[2];
    }
    return '\0';
}

// AnalyseNounEnding rewrites its argument, so the copy keeps the caller's string intact. The
// global result state and flags still change, and callers rely on that or reset it themselves.
int AnalyseCopy(const std::string& x, int nQuiet) {
    std::string buffer = x;
    return AnalyseNounEnding(buffer, nQuiet);
}

// Restores a flag when it goes out of scope.
class Saved {
public:
    explicit Saved(int& flag) : flag_(flag), value_(flag) {}
    ~Saved() { flag_ = value_; }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    // A reference to the caller's flag, so the destructor restores it on every way out of the
    // scope, early returns included.
    int& flag_;
    int value_;
};

}  // namespace

// Narrows the word down in place: w is the form being worked on and may come back rewritten, while
// o keeps the full spelling for tests on the original ending. Direct look-up comes first, then
// undoubling, then the irregular forms, and last the splits into two parts. The first reading that
// settles the matter returns, so moving a step changes which stem, piece and root are left in the
// globals.
int AnalyseNounEnding(std::string& w, int nQuiet) {
    CWordTable& table = *g_pWordTable;
    std::string o = w;

    // 1. The "AaP`" ending and the special whole words.
    g_bInvertJStem = 0;
    g_bInvertEStem = 0;
    // The three answers part the ways: kFaulty ends the analysis, kAccepted means that the stem
    // before "AaP`" is judged, and kNotApplicable means that the whole word is.
    const int a = CheckAaPEnding(w);
    if (a != kFaulty) {
        static constexpr std::array<const char*, 2> kPlain = {"IaRaB`AaP`", "GgR`RaB`AaP`"};
        static constexpr std::array<const char*, 2> kShort = {"IaRaB`AaP`P`", "GgR`RaB`AaP`P`"};
        // The short-root flag chooses the spelling: with it on, only the forms with the extra "P`"
        // pass, otherwise only the plain ones. The comparison uses o because the lists hold full
        // words.
        if (g_bCheckShortRoot ? InList(o, kShort) : InList(o, kPlain)) return kAccepted;
    } else {
        return kFaulty;
    }

    // 2. The doubled-final rule.
    if (a == kNotApplicable && g_bCheckDoubledFinal && g_bCheckShortRoot && EndsDead(w) &&
        ApplyDoubledFinalRule(w) == kNotApplicable) {
        return kNotApplicable;
    }

    // 3. Direct look-up.
    SplitRows extraRows;
    if (table.IsKind0Word(w)) {
        const long n = Len(w);
        if (a == kAccepted) {
            if (InList(w, kRefusedStems)) return kFaulty;
            if (EndsDead(w) && OneOf(w[w.size() - 2], "BECG")) return kNotApplicable;
            return Accept(w);
        }
        if (EndsDead(w)) {
            if (g_bCheckJStem && EndsWithAJ(w)) {
                // "HaJ`" is offered as "HaG`G", the beginning of the ending that RewriteGGeEnding
                // turns back into "aJ`".
                RecordCorrection(w.substr(0, w.size() - 2) + "G`G", kCorrectionAddDoubled);
                return kFaulty;
            }
            if (g_bCheckShortRoot && IsShortConsonantRoot(w)) {
                // The doubled copy as a consonant class alone: the suggestion list gives it the
                // vowel that follows in the checked word.
                RecordCorrection(w + w[w.size() - 2], kCorrectionAddDoubled);
                return kFaulty;
            }
            return Accept(w);
        }
        if (w.back() == 'e' && OneOf(At(w, n - 2), "EQ")) {
            // Without the E check the stem stands as it is. With it, the exceptions below are
            // accepted with no result stem or root set; "HfQe" is one, having 'f' after 'H'.
            if (!g_bCheckEStem) return Accept(w);
            if (w == "GaNaQe" || w == "@bQe") return kAccepted;
            if (At(w, n - 3) == 'f' && OneOf(At(w, n - 4), "RH")) return kAccepted;
            if (EndsWithEeOrQe(w)) {
                // "KbEe" becomes "KbE`E": the final vowel is dropped and the consonant written
                // twice.
                RecordCorrection(w.substr(0, w.size() - 1) + "`" + w[w.size() - 2], kCorrectionAddDoubled);
                return kFaulty;
            }
            return Accept(w);
        }
        return Accept(w);
    }
    if (a == kNotApplicable) {
        if (RewriteGGeEnding(w)) {
            g_bInvertJStem = 1;
            if (table.IsKind0Word(w)) {
                // With the J check off, a known rewritten word is not accepted here; it goes on to
                // the later steps with g_bInvertJStem still set.
                if (g_bCheckJStem) {
                    RecordEnding("@aG`Ge");
                    return Accept(w);
                }
            } else {
                CollectNearMissesOf(w, nQuiet, 0);
                // When the original spelling also splits into more than one row, it is restored as
                // the main candidate and the splits of the rewritten form are kept aside. Both
                // readings then reach the split loop, the original first.
                if (table.SplitByKind0Entries(o).size() > 1) {
                    extraRows = table.SplitByKind0Entries(w);
                    w = o;
                    g_bInvertJStem = 0;
                }
            }
        }
        if (UndoDoubledEConsonant(w)) {
            g_bInvertEStem = 1;
            if (table.IsKind0Word(w)) {
                if (g_bCheckEStem) return Accept(w);
            } else {
                CollectNearMissesOf(w, nQuiet, 0);
                if (table.SplitByKind0Entries(o).size() > 1) {
                    extraRows = table.SplitByKind0Entries(w);
                    w = o;
                    g_bInvertEStem = 0;
                }
                // A rewritten form that yields fewer than two rows is given up, so the later steps
                // see the original spelling with the flag cleared.
                if (table.SplitByKind0Entries(w).size() < 2) {
                    w = o;
                    g_bInvertEStem = 0;
                }
            }
        }
        const long n = Len(w);
        // Finds a dead consonant written twice and cuts one: "HaM`M`" becomes "HaM`", a short root
        // that is accepted if it is a kind-0 word. For 'S' and 'T' a longer stem will do as well.
        // When nothing is accepted, w stays shortened and g_bInvertShortRoot tells the split loop
        // that the doubling was there.
        if (g_bCheckShortRoot && n >= 4 && w[w.size() - 1] == '`' && w[w.size() - 3] == '`' &&
            w[w.size() - 2] == w[w.size() - 4] && OneOf(w[w.size() - 2], "FMPRJKST")) {
            const char x = w[w.size() - 2];
            w.resize(w.size() - 2);
            g_bInvertShortRoot = 1;
            if (table.IsKind0Word(w) && (IsShortConsonantRoot(w) || x == 'S' || x == 'T')) return Accept(w);
        }
    }

    // 4. Candidate rows: the "AaP`" splits, or the whole word.
    const bool whole = a == kNotApplicable;
    SplitRows rows;
    if (!whole) {
        if (table.IsKind0Word(w)) return Accept(w);
        rows = SplitAtEnding("AaP`", o);
        // Gives the "B`" back to the stem. For "KaB`AaP`" the stem "Ka" has 2 characters and 2 + 6
        // = 8 is the full length, so that row becomes "KaB` AaP`".
        if (o.size() > 6 && o.ends_with("B`AaP`") && rows.size() > 1) {
            for (std::string& row : rows) {
                const std::string stem = RowStem(row);
                if (stem.size() + 6 == o.size()) row = stem + "B` AaP`";
            }
        }
        // A separate pass before the look-ups, so that a refused stem in a later row still stops
        // the word before an earlier row can be accepted.
        for (const std::string& row : rows) {
            if (InList(RowStem(row), kRefusedStems)) return kFaulty;
        }
        for (const std::string& row : rows) {
            const std::string stem = RowStem(row);
            if (table.IsKind0Word(stem)) {
                // The stem comes from the row but the root text is w; its kind and category come
                // from the look-up of the stem just made.
                g_szResultStem = stem;
                SetResultRoot(w);
                return kAccepted;
            }
            if (stem.size() >= 2 && stem[stem.size() - 2] == 'J') CollectNearMissesOf(stem, 0, 0);
        }
        g_bCheckJStem = 0;
        // The full spelling goes last, so the stems before "AaP`" get the first chance in the
        // steps below.
        rows.push_back(o);
    } else {
        rows.push_back(w);
    }

    // 5. Irregular compounds.
    if (!whole) {
        for (const std::string& row : rows) {
            if (LookupIrregularForm(RowStem(row))) {
                // The look-up leaves its two halves in the result stem and piece, and the root is
                // built by joining them.
                SetResultRoot(g_szResultStem);
                g_szResultRoot += g_szResultPiece;
                return kAccepted;
            }
        }
    } else {
        if (LookupIrregularForm(w)) {
            SetResultRoot(g_szResultStem);
            g_szResultRoot += g_szResultPiece;
            return kAccepted;
        }
        if (IsIrregularForm(w)) {
            RecordIrregularCorrections(w);
            return kFaulty;
        }
    }

    // 6. The split loop: every split of a candidate by kind-0 entries, then the extra rows.
    for (const std::string& candidate : rows) {
        const std::string s = whole ? w : RowStem(candidate);
        SplitRows splits = table.SplitByKind0Entries(s);
        // Marks where the extra rows begin. They come from a rewritten form, so the invert flags
        // have to be set again for them; the last character tells which rewrite it was, '`' for
        // "aJ`" and 'e' for the E and Q endings.
        const size_t ownSplits = splits.size();
        splits.insert(splits.end(), extraRows.begin(), extraRows.end());
        for (size_t i = 0; i < splits.size(); ++i) {
            std::string t = RowStem(splits[i]);
            const std::string e = RowEnding(splits[i]);
            if (e.empty() || e == "*") continue;
            if (i >= ownSplits) {
                if (e.ends_with("`")) {
                    RecordEnding("@aG`Ge");
                    g_bInvertJStem = 1;
                } else {
                    g_bInvertEStem = 1;
                }
            }
            const long el = Len(e);
            // 6.1
            if (whole && CheckBareStemFlags(e) == 0 && e != "GaNaQe" && e != "@bQe" && e != "HfQe" &&
                !(At(e, el - 3) == 'f' && OneOf(At(e, el - 4), "RH"))) {
                // A last part with the wrong doubling rejects the whole word and not just this
                // split. The parts excepted above are those that need no doubling.
                return kNotApplicable;
            }
            // 6.2 The junction: a dead boundary consonant before a consonant ending.
            const int k = BoundaryClass(e[0]);
            // d is 1 when the stem ends in a dead boundary consonant before a consonant. "KaA`"
            // before "AbNa" is a proper doubling, so the stem is cut to "Ka". "KaC`" before "AbNa"
            // does not match: the stem stays uncut and "KaA`" is recorded as a correction.
            int d = 0;
            if (EndsDead(t) && OneOf(t[t.size() - 2], "ACGI") && e[0] != '@') {
                d = 1;
                if (BoundaryClass(t[t.size() - 2]) == k) {
                    t.resize(t.size() - 2);
                } else {
                    std::string corrected = t;
                    corrected[corrected.size() - 2] = e[0];
                    RecordCorrection(corrected, kCorrectionReplaceLetter);
                }
            }
            // 6.3
            if (IsSkippedPart(e, o) || IsSkippedPart(t, o)) continue;
            // 6.4 The stem in the word table: the split is judged by its records.
            if (table.Contains(t)) {
                g_bAppendedFormListed = 0;
                // The match gets d and k as well, because the stem has already lost its doubled
                // consonant and no longer shows whether one was written.
                if (CheckStemEndingMatch(d, k, t, e) == kAccepted) {
                    CollectNearMissesOf(s, nQuiet, 2);
                    if (t == "@cLe" && e[0] == '@') continue;
                    g_szResultStem = t;
                    g_szResultPiece = e;
                    g_szStoredStem = e;
                    RecordPartRoot(e);
                    if (g_bCheckShortRoot && whole) {
                        if (g_bInvertShortRoot) {
                            // After a doubled final consonant has been undone, only a short
                            // consonant root can be the second part; any other part drops this
                            // split.
                            if (!IsShortConsonantRoot(e)) continue;
                        } else if (IsShortConsonantRoot(e)) {
                            RecordCorrection(t + (d ? std::string(1, e[0]) + "`" : std::string()) + e + e[e.size() - 2],
                                             kCorrectionAddDoubled);
                            continue;
                        }
                    }
                    // From here the verdict is that of CheckStoredStemEnding, whatever it answers;
                    // no further split is tried.
                    return CheckStoredStemEnding(o);
                }
                // A split left by the match counts only if its two halves join to exactly the text
                // being split; otherwise it is cleared so that it cannot pass for a result of this
                // word.
                if (g_bSplitFound && g_szSplitStem + g_szSplitEnding != s) {
                    g_bSplitFound = 0;
                    g_szSplitStem = kEmptyResult;
                    g_szSplitEnding = kEmptyResult;
                }
            }
            // 6.5
            if (e == "GaR`") continue;
            // A second part of just two characters makes the word faulty at once. The test stands
            // after 6.4, so a stem known to the table can still be accepted with such a part.
            if (e.size() == 2 && e != "If" && e != "Gd") return kFaulty;
            // 6.6 A stem behind the fixed prefix.
            if (GetPrefixedStemCategory(t) != 10) {
                // With d at 1 the split is not accepted here: the correction is recorded and the
                // later rules still get their turn.
                if (d == 0) return kAccepted;
                RecordCorrection(t, kCorrectionRemoveDoubled);
            }
            // 6.7
            if (t == "JcAa") {
                // Before a boundary consonant this stem needs the doubling: "JcAa" with "GaNa" is
                // accepted only if "G`" stood between them, and otherwise "JcAaG`" is recorded.
                // Before any other letter it must stand without one.
                if (k > 0) {
                    if (d == 1) return kAccepted;
                    RecordCorrection(std::string("JcAa") + e[0] + "`", kCorrectionAddDoubled);
                } else {
                    if (d == 0) return kAccepted;
                    RecordCorrection("JcAa", kCorrectionRemoveDoubled);
                }
            }
            // 6.8 The stem with an appended ending.
            std::string appended = t;
            for (size_t x = 0; x < kAppendedEndings.size(); ++x) {
                const std::string ending = kAppendedEndings[x];
                if (appended.size() == 2) continue;
                if (x < 2 && !appended.ends_with("a")) continue;
                appended += ending;
                auto cutBack = [&] { appended.resize(appended.size() - ending.size()); };
                // The first ending is exempt from the appended-form table. Each refused ending is
                // cut off again, so the next one is tried on the bare stem and not on a chain of
                // endings.
                if (x > 0 && !g_AppendedFormTable.Contains(appended)) {
                    cutBack();
                    continue;
                }
                g_bAppendedFormListed = 1;
                if (!whole && !o.ends_with("B`AaP`")) {
                    cutBack();
                    continue;
                }
                if (!table.Contains(appended)) {
                    cutBack();
                    continue;
                }
                if (x == 2) {
                    const auto matches = table.CollectEntries(appended);
                    if (std::none_of(matches.begin(), matches.end(),
                                     [](const WordMatch& m) { return m.nKind == 0 && m.nCategory == 2; })) {
                        cutBack();
                        continue;
                    }
                }
                // Once the lengthened stem is a known word, a failed match ends the analysis of
                // the whole word, and the found split is cleared first so that no half result
                // stays behind.
                if (CheckStemEndingMatch(d, k, appended, e) != kAccepted) {
                    if (g_bSplitFound) {
                        g_bSplitFound = 0;
                        g_szSplitStem = kEmptyResult;
                        g_szSplitEnding = kEmptyResult;
                    }
                    return kNotApplicable;
                }
                CollectNearMissesOf(s, nQuiet, 2);
                g_szResultStem = appended;
                g_szResultPiece = e;
                g_szStoredStem = e;
                if (CheckStoredStemEnding(o) != 1) return kNotApplicable;
                // Overwrites the part root even if one was found earlier, unlike RecordPartRoot.
                // Each look-up must directly precede the reading of its category: first that of
                // the part, then that of the lengthened stem.
                g_bPartRootFound = 1;
                g_szPartRoot = e;
                g_nPartRootKind = 0;
                table.IsKind0Word(e);
                g_nPartRootCategory = table.GetFoundCategory();
                g_szResultRoot = appended;
                g_nResultRootKind = 0;
                table.IsKind0Word(appended);
                g_nResultRootCategory = table.GetFoundCategory();
                return kAccepted;
            }
            // 6.9
            if (g_bCheckingSuggestions) return kFaulty;
            // 6.10 An undoubled or rewritten stem.
            std::string u = t;
            // An undoubled E or Q stem needs a doubled junction only before a boundary consonant.
            // The rewrite to "aJ`" is stricter: the ending must begin with one of the four classes
            // and the doubling must have been written.
            if (UndoDoubledEConsonant(u)) {
                if (table.IsKind0Word(u) && (k == 0 || d == 1)) {
                    g_szResultStem = u;
                    g_szResultPiece = e;
                    return kAccepted;
                }
            } else if (RewriteGGeEnding(u) && OneOf(e[0], "ACGI") && table.IsKind0Word(u) && d == 1) {
                g_szResultStem = u;
                g_szResultPiece = e;
                return kAccepted;
            }
            // 6.11
            if (RecogniseEJEnding(t) == kAccepted && d == 0) return kAccepted;
            // 6.12 A long word in "GaM`" read as a category-1 form; the word keeps the "GaR`" form.
            if (o.size() >= 12 && o.ends_with("GaM`")) {
                // For "KaNaKaNaGaM`", 12 characters, the probe is "KaNaKaNaAcQa". With "G`GaM`"
                // six characters go and "A`AcQa" follows, so the doubling changes along with the
                // ending. If the probe fails, o stays rewritten for the remaining splits too.
                const bool doubled = o.ends_with("G`GaM`");
                const size_t cut = doubled ? 6 : 4;
                std::string probe = o.substr(0, o.size() - cut) + (doubled ? "A`AcQa" : "AcQa");
                int r = 0;
                {
                    Saved suggest(g_bSuggestMode);
                    g_bSuggestMode = 0;
                    r = RecogniseCategory1Endings(probe);
                }
                if (r == kAccepted) return kAccepted;
                o = o.substr(0, o.size() - cut) + (doubled ? "G`GaR`" : "GaR`");
            }
            // 6.13 A stem in "Q`Ae" or "A`Ae" before a vowel ending.
            if (e[0] == '@' && d == 0 && t.size() >= 6 && (t.ends_with("Q`Ae") || t.ends_with("A`Ae"))) {
                // Kept by hand and not through Saved, because only a failed attempt gets the old
                // values back; after an acceptance the flags stay as AnalyseAeEnding left them.
                const int checkJ = g_bCheckJStem;
                const int checkE = g_bCheckEStem;
                int r = 0;
                {
                    Saved suggest(g_bSuggestMode);
                    g_bSuggestMode = 0;
                    r = AnalyseAeEnding(t);
                }
                if (r == kAccepted) {
                    RecordPartRoot(e);
                    return kAccepted;
                }
                g_bCheckJStem = checkJ;
                g_bCheckEStem = checkE;
            }
        }
    }
    return kNotApplicable;
}

// Tries neighbouring spellings first, then the word itself, then the noun-form endings with their
// stems. The early steps may settle the answer; after that the word's own reading outranks the
// rest. The probes share the global result state with the real analysis, hence the resets between
// the steps.
int AnalyseNounForm(const std::string& p, int nQuiet) {
    CWordTable& table = *g_pWordTable;
    int r = kNotApplicable;
    const long n = Len(p);
    // The length must not exceed that of p, so each caller tests the ending before it replaces it.
    auto replaceTail = [&](size_t len, const char* with) { return p.substr(0, p.size() - len) + with; };

    // 1. "AaM`" read as "AaP`": a valid "AaP`" form means the word was mistyped.
    ResetResultStem();
    if (n > 5 && p.ends_with("AaM`")) {
        // With the doubling written, this branch decides alone: an accepted "A`AaP`" form makes
        // the word faulty, and otherwise p is judged as it stands. Without it, the two variants
        // below only record corrections and the analysis goes on; "KaNaAaM`" gives "KaNaAaP`" and
        // "KaNaA`AaM`".
        if (p.ends_with("A`AaM`")) {
            const std::string variant = replaceTail(4, "AaP`");
            if (AnalyseCopy(variant, nQuiet) == kAccepted) {
                RecordCorrection(variant, kCorrectionReplaceLetter);
                return kFaulty;
            }
            return AnalyseCopy(p, nQuiet) == kAccepted ? kAccepted : kNotApplicable;
        }
        const std::string variant = replaceTail(4, "AaP`");
        if (AnalyseCopy(variant, nQuiet) == kAccepted) RecordCorrection(variant, kCorrectionReplaceLetter);
        // Clears the split left by the probe, so that it is not taken for a split of the word
        // itself.
        g_bSplitFound = 0;
        const std::string doubled = replaceTail(4, "A`AaM`");
        if (AnalyseCopy(doubled, nQuiet) == kAccepted) RecordCorrection(doubled, kCorrectionAddDoubled);
        g_bSplitFound = 0;
    }

    // 2. An "AaP`" form whose stem ends in a consonant cluster before 'e'.
    ResetResultStem();
    // The check on the scratch copy may mark an ending as recorded. After an acceptance the old
    // flag is put back, so that the real analysis in step 3 can record its own.
    const int recorded = g_bEndingRecorded;
    std::string c = p;
    const int cr = CheckAaPEnding(c);
    if (cr == kAccepted && c.size() > 4) {
        const long m = Len(c);
        if (At(c, m - 3) == '`' && OneOf(At(c, m - 4), "BACDGE") && OneOf(At(c, m - 2), "ACGE") && c.back() == 'e') {
            if (c.ends_with("D`Ce")) {
                // "KaD`Ce" becomes "KaD`C`", keeping both consonants, while the other clusters
                // lose the last one: "KaB`Ge" becomes "KaB`". The doubled-final rule is then
                // switched off for this probe alone.
                c.back() = '`';
            } else {
                c.resize(c.size() - 2);
            }
            if (c.size() > 2) {
                Saved doubledFinal(g_bCheckDoubledFinal);
                g_bCheckDoubledFinal = 0;
                if (AnalyseCopy(c, nQuiet) == kAccepted) return kAccepted;
            }
        }
    }
    if (cr == kFaulty && n > 8 && p.ends_with("A`AaP`")) {
        const std::string variant = replaceTail(4, "AaM`");
        if (AnalyseCopy(variant, nQuiet) == kAccepted) RecordCorrection(variant, kCorrectionReplaceLetter);
    }
    if (cr == kAccepted) g_bEndingRecorded = recorded;

    // 3. The word itself.
    std::string analysed = p;
    r = AnalyseNounEnding(analysed, nQuiet);
    // The root is stored before the reset wipes the result state that it is taken from.
    AddResultRoot(analysed);
    ResetResultStem();
    ResetAltRoots();
    // The word's own acceptance stands whatever the further readings below answer; they may
    // still add roots of their own.
    const int own = r;
    // A lambda, so that each return inside ends only the further readings. If the word itself was
    // accepted and these answer kFaulty, the result is still kAccepted.
    const int further = [&]() -> int {

        // 4. Near misses.
        if (g_bSuggestMode && g_nAnalysisMode == 2 && !g_bPartRootFound && nQuiet == 0) {
            table.CollectNearMisses((cr == kAccepted || g_bInvertJStem) ? analysed : p, 0, 0);
            table.CollectNearMisses(p, 0, 0);
        }

        // 5. Once more without the doubled-final rule, for its effect on the result state only.
        if (!(EndsDead(p) && OneOf(p[p.size() - 2], "EGA"))) {
            Saved doubledFinal(g_bCheckDoubledFinal);
            Saved suggest(g_bSuggestMode);
            g_bCheckDoubledFinal = 0;
            g_bSuggestMode = 0;
            AnalyseCopy(p, nQuiet);
        }

        // 6.
        if (g_szFirstEnding == "AaP`") g_bEndingRecorded = 0;

        // 7. The noun-form endings.
        SplitRows rows;
        const int i = g_bCheckingSuggestions ? -1 : FindMatchingEnding(g_aNounFormEndings, g_nNounFormEndings, p, rows);
        // Step 10 puts this value back when no stem is accepted, so a failed ending does not stay
        // on record; an accepted reading returns earlier and keeps it.
        const int recordedBefore = g_bEndingRecorded;

        if (i < 0) {
            // 8. No noun-form ending.
            if (g_bEndingAppended) return kNotApplicable;
            // Removes the prefix with its doubled consonant and judges the rest. After class 'N'
            // the rest may really begin with '@': "@aN`NeKa" is read only as "@eKa", because of
            // the 'e', while "@aN`NaKa" is tried as "NaKa" and then as "@aKa". A kind-5 word is
            // accepted as well as a noun form.
            if (const char x = PrefixClass(p)) {
                std::string q = p.substr(4);
                if (x == 'N') {
                    if (OneOf(At(q, 1), "efjk")) {
                        q[0] = '@';
                        r = AnalyseCopy(q, 2);
                        return table.IsKind5Word(q) ? kAccepted : r;
                    }
                    if (AnalyseCopy(q, 2) == kAccepted || table.IsKind5Word(q)) return kAccepted;
                    q[0] = '@';
                    if (AnalyseCopy(q, 2) == kAccepted || table.IsKind5Word(q)) return kAccepted;
                    return r;
                }
                if (x == 'R') {
                    q[0] = 'H';
                    // After class 'R' the first letter is restored as 'H', and "HbP`" is the one
                    // remainder let through, which is the word "@aR`RbP`" or its like with 'c' or
                    // 'g'.
                    if (q != "HbP`") return kFaulty;
                    r = AnalyseCopy(q, nQuiet);
                    return table.IsKind5Word(q) ? kAccepted : r;
                }
                r = AnalyseCopy(q, 2);
                if (r == kAccepted) return kAccepted;
                CollectNearMissesOf(q, 0, 0);
                return table.IsKind5Word(q) ? kAccepted : kFaulty;
            }
            if (n > 6 && p.ends_with("AaP`")) {
                // Works on the second part that the analysis just before it left in
                // g_szStoredStem, so it has to stay on the right of the && after AnalyseCopy. It
                // adds the ending to that part and asks whether the part alone can carry it.
                auto storedAccepts = [&](const char* ending) {
                    if (g_szStoredStem.size() <= 1) return false;
                    g_szStoredStem += ending;
                    std::string check = g_szStoredStem;
                    Saved suggest(g_bSuggestMode);
                    g_bSuggestMode = 0;
                    return CheckAaPEnding(check) == kAccepted;
                };
                if (p.ends_with("A`AaP`")) {
                    if (AnalyseCopy(replaceTail(6, ""), nQuiet) == kAccepted && storedAccepts("A`AaP`")) return kAccepted;
                } else {
                    if (p.ends_with("B`AaP`")) {
                        std::string x2 = replaceTail(4, "");
                        // Undoes the change before "AaP`": "KaNaB`AaP`" is tried as "KaNaJ`". A
                        // result of only four characters, as from "KaB`AaP`", is refused.
                        x2[x2.size() - 2] = 'J';
                        if (x2.size() == 4) return kFaulty;
                        if (AnalyseCopy(x2, nQuiet) == kAccepted) return kAccepted;
                    }
                    if (AnalyseCopy(replaceTail(4, ""), nQuiet) == kAccepted && storedAccepts("AaP`")) return kAccepted;
                }
            }
        } else {
            // 9. Each stem the noun-form ending leaves.
            const std::string ending = g_aNounFormEndings[i];
            RecordEnding(ending);
            for (const std::string& row : rows) {
                std::string t = RowStem(row);
                ResetResultStem();
                // Before an ending in 'A' the junction hides the real stem: "KaA`" is read as
                // "KaJ`" with the J check off, and a stem still written with "J`" is not tried in
                // that form.
                if (ending[0] == 'A') {
                    if (t.ends_with("aA`")) {
                        t[t.size() - 2] = 'J';
                        g_bCheckJStem = 0;
                        if (AnalyseCopy(t, nQuiet) == kAccepted) return kAccepted;
                    } else if (t.ends_with("M`A`") && t.size() > 4) {
                        continue;
                    } else if (t.ends_with("A`")) {
                        // The doubled "A`" belongs to the junction: the stem is analysed without it.
                        if (CheckJunctionDoubling(t, "Ab") != 0 && AnalyseCopy(t, nQuiet) == kAccepted) return kAccepted;
                    } else if (!t.ends_with("J`")) {
                        if (AnalyseCopy(t, nQuiet) == kAccepted) return kAccepted;
                    }
                } else if (AnalyseCopy(t, nQuiet) == kAccepted) {
                    return kAccepted;
                }
                if (g_bEndingAppended) continue;
                // Taken before the appending loop lengthens t, so the test keeps referring to the
                // stem that the noun-form ending left.
                const bool endsA = t.ends_with("a");
                if (const char x = PrefixClass(t)) {
                    const std::string q = t.substr(4);
                    auto variant = [&](char first) {
                        std::string v = q;
                        v[0] = first;
                        return AnalyseCopy(v, 2) == kAccepted;
                    };
                    if (x == 'N') {
                        if (OneOf(At(q, 1), "efjk")) {
                            if (variant('@')) return kAccepted;
                        } else if (variant('N') || variant('@')) {
                            return kAccepted;
                        }
                    } else if (x == 'R') {
                        if (variant('H')) return kAccepted;
                    } else if (AnalyseCopy(q, 2) == kAccepted) {
                        return kAccepted;
                    }
                    for (size_t e = 0; e < kAppendedEndings.size(); ++e) {
                        if (e < 2 && !endsA) continue;
                        if (AnalyseCopy(q + kAppendedEndings[e], nQuiet) == kNotApplicable) return kNotApplicable;
                    }
                }
                for (size_t e = 0; e < kAppendedEndings.size(); ++e) {
                    if (e < 2 && !endsA) continue;
                    if (t.size() > 95) return kFaulty;
                    t += kAppendedEndings[e];
                    if (AnalyseCopy(t, nQuiet) == kAccepted) return kAccepted;
                }
            }
        }
        // 10.
        g_bEndingRecorded = recordedBefore;
        return kNotApplicable;
    }();
    return own == kAccepted ? kAccepted : further;
}
