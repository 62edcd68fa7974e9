// The dictionary-form maker: an inflection stem turned into the form the dictionary lists.
#include <array>

#include "analyser/AnalyserFunctions.h"

namespace {

// A longer stem is turned down at once: MakeDictionaryForm returns 0 and leaves the output empty.
constexpr size_t kMaxStem = 90;

// Parallel columns: the same row of an input column gives the dictionary form in kOutput.
constexpr std::array<const char*, 12> kCategory55Stems = {
    "NaLa", "GaLa", "CbAa", "HkAa", "HcQ`Aa", "AbFa", "IkAa", "@eF`Fa", "IfF`Fa", "AhE`Aa", "JdE`Aa", "CjM`Ma"};
constexpr std::array<const char*, 12> kCategory66Stems = {
    "NaH`Ge", "GaH`Ge", "CjG`Ge", "HjH`Ge", "HcR`Qe", "AaF`Ee", "IkRa", "@eF`Ee", "IfF`Ee", "AhE`Ee", "JdE`Ee", "CjM`Mc"};
constexpr std::array<const char*, 12> kCategory77Stems = {
    "NaH`Ga", "GaH`Ga", "CjG`Ga", "HjH`Ga", "HcR`Qa", "AaF`Ea", "IkK`", "@eF`Ea", "IfF`Ea", "AhE`Ea", "JdE`Ea", "CjM`MaKa"};
constexpr std::array<const char*, 12> kKind0FormsA = {
    "NaLaM`", "GaLaM`", "CbGaM`", "HkGaM`", "HcQ`QaM`", "AbFaM`", "IkGaM`", "@eF`FaM`", "IfF`FaM`", "AhE`EaM`", "JdE`EaM`", "CjM`MaM`"};
// Second spelling of the same rows: "NaLeGaM`" and "NaLaM`" both stand in row 0 and give "Nb". A
// single space fills a row without a second spelling, which keeps "AhPaM`" in row 9 beside "AhP`".
constexpr std::array<const char*, 12> kKind0FormsB = {
    "NaLeGaM`", "GaLeGaM`", "CbAbGaM`", " ", " ", " ", " ", " ", " ", "AhPaM`", "JdPaM`", "CjMaM`"};
constexpr std::array<const char*, 12> kOutput = {
    "Nb", "Gb", "Cb", "Hk", "HcM`", "AbF`", "Ik", "@eF`", "IfF`", "AhP`", "JdP`", "CjM`"};
// Categories 14, 15, 16 and 31, into the same output rows.
constexpr std::array<const char*, 6> kCategory14StemsA = {"NaLe", "GaLe", "Cj", " ", " ", "AaF`"};
// Shorter than kOutput, yet its row numbers still count from the same start: "Hj" is row 3 and
// gives "Hk".
constexpr std::array<const char*, 4> kCategory14StemsB = {"Na", "Ga", " ", "Hj"};

// Compares whole strings and returns the first equal row, or -1. The size is deduced, so the
// columns of 4, 6 and 12 rows share it.
template <size_t N>
int RowOf(const std::array<const char*, N>& column, const std::string& s) {
    for (size_t i = 0; i < N; ++i) {
        if (s == column[i]) return static_cast<int>(i);
    }
    return -1;
}

bool InRange(int c, int lo, int hi) { return c >= lo && c <= hi; }

class FormMaker {
public:
    // Both strings are kept by reference and must outlive the maker. The stem stays unchanged
    // while rules are tried; out is written by a form that succeeds.
    FormMaker(const std::string& stem, std::string& out) : s_(stem), out_(out) {}

    // Tries a rewritten form: accepted when it is a kind-1 entry.
    bool Try(const std::string& form) {
        if (form.empty() || !g_pWordTable->IsKind1Word(form)) return false;
        out_ = form;
        return true;
    }
    bool Ends(std::string_view tail) const { return s_.ends_with(tail); }
    // The stem without its last n characters, followed by the replacement.
    std::string Replace(size_t n, std::string_view with) const {
        // The size test keeps the unsigned subtraction from wrapping round. A stem that is too
        // short, or is used up entirely, yields an empty string, which Try refuses without a
        // lookup.
        return n > s_.size() ? std::string() : s_.substr(0, s_.size() - n) + std::string(with);
    }
    // A row of -1 gives false, so the caller's "||" goes on to the suffix rules. A listed form is
    // written without a check against the word table.
    bool Output(int row) {
        if (row < 0) return false;
        out_ = kOutput[static_cast<size_t>(row)];
        return true;
    }

    // The first tail that fits decides, even when its lookup fails, so longer tails must stand
    // before the shorter ones they contain. "AaP`Pa" loses "Pa" and gives "AaP`"; were "Pa" tested
    // first, it would give "AaP`P`".
    bool Category55() {
        if (!Ends("a")) return false;
        if (Ends("Ka")) return Try(Replace(2, ""));
        if (Ends("P`Pa")) return Try(Replace(2, ""));
        if (Ends("M`Ma")) return Try(Replace(2, ""));
        if (Ends("A`Aa")) return Try(Replace(1, "e")) || Try(Replace(4, ""));
        if (Ends("Ea") || Ends("Qa")) return Try(Replace(1, "e"));
        if (Ends("Pa")) return Try(Replace(1, "`"));
        // "Q`Aa" comes from a root in "M`" (as the listed "HcQ`Aa" -> "HcM`", and "Q`Qe", "Q`Qa" in
        // the participle stems); "Q`M`" would be no word.
        if (Ends("Q`Aa")) return Try(Replace(4, "M`"));
        if (Ends("Ra")) return Try(Replace(1, "`"));
        if (Ends("B`Aa")) return Try(Replace(1, "e"));
        // With no special tail the dead form is looked up before the form in 'e', so it wins when
        // both are entries.
        return Try(Replace(1, "`")) || Try(Replace(1, "e"));
    }

    bool Category66() {
        if (Ends("c")) return Try(Replace(1, "e")) || Try(Replace(1, "`"));
        if (!Ends("e")) return false;
        // The doubled tails lose four characters and a bare "Ge" two. Testing "Ge" first would
        // leave a stray "G`" or "H`" on the root.
        if (Ends("G`Ge") || Ends("H`Ge")) return Try(Replace(4, ""));
        if (Ends("Ge")) return Try(Replace(2, ""));
        if (Ends("F`Ee")) return Try(Replace(4, "P`"));
        if (Ends("E`Ee")) return Try(Replace(4, "Ee"));
        if (Ends("Ee")) return false;
        if (Ends("Q`Qe")) return Try(Replace(4, "M`"));
        if (Ends("Qe")) return false;
        // Reached once the tails in "G", "E" and "Q" have been dealt with. "CjR`Oe" is looked up
        // as "CjM`" and then as "CjR`".
        if (EndsRConsonant()) return Try(Replace(4, "M`")) || Try(Replace(4, "R`"));
        return false;
    }

    bool Category77() {
        if (!Ends("a")) return false;
        if (Ends("Ka")) {
            // The letter before "Ka" takes vowel 'e', else becomes dead.
            if (s_.size() < 4) return false;
            // At least four characters are present, so a full letter remains after the cut: "MaKa"
            // becomes "Ma", which is tried as "Me" and then as "M`".
            std::string t = Replace(2, "");
            t.back() = 'e';
            if (Try(t)) return true;
            t.back() = '`';
            return Try(t);
        }
        if (Ends("G`Ga") || Ends("H`Ga")) return Try(Replace(4, ""));
        if (Ends("Ga")) return Try(Replace(2, ""));
        if (Ends("F`Ea")) return Try(Replace(4, "P`"));
        if (Ends("E`Ea")) return Try(Replace(4, "Ee"));
        if (Ends("Ea")) return false;
        if (Ends("Q`Qa")) return Try(Replace(4, "M`"));
        if (Ends("R`Qa")) return Try(Replace(1, "e"));
        if (Ends("Qa")) return false;
        if (EndsRConsonant()) return Try(Replace(4, "M`")) || Try(Replace(4, "R`"));
        return false;
    }

    // Undoes the longer stems in "M`". Doubled tails are tested before the plain "GaM`", "QaM`"
    // and "EaM`" they contain, and where two roots are possible the first entry found wins.
    bool Kind0() {
        if (!Ends("M`")) return false;
        if (Ends("GaM`")) {
            if (Ends("G`GaM`")) return Try(Replace(6, ""));
            // The six-character cut drops the whole syllable and the five-character cut keeps its
            // consonant: "NaMeGaM`" is tried as "Na" and then as "NaM`".
            if (Ends("MeGaM`") || Ends("PeGaM`")) return Try(Replace(6, "")) || Try(Replace(5, "`"));
            if (Ends("FeGaM`")) return Try(Replace(4, "")) || Try(Replace(5, "`"));
            return Try(Replace(4, ""));
        }
        if (Ends("QaM`")) {
            if (Ends("Q`QaM`")) return Try(Replace(3, "e")) || Try(Replace(6, "M`"));
            return Try(Replace(4, "Qe"));
        }
        if (Ends("EaM`")) {
            if (Ends("E`EaM`")) return Try(Replace(6, "E`Ee")) || Try(Replace(6, "P`"));
            return Try(Replace(4, "Ee"));
        }
        return false;
    }

private:
    // "R`", any consonant, then the last vowel.
    bool EndsRConsonant() const {
        // The last character is not tested here, since both callers have already checked the
        // vowel.
        const size_t n = s_.size();
        return n >= 4 && s_[n - 4] == 'R' && s_[n - 3] == '`' && s_[n - 2] >= 'A' && s_[n - 2] <= 'X';
    }

    const std::string& s_;
    std::string& out_;
};

}  // namespace

// Returns 1 with the form in out, or 0 with out empty. stem and out must be different strings,
// because out is cleared before stem is read. A kind-1 entry is judged by its category alone and
// is not retried as kind 0, even when its category has no rule.
int MakeDictionaryForm(const std::string& stem, std::string& out) {
    out.clear();
    if (stem.size() > kMaxStem) return 0;
    const std::string s = stem;
    FormMaker maker(s, out);
    CWordTable& table = *g_pWordTable;
    bool made = false;
    if (table.IsKind1Word(s)) {
        // The category is read before the maker runs, because Try makes lookups of its own in the
        // same table.
        const int c = table.GetFoundCategory();
        if (InRange(c, 1, 12) || InRange(c, 21, 25) || c == 32 || c == 44) {
            out = s;
            made = true;
        } else if (c == 14 || c == 15 || c == 16 || c == 31) {
            int row = RowOf(kCategory14StemsA, s);
            if (row < 0) row = RowOf(kCategory14StemsB, s);
            made = maker.Output(row);
        } else if (c == 55) {
            // Listed stems go before the rules, since their result can differ: "CbAa" is row 2 and
            // gives "Cb", while the rules would look for "CbA`" and "CbAe".
            made = maker.Output(RowOf(kCategory55Stems, s)) || maker.Category55();
        } else if (c == 66) {
            made = maker.Output(RowOf(kCategory66Stems, s)) || maker.Category66();
        } else if (c == 77) {
            made = maker.Output(RowOf(kCategory77Stems, s)) || maker.Category77();
        }
    } else if (table.IsKind0Word(s) && (table.GetFoundCategory() == 0 || table.GetFoundCategory() == 3)) {
        int row = RowOf(kKind0FormsA, s);
        if (row < 0) row = RowOf(kKind0FormsB, s);
        made = maker.Output(row) || maker.Kind0();
    }
    if (!made) out.clear();
    return made ? 1 : 0;
}
