// Ending split primitives: a word cut at an ending, with the candidate stems it may have had.
#include <string>

#include "analyser/AnalyserFunctions.h"
#include "analyser/CodeTests.h"

namespace {

using codes::OneOf;
using codes::At;

// Applied before AddUndoubledStems runs, so a finished split can hold more rows than this.
constexpr size_t kMaxStemRows = 15;



// Turns bare stems into "stem ending" rows, which RowStem and RowEnding cut at the blank. Run it
// once per split, after the stems are collected, or the ending is appended twice.
void AppendEnding(SplitRows& rows, std::string_view ending) {
    if (rows.size() > kMaxStemRows) rows.resize(kMaxStemRows);
    for (std::string& row : rows) {
        row += ' ';
        row += ending;
    }
}

// The caller's flag spans several conditions that may all call for the same row; the rows
// themselves are not searched for duplicates.
void AddRowOnce(SplitRows& rows, const std::string& row, bool& added) {
    if (added) return;
    rows.push_back(row);
    added = true;
}

}  // namespace

// A row without a blank comes back whole, because substr then runs to the end.
std::string RowStem(const std::string& row) { return row.substr(0, row.find(' ')); }

std::string RowEnding(const std::string& row) {
    size_t blank = row.find(' ');
    return blank == std::string::npos ? std::string() : row.substr(blank + 1);
}

// Works on finished rows and only after a vowel split, as the other paths clear g_bJunctionSplit.
// The stem "@eK`K`" also yields "@eK`" with the same ending. Since n is fixed on entry, added rows
// are not scanned again.
int AddUndoubledStems(SplitRows& rows, int n) {
    if (!g_bJunctionSplit) return n;
    for (int r = 0; r < n && r < static_cast<int>(rows.size()); ++r) {
        const std::string& row = rows[static_cast<size_t>(r)];
        std::string stem = RowStem(row);
        if (stem.size() == 6 && OneOf(stem[1], "acegj") && stem[3] == '`' && stem[5] == '`' && stem[2] == stem[4]) {
            rows.push_back(stem.substr(0, 4) + row.substr(stem.size()));
            g_bUndoubledStem = 1;
        }
    }
    return static_cast<int>(rows.size());
}

// Expects p >= 2, which SplitAtEnding ensures. The plain stem comes first, then variants that undo
// a letter change before the ending: "@aE`AfEa" gives "@aE`", "@aF`" and "@aP`", each with "AfEa".
void AddConsonantEndingStems(std::string_view ending, std::string_view word, SplitRows& rows, size_t p) {
    const long q = static_cast<long>(p);
    const std::string stem(word.substr(0, p - 1));
    const char e0 = ending[0];
    const bool deadFinal = At(word, q - 2) == '`';
    const char last = At(word, q - 3);
    // Replaces the letter before the stem's final '`', so the stem needs at least two characters.
    auto withLast = [&](char c) {
        std::string s = stem;
        s[s.size() - 2] = c;
        return s;
    };
    g_bJunctionSplit = 0;
    rows.push_back(stem);
    if (deadFinal && OneOf(e0, "ACEGIQ") && last == 'Q') {
        rows.push_back(withLast('M'));
        g_aConsonantJunctionFlags[3] = 1;
    }
    if (p > 2) {
        // The letter must be the code right after the ending's first one: 'B' before 'A', 'D'
        // before 'C', 'H' before 'G'.
        if (deadFinal && OneOf(e0, "ACG") && last == e0 + 1) {
            rows.push_back(withLast('J'));
            g_aConsonantJunctionFlags[7] = 1;
        }
        if (deadFinal && p >= 4 && OneOf(e0, "ACGI") && (last == 'Q' || last == 'E')) {
            rows.push_back(withLast(static_cast<char>(last + 1)));
            g_aConsonantJunctionFlags[5] = 1;
            if (last == 'E') {
                rows.push_back(withLast('P'));
                g_aConsonantJunctionFlags[6] = 1;
            }
        }
    }
    AppendEnding(rows, ending);
    AddUndoubledStems(rows, static_cast<int>(rows.size()));
}

// The ending's '@' lies over the stem's own last letter, so p letters are kept. "RdKb" with "@b"
// gives "RdK`", "RdKe" and, by the 'K' rule below, "Rd".
void AddVowelEndingStems(std::string_view ending, std::string_view word, SplitRows& rows, size_t p) {
    const long q = static_cast<long>(p);
    const char c = At(word, q - 1);
    const char v = At(word, q - 2);
    const std::string head(word.substr(0, p));
    const std::string eRow = head + 'e';
    CWordTable& table = *g_pWordTable;
    g_bJunctionSplit = 1;
    g_bVowelStemCutA = 0;
    g_bVowelStemCutB = 0;
    bool eFlag = false;
    rows.push_back(head + '`');
    if (p == 3) {
        if (word[0] == '@' && OneOf(word[1], "acg") && c == 'G' && At(ending, 1) != 'e' && At(ending, 1) != 'a') {
            rows.push_back(eRow);
            eFlag = true;
        }
        if (!OneOf(word[1], "acegj")) {
            rows.push_back(eRow);
        } else if (table.IsKind1Word(eRow)) {
            if (ending == "@eJ`" || ending == "@bGa" || ending == "@bGe" || ending.starts_with("@eB`A")) {
                rows.push_back(eRow);
            }
        } else {
            eFlag = true;
        }
    } else if (!OneOf(v, "acegj")) {
        rows.push_back(eRow);
    } else {
        eFlag = true;
        bool added = false;
        if (OneOf(v, "acg") && c == 'G') AddRowOnce(rows, eRow, added);
        // The letter before the stem's last consonant, with the last consonant and vowel 'e'.
        if (q >= 3) {
            // For "KRaM", t is "RaMe" and vowelForm is "@aMe"; if neither is a kind 0 word,
            // "KRaMe" becomes a candidate.
            const std::string t{At(word, q - 3), v, c, 'e'};
            if (table.IsKind0Word(t) && table.IsKind1Word(t)) AddRowOnce(rows, eRow, added);
            const std::string vowelForm{'@', v, c, 'e'};
            if (!table.IsKind0Word(t) && !table.IsKind0Word(vowelForm)) AddRowOnce(rows, eRow, added);
        }
    }
    if (p >= 2) {
        const std::string cut(word.substr(0, p - 1));
        if (c == 'K' && OneOf(v, "cdihb")) {
            rows.push_back(cut);
            g_bVowelStemCutB = 1;
        }
        if (c == 'N' && OneOf(v, "abfghkl")) {
            rows.push_back(cut);
            g_bVowelStemCutA = 1;
        }
        // Reads four letters back from p, hence p >= 4; eFlag limits this cut to stems whose 'e'
        // row was in doubt.
        if (c == 'N' && v == 'e' && eFlag && p >= 4 && OneOf(At(word, q - 4), "acegj")) {
            rows.push_back(cut);
            g_bVowelStemCutA = 1;
        }
    }
    AppendEnding(rows, ending);
    AddUndoubledStems(rows, static_cast<int>(rows.size()));
}

// Returns no rows when the ending does not fit. An ending as long as the word is refused too, so p
// is at least 2 and a stem is never empty.
SplitRows SplitAtEnding(std::string_view ending, std::string_view word) {
    SplitRows rows;
    if (ending.empty() || ending.size() >= word.size()) return rows;
    const size_t e = ending.size();
    const size_t p = word.size() - e + 1;
    // The first letter is left out, since '@' need not equal the word's letter there; it selects
    // the case below.
    for (size_t k = e - 1; k >= 1; --k) {
        if (ending[k] != word[p - 1 + k]) return rows;
    }
    const long q = static_cast<long>(p);
    if (ending[0] == word[p - 1]) {
        AddConsonantEndingStems(ending, word, rows, p);
    } else if (ending[0] == '@') {
        AddVowelEndingStems(ending, word, rows, p);
    } else {
        g_bJunctionSplit = 0;
        // An 'H' after a doubled 'R': the stem is the word without the ending.
        if (p > 1 && ending[0] == 'H' && At(word, q - 1) == 'R' && At(word, q - 3) == 'R') {
            // The word has 'R' where the ending has 'H': "aR`Rb" with "Hb" gives "aR`". Other
            // mismatches leave rows empty, which means no split.
            rows.emplace_back(word.substr(0, p - 1));
        }
        AppendEnding(rows, ending);
        AddUndoubledStems(rows, static_cast<int>(rows.size()));
    }
    return rows;
}

// Takes the first ending in table order that splits, not the longest. To continue, pass the
// returned index plus one. On -1, rows and g_nSplitRows keep their old values.
int FindMatchingEnding(const char* const* table, int n, std::string_view word, SplitRows& rows, int startIndex) {
    for (int i = startIndex < 0 ? 0 : startIndex; i < n; ++i) {
        std::string_view ending(table[i]);
        if (ending.size() > word.size()) continue;
        SplitRows split = SplitAtEnding(ending, word);
        if (!split.empty()) {
            g_nSplitRows = static_cast<int>(split.size());
            rows = std::move(split);
            return i;
        }
    }
    return -1;
}
