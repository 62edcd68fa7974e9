// Word-table look-ups: the from-the-end order, the binary search and the kind and split queries.
#include <cstring>

#include "analyser/AnalyserFunctions.h"
#include "analyser/WordTable.h"

// Searches a word table held in from-the-end order, where words with the same ending lie side by
// side. FindPosition does the binary search through CompareFromEnd; the kind tests, collecting
// calls and splits start at its position and walk outwards over the neighbours. The non-const
// look-ups leave that position, or the matching entry, in m_nFoundIndex for GetFoundKind and
// GetFoundCategory. Entries out of order would break both the search and the walks.
int CompareFromEnd(std::string_view a, std::string_view b, int flag) {
    if (flag) {
        // std::string compares bytes as unsigned, so bytes from 0x80 up sort after ASCII here,
        // while the signed comparison below puts them before it.
        int r = std::string(a).compare(std::string(b));
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    size_t i = a.size();
    size_t j = b.size();
    while (i > 0 && j > 0) {
        --i;
        --j;
        signed char ca = static_cast<signed char>(a[i]);
        signed char cb = static_cast<signed char>(b[j]);
        if (ca < cb) return -1;
        if (ca > cb) return 1;
    }
    // All compared letters were equal, so a word that is the ending of the other sorts first: "ab"
    // against "cab" leaves i at 0 and j at 1, giving -1.
    if (i == 0 && j == 0) return 0;
    return i == 0 ? -1 : 1;
}

int IsWordInList(const char* const* list, int n, std::string_view word) {
    for (int i = 0; i < n; ++i) {
        if (list[i] && word == list[i]) return 1;
    }
    return 0;
}

// A missing word gives the last entry sorting before it, so callers must compare again. With "a",
// "c", "e" and the word "d", lo ends at 2 and hi at 1, and 3 / 2 gives 1. Among duplicates,
// whichever is probed first is returned. An empty table gives 0, which is no valid index, so
// callers test for that first.
int CWordTable::FindPosition(std::string_view word) const {
    int lo = 0;
    int hi = Count() - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int c = CompareFromEnd(word, m_aEntries[static_cast<size_t>(mid)].pszWord, 0);
        if (c == 0) return mid;
        if (c < 0) {
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    // Truncation toward zero: (0 + -1) / 2 is 0 when the word sorts before every entry.
    return (lo + hi) / 2;
}

int CWordTable::Contains(std::string_view word) {
    if (m_aEntries.empty()) return 0;
    // Stored even on a miss, so the found kind and category may belong to a neighbouring entry.
    m_nFoundIndex = FindPosition(word);
    return m_aEntries[static_cast<size_t>(m_nFoundIndex)].pszWord == word ? 1 : 0;
}

// Scans the entries equal to the word around the search position, upward first, for one that
// passes the test; remembers it.
template <typename Test>
int CWordTable::FindEqualEntry(std::string_view word, Test test) {
    if (m_aEntries.empty()) return 0;
    const int i = FindPosition(word);
    m_nFoundIndex = i;
    // The search may land anywhere in a run of equal words, so both sides are walked. If none
    // passes, the found index stays at the search position.
    for (int k = i; k < Count() && m_aEntries[static_cast<size_t>(k)].pszWord == word; ++k) {
        if (test(m_aEntries[static_cast<size_t>(k)])) {
            m_nFoundIndex = k;
            return 1;
        }
    }
    for (int k = i - 1; k >= 0 && m_aEntries[static_cast<size_t>(k)].pszWord == word; --k) {
        if (test(m_aEntries[static_cast<size_t>(k)])) {
            m_nFoundIndex = k;
            return 1;
        }
    }
    return 0;
}

int CWordTable::IsKind0Word(std::string_view word) {
    return FindEqualEntry(word, [](const WordEntry& e) { return e.nKind == 0; });
}

int CWordTable::IsKind1Word(std::string_view word) {
    // Category 50 is left out here, but IsKind1WordOfCategory still finds it when asked.
    return FindEqualEntry(word, [](const WordEntry& e) { return e.nKind == 1 && e.nCategory != 50; });
}

int CWordTable::IsKind2Word(std::string_view word) {
    return FindEqualEntry(word, [](const WordEntry& e) { return e.nKind == 2; });
}

int CWordTable::IsKind5Word(std::string_view word) {
    return FindEqualEntry(word, [](const WordEntry& e) { return e.nKind == 5; });
}

int CWordTable::IsKind1WordOfCategory(std::string_view word, int category) {
    return FindEqualEntry(word,
                          [category](const WordEntry& e) { return e.nKind == 1 && e.nCategory == category; });
}

// An empty table has no found entry: kind and category read as 0.
int CWordTable::GetFoundKind() const {
    // This also covers an index left from a larger table, since LoadCustomDictionaries drops the
    // entries without resetting it.
    if (m_nFoundIndex < 0 || m_nFoundIndex >= Count()) return 0;
    return m_aEntries[static_cast<size_t>(m_nFoundIndex)].nKind;
}

int CWordTable::GetFoundCategory() const {
    if (m_nFoundIndex < 0 || m_nFoundIndex >= Count()) return 0;
    return m_aEntries[static_cast<size_t>(m_nFoundIndex)].nCategory;
}

std::vector<WordMatch> CWordTable::CollectEntries(std::string_view word) {
    std::vector<WordMatch> matches;
    if (m_aEntries.empty()) return matches;
    const int i = FindPosition(word);
    m_nFoundIndex = i;
    for (int k = i; k < Count() && m_aEntries[static_cast<size_t>(k)].pszWord == word; ++k) {
        matches.push_back({m_aEntries[static_cast<size_t>(k)].nKind, m_aEntries[static_cast<size_t>(k)].nCategory});
    }
    for (int k = i - 1; k >= 0 && m_aEntries[static_cast<size_t>(k)].pszWord == word; --k) {
        matches.push_back({m_aEntries[static_cast<size_t>(k)].nKind, m_aEntries[static_cast<size_t>(k)].nCategory});
    }
    return matches;
}

std::vector<WordMatch> CWordTable::CollectKind1Entries(std::string_view word) {
    std::vector<WordMatch> matches = CollectEntries(word);
    std::erase_if(matches, [](const WordMatch& m) { return m.nKind != 1; });
    return matches;
}

SplitRows CWordTable::SplitByFilter(std::string_view word, int kind, bool byCategory, int category) const {
    SplitRows rows;
    if (m_aEntries.empty()) return rows;
    auto passes = [&](const WordEntry& e) {
        return e.nKind == kind && (!byCategory || e.nCategory == category);
    };
    auto sharesLast = [&](const WordEntry& e) {
        return !e.pszWord.empty() && !word.empty() && e.pszWord.back() == word.back();
    };
    // At most 99 split rows: a split adds up to 16, so none starts once 84 are there.
    auto addSplit = [&](const WordEntry& e) {
        SplitRows more = SplitAtEnding(e.pszWord, word);
        rows.insert(rows.end(), more.begin(), more.end());
    };
    const int i = FindPosition(word);
    const WordEntry& at = m_aEntries[static_cast<size_t>(i)];
    if (passes(at)) addSplit(at);
    for (int k = i - 1; k >= 0; --k) {
        const WordEntry& e = m_aEntries[static_cast<size_t>(k)];
        // The order groups entries by last letter, so the first different letter ends the walk;
        // entries failing only the filter are stepped over.
        if (!sharesLast(e)) break;
        if (!passes(e)) continue;
        // With 83 rows a split can still reach 99; at 84 the sum is 99 and the walk stops. Both
        // walks share this limit.
        if (rows.size() + 15 >= 99) break;
        addSplit(e);
    }
    for (int k = i + 1; k < Count(); ++k) {
        const WordEntry& e = m_aEntries[static_cast<size_t>(k)];
        if (!sharesLast(e)) break;
        if (!passes(e)) continue;
        if (rows.size() + 15 >= 99) break;
        addSplit(e);
    }
    rows.emplace_back(word);
    return rows;
}

SplitRows CWordTable::SplitByKindEntries(std::string_view word, int kind) const {
    return SplitByFilter(word, kind, false, 0);
}

SplitRows CWordTable::SplitByKindCategoryEntries(std::string_view word, int kind, int category) const {
    return SplitByFilter(word, kind, true, category);
}

SplitRows CWordTable::SplitByCategoryEntries(std::string_view word, int category) const {
    return SplitByKindCategoryEntries(word, 1, category);
}

SplitRows CWordTable::SplitByKind0Entries(std::string_view word) const { return SplitByKindEntries(word, 0); }

SplitRows CWordTable::SplitByKind1Entries(std::string_view word) const { return SplitByKindEntries(word, 1); }
