// Recognisers of small fixed sets of endings written into each function.
#include <string>

#include "analyser/AnalyserFunctions.h"
#include "analyser/RecogniserSupport.h"

using namespace recognisers;

namespace {

// Only kAccepted counts as success. kFaulty and kNotApplicable look the same through this test, so
// a caller that must stop on a faulty form has to keep the result itself, as
// RecogniseMixedCategoryEndings does for RecogniseCategory1Endings.
bool Accepts(int result) { return result == kAccepted; }

// Both bounds belong to the range: 'A' and 'R' pass, while 'S', a small letter and '`' do not.
bool IsConsonantCode(char c) { return c >= 'A' && c <= 'R'; }

// The stem ends in a dead consonant followed by "Ae".
bool EndsDeadConsonantAe(std::string_view s) {
    // The length is signed because a stem as short as "Ae" makes n - 4 negative, where an unsigned
    // value would wrap to a huge index. "Q`Ae" passes: n is 4, position 1 holds '`' and position 0
    // holds 'Q'.
    const long n = static_cast<long>(s.size());
    return s.ends_with("Ae") && At(s, n - 3) == '`' && IsConsonantCode(At(s, n - 4));
}

// A final doubled dead consonant (one of the set, or any when the set is empty) loses its copy.
bool CutDoubledFinal(std::string& s, std::string_view consonants) {
    // The tail must read consonant, '`', the same consonant, '`'. "aM`M`" has 'M' at positions 1
    // and 3 and becomes "aM`". When the result is false the string is left as it was, also when
    // only the set refuses the consonant.
    const long n = static_cast<long>(s.size());
    const char c = At(s, n - 2);
    if (At(s, n - 1) != '`' || At(s, n - 3) != '`' || At(s, n - 4) != c || !IsConsonantCode(c)) return false;
    if (!consonants.empty() && consonants.find(c) == std::string_view::npos) return false;
    s.resize(s.size() - 2);
    return true;
}

std::string WithDoubledFinal(const std::string& stem) {
    // Only the letter is appended, without a further '`': "aM`" gives "aM`M". A stem of fewer than
    // two characters comes back unchanged, since size() - 2 would wrap.
    return stem.size() >= 2 ? stem + stem[stem.size() - 2] : stem;
}

// Works on g_szFoundStem, so call it only after CheckStemCategory has accepted a stem, as the
// callers here do. Kind 1 and the category must meet in the same entry; two entries that each have
// one of them do not count.
bool FoundStemHasKind1Category(std::initializer_list<int> categories) {
    for (const WordMatch& m : g_pWordTable->CollectEntries(g_szFoundStem)) {
        if (m.nKind == 1 && InSet(m.nCategory, categories)) return true;
    }
    return false;
}

// RecogniseSharedHeadEndings tests positions 0, 2 and 5 of this list by number. An entry added or
// moved here changes which endings get those special rules.
const char* const kSharedHeadEndings[] = {"@aR`IjLeE`Ee", "@aR`JfMaJ`", "@aReEiKa", "@aRkEe", "@aRbM`", "@aR`", "@aRi"};
// Used in two ways: as whole words that are accepted outright and as endings to split at. The
// special cases are picked by the text of the entry, so they have to be spelled the same in both
// places.
const char* const kMixedCategoryList[] = {"JbG`GcLaG`GcM`", "IjOeGgM`MbJ`", "IaEcKgM`MbJ`", "IkGgM`MbJ`", "JaE`EcM`",
                                          "IjOeGcM`",       "NaLiKcM`",     "IaEcA`Ae",     "NaF`FaJ`",   "IaEcKbRa",
                                          "IaEcKbAa",       "IkGcM`",       "IjOeGe",       "JbGcLc",     "IkGe",
                                          "NaLi",           "IaEc"};
const char* const kMixedCategory66Endings[] = {"@cLeA`AcR`Qa", "@cLeA`AcQa", "@cLeA`AeJ`", "@cLeH`Ga"};
const char* const kCategory1Endings[] = {"AcR`Qa", "AcQa"};
// Positions 1 and 7, "AeQcG`Ge" and "IkMa", are tested by number in RecogniseReanalysedEndings,
// while the "IkM`" and "IkMa" rules go by text.
const char* const kReanalysedEndings[] = {"NaLiA`AeJ`", "AeQcG`Ge", "IkR`QaGe", "NaLiKcM`", "@iNcEa",
                                          "NaLi",       "IkM`",     "IkMa",     "@bM`"};
const char* const kReanalysedWholeStems[] = {"@aGh", "@gM`MbLiKeJ`", "@gM`MbLeJ`", "@gM`MkLiKeJ`", "@gM`MkLeJ`"};
const char* const kTwoListB[] = {"JeR`RaL`", "JeR`RbM`", "JeR`Rh", "JeR`Ie", "@gR`Qe", "JeR`", "@bAa", "@gRa"};
// The first letter carries meaning: RecogniseTwoListEndings applies the "I`" doubling rule to the
// entries that begin with 'I'.
const char* const kTwoListA[] = {"JaG`GcKcM`", "HaEeNcM`", "IcR`RaL`", "IcR`RbM`", "IcR`Rh",
                                 "IcR`Ie",     "IcQaAe",   "IcR`",     "@bAa"};
// Endings of the "eB`AaP" family after the first.
const char* const g_aEBAaPEndings[] = {"@eB`AaPhR`", "@eB`AaPaI`Ib", "@eB`AaPaJ`Jb", "@eB`AaPaF`Fb", "@eB`AaPaF`Fc",
                                       "@eB`AaPaA`Ab", "@eB`AaPaK`Kb", "@eB`AaPaEb",   "@eB`AaPaEc"};
const char* const kGAaEndings[] = {"GaAeH`GaNbQe", "GaA`AaNbQe", "GaAeH`Ga", "GaAbGa", "GaA`Aa"};
// RecogniseIndexedEndings chooses its test by position, so the order is part of the logic: 0, 3
// and 4 need "G`" before them, and 5, 6, 7 and 8 each have a rule of their own.
const char* const kIndexedEndings[] = {"GaAeH`GaGe", "@bNcE`EbM`", "@bNcEcR`", "GaA`AaGe", "GaAbGaGe",
                                       "@bJaM`",     "@eEaR`",     "MbJ`",     "NbQe"};

}  // namespace

// The refusals that depend on the ending come before the record is made, so those returns have
// nothing to put back. After that the stems are handed to AnalyseVowelInitialEnding and the first
// accepted one decides.
int RecogniseSharedHeadEndings(const std::string& word) {
    std::string copy = word;
    const bool aCut = ApplyCutA(copy);
    const ListSplit split = SplitAtList(kSharedHeadEndings, copy);
    if (!split) return kNotApplicable;
    // "@aReEiKa" and "@aR`" are ruled out once a main or tail ending has been matched. The answer
    // is kNotApplicable, so the word is not called faulty here.
    if ((g_bMainEndingMatched || g_bTailEndingMatched) && (split.index == 2 || split.index == 5)) return kNotApplicable;
    // Only "@aR`IjLeE`Ee" is checked for its cuts. After a main ending with a following G the G
    // cut must be there, and NeedA is asked even when it is.
    if (split.index == 0) {
        if (g_bMainEndingMatched && g_bNextBeginsWithG && !g_bGCut) return kFaulty;
        if (NeedA(copy, aCut)) return kFaulty;
    }
    EndingRecord record;
    record.Record(split.ending);
    for (const std::string& s : split.stems) {
        if (Accepts(AnalyseVowelInitialEnding(s))) return kAccepted;
    }
    // A record stays unless it is put back, so the refusing path has to do it. The accepting
    // return above leaves the ending recorded on purpose.
    record.PutBack();
    return kNotApplicable;
}

// Tries each stem against a chain of categories and other recognisers, with the cheap category 77
// lookup first. The ending stays recorded on acceptance and is put back on both kinds of refusal
// inside the loop.
int RecogniseMixedCategoryEndings(const std::string& word) {
    std::string copy = word;
    bool aCut = false;
    if (copy.ends_with("A`")) {
        copy.resize(copy.size() - 2);
        aCut = true;
    }
    // This comes before the doubling checks, so a listed word is accepted even when "A`" was cut
    // from it: "NaLiA`" becomes "NaLi" and passes, with no ending recorded.
    for (const char* entry : kMixedCategoryList) {
        if (copy == entry) return kAccepted;
    }
    const ListSplit split = SplitAtList(kMixedCategoryList, copy);
    if (!split) return kNotApplicable;
    if ((g_bTailEndingMatched || g_bMainEndingMatched) && split.ending == "IaEcKbRa") return kNotApplicable;
    // "IaEcKbAa" and "IaEc" are refused when NeedG or NeedA reports a missing cut. The other
    // endings are the reverse: a G or "A`" cut before them is one too many, so a correction
    // without it is recorded. Both cases answer kNotApplicable, not kFaulty.
    if (split.ending == "IaEcKbAa" || split.ending == "IaEc") {
        if (NeedG(copy) || NeedA(copy, aCut)) return kNotApplicable;
    } else if (g_bGCut || aCut) {
        RecordCorrection(copy, kCorrectionRemoveDoubled);
        return kNotApplicable;
    }
    EndingRecord record;
    record.Record(split.ending);
    for (const std::string& s : split.stems) {
        if (IsCategory(s, 77)) return kAccepted;
        // Cleared for each stem because the category 10 test below reads it; a value left from the
        // stem before would let an undoubled form through.
        g_bUndoubledStem = 0;
        for (const std::string& w : SplitStems("@bGa", s)) {
            if (CheckStemCategory(w, 1) == kAccepted) {
                for (const WordMatch& m : g_pWordTable->CollectKind1Entries(g_szFoundStem)) {
                    // The first row with one of these five categories decides. Category 10 also
                    // needs g_bUndoubledStem and is faulty without it. When no row fits, the
                    // search goes on with the category 55 test of the same stem.
                    if (!InSet(m.nCategory, {9, 10, 11, 12, 22})) continue;
                    if (m.nCategory == 10 && !g_bUndoubledStem) {
                        record.PutBack();
                        return kFaulty;
                    }
                    return kAccepted;
                }
            }
            if (IsCategory(WithLast(w, 'a'), 55)) return kAccepted;
        }
        for (const std::string& w : SplitStems("NaE`Ea", s)) {
            if (IsCategory(w, 66)) return kAccepted;
        }
        for (const std::string& w : SplitAtList(kMixedCategory66Endings, s).stems) {
            if (IsCategory(w, 66)) return kAccepted;
        }
        if (Accepts(RecogniseEJEnding(s))) return kAccepted;
        // The result is kept because kFaulty from this recogniser ends the whole search, while a
        // faulty answer from the other recognisers called here just leads to the next test.
        const int r = RecogniseCategory1Endings(s);
        if (r == kFaulty) {
            record.PutBack();
            return kFaulty;
        }
        if (r == kAccepted || Accepts(RecogniseBAcQaEndings(s))) return kAccepted;
    }
    record.PutBack();
    return kNotApplicable;
}

// Once CheckStemCategory accepts a stem, its rows settle the answer and later stems are not tried.
// Each row is skipped, accepted or refused by its category and by whether "A`" was cut from the
// stem.
int RecogniseCategory1Endings(const std::string& word) {
    const ListSplit split = SplitAtList(kCategory1Endings, word);
    if (!split) return kNotApplicable;
    EndingRecord record;
    record.Record(split.ending);
    // The text in front of the ending as the word itself spells it. The stems may be spelled
    // differently, and the "Q`" test below needs the written form.
    const std::string withoutEnding = CutLast(word, split.ending.size());
    for (std::string s : split.stems) {
        bool cut = false;
        if (s.ends_with("A`")) {
            s.resize(s.size() - 2);
            cut = true;
        }
        if (CheckStemCategory(s, 1) == kAccepted) {
            const bool iaEe = g_szFoundStem == "IaEe";
            for (const WordMatch& m : g_pWordTable->CollectKind1Entries(g_szFoundStem)) {
                if (m.nCategory == 50 || m.nCategory == 14) continue;
                // Categories 11 and 12 take the ending only after a cut "A`". Without it the row
                // is passed over, and a correction that adds "A`" is recorded only when the found
                // stem is "IaEe".
                if (m.nCategory == 11 || m.nCategory == 12) {
                    if (cut) {
                        if (iaEe) RecordCorrection(s, kCorrectionRemoveDoubled);
                        return kAccepted;
                    }
                    if (iaEe) RecordCorrection(s + "A`", kCorrectionAddDoubled);
                    continue;
                }
                // For the remaining categories the "A`" is too much. The correction is noted and
                // the next row is tried, since another row may be of category 11 or 12.
                if (cut) {
                    RecordCorrection(word, kCorrectionRemoveDoubled);
                    continue;
                }
                // A found stem in "M`" of category 10 or 25 needs "Q`" written right before the
                // ending; with anything else there the form is faulty.
                if (g_szFoundStem.ends_with("M`") && (m.nCategory == 10 || m.nCategory == 25)) {
                    return withoutEnding.ends_with("Q`") ? kAccepted : kFaulty;
                }
                return kAccepted;
            }
            // Every row was of a category these endings do not take.
            return kFaulty;
        }
        // A stem in 'b' that CheckStemCategory does not accept may still be a root with "Ae" after
        // it: "Kb" is looked up as "KbAe", which must be a kind 1 root of category 5.
        if (!cut && s.ends_with('b') && HasKind1Root(s + "Ae", {5})) return kAccepted;
    }
    record.PutBack();
    return kNotApplicable;
}

// g_bVowelStemCutA is cleared before the split and read after it, so it tells about this split
// alone. With the flag set no stem is accepted. Callers that need their own value must save it
// before calling.
int RecogniseEJEnding(const std::string& word) {
    g_bVowelStemCutA = 0;
    const std::vector<std::string> stems = SplitStems("@eJ`", word);
    EndingRecord record;
    record.Record("@eJ`");
    for (const std::string& s : stems) {
        if (!g_bVowelStemCutA && IsCategory(WithLast(s, 'a'), 55)) return kAccepted;
    }
    record.PutBack();
    return kNotApplicable;
}

int RecogniseReanalysedEndings(const std::string& word) {
    std::string copy = word;
    const bool aCut = ApplyCutA(copy);
    const ListSplit split = SplitAtList(kReanalysedEndings, copy);
    // The record made here stays, also when the recogniser refuses.
    if (split) EndingRecord().Record(split.ending);
    // "AeQcG`Ge" and "IkMa" are faulty when a cut is missing. NeedG is asked first and without
    // condition; NeedA is left out after a main ending followed by G.
    if (split && (split.index == 1 || split.index == 7)) {
        if (NeedG(copy)) return kFaulty;
        if (!(g_bMainEndingMatched && g_bNextBeginsWithG) && NeedA(copy, aCut)) return kFaulty;
    }
    if (!split) return kNotApplicable;
    // For endings other than "IkM`" and "IkMa" the vowel-initial analysis is the only way to be
    // accepted. The whole stems and the "bQ`" rewrites below are for these two.
    const bool ikM = split.ending == "IkM`" || split.ending == "IkMa";
    for (const std::string& s : split.stems) {
        if (Accepts(AnalyseVowelInitialEnding(s))) return kAccepted;
        if (!ikM) continue;
        for (const char* whole : kReanalysedWholeStems) {
            if (s == whole) return kAccepted;
        }
        const long n = static_cast<long>(s.size());
        // The longer tail is tested first because a stem in "cRbQ`" also ends in "RbQ`". "NcRbQ`"
        // is checked as "Nc", but "NaRbQ`" as "NaK`".
        if (s.ends_with("cRbQ`")) {
            if (Accepts(CheckCategory66Form(CutLast(s, 4)))) return kAccepted;
        } else if (s.ends_with("RbQ`")) {
            if (Accepts(CheckCategory66Form(CutLast(s, 4) + "K`"))) return kAccepted;
        }
        // Turns the tail back into a form that RecogniseCategory1Endings can split: "AcQbQ`"
        // becomes "AcQa". Another consonant before "bQ`" gives a form in 'e', so "NaRbQ`" is tried
        // here as "NaRe" after "NaK`" has failed above.
        if (s.ends_with("QbQ`")) {
            if (Accepts(RecogniseCategory1Endings(CutLast(s, 3) + 'a'))) return kAccepted;
        } else if (s.ends_with("bQ`") && IsConsonantCode(At(s, n - 4))) {
            if (Accepts(CheckCategory66Form(CutLast(s, 3) + 'e'))) return kAccepted;
        }
    }
    return kNotApplicable;
}

int RecogniseTwoListEndings(const std::string& word) {
    // A split in this list ends the function either way. The second list is reached only by words
    // that have none of these endings.
    if (const ListSplit b = SplitAtList(kTwoListB, word)) {
        EndingRecord record;
        record.Record(b.ending);
        for (const std::string& s : b.stems) {
            if (Accepts(RecogniseEJEnding(s))) return kAccepted;
            // "aQ`Ae" loses three characters and gains 'e', so "KaQ`Ae" is analysed as "KaQe". If
            // that fails, the same stem still goes through the dead consonant test on the next
            // line.
            if (s.ends_with("aQ`Ae") && Accepts(AnalyseVowelInitialEnding(CutLast(s, 3) + 'e'))) return kAccepted;
            if (EndsDeadConsonantAe(s) && Accepts(AnalyseAeEnding(s))) return kAccepted;
            // The J of the ending may belong to "eJ`" as well. The stem "Ke" is given it back as
            // "KeJ`", which RecogniseEJEnding can split.
            if (b.ending.starts_with('J') && s.ends_with('e') && Accepts(RecogniseEJEnding(s + "J`"))) return kAccepted;
        }
        record.PutBack();
        return kNotApplicable;
    }
    const ListSplit a = SplitAtList(kTwoListA, word);
    if (!a) return kNotApplicable;
    EndingRecord record;
    record.Record(a.ending);
    bool iEnding = false;
    bool iCut = false;
    for (std::string s : a.stems) {
        // Endings in 'I' expect a doubled "I`" at the end of the stem. It is cut so that the stem
        // can be looked up, and iCut remembers that it was there.
        if (a.ending.starts_with('I')) {
            iEnding = true;
            if (s.ends_with("I`")) {
                s.resize(s.size() - 2);
                iCut = true;
            }
        }
        if (EndsDeadConsonantAe(s)) {
            const long n = static_cast<long>(s.size());
            int r;
            std::string correction;
            // With Q as the dead consonant the vowel changes too. For "KeQ`Ae" the form analysed
            // is "KeQe", and the correction puts 'a' before the Q and adds the doubling:
            // "KaQ`AeI`".
            if (At(s, n - 4) == 'Q') {
                r = AnalyseVowelInitialEnding(CutLast(s, 4) + "Qe");
                correction = s;
                if (n >= 5) correction[static_cast<size_t>(n - 5)] = 'a';
                correction += "I`";
            } else {
                r = AnalyseAeEnding(s);
                correction = s + "I`";
            }
            if (r == kAccepted) {
                // The stem is good but its "I`" is missing, so the word is refused as faulty
                // together with the spelling that would have been accepted.
                if (iEnding && !iCut) {
                    RecordCorrection(correction, kCorrectionAddDoubled);
                    record.PutBack();
                    return kFaulty;
                }
                return kAccepted;
            }
        }
        if (!iCut && IsCategory(s, 77)) return kAccepted;
    }
    record.PutBack();
    return kNotApplicable;
}

int RecogniseEPPaForm(const std::string& word) {
    if (word == "@eP`Pa") return kAccepted;
    EndingRecord record;
    record.Record("@eP`Pa");
    if (!word.ends_with("eP`Pa")) {
        record.PutBack();
        return kNotApplicable;
    }
    // The five characters "eP`Pa" give way to '`', which brings back the form before the ending:
    // "IkMeP`Pa" becomes "IkM`". The tests below use this form and the same one in 'e'.
    std::string t = CutLast(word, 5) + '`';
    if (t == "IkM`") return kAccepted;
    // The matcher gets a copy, so t is still as built for the tests that follow.
    std::string set8 = t;
    if (Accepts(MatchEndingSet8(set8))) return kAccepted;
    SetLast(t, 'e');
    set8 = t;
    if (Accepts(MatchEndingSet8(set8)) || IsCategory(t, 66)) return kAccepted;
    // Two longer tails of the 'e' form are cut down to a stem: "NcKe" is looked up as "Nc" in
    // category 66, and "KaNe" as "Ka" in category 55.
    if (t.ends_with("cKe") && IsCategory(CutLast(t, 2), 66)) return kAccepted;
    if (t.ends_with("Ne") && IsCategory(CutLast(t, 2), 55)) return kAccepted;
    for (const std::string& s : SplitStems("@eP`Pa", word)) {
        std::string set7 = s;
        if (Accepts(MatchEndingSet7(set7))) return kAccepted;
        // These two switches are set for the noun analysis below and are not restored, so they
        // keep these values after the return unless a later call changes them.
        g_bCheckShortRoot = 1;
        g_bCheckEStem = 0;
        if (Accepts(AnalyseNounForm(s, 0)) || g_pWordTable->IsKind2Word(s)) return kAccepted;
    }
    record.PutBack();
    return kNotApplicable;
}

// A row of separate patterns, each tried on the word in turn. Most failures fall through to the
// next pattern, but some table findings refuse at once and skip the rest. Corrections noted on the
// way do not stop the search.
int RecogniseEBAaPForms(const std::string& word) {
    const size_t n = word.size();
    std::string copy = word;
    EndingRecord record;
    if (!g_bEndingRecorded) {
        g_bEndingRecorded = 1;
        g_szFirstEnding.clear();
    }
    if (n >= 8 && word.ends_with("JbQe") && IsCategory(WithLast(CutLast(word, 4), 'a'), 55)) return kAccepted;
    if (copy.ends_with("Aa")) {
        copy.resize(copy.size() - 2);
        if (CheckStemCategory(copy, 1) == kAccepted) {
            // If the found stem with "A`Aa" is itself a category 55 word, the plain "Aa" form is
            // accepted only when the stem has more than one kind 1 entry. Otherwise categories 14,
            // 15 and 16 rule it out.
            if (g_pWordTable->IsKind1WordOfCategory(g_szFoundStem + "A`Aa", 55)) {
                if (g_pWordTable->CollectKind1Entries(g_szFoundStem).size() > 1) return kAccepted;
                record.PutBack();
                return kNotApplicable;
            }
            if (FoundStemHasKind1Category({14, 15, 16})) {
                record.PutBack();
                return kNotApplicable;
            }
            return kAccepted;
        }
        // The patterns below split copy again and need the word with its "Aa" back.
        copy = word;
    }
    if (n >= 10 && word.ends_with("eB`AaP`")) {
        for (std::string w : SplitStems("@eB`AaP`", copy)) {
            const bool doubled = CutDoubledFinal(w, "MPK");
            if (CheckStemCategory(w, 1) != kAccepted) continue;
            if (FoundStemHasKind1Category({31})) {
                record.PutBack();
                return kNotApplicable;
            }
            const std::string found = g_szFoundStem;
            // A short consonant root must double its final before this ending. If it does not, the
            // doubled form is recorded as a correction and the next stem is tried.
            if (IsShortConsonantRoot(found)) {
                if (doubled) return kAccepted;
                RecordCorrection(WithDoubledFinal(found), kCorrectionAddDoubled);
            } else if (found.size() > 4) {
                // A longer stem is judged by its last four characters, "KaNaM`" by "NaM`". If
                // those are no kind 1 word, the stem is accepted with or without doubling; if they
                // are a short root, they must double like one.
                const std::string f4 = found.substr(found.size() - 4);
                if (!g_pWordTable->IsKind1Word(f4)) return kAccepted;
                if (IsShortConsonantRoot(f4)) {
                    if (doubled) return kAccepted;
                    RecordCorrection(WithDoubledFinal(found), kCorrectionAddDoubled);
                } else {
                    g_szFirstEnding = "AaP`";
                    return kAccepted;
                }
            } else if (!doubled) {
                return kAccepted;
            }
        }
    }
    if (n >= 10) {
        for (const char* ending : g_aEBAaPEndings) {
            for (std::string w : SplitStems(ending, copy)) {
                // The empty set lets any doubled consonant be cut. The rule is then plain: a short
                // root needs the doubling, and any other stem must not have it.
                const bool doubled = CutDoubledFinal(w, "");
                if (CheckStemCategory(w, 1) != kAccepted) continue;
                if (IsShortConsonantRoot(g_szFoundStem)) {
                    if (doubled) return kAccepted;
                    RecordCorrection(WithDoubledFinal(g_szFoundStem), kCorrectionAddDoubled);
                } else if (!doubled) {
                    return kAccepted;
                }
            }
        }
    }
    // "L`" is replaced by "Ge", so a word in "IaL`" is analysed as one in "IaGe".
    if (n > 6 && (word.ends_with("IaL`") || word.ends_with("NaL`")) &&
        Accepts(AnalyseVowelInitialEnding(CutLast(word, 2) + "Ge"))) {
        return kAccepted;
    }
    if (const ListSplit split = SplitAtList(kGAaEndings, word)) {
        EndingRecord().Record(split.ending);
        for (const std::string& s : split.stems) {
            // The first stem without "G`" ends this loop, so the stems after it are not looked at.
            if (!s.ends_with("G`")) break;
            if (IsCategory(WithLast(CutLast(s, 2), 'a'), 55)) return kAccepted;
        }
    }
    if (n > 12 && word.ends_with("hKbRbM`") && Accepts(CheckEndingClass(CutLast(word, 7) + '`'))) return kAccepted;
    // Three characters give way to '`': a word in "NbRhR`" is checked as one in "NbR`".
    if (n > 6 && (word.ends_with("IbRhR`") || word.ends_with("NbRhR`")) &&
        Accepts(CheckEndingClass(CutLast(word, 3) + '`'))) {
        return kAccepted;
    }
    if (n >= 8 && word.ends_with("bNcEcM`") && Accepts(CheckCategory55Form(CutLast(word, 7) + 'a'))) return kAccepted;
    record.PutBack();
    return kNotApplicable;
}

int RecogniseEEeJEnding(const std::string& word) {
    EndingRecord record;
    record.Record("E`EeJ`");
    if (word.ends_with("E`EeJ`") && IsCategory(CutLast(word, 6), 55)) return kAccepted;
    record.PutBack();
    // Cleared after the record is put back, so on refusal no first ending is left, whatever stood
    // there before the call.
    g_szFirstEnding.clear();
    return kNotApplicable;
}

int RecogniseIndexedEndings(const std::string& word) {
    g_bVowelStemCutA = 0;
    const ListSplit split = SplitAtList(kIndexedEndings, word);
    if (!split) {
        // "AiKcM`" is handled apart and records nothing. With "A`" in the stem, "NaA`" must be a
        // category 55 word as "NaA`Aa". Without it, a found stem that would make such a word lacks
        // its doubling and is faulty.
        for (const std::string& w : SplitStems("AiKcM`", word)) {
            if (w.ends_with("A`")) return IsCategory(w + "Aa", 55) ? kAccepted : kFaulty;
            if (CheckStemCategory(w, 1) == kAccepted) return IsCategory(g_szFoundStem + "A`Aa", 55) ? kFaulty : kAccepted;
        }
        return kNotApplicable;
    }
    EndingRecord record;
    record.Record(split.ending);
    const int index = split.index;
    for (const std::string& stem : split.stems) {
        if (index <= 5 || index == 7) {
            std::string s = stem;
            bool skip = false;
            // These three endings stand only after "G`", which is removed before the lookup. A
            // stem without it is skipped altogether.
            if (index == 0 || index == 3 || index == 4) {
                if (s.ends_with("G`")) {
                    s.resize(s.size() - 2);
                } else {
                    skip = true;
                }
            }
            if (!skip) {
                // "MbJ`" leaves the stem as it is; the others are looked up in category 55 with a
                // final 'a'. The lookup is made only if the split did not set g_bVowelStemCutA.
                if (index != 7) SetLast(s, 'a');
                if (!g_bVowelStemCutA && IsCategory(s, 55)) return kAccepted;
                if (index == 7 && Accepts(AnalyseBAaEnding(stem))) return kAccepted;
            }
            if (skip) continue;
        }
        if (index == 5) {
            // The categories depend on the spelling: the stem itself may be 9, 11 or 23, but its
            // form in 'e' only 11 or 12.
            if (CheckStemCategory(stem, 1) == kAccepted && FoundStemHasKind1Category({11, 9, 23})) return kAccepted;
            if (CheckStemCategory(WithLast(stem, 'e'), 1) == kAccepted && FoundStemHasKind1Category({11, 12})) {
                return kAccepted;
            }
        }
        if (index == 6 && g_bVowelStemCutA && IsCategory(stem, 77)) return kAccepted;
        if (index == 8) {
            if (IsCategory(stem, 77) || Accepts(RecogniseBGEnding(stem, 2)) ||
                Accepts(RecogniseCategory1Endings(stem)) || Accepts(RecogniseBAcQaEndings(stem))) {
                return kAccepted;
            }
            if (stem.ends_with('a')) {
                // The two flags are saved because MatchEndingSet11 is only a trial here. They are
                // restored before its result is used, so the trial leaves them unchanged whatever
                // it answers.
                const int tail = g_bTailEndingMatched;
                const int main = g_bMainEndingMatched;
                std::string set11 = stem;
                const int r = MatchEndingSet11(set11);
                g_bTailEndingMatched = tail;
                g_bMainEndingMatched = main;
                if (r == kAccepted || Accepts(RecogniseEPPaForm(stem))) return kAccepted;
            }
        }
    }
    record.PutBack();
    return kNotApplicable;
}
