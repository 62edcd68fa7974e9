// Recognisers of kind-3 stems and of the small listed ending tables, and the little ones that
// several analysers share.
#include <string>

#include "analyser/AnalyserFunctions.h"
#include "analyser/RecogniserSupport.h"

using namespace recognisers;

namespace {

// Category-66 endings, first table, longest first.
const char* const g_aCategory66EndingsA[] = {"@cLeH`GaGaQ`Ae", "@cLeH`GaGaRbM`", "@cLeI`IaGbM`", "@cLeH`GaGbM`",
                                             "@cLeH`GbM`",     "@cLeH`Ga",       "@bNaGe",       "@bM`"};
// Category-66 endings, second table.
const char* const g_aCategory66EndingsB[] = {
    "@cLeH`GaGaRbMhKh", "@cLeH`GaGbMhKh", "@cLeI`IaGbMhKh", "NcE`EaGaRbMhKh", "@cLeH`GbMhKh", "@bKcQ`Qe", "@bKcQ`Qb",
    "@bKcQ`Qh",         "@bKcQ`Qk",       "@bMhKh",         "@eP`Pa",         "@gR`Ra",       "@aJi"};
// The two endings before which the BHK recogniser runs on the stem.
const char* const g_aPairEndings[] = {"@gR`QbM`", "@gR`Qe"};
// Short endings cut from the stems of the BHK recogniser.
const char* const g_aShortEndings[] = {"GbR`", "@b", "@h", "@k"};
// Endings of the triple recogniser.
const char* const g_aTripleEndings[] = {"@bGbL`", "@hR`", "@bGe"};

// Endings whose stems may be kind-3 entries.
const char* const kKind3Endings[] = {"@gR`IaGbM`", "@gR`QbM`", "@gR`Qe", "@gRcR`", "@gRc`M", "@gRa"};
// Endings of the kind-3 rewrites.
const char* const kRewriteEndings[] = {"@gR`Qa", "@bJb", "@bJh", "@bJk", "@bJ`", "@b", "@h", "@k"};
const char* const kCategory66PairEndings[] = {"NcEaMbAbGe", "@cEeNkJ`"};
const char* const kBAcQaEndings[] = {"@bAcR`Qa", "@bAcQa"};

bool Accepts(int result) { return result == kAccepted; }

// CheckStemCategory (stem, 1) accepts and an entry equal to the found stem has one of the categories.
bool FoundStemHasCategory(const std::string& stem, std::initializer_list<int> categories) {
    // The order of the two tests matters: g_szFoundStem belongs to this stem only after
    // CheckStemCategory has accepted it.
    return CheckStemCategory(stem, 1) == kAccepted && HasEntryOfCategory(g_szFoundStem, categories);
}

bool HasKind5EntryWithCategory(std::string_view word) {
    for (const WordMatch& m : g_pWordTable->CollectEntries(word)) {
        // An entry of kind 5 with category 0 does not count.
        if (m.nKind == 5 && m.nCategory != 0) return true;
    }
    return false;
}

bool HasPrefixedCategory(const std::string& word) {
    const int c = GetPrefixedStemCategory(word);
    // Both 10 and 0 are taken as having no usable category.
    return c != 10 && c != 0;
}

// The found stem with its second-to-last character once more: the doubled form a correction proposes.
std::string WithDoubledFinal(const std::string& stem) {
    return stem.size() >= 2 ? stem + stem[stem.size() - 2] : stem;
}

// The final-letter rewrites R1 to R4 of a kind-3 stem, each tried through the EPPa recogniser.
bool TryFinalRewrites(const std::string& x) {
    if (x.ends_with('a')) {
        // "NaRa" is tried as "Na". Any other stem in 'a' has no rewrite and is refused on the next
        // line.
        if (x.ends_with("Ra")) return Accepts(RecogniseEPPaForm(CutLast(x, 2)));
        return false;
    }
    if (!x.ends_with('`')) return false;
    if (x.ends_with("L`")) {
        std::string z = x;
        // "NbL`" is tried as "Na", and a failure goes on to the test below instead of ending the
        // search.
        if (x.ends_with("bL`")) {
            z = CutLast(x, 3) + 'a';
            if (Accepts(RecogniseEPPaForm(z))) return true;
        }
        const long n = static_cast<long>(z.size());
        // Looks for "Ra" before the last two characters and drops all four: "NaRaL`" is tried as
        // "Na".
        if (At(z, n - 3) == 'a' && At(z, n - 4) == 'R') {
            if (Accepts(RecogniseEPPaForm(z.substr(0, static_cast<size_t>(n - 4))))) return true;
        }
        return false;
    }
    if (x.ends_with("kJ`") || x.ends_with("bP`") || x.ends_with("bR`") || x.ends_with("hR`")) {
        // These four tails are three characters long and give way to 'a', so "NkJ`" is tried as
        // "Na".
        return Accepts(RecogniseEPPaForm(CutLast(x, 3) + 'a'));
    }
    return false;
}

// The AaP rule: a final "AaP`" after "bL`" is tried with that rewritten to 'a'.
bool TryAaPRule(const std::string& x) {
    if (!x.ends_with("AaP`")) return false;
    // With both tails gone, "NbL`AaP`" is tried as "Na".
    const std::string rest = CutLast(x, 4);
    return rest.ends_with("bL`") && Accepts(RecogniseEPPaForm(CutLast(rest, 3) + 'a'));
}

}  // namespace

// The word is taken by reference and ApplyCutA works on it directly, so a cut made here is still
// there for the caller after the return.
int RecogniseKind3Endings(std::string& word) {
    const bool aCut = ApplyCutA(word);
    const ListSplit split = SplitAtList(kKind3Endings, word);
    if (!split) return kNotApplicable;
    EndingRecord record;
    record.Record(split.ending);
    // "@gRa" is the one ending here that needs a cut before it. Which one depends on what follows:
    // G after a main ending with a following G, otherwise A. Only one of the two is asked for, and
    // its absence is faulty.
    if (split.index == 5) {
        const bool missing = (g_bMainEndingMatched && g_bNextBeginsWithG) ? NeedG(word) : NeedA(word, aCut);
        if (missing) {
            record.PutBack();
            return kFaulty;
        }
    }
    for (const std::string& s : split.stems) {
        // Three ways for a stem to pass, with the plain lookup of a kind 3 entry last.
        if (Accepts(CheckEndingClass(s)) || Accepts(RecogniseCategory55Endings(s)) || HasEntryOfKind(s, 3)) {
            return kAccepted;
        }
    }
    record.PutBack();
    return kNotApplicable;
}

int RecogniseKind3Rewrites(const std::string& word) {
    const ListSplit split = SplitAtList(kRewriteEndings, word);
    // The cut flags are copied straight after the split because the recognisers called in the loop
    // can split again and overwrite them.
    const int cutA = g_bVowelStemCutA;
    const int cutB = g_bVowelStemCutB;
    // Without a listed ending the word itself goes through the rewrites. One in "AaP`" is tried by
    // that rule alone.
    if (!split) {
        const std::string& c = word;
        if (c.ends_with("AaP`")) return TryAaPRule(c) ? kAccepted : kNotApplicable;
        return TryFinalRewrites(c) ? kAccepted : kNotApplicable;
    }
    EndingRecord record;
    record.Record(split.ending);
    for (const std::string& s : split.stems) {
        if (TryAaPRule(s)) return kAccepted;
        if (Accepts(CheckEndingClass(s))) return kAccepted;
        // "NbOc" listed as kind 3 is a faulty form, not a root.
        if (HasEntryOfKind(s, 3)) {
            if (s != "NbOc") return kAccepted;
            record.PutBack();
            return kFaulty;
        }
        // This looks up the whole word with a final '`', not the stem. It is limited to endings
        // longer than two characters, which leaves out "@b", "@h" and "@k", and to splits that
        // made no glide cut.
        if (split.ending.size() > 2 && !cutA && !cutB && HasEntryOfKind(WithLast(word, '`'), 3)) {
            if (s != "NbOc") return kAccepted;
            record.PutBack();
            return kFaulty;
        }
        if (TryFinalRewrites(s)) return kAccepted;
    }
    record.PutBack();
    return kNotApplicable;
}

// The plainest of the table recognisers: a stem in category 66 is the only way to be accepted, and
// otherwise the record is put back.
int RecogniseCategory66Pair(const std::string& word) {
    const ListSplit split = SplitAtList(kCategory66PairEndings, word);
    if (!split) return kNotApplicable;
    EndingRecord record;
    record.Record(split.ending);
    for (const std::string& s : split.stems) {
        if (IsCategory(s, 66)) return kAccepted;
    }
    record.PutBack();
    return kNotApplicable;
}

int RecogniseCategory66Table(const std::string& word) {
    const ListSplit split = SplitAtList(g_aCategory66EndingsA, word);
    // Read right after the split, before a nested recogniser can change it.
    const int cutB = g_bVowelStemCutB;
    if (!split) return kNotApplicable;
    EndingRecord record;
    record.Record(split.ending);
    const bool bM = split.ending == "@bM`";
    for (const std::string& s : split.stems) {
        if (IsCategory(s, 66)) {
            // The stem is right, but "@bM`" does not go with the B cut, so this is a faulty form
            // and not merely an unknown one.
            if (cutB && bM) {
                record.PutBack();
                return kFaulty;
            }
            return kAccepted;
        }
        if (!bM && s.size() >= 8 && s.ends_with("bJaM`") && Accepts(RecogniseIndexedEndings(s))) return kAccepted;
        // A final "R`" before "@bM`" may stand for something else. For "NaR`" the lookups are
        // "NaK`" in category 66, "NaRa" in category 77 and "Na" in category 66, in that order.
        if (bM && s.ends_with("R`")) {
            std::string k = s;
            k[k.size() - 2] = 'K';
            if (IsCategory(k, 66)) return kAccepted;
            if (IsCategory(CutLast(s, 2) + "Ra", 77)) return kAccepted;
            if (IsCategory(CutLast(s, 2), 66)) return kAccepted;
        }
    }
    record.PutBack();
    return kNotApplicable;
}

int RecogniseCategory66TableB(const std::string& word) {
    const ListSplit split = SplitAtList(g_aCategory66EndingsB, word);
    if (!split) return kNotApplicable;
    EndingRecord record;
    record.Record(split.ending);
    for (const std::string& s : split.stems) {
        if (IsCategory(s, 66)) return kAccepted;
        // The four endings that begin with "@bK" also accept a stem that the vowel-initial
        // analysis takes; the rest of the table relies on category 66 alone.
        if (split.ending.starts_with("@bK") && Accepts(AnalyseVowelInitialEnding(s))) return kAccepted;
    }
    record.PutBack();
    return kNotApplicable;
}

// Variant 1 splits at "@bGe" and any other value at "@bGa". The tests on the stems are the same
// for both.
int RecogniseBGEnding(const std::string& word, int variant) {
    // Cleared before the split and the stem checks, because the category 10 test below must not
    // see a value from an earlier word.
    g_bUndoubledStem = 0;
    const std::vector<std::string> stems = SplitStems(variant == 1 ? "@bGe" : "@bGa", word);
    EndingRecord record;
    record.Hold();
    for (const std::string& w : stems) {
        if (CheckStemCategory(w, 1) == kAccepted) {
            for (const WordMatch& m : g_pWordTable->CollectKind1Entries(g_szFoundStem)) {
                if (!InSet(m.nCategory, {9, 10, 11, 12, 22})) continue;
                // A category 10 stem needs the undoubled flag. Without it the doubled spelling is
                // recorded as a correction and the word is faulty, with no further stems tried.
                if (m.nCategory == 10 && !g_bUndoubledStem) {
                    RecordCorrection(WithDoubledFinal(g_szFoundStem), kCorrectionAddDoubled);
                    record.PutBack();
                    return kFaulty;
                }
                return kAccepted;
            }
        }
        if (IsCategory(WithLast(w, 'a'), 55)) return kAccepted;
        // "cL`" gives way to 'e' for one more lookup: "NcL`" is tried as "Ne" in category 66.
        if (w.ends_with("cL`") && IsCategory(CutLast(w, 3) + 'e', 66)) return kAccepted;
    }
    record.PutBack();
    return kNotApplicable;
}

// Splits off "@cM`Mi" and tries the stem with the other recognisers. If they refuse, a second,
// shorter ending is cut from the stem and what remains is checked.
int RecogniseBHKEndings(const std::string& word) {
    if (word == "@cM`Mi") return kAccepted;
    EndingRecord record;
    const std::vector<std::string> stems = SplitStems("@cM`Mi", word);
    const int cutA = g_bVowelStemCutA;
    bool shortSplit = false;
    for (const std::string& s : stems) {
        // Set again for each stem, since the recognisers run on the stem before may have put the
        // record back.
        g_bEndingRecorded = 1;
        if (Accepts(RecogniseIndexedEndings(s)) || Accepts(RecogniseBGEnding(s, 1)) ||
            Accepts(RecogniseMixedCategoryEndings(s)) || Accepts(AnalyseVowelInitialEnding(s))) {
            return kAccepted;
        }
        if (s.ends_with("Q`Ae") && Accepts(AnalyseVowelInitialEnding(WithLast(CutLast(s, 4), 'e')))) return kAccepted;
        if (cutA && Accepts(CheckCategory55Form(s))) return kAccepted;
        if (s.ends_with("NeJ`") && IsCategory(CutLast(s, 4), 55)) return kAccepted;
        // Cleared so that the value read after the next split belongs to the short ending. The
        // flag of the first split is kept in cutA.
        g_bVowelStemCutA = 0;
        const ListSplit split = SplitAtList(g_aShortEndings, s);
        if (!split) continue;
        shortSplit = true;
        const int shortCutA = g_bVowelStemCutA;
        for (const std::string& t : split.stems) {
            // Each short ending has its own condition: "GbR`" needs "G`" left in the stem, the
            // three others need the A cut and category 55, and "@h" has the vowel-initial analysis
            // as a further way.
            if (split.ending == "@h" && Accepts(AnalyseVowelInitialEnding(t))) return kAccepted;
            if (split.index != 0 && shortCutA && IsCategory(t, 55)) return kAccepted;
            if (split.index == 0 && t.ends_with("G`") && Accepts(CheckCategory55Form(CutLast(t, 2)))) return kAccepted;
        }
    }
    // Once a stem has split at a short ending the record is not put back, although the answer is
    // still kNotApplicable.
    if (!shortSplit) record.PutBack();
    return kNotApplicable;
}

int RecogniseGRQEndings(const std::string& word) {
    const ListSplit split = SplitAtList(g_aPairEndings, word);
    // Without a pair ending the word goes to RecogniseBHKEndings as it is; with one, each stem
    // does. Either way that recogniser makes the decision.
    if (!split) return RecogniseBHKEndings(word);
    EndingRecord record;
    record.Record(split.ending);
    for (const std::string& s : split.stems) {
        if (Accepts(RecogniseBHKEndings(s))) return kAccepted;
    }
    record.PutBack();
    return kNotApplicable;
}

int RecogniseAQQeEnding(const std::string& word) {
    const long n = static_cast<long>(word.size());
    if (At(word, n - 1) != 'e' && At(word, n - 2) != 'Q') return kNotApplicable;
    const std::vector<std::string> stems = SplitStems("@aQ`Qe", word);
    const int cutA = g_bVowelStemCutA;
    EndingRecord record;
    record.Hold();
    // The four switches are set again before the second noun analysis because the recognisers
    // called in between use them too: RecogniseBAcQaEndings and RecogniseEPPaForm both write some
    // of them.
    auto setNounFlags = [] {
        g_bCheckShortRoot = 1;
        g_bInvertShortRoot = 0;
        g_bCheckEStem = 0;
        g_bInvertEStem = 0;
    };
    for (const std::string& s : stems) {
        if (s == "@cN`") return kAccepted;
        setNounFlags();
        std::string noun = s;
        if (Accepts(AnalyseNounEnding(noun, 0))) return kAccepted;
        // Without the A cut a stem has only the noun analysis above; everything from here on needs
        // the cut.
        if (!cutA) continue;
        if (s == "@a" || s == "@c" || s == "@g") return kAccepted;
        if (s == "@gR`Ia") {
            g_bPartRootFound = 0;
            return kAccepted;
        }
        if (Accepts(RecogniseCategory1Endings(s)) || Accepts(RecogniseBAcQaEndings(s)) ||
            Accepts(CheckCategory77Form(s)) || Accepts(RecogniseBGEnding(s, 2))) {
            return kAccepted;
        }
        if (s.ends_with("Ra")) {
            if (s.ends_with("GaRa") && Accepts(CheckEndingClass(s))) return kAccepted;
            if ((s.ends_with("IaRa") || s.ends_with("NaRa")) && Accepts(AnalyseVowelInitialEnding(s))) return kAccepted;
            if (s.ends_with("bRa")) {
                std::string set2 = s;
                if (Accepts(MatchEndingSet2(set2))) return kAccepted;
            }
            // A stem in "Ra" that passed none of the tests above is tried once more without it, so
            // "NaRa" is looked up as "Na".
            const std::string t = CutLast(s, 2);
            if (HasKind5EntryWithCategory(t) || HasPrefixedCategory(t) || Accepts(RecogniseEPPaForm(t))) return kAccepted;
        } else {
            if (HasKind5EntryWithCategory(s) || HasPrefixedCategory(s) || Accepts(CheckCategory77Form(s)) ||
                Accepts(RecogniseEPPaForm(s))) {
                return kAccepted;
            }
            // A stem in "Ia" is completed with "Ni" so that it can be analysed as a longer form,
            // "KaIa" as "KaIaNi".
            if (s.ends_with("Ia") && Accepts(AnalyseVowelInitialEnding(s + "Ni"))) return kAccepted;
            setNounFlags();
            noun = s;
            if (Accepts(AnalyseNounEnding(noun, 0))) return kAccepted;
        }
    }
    record.PutBack();
    return kNotApplicable;
}

int RecogniseBAcQaEndings(const std::string& word) {
    const ListSplit split = SplitAtList(kBAcQaEndings, word);
    if (!split) return kNotApplicable;
    EndingRecord record;
    record.Record(split.ending);
    for (const std::string& s : split.stems) {
        if (s == "IkM`") return kAccepted;
        // The noun analysis reads these switches, so they are set for each stem. They are not
        // restored on return.
        g_bCheckShortRoot = 1;
        g_bCheckJStem = 0;
        g_bCheckEStem = 0;
        if (Accepts(AnalyseNounForm(s, 0))) return kAccepted;
    }
    record.PutBack();
    return kNotApplicable;
}

int RecogniseTripleEndings(const std::string& word) {
    const ListSplit split = SplitAtList(g_aTripleEndings, word);
    if (!split) return kNotApplicable;
    // The glide cuts of this split; the nested check below splits again and overwrites them.
    const int cutB = g_bVowelStemCutB;
    const int cutA = g_bVowelStemCutA;
    EndingRecord record;
    record.Record(split.ending);
    // Tried on the word and not on a stem: "KbGbL`" loses four characters and is checked as "Ka".
    if (split.ending == "@bGbL`" && Accepts(CheckCategory55Form(WithLast(CutLast(word, 4), 'a')))) return kAccepted;
    for (const std::string& s : split.stems) {
        const size_t n = s.size();
        const std::string a = WithLast(s, 'a');
        if (!cutA && Accepts(CheckCategory55Form(a))) {
            bool allowed;
            // A category 55 form must also have the right letters. In "NaA`Aa", n is 6 and the
            // letters at positions 2 and 4 are both 'A', which is allowed. Forms of four
            // characters or fewer are accepted only if they are "NaLa" or "GaLa".
            if (n > 4) {
                const char c1 = a[n - 4];
                const char c2 = a[n - 2];
                allowed = (c1 == 'A' && c2 == 'A') || (c1 == 'E' && c2 == 'E') || (c1 == 'E' && c2 == 'A') ||
                          (c1 == 'Q' && c2 == 'A');
            } else {
                allowed = a == "NaLa" || a == "GaLa";
            }
            if (allowed) return kAccepted;
            // A category 55 form with other letters ends the search at once, so neither the tests
            // below nor later stems are tried.
            record.PutBack();
            return kNotApplicable;
        }
        // The category a stem needs depends on the cuts: 11 without any, 9 with or without, 12
        // after the A cut, and 11 after either cut if the stem does not end in 'e'.
        if (!cutA && !cutB && FoundStemHasCategory(s, {11})) return kAccepted;
        if (FoundStemHasCategory(s, {9})) return kAccepted;
        // A doubled M is reduced before the lookup, "KaM`M`" to "KaM`", and only categories 10 and
        // 25 may double it.
        if (n > 4 && s.ends_with("M`M`") && FoundStemHasCategory(CutLast(s, 2), {10, 25})) return kAccepted;
        if (cutA && FoundStemHasCategory(s, {12})) return kAccepted;
        if ((cutA || cutB) && !s.ends_with('e') && FoundStemHasCategory(s, {11})) return kAccepted;
        if (s.ends_with("K`") && FoundStemHasCategory(CutLast(s, 2), {21})) return kAccepted;
        if (n >= 4 && (s.ends_with("K`") || s.ends_with("L`"))) {
            if (s == "NbL`" || s == "NbK`") return kAccepted;
            // "NbK`" or "NbL`" may stand between the stem and the ending. "KaNbK`" is checked as
            // "Ka", in category 55 first and then in 66.
            if (n > 4 && (s.ends_with("NbK`") || s.ends_with("NbL`"))) {
                const std::string t = CutLast(s, 4);
                if (Accepts(CheckCategory55Form(t)) || Accepts(CheckCategory66Form(t))) return kAccepted;
            }
        }
    }
    record.PutBack();
    return kNotApplicable;
}
