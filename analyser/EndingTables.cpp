// Ending-table analysis: words ending in the main endings (optionally over a tail ending), in a
// tail ending alone, or in "bAa".
#include "analyser/AnalyserFunctions.h"
#include "analyser/CodeTests.h"

// Longest first where it matters; the ending-set analysers read the same main table.
const char* const g_aMainEndings[] = {
    "GbRhKaI`Ib", "GbRhKaF`Fb", "GbRhKaF`Fc", "GbRhKaJ`Jb", "GbRhKaA`Ab", "GbRhKaK`Kb", "@hGbRaI`Ib", "@hGbRaJ`Jb",
    "@hGbRaF`Fb", "@hGbRaF`Fc", "@hGbRaA`Ab", "@hGbRaK`Kb", "GbRhKaEb",   "GbRhKaEc",   "GbRaI`Ib",   "GbRaJ`Jb",
    "GbRaF`Fb",   "GbRaA`Ab",   "GbRaF`Fc",   "@hKaF`Fb",   "@hKaF`Fc",   "@hKaI`Ib",   "@hKaJ`Jb",   "@hKaA`Ab",
    "@hGbRaEb",   "@hGbRaEc",   "@aM`MaNb",   "@aM`MaNk",   "@aM`MaNh",   "GbRaK`Kb",   "@hKaK`Kb",   "GbRaEb",
    "GbRaEc",     "@hKaEc",     "@hKaEb",     "@aI`Ib",     "@aJ`Jb",     "@aF`Fb",     "@aF`Fc",     "@bNaGe",
    "@hGbR`",     "@hGbRb",     "@hGbRh",     "@hGbRk",     "@aM`Ma",     "@aA`Ab",     "@aK`Kb",     "GbR`",
    "GbRb",       "GbRh",       "GbRk",       "@aEb",       "@aEc",       "@b",         "@h",         "@k",
};
const int g_nMainEndings = static_cast<int>(std::size(g_aMainEndings));
// Order matters because callers take just the first match: "@eJ`AfEa" also ends in "AfEa", and
// "AfEaNeJ`" also fits "@eJ`" with '@' over the 'N'.
const char* const g_aTailEndings[] = {"AfEaNeJ`", "@eJ`AfEa", "AfEa", "@eJ`"};
const int g_nTailEndings = static_cast<int>(std::size(g_aTailEndings));

namespace {

using codes::At;


// CheckEndingStem only raises these flags, so they must be cleared before a new junction is
// judged.
void ClearJunctionFlags() {
    g_bACut = 0;
    g_bGCut = 0;
    g_bEndingStartsWithA = 0;
    g_bEndingStartsWithG = 0;
}

// Puts the ending record back as it was before the pass.
void PutRecordBack(int recorded, bool emptyEnding) {
    // The flag gets its saved value, but the ending text is emptied only on request and only if
    // nothing was recorded before; otherwise the last text written stays.
    g_bEndingRecorded = recorded;
    if (emptyEnding && !recorded) g_szFirstEnding.clear();
}

}  // namespace

// Shortens the caller's stem in place: "KaA`" before "AfEa" becomes "Ka" with g_bACut set. If "Ka"
// is a kind 2 word, category 0 accepts it; without the cut, category 1 is needed. Endings starting
// with neither 'A' nor 'G' accept any kind 2 stem.
int CheckEndingStem(std::string& stem, std::string_view ending) {
    const char first = ending.empty() ? '\0' : ending[0];
    if (first == 'A') g_bEndingStartsWithA = 1;
    if (first == 'G') g_bEndingStartsWithG = 1;
    if (stem.ends_with("A`")) {
        stem.resize(stem.size() - 2);
        g_bACut = 1;
    } else if (stem.ends_with("G`")) {
        stem.resize(stem.size() - 2);
        g_bGCut = 1;
    }
    CWordTable& table = *g_pWordTable;
    if (table.IsKind2Word(stem)) {
        // The call names no word, so it has to follow the lookup directly.
        const int c = table.GetFoundCategory();
        // Category 0 doubles the next consonant at the junction, category 1 does not.
        auto judge = [&](int cut, const char* doubled) {
            if (cut) {
                if (c == 0) return kAccepted;
                RecordCorrection(stem + doubled, kCorrectionAddDoubled);
                return kFaulty;
            }
            return c == 1 ? kAccepted : kFaulty;
        };
        int r = kAccepted;
        if (first == 'G') {
            r = judge(g_bGCut, "G`");
        } else if (first == 'A') {
            r = judge(g_bACut, "A`");
        }
        if (r == kAccepted) g_szEndingStem = stem;
        return r;
    }
    // A vowel-final stem must double an 'A' or 'G' that follows it.
    if (stem.ends_with("a") && (first == 'A' || first == 'G') && !g_bACut && !g_bGCut) return kFaulty;
    // The shortened stem and the raised flags remain for the caller, which passes the stem on to
    // AnalyseBAaEnding, where the flags are read.
    return kNotApplicable;
}

// Picks the longest form of the ending from the letters before "bAa", then tries the split's rows
// in order until one is accepted or faulty. Called on a stem, it also judges the junction with the
// outer ending through the flags CheckEndingStem left.
int AnalyseBAaEnding(const std::string& word) {
    if (!word.ends_with("bAa")) return kNotApplicable;
    const long n = static_cast<long>(word.size());
    // Below seven letters n - 7 would be negative and turn into a huge offset.
    const std::string infix = n >= 7 ? word.substr(static_cast<size_t>(n - 7), 4) : std::string();
    CWordTable& table = *g_pWordTable;
    std::string ending;
    if (infix == "bNaG") {
        ending = "@bNaGbAa";
    } else if (infix == "bRaG") {
        ending = "@bRaGbAa";
    } else if (At(word, n - 4) == 'J' && At(word, n - 5) == 'e') {
        // "KaMeJbAa" is looked up as "KaMeJ`" first; a hit is accepted without writing a result.
        if (table.IsKind0Word(word.substr(0, word.size() - 3) + "`")) return kAccepted;
        ending = "@eJbAa";
    } else {
        ending = "@bAa";
    }
    const SplitRows rows = SplitAtEnding(ending, word);
    for (const std::string& row : rows) {
        const std::string stem = RowStem(row);
        if (table.IsKind0Word(stem)) {
            const int category = table.GetFoundCategory();
            // A short root must have been doubled in the word and a longer one must not.
            // "@eK`KbAa" splits to "@eK`K`", which adds "@eK`" and sets g_bUndoubledStem for the
            // split as a whole.
            if (stem.size() >= 2 && stem.back() == '`' && std::string_view("FMPRK").find(stem[stem.size() - 2]) != std::string_view::npos) {
                const bool isShort = IsShortConsonantRoot(stem);
                if ((isShort && !g_bUndoubledStem) || (!isShort && g_bUndoubledStem)) return kFaulty;
            }
            bool accept = false;
            // An outer ending in 'A' or 'G' needs that letter doubled before it; with another or
            // no outer ending, neither cut may have happened.
            if (g_bEndingStartsWithA) {
                accept = g_bACut;
                if (!accept) RecordCorrection(stem + "A`", kCorrectionAddDoubled);
            } else if (g_bEndingStartsWithG) {
                accept = g_bGCut;
                if (!accept) RecordCorrection(stem + "G`", kCorrectionAddDoubled);
            } else {
                accept = !g_bGCut && !g_bACut;
            }
            if (!accept) return kFaulty;
            // The first record wins: under a main ending the flag is already set, so the inner
            // stem does not replace the result.
            if (!g_bEndingRecorded) {
                g_szResultStem = stem;
                g_szResultRoot = stem;
                g_nResultRootKind = 0;
                g_nResultRootCategory = category;
                g_bEndingRecorded = 1;
                g_bPartRootFound = 0;
            }
            return kAccepted;
        }
        int r = AnalyseVowelInitialEnding(stem);
        if (r == kAccepted) {
            g_bEndingRecorded = 1;
            return kAccepted;
        }
        if (r == kFaulty) return kFaulty;

        // Set again for each row, so values left by earlier calls do not reach AnalyseNounForm.
        g_bCheckShortRoot = 1;
        g_bInvertShortRoot = 0;
        g_bCheckEStem = 0;
        g_bInvertEStem = 0;
        g_bCheckJStem = 0;
        g_bInvertJStem = 0;
        r = AnalyseNounForm(stem, 0);
        if (r == kAccepted) {
            g_bEndingRecorded = 1;
            return kAccepted;
        }
        if (r == kFaulty) return kFaulty;

        if (ending != "@bRaGbAa") {
            const int recorded = g_bEndingRecorded;
            // Recorded as "@bAa" even when "@eJbAa" or "@bNaGbAa" was cut; an ending recorded
            // earlier is kept.
            if (!recorded) {
                g_szFirstEnding = "@bAa";
                g_bEndingRecorded = 1;
            }
            r = AnalyseAeEnding(stem);
            if (r == kAccepted) return kAccepted;
            if (r == kFaulty) {
                g_bEndingRecorded = recorded;
                return kFaulty;
            }
        }
    }
    return kNotApplicable;
}

// Tries "bAa" on the whole word, then each fitting main ending with "bAa" or a tail ending beneath
// it, and last a tail ending alone. The first accepted or faulty verdict from CheckEndingStem ends
// the search.
int CWordAnalyser::MatchEndingTables(std::string& word) {
    ClearJunctionFlags();
    // Saved before the first AnalyseBAaEnding call, which can itself set the flag.
    const int recorded = g_bEndingRecorded;
    int r = AnalyseBAaEnding(word);
    if (r == kAccepted || r == kFaulty) return r;

    // Every main ending that splits the word, in table order; a faulty stem ends the pass.
    for (int start = 0;;) {
        SplitRows rows;
        const int m = FindMatchingEnding(g_aMainEndings, g_nMainEndings, word, rows, start);
        if (m < 0) break;
        for (const std::string& row : rows) {
            ClearJunctionFlags();
            // Set ahead of the nested calls, which write their own record only while this is 0.
            g_bEndingRecorded = 1;
            g_szFirstEnding = g_aMainEndings[m];
            std::string stem = RowStem(row);
            const int c = CheckEndingStem(stem, g_aMainEndings[m]);
            if (c == kFaulty) {
                PutRecordBack(recorded, true);
                return kFaulty;
            }
            if (c == kAccepted) {
                // Restores the flag but leaves the accepted ending in g_szFirstEnding.
                PutRecordBack(recorded, false);
                return kAccepted;
            }
            // Handles "bAa" under a main ending: "KaMbAaG`GbR`" leaves "KaMbAaG`", which
            // CheckEndingStem cuts to "KaMbAa" with g_bGCut set. A faulty result does not stop the
            // pass here.
            if (AnalyseBAaEnding(stem) == kAccepted) return kAccepted;
            SplitRows tailRows;
            // Without a match t is -1, but tailRows is then empty and the table is not indexed.
            const int t = FindMatchingEnding(g_aTailEndings, g_nTailEndings, stem, tailRows);
            for (const std::string& tailRow : tailRows) {
                // From here the flags describe the junction between the inner stem and the tail
                // ending.
                ClearJunctionFlags();
                std::string stem2 = RowStem(tailRow);
                const int c2 = CheckEndingStem(stem2, g_aTailEndings[t]);
                if (c2 == kFaulty) {
                    PutRecordBack(recorded, true);
                    return kFaulty;
                }
                if (c2 == kAccepted) {
                    PutRecordBack(recorded, false);
                    return kAccepted;
                }
                if (AnalyseBAaEnding(stem2) == kAccepted) return kAccepted;
            }
        }
        // Shorter endings further down get their turn: a word in "GbRaEb" also splits at "@aEb"
        // and "@b".
        start = m + 1;
    }

    SplitRows tailRows;
    const int t = FindMatchingEnding(g_aTailEndings, g_nTailEndings, word, tailRows);
    for (const std::string& row : tailRows) {
        g_bACut = 0;
        g_bGCut = 0;
        std::string stem = RowStem(row);
        const int c = CheckEndingStem(stem, g_aTailEndings[t]);
        if (c == kFaulty) {
            PutRecordBack(recorded, false);
            return kFaulty;
        }
        if (c == kAccepted) {
            // Written only on acceptance, whereas the main loop stores its ending before checking.
            g_szFirstEnding = g_aTailEndings[t];
            return kAccepted;
        }
        if (AnalyseBAaEnding(stem) == kAccepted) return kAccepted;
    }
    // Drops the ending text left by main endings that were tried without success, unless one was
    // recorded on entry.
    PutRecordBack(recorded, true);
    return kNotApplicable;
}
