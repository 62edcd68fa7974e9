// The ending-set analysers: fixed tables of endings, each with its analyser that cuts the ending,
// checks the junction, sets the stem flags and hands the stems to a fixed chain.
#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "analyser/AnalyserFunctions.h"
#include "analyser/CodeTests.h"

namespace {

using codes::OneOf;

// Ending tables, longest first where it matters; the index-dependent settings refer to them.
const char* const kEndingSet1[] = {
    "@bA`AeNaGaQ`AbAa", "@eJcM`MbGaIkGe", "@bA`AeNaGaQ`Ae", "@cM`MbGaIkGe", "@cRiA`AjF`Ee", "@cM`MbGaGbM`",
    "@bAcKaGaRbM`", "@cEaG`GcM`", "@bRaIcQaAe", "@bNaGaQ`Ae", "@iA`AjF`Ee", "@cEiKcRcM`", "@bAeJ`IaEc",
    "AeQcG`GaGe", "@aPaNeA`Ae", "@cM`MbJaM`", "@aM`MbJaM`", "@cReEiKaGe", "@eJbAcKaGe", "@cRbMbRaGe",
    "@bRaGbM`", "@bAcKaGe", "@aQ`QaGe", "@eQ`QaGe", "AeQcG`Ge", "@iI`IkMa", "@iI`IkM`", "@iNiG`Ge",
    "@gR`QaGe", "IkR`QaGe", "JaE`EcM`", "@aPaNcM`", "@gR`QbM`", "@aM`MbGe", "@cM`MbGe", "@cEiKcM`",
    "@cRcEiKh", "@cR`IaEc", "@cReA`Ae", "@cRfEbAa", "@cRcR`Qe", "@eEiKaGe", "@gR`IaGe", "@gM`MbJ`",
    "@bMbRaGe", "@cMbRaGe", "@bRaIaEc", "@eJcR`Qc", "@aQ`Qe", "@cEaJ`", "@bNaGe", "@eEaR`", "@bRaGe",
    "@eQ`Qe", "JfMaJ`", "@gR`Qe", "IkR`Qe", "@bRaGe", "@cEiKh", "@fEbAa", "@cRfEh", "@eP`Ph", "AjF`Ee",
    "@bA`Aa", "@aR`Qa", "@cR`Qc", "@bRbM`", "@cRbM`", "@kEe", "@bAc", "@gRa", "@bK`", "IbM`", "IkM`", "IkMa",
    "@bM`", "@fEh", "JdGe",
};
// MatchEndingSet2 chooses stem flags by row number, so inserting, removing or moving a row means
// renumbering the index lists there. Row 24 is "AeQcG`Ga" and row 33 is "IkR`Qa".
const char* const kEndingSet2[] = {
    "@gR`IaGaQ`AbAaNeJ`", "@bRaGiI`IaQ`QcKa", "@eEaR`AfEcKa", "@bAcR`QaRaNk", "@bAcR`QaRaNh", "@bAcR`QaRaNb",
    "@cQ`AeP`PbAa", "@eA`AeP`PbAa", "@iI`IaQ`QcKa", "@iI`IkR`Qa", "@cReP`PbAa", "@bAcR`QaRa", "@bAaE`EeJ`",
    "@cQ`AeP`Pb", "@eA`AeP`Pb", "@eJcM`MbGa", "IaQ`QcKa", "@cM`IkK`", "@cM`IkKb", "@bKcRaNk", "@bKcRaNh",
    "@bKcRaNb", "@cReP`Pb", "@cReEiKa", "AeQcG`Ga", "@cM`MbGa", "@aM`MbGa", "@jR`QeJ`", "@bL`H`Ga",
    "@cRbMbRa", "@eJbAcKa", "@bKcReJ`", "@eEaRbRa", "IkR`Qa", "@eEiKa", "@bAcKa", "@aQ`Qa", "@eQ`Qa",
    "@gR`Qa", "@aPaNe", "@gGcLh", "@gR`Qb", "@gR`Qh", "@gR`Qk", "@bKcRa", "@bAeJ`", "@iNcEa", "@aR`Qc",
    "@bGaM`", "@bNaL`", "@cM`Mb", "JcA`Aa", "@bMbRa", "@cMbRa", "@eJbRa", "@bA`Ae", "@bRa", "@aGe", "@bJ`",
    "@jLe", "@kL`", "NhQe",
};
// MatchEndingSet3 also goes by row number. The last letter matters too: a row ending in 'a' calls
// for "G`" after it when a main ending follows, and the other rows refuse it.
const char* const kEndingSet3[] = {
    "@gR`IaGaQ`AbAa", "@iA`AbE`EcMeJ`", "@eEaR`AfEcKaGe", "@gRcReJ`AfEa", "@iA`AbE`EcM`", "GkQeJ`AfEa",
    "@iNcEaNeJ`", "@bAcNcEeJ`", "@gRcReJ`", "@cMhReJ`", "@bAiKbM`", "GkQeJ`", "@cRaGe", "@eF`Ee", "@eEaR`",
    "@bAeJ`", "@iNcEa",
};
const char* const kEndingSet4[] = {
    "@bRaGi", "@cRi", "@i",
};
const char* const kEndingSet5[] = {
    "@cLeA`AcR`Qa", "@cLeA`AbGa", "@cLeA`AcQa", "@cM`MbGa", "@cLeH`Ga", "@eJeP`Pa", "@eJaQ`Qa", "@eP`Pa",
};
const char* const kEndingSet6[] = {
    "@cLeA`AeJ`",
};
const char* const kEndingSet7[] = {
    "IjOeGeJ`", "IkGeJ`", "IjOeGe", "@cEiKh", "@eEaR`", "@cEaJ`", "JfMaJ`", "@eP`Ph", "@eP`Pa", "@eP`",
    "IbM`", "@kEe", "AaF`", "@bM`", "JdGe", "JhM`", "AdO`", "IkGe",
};
const char* const kEndingSet8[] = {
    "@gGcLcM`", "@cRcM`", "@cEaJ`", "@cM`",
};
// The first character is part of the junction test in MatchEndingSet9: a row beginning with 'I',
// 'A' or 'G' needs that consonant doubled before it when the stem carries an ending of the fourth
// table, while '@' accepts either case.
const char* const kEndingSet9[] = {
    "IaQ`QcKaGe", "AeQcG`Ge", "@gM`MbJ`", "GaNcLa", "IaQ`Qc", "@jE`Ec",
};
const char* const kEndingSet10[] = {
    "@cLeA`AcR`QaGbM`", "@cLeA`AcQaGbM`", "@cLeA`AcR`QaGe", "@cLeH`GgM`MbJ`", "@eJcM`MbJaM`", "@eJeP`PaGbM`",
    "@cLeH`GaGbM`", "@cM`MbGaGbM`", "@cLeI`IaGbM`", "@cLeA`AcQaGe", "@cLeG`GaM`", "@cM`MbGaGe", "@gM`MbJ`",
    "@cLeI`IaGe", "@cM`MbJaM`", "@eP`PaGbM`", "@cLeH`GaGe", "@cLeH`GbM`", "@eJeP`PaGe", "@eJaQ`QaGe",
    "@cLeH`Ge", "@eP`PaGe", "@cLe",
};
const char* const kEndingSet11[] = {
    "@hQ`QbQ`IkM`", "@hQ`QbQ`IkMa", "@eE`IaEbGaGe", "@eE`IaE`EaGe", "@hQ`QaIaEc", "@cEaJcM`Mi", "@eE`IaE`Ee",
    "@cEaJcR`Qc", "@eP`PbRaGe", "@eF`EbRaGe", "@cEiKcRcM`", "@aI`IeQaJ`", "@eJeP`PaGe", "@eLcKaGe",
    "@cRcKaGe", "@gM`MbJ`", "@cEiKcM`", "@cEaJbRa", "@hQ`QaGe", "@aI`IbM`", "@eP`PbAa", "@eP`PbAc",
    "@cEaJbAa", "@aLeAcM`", "@aLeAcMh", "@cEiKh", "@eP`Ph", "@aLeAh", "IcQaAe", "@bRaGe", "JhM`", "AdO`",
    "P`",
};
// Second choice for MatchEndingSet11, used when its main table has no match and the word stands
// before neither a main nor a tail ending.
const char* const kEndingSet11b[] = {
    "@eE`IaEbGa", "@eE`IaEbGe", "@eE`IaE`Ea", "@eF`EbRa", "@eP`PbRa", "@eJeP`Pa", "@eLcKa", "@hQ`Qa",
    "@hQ`Ia", "@cRcKa", "@eP`Pa", "@gR`Ra", "I`IkK`", "I`IkKb", "@bRa", "@jLe",
};
const char* const kEndingSet12[] = {
    "NaLiA`AeJ`AfEa", "NaLiAfEa", "NaLiA`AeJ`", "NaLi",
};
const char* const kEndingSet14[] = {
    "@cM`MiKgR`AcR`QaGbM`AfEaNeJ`", "@cM`MiKgR`AcR`QaGiA`AfEaNeJ`", "@cM`MiKgR`AcR`QaGbMeJ`AfEa",
    "@cM`MiKgR`AcR`QaGiKeJ`AfEa", "@cM`MiKgR`AcR`QaGeAfEaNeJ`", "@cM`MiKgR`AcQaGbM`AfEaNeJ`",
    "@cM`MiKgR`AcQaGiA`AfEaNeJ`", "@cM`MiKgR`AcQaGbMeJ`AfEa", "@cM`MiKgR`AcR`QaGeJ`AfEa",
    "@cM`MiKgR`AcQaGiKeJ`AfEa", "@cM`MiKgR`IaGiA`AfEaNeJ`", "@cM`MiKgR`IaGbM`AfEaNeJ`",
    "@cM`MiKgR`AcR`QaGbM`AfEa", "@cM`MiKgR`AcR`QaGiA`AfEa", "@cM`MiKgR`AcQaGeAfEaNe",
    "@cM`MiKgR`AcQaGeJ`AfEa", "@cM`MiKgR`IaGbMeJ`AfEa", "@cM`MiKgR`IaGiKeJ`AfEa", "@cM`MiKgR`IaGeAfEaNeJ`",
    "@cM`MiKgR`AcR`QaGeAfEa", "@cM`MiKgR`AcQaGiA`AfEa", "@cM`MiKgR`AcQaGbM`AfEa", "@cM`MiKgR`AcR`QaGiKeJ`",
    "@cM`MiKgR`AcR`QaGbMeJ`", "@cM`MiKgR`QbM`AfEaNeJ`", "@cM`MiKgR`IaGiA`AfEa", "@cM`MiKgR`IaGeJ`AfEa",
    "@cM`MiKgR`IaGbM`AfEa", "@cM`MiKgR`AcR`QaGbM`", "@cM`MiKgR`AcQaGeAfEa", "@cM`MiKgR`AcQaGbMeJ`",
    "@cM`MiKgR`QeAfEaNeJ`", "@cM`MiKgR`QbMeJ`AfEa", "@cM`MiKgR`AcQaGiKeJ`", "@cM`MiKgR`AcR`QaGeJ`",
    "@cM`MiKgR`IaGeAfEa", "@cM`MiKgR`AcQaGbM`", "@cM`MiKgR`AcR`QaGi", "@cM`MiKgR`AcR`QaGe",
    "@cM`MiKgR`AcQaGeJ`", "@cM`MiKgR`IaGbMeJ`", "@cM`MiKgR`IaGiKeJ`", "@cM`MiKgR`QeJ`AfEa",
    "@cM`MiKgR`QbM`AfEa", "@cM`MiKgR`AcQaGe", "@cM`MiKgR`AcQaGi", "@cM`MiKgR`IaGbM`", "@cM`MiKgR`IaGeJ`",
    "@cM`MiKgR`QbMeJ`", "@cM`MiKgR`QeAfEa", "@cM`MiKgR`IaGe", "@cM`MiKgR`IaGi", "@cM`MiKgR`QbM`",
    "@cM`MiKgR`QeJ`", "AfEaNeJcM`Mi", "@cM`MiKgR`Qe", "@eJcM`Mi", "GbRcM`Mi", "@cM`Mi",
};
// An optional outer layer: MatchEndingSet15 takes one of these off and expects an ending of the
// next table beneath it.
const char* const kEndingSet15[] = {
    "@eEaR`", "JfMaJ`", "@cM`", "@kEe", "@bM`", "@bM`", "NaLi", "@i",
};
const char* const kEndingSet16[] = {
    "@bAcR`QaGe", "@bA`AeNaGe", "@bAcQaGe", "@bAcKaGe", "@bNaGe",
};
const char* const kDispatchEndings[] = {
    "@hKhGbRhKaEc", "@hKhGbRaI`Ib", "@hKhGbRaJ`Jb", "@hKhGbRaF`Fb", "@hKhGbRaF`Fc", "@hKhGbR`", "@hKbNaGe",
    "@hKcM`Mi", "@hKhGbRb", "@hKhGbRh", "@hKhGbRk", "@hKh", "@hKb", "@hKk",
};

// Returns the matching row, negative when there is none, and fills rows with the possible splits.
// The table size is deduced, so a table can grow without a count to update.
template <size_t N>
int Split(const char* const (&table)[N], const std::string& word, SplitRows& rows) {
    return FindMatchingEnding(table, static_cast<int>(N), word, rows);
}


bool IsOneOf(std::string_view w, std::initializer_list<const char*> list) {
    return std::any_of(list.begin(), list.end(), [&](const char* s) { return w == s; });
}

bool IndexIn(int i, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), i) != list.end(); }

// The ending record as it was before an analyser recorded its ending.
class Record {
public:
    // Takes a copy of the flag, so the object must be created before anything is recorded. A
    // success simply returns and leaves the new record in place.
    Record() : r_(g_bEndingRecorded) {}
    // The text is written when no earlier ending was on record. In nested analysers this keeps the
    // outermost ending as the first one.
    void Set(const std::string& ending) {
        if (!r_) g_szFirstEnding = ending;
        g_bEndingRecorded = 1;
    }
    void Flag() { g_bEndingRecorded = 1; }
    // Puts back the flag alone. The text may stay behind, but with the flag at 0 the next Set
    // overwrites it.
    int Back(int result) const {
        g_bEndingRecorded = r_;
        return result;
    }
    // Also empties the text, provided this level was the one free to write it; an ending recorded
    // by a caller is kept.
    int BackEmptying(int result) const {
        g_bEndingRecorded = r_;
        if (!r_) g_szFirstEnding.clear();
        return result;
    }
    int Was() const { return r_; }

private:
    int r_;
};

using Analyser = int (*)(std::string&);

// The analysers shorten their argument while cutting doubled letters. Working on a copy lets the
// next one in a chain start from the full string.
int OnCopy(Analyser f, const std::string& s) {
    std::string copy = s;
    return f(copy);
}
// This wrapper and the next give both analysers the same one-argument form, so loops can run
// through them as function pointers.
int VowelInitial(const std::string& s) { return AnalyseVowelInitialEnding(s); }
int NounForm(const std::string& s) { return AnalyseNounForm(s, 0); }

// MatchEndingSet11 with the tail and main flags kept and put back.
int Set11Kept(const std::string& s) {
    const int tail = g_bTailEndingMatched;
    const int main = g_bMainEndingMatched;
    const int r = OnCopy(MatchEndingSet11, s);
    g_bTailEndingMatched = tail;
    g_bMainEndingMatched = main;
    return r;
}

// AnalyseAeEnding with the J and E checks kept and put back.
int AeKept(const std::string& s) {
    const int j = g_bCheckJStem;
    const int e = g_bCheckEStem;
    const int r = AnalyseAeEnding(s);
    g_bCheckJStem = j;
    g_bCheckEStem = e;
    return r;
}

constexpr std::initializer_list<const char*> kShortGeStems = {"@aGe", "@cGe", "@gGe", "@aGaR`", "@cGaR`", "@gGaR`"};

}  // namespace

// Peels endings from the outside in. Mode 2 starts with two extra attempts, then come the dispatch
// endings, then the main endings, and the stems left over go through the fixed analysers. Order
// matters because the first acceptance ends the search and the flags tell inner analysers what
// follows their stem.
int AnalyseByEndingSets(std::string& word) {
    ClearStemFlags();
    g_bNextBeginsWithG = 0;
    g_bNextBeginsWithA = 0;
    g_bMainEndingStem = 0;
    // In mode 2 the whole word is tried before anything is cut.
    if (g_nAnalysisMode == 2) {
        if (AnalyseVowelInitialEnding(word) == kAccepted) return kAccepted;
        if (OnCopy(MatchEndingSet2, word) == kAccepted) return kAccepted;
    }

    SplitRows rows;
    const int d = Split(kDispatchEndings, word, rows);
    if (d >= 0) {
        Record record;
        record.Set(kDispatchEndings[d]);
        for (const std::string& row : rows) {
            const std::string s = RowStem(row);
            // These three stems are accepted without a lookup and stored as the result.
            if (IsOneOf(s, {"@aB`Ae", "@cB`Ae", "@gB`Ae"})) {
                g_szResultStem = s;
                return kAccepted;
            }
            // A faulty verdict ends the whole analysis here, whereas "not applicable" lets the
            // next check or the next split have its turn.
            for (Analyser f : {MatchEndingSet7, MatchEndingSet8}) {
                const int r = OnCopy(f, s);
                if (r == kFaulty) return record.Back(kFaulty);
                if (r == kAccepted) return kAccepted;
            }
            const bool m = s.ends_with("M`") || s.ends_with("Ma");
            if ((m || s.ends_with("R`")) && g_pWordTable->IsKind2Word(s)) return kAccepted;
            if (m && (OnCopy(MatchEndingSet1, s) == kAccepted || OnCopy(MatchEndingSet10, s) == kAccepted)) {
                return kAccepted;
            }
            if (g_nAnalysisMode == 2 && (s.ends_with("M`") || s.ends_with("R`")) &&
                RecogniseIndexedEndings(s) == kAccepted) {
                return kAccepted;
            }
        }
        // No split led to a word, so the flag goes back and the main-ending search can record its
        // own ending.
        record.Back(0);
    }

    rows.clear();
    const int m = FindMatchingEnding(g_aMainEndings, g_nMainEndings, word, rows);
    if (m < 0) {
        g_bMainEndingStem = 0;
        g_bMainEndingMatched = 0;
        // Without a main ending the whole word goes through the chain. Verdicts other than
        // acceptance are passed over, so a faulty result from one table does not stop the next.
        for (Analyser f : {MatchEndingSet14, MatchEndingSet3, MatchEndingSet12, MatchEndingSet13, MatchEndingSet7}) {
            if (OnCopy(f, word) == kAccepted) return kAccepted;
        }
        ClearStemFlags();
        if (g_nAnalysisMode == 2 && AnalyseVowelInitialEnding(word) == kAccepted) return kAccepted;
        ClearStemFlags();
        if (AnalyseNounForm(word, 0) == kAccepted) return kAccepted;
        SetStemFlags(1, 1, 0);
        // The second noun-form pass runs with other stem flags, and the doubled-final flag is put
        // back after it so that its value does not reach later work.
        const int doubledFinal = g_bCheckDoubledFinal;
        const int r = AnalyseNounForm(word, 0);
        g_bCheckDoubledFinal = doubledFinal;
        return r == kAccepted ? kAccepted : kNotApplicable;
    }

    const std::string ending = g_aMainEndings[m];
    g_bMainEndingMatched = 1;
    Record record;
    record.Set(ending);
    // For "@h" the eleventh table is asked first. It clears the tail and main flags while trying
    // its rows, so both are restored before the search goes on.
    if (ending == "@h") {
        const int tail = g_bTailEndingMatched;
        const int main = g_bMainEndingMatched;
        const int r = OnCopy(MatchEndingSet11, word);
        if (r == kFaulty) return record.BackEmptying(kFaulty);
        if (r == kAccepted) return kAccepted;
        g_bTailEndingMatched = tail;
        g_bMainEndingMatched = main;
    }
    {
        // The first table sees the word with its main ending still attached, so an ending that
        // covers both parts is found before the word is split.
        const int r = OnCopy(MatchEndingSet1, word);
        if (r == kFaulty) return record.BackEmptying(kFaulty);
        if (r == kAccepted) return kAccepted;
    }
    // From here on the analysers work on what stands before a main ending. MatchEndingSet7 then no
    // longer falls back to MatchCREnding, and MatchEndingSet3 insists on "G`" after a row in 'a'.
    g_bMainEndingStem = 1;
    // Names the main ending as the first ending even when a caller had recorded another one.
    auto accepted = [&] {
        g_szFirstEnding = ending;
        g_bEndingRecorded = 1;
        return kAccepted;
    };
    for (const std::string& row : rows) {
        const std::string s = RowStem(row);
        // Set again before the later attempts, because analysers such as MatchEndingSet13 clear it
        // when they find a tail ending.
        g_bMainEndingMatched = 1;
        if (s == "@aRiG`GiKeJ`") return kAccepted;
        // A main ending in 'G' switches on the doubling rule: inner analysers test whether "G`"
        // stands before it. g_bGCut starts at 0 for the split and becomes 1 when MatchEndingSet13
        // cuts that "G`".
        if (ending[0] == 'G') {
            g_bGCut = 0;
            g_bNextBeginsWithG = 1;
            g_bCheckJStem = 0;
            g_bCheckEStem = 0;
            g_bCheckShortRoot = 0;
            g_bInvertJStem = 0;
            g_bInvertEStem = 0;
        } else {
            SetStemFlags(0, 0, 1);
        }
        if (g_nAnalysisMode == 2 && AnalyseVowelInitialEnding(s) == kAccepted) return accepted();
        g_bMainEndingMatched = 1;
        if (AnalyseNounForm(s, 0) == kAccepted) return accepted();
        g_bMainEndingMatched = 1;
        if (g_nAnalysisMode == 2 && RecogniseEEeJEnding(s) == kAccepted) return accepted();
        g_bMainEndingMatched = 1;
        // Deliberately no fresh copy for the second call: MatchEndingSet14 may cut a final "G`",
        // and RecogniseGRQEndings then gets the shortened stem.
        std::string left = s;
        if (MatchEndingSet14(left) == kAccepted) return kAccepted;
        g_bMainEndingMatched = 1;
        if (RecogniseGRQEndings(left) == kAccepted) return kAccepted;
        for (Analyser f : {MatchEndingSet3, MatchEndingSet12, MatchEndingSet13, MatchEndingSet7}) {
            g_bMainEndingMatched = 1;
            if (OnCopy(f, s) == kAccepted) return kAccepted;
        }
    }
    // Last resort: the uncut word may itself be a noun form whose final letters merely look like a
    // main ending.
    if (AnalyseNounForm(word, 0) == kAccepted) return kAccepted;
    return record.BackEmptying(kNotApplicable);
}

// Checks the doubling at the junction first and the stem second. A final "A`" is cut and
// remembered, since whether it belongs there depends on the ending in front of it and on what
// follows.
int MatchEndingSet1(std::string& word) {
    const bool aCut = word.ends_with("A`");
    if (aCut) word.resize(word.size() - 2);
    // For endings that take no doubling. An "A`" after one of them is an error, and the word
    // without it is offered as the correction.
    auto withoutACut = [&] {
        if (!aCut) return kAccepted;
        RecordCorrection(word, kCorrectionRemoveDoubled);
        return kFaulty;
    };
    // Tells whether the junction in question is the one before a main ending in 'G', with no tail
    // ending in between. In that case g_bGCut, not aCut, shows whether the letter was doubled.
    const bool mainBeforeG = g_bMainEndingMatched && !g_bTailEndingMatched && g_bNextBeginsWithG;
    if (IsOneOf(word, {"@bRaGe", "@bNaGe", "IkM`", "@cEiKh", "@cM`MbGaIkGe", "JdGe"})) {
        if (g_bNextBeginsWithA) return withoutACut();
        if (mainBeforeG) {
            if (!g_bGCut) return kAccepted;
            RecordCorrection(word, kCorrectionRemoveDoubled);
            return kFaulty;
        }
        return withoutACut();
    }
    // The opposite of the group above: "IkMa" demands doubling. Before a part in 'A', "IkMaA`" is
    // accepted, while plain "IkMa" is faulty and "IkMaA`" is recorded as the correction.
    if (word == "IkMa") {
        if (mainBeforeG) {
            if (g_bGCut) return kAccepted;
            RecordCorrection(word + "G`", kCorrectionAddDoubled);
            return kFaulty;
        }
        if (g_bNextBeginsWithA) {
            if (aCut) return kAccepted;
            RecordCorrection(word + "A`", kCorrectionAddDoubled);
            return kFaulty;
        }
        return withoutACut();
    }
    SplitRows rows;
    const int i = Split(kEndingSet1, word, rows);
    if (i < 0) return kNotApplicable;
    const std::string e = kEndingSet1[i];
    Record record;
    record.Set(e);
    // MatchEndingSet14 sets this flag for what stands before its long endings, and "@bAc" is not
    // taken there.
    if (g_bLongEndingStem && e == "@bAc") return record.Back(kNotApplicable);
    // An ending in 'a', or one whose last consonant is 'A', needs the doubled "A`" before a part
    // in 'A'. Without it the word is faulty, and no correction is recorded here.
    if ((e.back() == 'a' || e[e.size() - 2] == 'A') && g_bNextBeginsWithA && !aCut) return record.Back(kFaulty);
    int j = 0, ee = 0, s = 1;
    // Row numbers of kEndingSet1. The rows listed here begin with a consonant of their own, such
    // as 13, "AeQcG`GaGe", and 73, "IkM`".
    if (IndexIn(i, {13, 24, 29, 30, 54, 56, 62, 73, 74})) s = 0;
    if (IndexIn(i, {4, 10, 17, 19, 25, 26, 27, 35, 36, 37, 38, 39, 40, 41, 44, 45, 49, 51, 58, 59, 60, 61, 68, 69, 76, 77})) {
        j = 1;
        ee = 1;
    }
    // "@bAc" is row 69 and in the list above, so it ends up with the first stem flag off and the
    // second on.
    if (e == "@bAc") j = 0;
    for (const std::string& row : rows) {
        const std::string stem = RowStem(row);
        SetStemFlags(j, ee, s);
        // Such a remainder is too little for "@cRbM`", but the next split may still fit, so the
        // loop goes on.
        if (e == "@cRbM`" && IsOneOf(stem, kShortGeStems)) continue;
        if (IsOneOf(e, {"@cM`MbGe", "@aM`MbGe", "@bRbM`", "@gR`Qe", "@gR`QbM`", "@gRa"}) && stem == "JaE`EeJ`") {
            return kAccepted;
        }
        // Fixed pairs of ending and stem that count as words without going through the stem
        // analysers.
        if (((e.starts_with("@bAc") || e.starts_with("@bAe") || e.starts_with("@bRa")) && stem == "IkM`") ||
            (e == "@bM`" && (stem == "@bRaGe" || stem == "@bNaGe"))) {
            return kAccepted;
        }
        if (VowelInitial(stem) == kAccepted || NounForm(stem) == kAccepted) return kAccepted;
        if (e == "@eEaR`") {
            g_bCheckJStem = 1;
            if (NounForm(stem) == kAccepted) return kAccepted;
        }
        if ((e == "@cEaJ`" || e == "@bRbM`") && RecogniseEJEnding(stem) == kAccepted) return kAccepted;
        // The stem may have gained its last vowel from the ending. "NaKh" is retried as "NaK`" and
        // then, the 'K' being taken for a glide, as "Na". A '`' before that glide, as in "NaK`Kh",
        // rules out the second cut.
        if (e == "@gR`Qe" && (stem.ends_with("h") || stem.ends_with("k"))) {
            std::string dead = stem;
            dead.back() = '`';
            SetStemFlags(0, 0, 1);
            if (NounForm(dead) == kAccepted) return kAccepted;
            const size_t n = stem.size();
            if (n >= 3 && stem[n - 3] != '`' && OneOf(stem[n - 2], "NK")) {
                SetStemFlags(0, 0, 0);
                if (NounForm(stem.substr(0, n - 2)) == kAccepted) return kAccepted;
            }
        }
    }
    // When "IbM`" leads nowhere, the word is read again with the shorter "@bM`", which leaves the
    // 'I' to the stem. The recorded ending is corrected to match, unless a caller had recorded one
    // before.
    if (e == "IbM`") {
        for (const std::string& row : SplitAtEnding("@bM`", word)) {
            SetStemFlags(1, 1, 1);
            if (NounForm(RowStem(row)) == kAccepted) {
                if (!record.Was()) g_szFirstEnding = "@bM`";
                return kAccepted;
            }
        }
    }
    if (e == "@gR`IaGe" && (word == "NhF`EeJgR`IaGe" || word == "NhF`EbJgR`IaGe")) return kAccepted;
    return record.Back(kNotApplicable);
}

// Like the first table but without a doubling test, so this analyser records no correction itself.
// A faulty noun form is reported as not applicable, which lets the caller try other tables.
int MatchEndingSet2(std::string& word) {
    SplitRows rows;
    const int i = Split(kEndingSet2, word, rows);
    if (i < 0) return kNotApplicable;
    const std::string e = kEndingSet2[i];
    Record record;
    record.Set(e);
    if ((e == "@bRa" || e == "@bAeJ`") && word == "IkMbRa") return kAccepted;
    int j = 0, ee = 0, s = 1;
    // Row 60 is "@kL`"; the other two rows begin with a consonant of their own. Rows in neither
    // list keep the default flags 0, 0, 1.
    if (IndexIn(i, {24, 33, 60})) s = 0;
    if (IndexIn(i, {2, 6, 7, 8, 9, 10, 13, 14, 22, 23, 32, 34})) {
        j = 1;
        ee = 1;
    }
    if (e == "@cM`Mb") {
        j = 0;
        ee = 0;
        s = 1;
    }
    for (const std::string& row : rows) {
        const std::string stem = RowStem(row);
        if (IsOneOf(stem, {"@eR`R`", "@gR`R`", "GaR`R`", "HaJ`J`", "GaJ`J`", "@aGaR`", "@cGaR`", "@gGaR`"})) continue;
        SetStemFlags(j, ee, s);
        // For "@aGe" the vowel-initial analyser gets the word with the ending still on; for the
        // other rows it gets the stem.
        if (VowelInitial(e == "@aGe" ? word : stem) == kAccepted) return kAccepted;
        const int r = NounForm(stem);
        if (r == kAccepted) return kAccepted;
        if (r == kFaulty) {
            // A faulty verdict may come from a check that is too strict after these endings, so
            // the stem is tried again with the named checks off. If that fails too, the remaining
            // splits are not tried.
            if (e == "@iI`IkR`Qa") {
                g_bCheckEStem = 0;
                if (NounForm(stem) == kAccepted) return kAccepted;
            } else if (IsOneOf(e, {"@eEiKa", "@gGcLh", "@cM`MbGa"})) {
                g_bCheckJStem = 0;
                g_bCheckEStem = 0;
                g_bInvertEStem = 0;
                if (VowelInitial(stem) == kAccepted || NounForm(stem) == kAccepted) return kAccepted;
            }
            return record.Back(kNotApplicable);
        }
        // "JcA`Aa" can follow a stem that has lost its final "J`": "NaKa" is tried again as
        // "NaKaJ`".
        if (e == "JcA`Aa" && stem.ends_with("a") && NounForm(stem + "J`") == kAccepted) return kAccepted;
    }
    return record.Back(kNotApplicable);
}

// Decides the "G`" question before looking at stems. With a main-ending stem, a row in 'a' without
// it is faulty and the word plus "G`" is recorded; a row with another last letter is faulty when
// "G`" is present.
int MatchEndingSet3(std::string& word) {
    const bool gCut = word.ends_with("G`");
    if (gCut) word.resize(word.size() - 2);
    SplitRows rows;
    const int i = Split(kEndingSet3, word, rows);
    if (i < 0) return kNotApplicable;
    const std::string e = kEndingSet3[i];
    if (e.back() == 'a') {
        if (g_bMainEndingStem && !gCut) {
            RecordCorrection(word + "G`", kCorrectionAddDoubled);
            return kFaulty;
        }
    } else if (gCut) {
        RecordCorrection(word, kCorrectionRemoveDoubled);
        return kFaulty;
    }
    Record record;
    record.Set(e);
    int j = 0, ee = 0, s = 1;
    if (IndexIn(i, {5, 7, 11})) s = 0;
    if (IndexIn(i, {1, 2, 4, 6, 9, 12, 14, 16})) {
        j = 1;
        ee = 1;
    }
    for (const std::string& row : rows) {
        const std::string stem = RowStem(row);
        SetStemFlags(j, ee, s);
        // The vowel-initial reading goes first. A faulty result from either analyser ends the
        // search, so later splits are tried just when both find nothing.
        for (int (*f)(const std::string&) : {VowelInitial, NounForm}) {
            const int r = f(stem);
            if (r == kAccepted) return kAccepted;
            if (r == kFaulty) return record.Back(kFaulty);
        }
    }
    return record.Back(kNotApplicable);
}

int MatchEndingSet4(std::string& word) {
    bool aCut = false;
    bool gCut = false;
    // MatchEndingSet9 switches this test off when it has cut the doubled letter itself. Testing
    // again would reject a stem whose doubling is already gone.
    if (!g_bSkipBoundaryCheck) {
        if (g_bNextBeginsWithA) {
            if (word.ends_with("A`")) {
                word.resize(word.size() - 2);
                aCut = true;
            }
        } else if (g_bNextBeginsWithG && g_bGCut) {
            gCut = true;
        }
    }
    SplitRows rows;
    const int i = Split(kEndingSet4, word, rows);
    if (i < 0) return kNotApplicable;
    if (!g_bSkipBoundaryCheck) {
        // All three endings finish in 'i', after which the next consonant must be doubled. Before
        // a part in 'A', a word in "i" is faulty and the same word plus "A`" is recorded.
        if (g_bNextBeginsWithA && !aCut) {
            RecordCorrection(word + "A`", kCorrectionAddDoubled);
            return kFaulty;
        }
        if (!g_bNextBeginsWithA && g_bMainEndingMatched && g_bNextBeginsWithG && !gCut) {
            RecordCorrection(word + "G`", kCorrectionAddDoubled);
            return kFaulty;
        }
    }
    Record record;
    record.Set(kEndingSet4[i]);
    for (const std::string& row : rows) {
        const std::string stem = RowStem(row);
        SetStemFlags(0, 0, 1);
        // "@cRi" and "@i" turn on the J and E checks and try one more recogniser; "@bRaGi" goes
        // straight to the common analysers.
        if (i == 1 || i == 2) {
            g_bCheckJStem = 1;
            g_bCheckEStem = 1;
            if (RecogniseAQQeEnding(stem) == kAccepted) return kAccepted;
        }
        // Faulty stops the search here, while a faulty noun form below just moves on to the next
        // split.
        int r = VowelInitial(stem);
        if (r == kAccepted) return kAccepted;
        if (r == kFaulty) return record.Back(kFaulty);
        if (NounForm(stem) == kAccepted) return kAccepted;
    }
    return record.Back(kNotApplicable);
}

namespace {

// The twins on the fifth and sixth tables.
template <size_t N>
int MatchSet5Or6(const char* const (&table)[N], std::string& word, bool five) {
    SplitRows rows;
    const int i = Split(table, word, rows);
    if (i < 0) return kNotApplicable;
    const std::string e = table[i];
    Record record;
    // Marks that an ending was found without storing its text, unlike the tables that call Set.
    record.Flag();
    for (const std::string& row : rows) {
        std::string stem = RowStem(row);
        SetStemFlags(0, 0, 1);
        if (five && IsOneOf(stem, {"@aB`Ah", "@gB`Ah", "@cB`Ah"})) return kAccepted;
        int r = NounForm(stem);
        if (r == kFaulty) return record.Back(kFaulty);
        if (r == kAccepted) return kAccepted;
        r = OnCopy(MatchEndingSet8, stem);
        if (r == kFaulty) return record.Back(kFaulty);
        if (r == kAccepted) return kAccepted;
        // Endings that begin with the vowel 'c' can follow a doubled "P`P`", which is cut before
        // the root test: "NaP`P`" is tested as "Na". The fifth table also tests a stem without
        // that doubling; the sixth does not.
        if (e.size() > 1 && e[1] == 'c') {
            if (stem.ends_with("P`P`")) {
                if (AeKept(stem.substr(0, stem.size() - 4)) == kAccepted) return kAccepted;
            } else if (five && AeKept(stem) == kAccepted) {
                return kAccepted;
            }
        }
        if (RecogniseAQQeEnding(stem) == kAccepted) return kAccepted;
    }
    return record.Back(kNotApplicable);
}

}  // namespace

int MatchEndingSet5(std::string& word) { return MatchSet5Or6(kEndingSet5, word, true); }
int MatchEndingSet6(std::string& word) { return MatchSet5Or6(kEndingSet6, word, false); }

// Adjusts the final letter for the part that follows, splits, and then tries noun form,
// vowel-initial form and the "@cR`" ending on what is left.
int MatchEndingSet7(std::string& word) {
    // Before a part that does not begin with 'G' or 'A' respectively, a final "P`" must be
    // doubled. "NaKeP`P`" is cut to "NaKeP`" and can match "@eP`"; a single "P`" is not
    // applicable.
    if (word.ends_with("P`") && ((g_bMainEndingMatched && !g_bNextBeginsWithG) || (g_bTailEndingMatched && !g_bNextBeginsWithA))) {
        if (!word.ends_with("P`P`")) return kNotApplicable;
        word.resize(word.size() - 2);
    }
    if (g_bMainEndingMatched && !g_bNextBeginsWithG && word.size() >= 8 &&
        (word.ends_with("cEiK`") || word.ends_with("eP`P`"))) {
        word.back() = 'h';
    }
    SplitRows rows;
    const int i = Split(kEndingSet7, word, rows);
    // A word without a row here may still end in "@cR`", but that route is closed for what stands
    // before a main ending.
    if (i < 0) return g_bMainEndingStem ? kNotApplicable : MatchCREnding(word);
    const std::string e = kEndingSet7[i];
    // "AaF`" counts as an ending just when the whole checked word was passed in, not a part left
    // after other endings were cut.
    if (e == "AaF`" && word != g_WordAnalyser.m_szCheckedWord) return kNotApplicable;
    Record record;
    record.Set(e);
    // These rows run with the three stem flags off; the others run with them on.
    const bool plain = IsOneOf(e, {"JfMaJ`", "IbM`", "AaF`", "JdGe", "JhM`", "AdO`"});
    for (const std::string& row : rows) {
        const std::string stem = RowStem(row);
        if (plain) {
            SetStemFlags(0, 0, 0);
        } else {
            SetStemFlags(1, 1, 1);
        }
        if (e == "IkGe") {
            if (RecogniseEPPaForm(stem) == kAccepted) return kAccepted;
        } else {
            for (int (*f)(const std::string&) : {NounForm, VowelInitial}) {
                const int r = f(stem);
                if (r == kAccepted) return kAccepted;
                if (r == kFaulty) return record.Back(kFaulty);
            }
        }
        const int r = OnCopy(MatchCREnding, stem);
        if (r == kAccepted) return kAccepted;
        if (r == kFaulty) return record.Back(kFaulty);
        // Tried last, and skipped for the four rows named, whose stems are finished once the steps
        // above have failed.
        if (!IsOneOf(e, {"JfMaJ`", "@eP`Pa", "AaF`", "IkGe"}) && RecogniseAQQeEnding(stem) == kAccepted) return kAccepted;
    }
    return record.Back(kNotApplicable);
}

// Tries its recognisers with the three stem flags on. A faulty stem counts as no match here, so
// the result is accepted or not applicable.
int MatchEndingSet8(std::string& word) {
    SplitRows rows;
    const int i = Split(kEndingSet8, word, rows);
    if (i < 0) return kNotApplicable;
    const std::string e = kEndingSet8[i];
    Record record;
    record.Set(e);
    for (const std::string& row : rows) {
        const std::string stem = RowStem(row);
        if (e == "@cRcM`" && IsOneOf(stem, kShortGeStems)) continue;
        SetStemFlags(1, 1, 1);
        // Removes "NaQ`Qe" and the vowel before it, then puts 'e' in that vowel's place: a stem in
        // "KaNaQ`Qe" is tried as one in "Ke". The cut takes seven characters, so the length test
        // leaves at least seven before the 'e'.
        if (stem.size() >= 14 && stem.ends_with("NaQ`Qe") &&
            RecogniseAQQeEnding(stem.substr(0, stem.size() - 7) + "e") == kAccepted) {
            return kAccepted;
        }
        if (RecogniseAQQeEnding(stem) == kAccepted || NounForm(stem) == kAccepted || VowelInitial(stem) == kAccepted) {
            return kAccepted;
        }
    }
    return record.Back(kNotApplicable);
}

// Matches on a copy without the doubled junction letter. If no row fits, MatchEndingSet4 gets the
// untouched word with the skip flag off, because it has to see the doubling for its own test.
int MatchEndingSet9(std::string& word) {
    g_bSkipBoundaryCheck = 0;
    std::string c = word;
    if (g_bNextBeginsWithA) {
        if (c.ends_with("A`")) c.resize(c.size() - 2);
    } else if (g_bNextBeginsWithG) {
        if (c.ends_with("G`")) c.resize(c.size() - 2);
    }
    SplitRows rows;
    const int i = Split(kEndingSet9, c, rows);
    if (i < 0) {
        g_bSkipBoundaryCheck = 0;
        return MatchEndingSet4(word);
    }
    const std::string e = kEndingSet9[i];
    ClearStemFlags();
    // The junction in front of this ending is judged below by comparing letters, so
    // MatchEndingSet4 must leave out its test. The next call of this analyser clears the flag
    // again.
    g_bSkipBoundaryCheck = 1;
    Record record;
    if (!record.Was()) g_szFirstEnding = e;
    for (const std::string& row : rows) {
        std::string stem = RowStem(row);
        g_bEndingRecorded = 1;
        for (int (*f)(const std::string&) : {VowelInitial, NounForm}) {
            const int r = f(stem);
            if (r == kAccepted) return kAccepted;
            if (r == kFaulty) return record.Back(kFaulty);
        }
        // Remembers which doubled consonant stood before the ending and takes it off, so the stem
        // can be matched against the fourth table.
        char cut = '\0';
        if (stem.ends_with("A`") || stem.ends_with("G`") || stem.ends_with("I`")) {
            cut = stem[stem.size() - 2];
            stem.resize(stem.size() - 2);
        }
        const int r = MatchEndingSet4(stem);
        if (r == kAccepted) {
            // The doubled letter must be the one the ending begins with. A stem "NaKi" before
            // "GaNcLa" without doubling is faulty, and "NaKiG`" is recorded.
            if ((cut && cut == e[0]) || e[0] == '@') return kAccepted;
            RecordCorrection(stem + (cut ? cut : e[0]) + "`", kCorrectionAddDoubled);
            return record.Back(kFaulty);
        }
        if (r == kFaulty) return record.Back(kFaulty);
    }
    return kNotApplicable;
}

int MatchEndingSet10(std::string& word) {
    SplitRows rows;
    const int i = Split(kEndingSet10, word, rows);
    if (i < 0) return kNotApplicable;
    const std::string e = kEndingSet10[i];
    // "@cLe" is taken just at the very end of a word, so it is refused before a main or tail
    // ending. On the normal routes an acceptance also stores it in g_szAltRoot4.
    const bool cLe = e == "@cLe";
    if (cLe && (g_bMainEndingMatched || g_bTailEndingMatched)) return kNotApplicable;
    Record record;
    record.Set(e);
    auto accepted = [&] {
        if (cLe) g_szAltRoot4 = "@cLe";
        return kAccepted;
    };
    for (const std::string& row : rows) {
        const std::string stem = RowStem(row);
        SetStemFlags(0, 0, 1);
        if (IsOneOf(stem, {"@aB`Ah", "@hB`Ah", "@cB`Ah"})) return kAccepted;
        for (int (*f)(const std::string&) : {VowelInitial, NounForm}) {
            const int r = f(stem);
            if (r == kAccepted) return accepted();
            if (r == kFaulty) return record.Back(kFaulty);
        }
        const int r = OnCopy(MatchEndingSet8, stem);
        if (r == kAccepted) return accepted();
        if (r == kFaulty) return record.Back(kFaulty);
        // A doubled "P`P`" before an ending in the vowel 'c' belongs to the junction and is cut
        // before the root test.
        if (e.size() > 1 && e[1] == 'c' && stem.ends_with("P`P`") &&
            AeKept(stem.substr(0, stem.size() - 4)) == kAccepted) {
            return accepted();
        }
        if (RecogniseAQQeEnding(stem) == kAccepted) return accepted();
    }
    return record.Back(kNotApplicable);
}

// Finds endings that sit on a root tested by AnalyseAeEnding. Trying a row clears the tail and
// main flags, so callers that still need them keep their own copies, as Set11Kept does.
int MatchEndingSet11(std::string& word) {
    const bool aCut = word.ends_with("A`");
    if (aCut) word.resize(word.size() - 2);
    // Before a following vowel the doubled form "eP`P`" is required. Its last four characters go,
    // and the rest is tried dead first and then with the 'e': "NaKeP`P`" gives "NaK`" and "NaKe".
    // If both fail, the shortened word goes on to the table.
    if (word.ends_with("P`") && word.size() > 5 &&
        ((g_bMainEndingMatched && !g_bNextBeginsWithG) || (g_bTailEndingMatched && !g_bNextBeginsWithA))) {
        if (!word.ends_with("eP`P`")) return kNotApplicable;
        word.resize(word.size() - 4);
        SetStemFlags(1, 1, 1);
        std::string dead = word;
        dead.back() = '`';
        if (NounForm(dead) == kAccepted || NounForm(word) == kAccepted) return kAccepted;
    }
    SplitRows rows;
    const int i = Split(kEndingSet11, word, rows);
    if (i < 0) {
        // The second table is meant for the end of a word, so a following ending or a long ending
        // shuts it out.
        if (!g_bMainEndingMatched && !g_bTailEndingMatched && !g_bLongEndingStem) {
            SplitRows rowsB;
            const int b = Split(kEndingSet11b, word, rowsB);
            if (b >= 0) {
                Record record;
                record.Set(kEndingSet11b[b]);
                for (const std::string& row : rowsB) {
                    if (AeKept(RowStem(row)) == kAccepted) return kAccepted;
                }
                if (!record.Was()) {
                    g_bEndingRecorded = 0;
                    g_szFirstEnding.clear();
                }
            }
        }
        // Puts the cut "A`" and "G`" back on, so the root test sees the word as it stood before
        // the junction letters were removed.
        std::string whole = word + (aCut ? "A`" : "") + (g_bGCut ? "G`" : "");
        const int r = AeKept(whole);
        if (r == kAccepted) {
            // A root accepted with no ending on record still needs a name for it, so "`Ae" is
            // stored.
            if (!g_bEndingRecorded) {
                g_szFirstEnding = "`Ae";
                g_bEndingRecorded = 1;
            }
            return kAccepted;
        }
        if (r == kFaulty) {
            if (!g_bEndingRecorded) g_szFirstEnding.clear();
            return kFaulty;
        }
        return kNotApplicable;
    }
    const std::string e = kEndingSet11[i];
    // This ending demands a doubled letter after it and "@hQ`QaIaEc" forbids one. A breach is
    // recorded as a correction, but the result is not applicable, so other readings of the word
    // remain possible.
    if (e == "@hQ`QbQ`IkMa") {
        if (g_bTailEndingMatched && !aCut) {
            RecordCorrection(word + "A`", kCorrectionAddDoubled);
            return kNotApplicable;
        }
        if (g_bMainEndingMatched && !g_bGCut) {
            RecordCorrection(word + "G`", kCorrectionAddDoubled);
            return kNotApplicable;
        }
    }
    if (e == "@hQ`QaIaEc" && ((g_bTailEndingMatched && aCut) || (g_bMainEndingMatched && g_bGCut))) {
        RecordCorrection(word, kCorrectionRemoveDoubled);
        return kNotApplicable;
    }
    Record record;
    record.Set(e);
    for (const std::string& row : rows) {
        std::string stem = RowStem(row);
        SetStemFlags(0, 0, 1);
        // "AdO`" begins with 'A', which has to be doubled before it. The stem must therefore end
        // in "A`", which is cut before the root test.
        if (e == "AdO`") {
            if (!stem.ends_with("A`")) return record.Back(kNotApplicable);
            stem.resize(stem.size() - 2);
        }
        // A bare "P`" before a main ending that does not begin with 'G' should have been doubled,
        // so it is faulty unless the doubling was already removed and g_bUndoubledStem says so.
        if (e == "P`" && g_bMainEndingMatched && !g_bNextBeginsWithG && !g_bUndoubledStem) return record.Back(kFaulty);
        g_bTailEndingMatched = 0;
        g_bMainEndingMatched = 0;
        if (e == "IcQaAe") {
            if (!stem.ends_with("I`")) return record.Back(kFaulty);
            stem.resize(stem.size() - 2);
        }
        const int r = AeKept(stem);
        if (r == kAccepted) return kAccepted;
        if (r == kFaulty) return record.Back(kFaulty);
    }
    return record.Back(kNotApplicable);
}

// Endings in "Ea" need "G`" before a part in 'G', and the others refuse it. A word without one of
// these endings passes on to the fifth and sixth tables.
int MatchEndingSet12(std::string& word) {
    const bool gCut = word.ends_with("G`");
    if (gCut) word.resize(word.size() - 2);
    SplitRows rows;
    const int i = Split(kEndingSet12, word, rows);
    if (i < 0) {
        // The fifth table is left out before a main ending. Its faulty verdict is final, while
        // "not applicable" lets the sixth table try.
        if (!g_bMainEndingMatched) {
            const int r = OnCopy(MatchEndingSet5, word);
            if (r == kAccepted || r == kFaulty) return r;
        }
        return OnCopy(MatchEndingSet6, word);
    }
    const std::string e = kEndingSet12[i];
    if (g_bNextBeginsWithG) {
        if (e.ends_with("Ea") && !gCut) {
            RecordCorrection(word + "G`", kCorrectionAddDoubled);
            return kFaulty;
        }
        if (!e.ends_with("Ea") && gCut) {
            RecordCorrection(word, kCorrectionRemoveDoubled);
            return kFaulty;
        }
    }
    Record record;
    record.Set(e);
    // Runs with cleared stem flags. The sixth table comes before the fifth here, the reverse of
    // the order used when no row matched.
    for (const std::string& row : rows) {
        const std::string stem = RowStem(row);
        ClearStemFlags();
        if (VowelInitial(stem) == kAccepted || NounForm(stem) == kAccepted ||
            OnCopy(MatchEndingSet6, stem) == kAccepted || OnCopy(MatchEndingSet5, stem) == kAccepted) {
            return kAccepted;
        }
    }
    return record.Back(kNotApplicable);
}

// Handles the single ending "@cR`". With no split, or no accepted stem, the flag goes back and the
// text is emptied if this call was free to write it.
int MatchCREnding(std::string& word) {
    const SplitRows rows = SplitAtEnding("@cR`", word);
    Record record;
    if (!record.Was()) g_szFirstEnding = "@cR`";
    g_bEndingRecorded = 1;
    for (const std::string& row : rows) {
        const std::string stem = RowStem(row);
        if (IsOneOf(stem, {"@aGe", "@cGe", "@gGe"})) continue;
        SetStemFlags(1, 1, 1);
        if (VowelInitial(stem) == kAccepted || NounForm(stem) == kAccepted || RecogniseAQQeEnding(stem) == kAccepted) {
            return kAccepted;
        }
    }
    return record.BackEmptying(kNotApplicable);
}

namespace {

// The stem chain of the thirteenth analyser.
bool Set13Chain(const std::string& s) {
    // The tables are asked in a fixed order, and a faulty verdict counts as no match. The eleventh
    // goes through Set11Kept, since it would otherwise clear the flags that later steps read.
    for (Analyser f : {MatchEndingSet1, MatchEndingSet9, MatchEndingSet10, MatchEndingSet8}) {
        if (OnCopy(f, s) == kAccepted) return true;
    }
    return Set11Kept(s) == kAccepted || OnCopy(MatchEndingSet15, s) == kAccepted;
}

}  // namespace

// Splits off a tail ending, the layer between a main ending and the stem, and passes the stem down
// the chain. It resets the 'A' and tail flags on entry, so values left by an earlier word or split
// have no effect.
int MatchEndingSet13(std::string& word) {
    g_bNextBeginsWithA = 0;
    g_bTailEndingMatched = 0;
    // The "G`" before a main ending in 'G' is cut once here, and g_bGCut passes that fact on to
    // the inner analysers, which no longer see the letters.
    if (g_bNextBeginsWithG && g_bMainEndingMatched && word.ends_with("G`")) {
        word.resize(word.size() - 2);
        g_bGCut = 1;
    }
    SplitRows rows;
    const int t = FindMatchingEnding(g_aTailEndings, g_nTailEndings, word, rows);
    // Rows 0 and 2 of the tail table switch on the doubling rule for 'A', so those rows must keep
    // their places.
    g_bNextBeginsWithA = t == 0 || t == 2;
    if (t < 0) {
        g_bTailEndingMatched = 0;
        if (Set13Chain(word)) return kAccepted;
        if (g_bMainEndingMatched && g_nAnalysisMode == 2 && OnCopy(IsAcceptedWordFormShort, word) == kAccepted) {
            return kAccepted;
        }
        return kNotApplicable;
    }
    const std::string e = g_aTailEndings[t];
    // The ending next to the stem is now the tail, and the inner analysers choose their junction
    // rule by these two flags.
    g_bMainEndingMatched = 0;
    g_bTailEndingMatched = 1;
    Record record;
    record.Set(e);
    for (const std::string& row : rows) {
        const std::string stem = RowStem(row);
        // The doubling after a tail follows its last letter. A tail in 'a' needs "G`" before a
        // main ending in 'G', while one in '`' must not have it; either breach is faulty and
        // records the repaired word.
        if (e.back() == 'a' && g_bNextBeginsWithG && !g_bGCut) {
            RecordCorrection(word + "G`", kCorrectionAddDoubled);
            return record.Back(kFaulty);
        }
        if (e.back() == '`' && g_bGCut) {
            RecordCorrection(word, kCorrectionRemoveDoubled);
            return record.Back(kFaulty);
        }
        if (Set13Chain(stem)) return kAccepted;
        // "@cR`" is not tried before a tail in 'A'. For the same tails the third stem flag is off
        // in the noun-form test below.
        if (!g_bNextBeginsWithA && OnCopy(MatchCREnding, stem) == kAccepted) return kAccepted;
        if (g_nAnalysisMode == 2 && VowelInitial(stem) == kAccepted) return kAccepted;
        SetStemFlags(0, 0, g_bNextBeginsWithA ? 0 : 1);
        if (NounForm(stem) == kAccepted) return kAccepted;
        if (g_nAnalysisMode == 2 && OnCopy(IsAcceptedWordFormRestoring, stem) == kAccepted) return kAccepted;
        const int r = RecogniseGRQEndings(stem);
        if (r == kAccepted) return kAccepted;
        if (r == kFaulty) return record.Back(kFaulty);
    }
    return record.Back(kNotApplicable);
}

int MatchEndingSet14(std::string& word) {
    // Cut in the caller's string, not in a copy. AnalyseByEndingSets relies on this when it hands
    // the same string to RecogniseGRQEndings.
    const bool gCut = g_bMainEndingMatched && g_bNextBeginsWithG && word.ends_with("G`");
    if (gCut) word.resize(word.size() - 2);
    // A row in "Ea" or 'i' needs the doubled "G`" before a main ending in 'G'. A breach records
    // the word plus "G`", but the result is not applicable rather than faulty.
    auto breaksG = [&](std::string_view e) {
        return g_bMainEndingMatched && g_bNextBeginsWithG && (e.ends_with("Ea") || e.ends_with("i")) && !gCut;
    };
    SplitRows rows;
    const int i = Split(kEndingSet14, word, rows);
    if (i < 0) {
        // With no split the word may still equal an entry with nothing in front of it. That is
        // accepted without a stem test, subject to the same "G`" rule.
        for (const char* e : kEndingSet14) {
            if (word != e) continue;
            if (breaksG(e)) {
                RecordCorrection(word + "G`", kCorrectionAddDoubled);
                return kNotApplicable;
            }
            g_bEndingRecorded = 1;
            return kAccepted;
        }
        return kNotApplicable;
    }
    const std::string e = kEndingSet14[i];
    if (breaksG(e)) {
        RecordCorrection(word + "G`", kCorrectionAddDoubled);
        return kNotApplicable;
    }
    Record record;
    record.Flag();
    for (const std::string& row : rows) {
        std::string stem = RowStem(row);
        // Tells the inner tables that a long ending follows: the first then refuses "@bAc" and the
        // eleventh skips its second table.
        g_bLongEndingStem = 1;
        SetStemFlags(0, 0, (e[0] == 'G' || e[0] == 'A') ? 0 : 1);
        if (VowelInitial(stem) == kAccepted || NounForm(stem) == kAccepted) return kAccepted;
        for (Analyser f : {MatchEndingSet7, MatchEndingSet1, MatchEndingSet9, MatchEndingSet8}) {
            if (OnCopy(f, stem) == kAccepted) return kAccepted;
        }
        if (Set11Kept(stem) == kAccepted) return kAccepted;
        // Comes last because it shortens the stem. "IbEe" is cut and the rest must pass the
        // category 77 check; the length test leaves at least three characters.
        if (stem.size() > 6 && stem.ends_with("IbEe")) {
            stem.resize(stem.size() - 4);
            if (CheckStemCategory(stem, 77) == kAccepted) return kAccepted;
        }
    }
    return record.Back(kNotApplicable);
}

// The outer ending is optional, but one from the sixteenth table is required: without a row here
// the word itself goes to MatchEndingSet16, otherwise the stems do.
int MatchEndingSet15(std::string& word) {
    SplitRows rows;
    const int i = Split(kEndingSet15, word, rows);
    if (i < 0) return MatchEndingSet16(word);
    Record record;
    record.Flag();
    for (const std::string& row : rows) {
        const int r = OnCopy(MatchEndingSet16, RowStem(row));
        if (r == kFaulty) return record.Back(kFaulty);
        if (r == kAccepted) return kAccepted;
    }
    return record.Back(kNotApplicable);
}

// The innermost step: what is left must be a noun form, tested with cleared stem flags. A faulty
// form is passed up and ends the search in MatchEndingSet15 as well.
int MatchEndingSet16(std::string& word) {
    SplitRows rows;
    const int i = Split(kEndingSet16, word, rows);
    if (i < 0) return kNotApplicable;
    Record record;
    record.Flag();
    for (const std::string& row : rows) {
        ClearStemFlags();
        const int r = NounForm(RowStem(row));
        if (r == kFaulty) return record.Back(kFaulty);
        if (r == kAccepted) return kAccepted;
    }
    return record.Back(kNotApplicable);
}
