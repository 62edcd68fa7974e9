// Helpers the recognisers share: the ending record, the boundary rules, stem and category tests.
#pragma once

#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "analyser/AnalyserFunctions.h"
#include "analyser/CodeTests.h"

namespace recognisers {

// The ending-record protocol: remembers the flag at construction; Record sets the first ending
// only when none was recorded; PutBack restores the remembered flag.
class EndingRecord {
public:
    EndingRecord() : m_bSaved(g_bEndingRecorded) {}
    void Record(std::string_view ending) {
        if (!m_bSaved) {
            g_szFirstEnding = std::string(ending);
            g_bEndingRecorded = 1;
        }
    }
    // Sets the flag without recording a text (nested recognisers then record nothing).
    void Hold() { g_bEndingRecorded = 1; }
    void PutBack() const { g_bEndingRecorded = m_bSaved; }
    int Saved() const { return m_bSaved; }

private:
    int m_bSaved;
};

inline bool EndsWith(std::string_view s, std::string_view tail) { return s.ends_with(tail); }

using codes::At;

inline void SetLast(std::string& s, char c) {
    if (!s.empty()) s.back() = c;
}

inline std::string WithLast(std::string s, char c) {
    SetLast(s, c);
    return s;
}

// The string without its last n characters (empty when it is shorter).
inline std::string CutLast(std::string_view s, size_t n) {
    return std::string(s.substr(0, s.size() >= n ? s.size() - n : 0));
}

inline bool IsCategory(const std::string& stem, int category) {
    return CheckStemCategory(stem, category) == kAccepted;
}

inline bool InSet(int value, std::initializer_list<int> set) {
    for (int v : set) {
        if (v == value) return true;
    }
    return false;
}

// The stem passes the kind-1 category test and a kind-1 row of the found stem is in the set.
inline bool HasKind1Root(const std::string& stem, std::initializer_list<int> categories) {
    if (CheckStemCategory(stem, 1) != kAccepted) return false;
    for (const WordMatch& m : g_pWordTable->CollectKind1Entries(g_szFoundStem)) {
        if (InSet(m.nCategory, categories)) return true;
    }
    return false;
}

// An entry equal to the word has the kind.
inline bool HasEntryOfKind(std::string_view word, int kind) {
    for (const WordMatch& m : g_pWordTable->CollectEntries(word)) {
        if (m.nKind == kind) return true;
    }
    return false;
}

// An entry equal to the word (any kind) has one of the categories.
inline bool HasEntryOfCategory(std::string_view word, std::initializer_list<int> categories) {
    for (const WordMatch& m : g_pWordTable->CollectEntries(word)) {
        if (InSet(m.nCategory, categories)) return true;
    }
    return false;
}

// cut-A: a final "A`" before a tail ending whose next part begins with A is its doubled copy.
inline bool ApplyCutA(std::string& copy) {
    if (g_bTailEndingMatched && g_bNextBeginsWithA && copy.ends_with("A`")) {
        copy.resize(copy.size() - 2);
        return true;
    }
    return false;
}

// need-G: the doubled G the next part asks for is missing; records the correction.
inline bool NeedG(const std::string& copy) {
    if (g_bMainEndingMatched && g_bNextBeginsWithG && !g_bGCut) {
        RecordCorrection(copy + "G`", kCorrectionAddDoubled);
        return true;
    }
    return false;
}

// need-A: the doubled A the next part asks for is missing; records the correction.
inline bool NeedA(const std::string& copy, bool aCut) {
    if (g_bTailEndingMatched && g_bNextBeginsWithA && !aCut) {
        RecordCorrection(copy + "A`", kCorrectionAddDoubled);
        return true;
    }
    return false;
}

// A split at a list: the index of the first ending that splits the word (-1 none), with the stems.
struct ListSplit {
    int index = -1;
    std::string ending;
    std::vector<std::string> stems;
    explicit operator bool() const { return index >= 0; }
};

template <size_t N>
ListSplit SplitAtList(const char* const (&list)[N], std::string_view word) {
    ListSplit split;
    SplitRows rows;
    split.index = FindMatchingEnding(list, static_cast<int>(N), word, rows);
    if (split.index >= 0) {
        split.ending = list[split.index];
        for (const std::string& row : rows) split.stems.push_back(RowStem(row));
    }
    return split;
}

inline ListSplit SplitAtTable(const char* const* table, int n, std::string_view word) {
    ListSplit split;
    SplitRows rows;
    split.index = FindMatchingEnding(table, n, word, rows);
    if (split.index >= 0) {
        split.ending = table[split.index];
        for (const std::string& row : rows) split.stems.push_back(RowStem(row));
    }
    return split;
}

// A direct split at one ending: the stems of its rows, empty when it does not split.
inline std::vector<std::string> SplitStems(std::string_view ending, std::string_view word) {
    std::vector<std::string> stems;
    for (const std::string& row : SplitAtEnding(ending, word)) stems.push_back(RowStem(row));
    return stems;
}

}  // namespace recognisers
