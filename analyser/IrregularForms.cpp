// The 85 compounds whose junction is irregular: the forms, their doubled faulty variants, their
// roots and second parts, all derived from one table of first and second parts.
#include <array>
#include <vector>

#include "analyser/AnalyserFunctions.h"

namespace {

// Both strings are runs of two-character units: a consonant letter, then its vowel mark, or '`'
// when the consonant has no vowel. The second part must not be empty, because its first character
// is read below.
struct IrregularRow {
    const char* first;
    const char* second;
};

// First part and second part of each compound, by row.
constexpr std::array<IrregularRow, 85> kIrregularRows = {{
    {"AbK`", "AaRc"}, {"CgEc", "AjEc"}, {"GaMi", "AbM`"}, {"GbK`", "ChK`"}, {"CaF`Ei", "CaC`CaLaNe"},
    {"GbK`", "GaH`Gi"}, {"@cMi", "GaOi"}, {"NaAi", "GjAi"}, {"IbK`", "IaEeA`Ai"}, {"NgQ`QcMi", "IbA`Ae"},
    {"@aLcCc", "IaLeI`Ie"}, {"@eI`Ie", "IePc"}, {"NhE`Ec", "GeF`Ee"}, {"NhE`Ec", "CaE`Ei"}, {"NhE`Ec", "IeEaNi"},
    {"AbM`", "Ai"}, {"Ai", "AbM`"}, {"JfC`Ce", "IhC`Ce"}, {"@hC`Ce", "IhC`Ce"}, {"@cR`Ia", "GeR`IaJ`"},
    {"@cLaNe", "IaAaM`"}, {"IgE`Ec", "IEeA`Ai"}, {"NEi", "IbKbCaJ`"}, {"IhK`", "IfGaJ`"}, {"IhK`", "IcCbCe"},
    {"IE`Ec", "GjE`Ec"}, {"IdEc", "CcAaLgE`"}, {"@fL`", "IhL`"}, {"Jb", "IaMb"}, {"GhB`AbK`", "IaOaJ`"},
    {"AbCe", "IaFaJ`"}, {"Ed", "AbI`Ic"}, {"IaF`Ea", "IbG`GcLaJ`"}, {"@aF`Eb", "AeF`Eb"}, {"AbA`Ai", "AeLeNc"},
    {"IaQ`Qe", "IbCaJ`"}, {"AbQ`Qe", "AaLeI`Ie"}, {"IaH`Ga", "IbCaJ`"}, {"IfE`Ee", "CbNc"}, {"AaR`Qe", "AbMc"},
    {"CaB`Ae", "CaA`AaLaJ`"}, {"@bQe", "AePaJ`"}, {"GkI`Ie", "GeQaNe"}, {"AaG`Gc", "AaIaEb"}, {"AaG`Gc", "AaJ`Ie"},
    {"AaJ`Ie", "AaG`Gc"}, {"NaJ`Ie", "GeJ`Ie"}, {"IfC`Cc", "IjE`Ee"}, {"AeD`Ce", "AePeNbR`"}, {"AeOaH`Gi", "AeE`Ec"},
    {"CaE`Ec", "IbRi"}, {"@aH`Gc", "CaH`Gc"}, {"GaH`Gi", "GbK`"}, {"AbEe", "AaOaRc"}, {"GbK`", "GaAaI`IaR`"},
    {"ChLaCkOa", "IbP`EcKaR`"}, {"AaIcMa", "IaLaFaL`"}, {"GaJ`Ic", "GaB`Ai"}, {"AbEe", "AaLi"}, {"AbGe", "AaF`"},
    {"JbEe", "AaR`Qe"}, {"IfLc", "AcOaB`Ae"}, {"CaI`IbG`Gc", "AeLeJb"}, {"@cE`Mc", "GkCi"}, {"NaEi", "AaQc"},
    {"AaEi", "AaF`Fc"}, {"IhRb", "IgR`CcM`"}, {"AaM`Nc", "AhP`Nc"}, {"AhP`Nc", "IaGcM`"}, {"AeLeEe", "CgNcEe"},
    {"AcOaEe", "AaE`Ei"}, {"IaKcQe", "IaC`Ci"}, {"AaJ`Ie", "AhO`NaLaAe"}, {"@bEe", "IeMc"}, {"AeF`Ee", "AeOc"},
    {"CdI`Ie", "CkI`Ie"}, {"CkI`Ie", "CdI`Ie"}, {"CjP`Pi", "CjG`Gi"}, {"@aJ`Jb", "IgF`"}, {"@aI`Ib", "IcP`Pi"},
    {"JbGb", "IcGb"}, {"@hOi", "IbOi"}, {"CcJ`Ja", "CjI`IaRaJ`"}, {"@aJ`Jb", "IcP`Pi"}, {"@aLeJi", "IgLeJi"},
}};

// The four vectors run in step with kIrregularRows: index i is the same compound in each, so a
// match found in one gives the answer from another.
struct IrregularTables {
    std::vector<std::string> forms;
    std::vector<std::string> faulty;
    std::vector<std::string> roots;
    std::vector<std::string> pieces;
    IrregularTables() {
        for (size_t i = 0; i < kIrregularRows.size(); ++i) {
            const std::string first = kIrregularRows[i].first;
            const std::string second = kIrregularRows[i].second;
            forms.push_back(first + second);
            // The faulty variant puts the second part's first consonant, without a vowel, at the
            // junction. Row 0, "AbK`" and "AaRc", gives the form "AbK`AaRc" and the faulty
            // "AbK`A`AaRc".
            faulty.push_back(first + second[0] + "`" + second);
            roots.push_back(first);
            pieces.push_back(second);
        }
        // The three rows whose root is not their first part.
        roots[16] = "Ai`";
        // These overrides go by row number, so inserting, removing or moving rows up to 32 means
        // renumbering them.
        roots[19] = "@cR`IaJ`";
        roots[32] = "IaF`EaJ`";
    }
};

// The tables are built once, on the first call, so the references handed out by the accessors stay
// valid from then on.
const IrregularTables& Tables() {
    static const IrregularTables tables;
    return tables;
}

}  // namespace

const std::vector<std::string>& IrregularForms() { return Tables().forms; }
const std::vector<std::string>& FaultyForms() { return Tables().faulty; }

// Compares the whole word exactly and writes the two result globals only on a match. "AiAbM`" is
// row 16 and gives the stem "Ai`" and the piece "AbM`".
int LookupIrregularForm(const std::string& word) {
    const IrregularTables& t = Tables();
    for (size_t i = 0; i < t.forms.size(); ++i) {
        if (t.forms[i] == word) {
            g_szResultStem = t.roots[i];
            g_szResultPiece = t.pieces[i];
            return 1;
        }
    }
    return 0;
}

// Searches the faulty variants, not the forms themselves: "AbK`A`AaRc" gives 1, "AbK`AaRc" gives
// 0.
int IsIrregularForm(const std::string& word) {
    const IrregularTables& t = Tables();
    for (const std::string& f : t.faulty) {
        if (f == word) return 1;
    }
    return 0;
}

// Uses the shared index to propose the undoubled form for a faulty variant; a word that matches no
// row records nothing.
void RecordIrregularCorrections(const std::string& word) {
    const IrregularTables& t = Tables();
    for (size_t i = 0; i < t.faulty.size(); ++i) {
        if (t.faulty[i] == word) RecordCorrection(t.forms[i], kCorrectionRemoveDoubled);
    }
}
