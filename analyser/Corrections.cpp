// The correction list and the near-miss collection over a word table.
#include "analyser/Corrections.h"

#include <algorithm>

#include "analyser/AnalyserState.h"
#include "analyser/WordTable.h"

std::vector<CorrectionEntry> g_aCorrections;
int g_nCorrections = 0;
std::vector<NearMissRequest> g_aNearMissRequests;
int g_nNearMissRequests = 0;

void RecordCorrection(std::string_view text, int kind) {
    if (!g_bSuggestMode || g_nCorrections >= kMaxCorrections) return;
    if (text.size() > kMaxCorrectionText) return;
    if (kind != kCorrectionCompoundSplit && g_nCorrections > 0 &&
        g_aCorrections[static_cast<size_t>(g_nCorrections - 1)].text == text) {
        return;
    }
    g_aCorrections.resize(static_cast<size_t>(g_nCorrections));
    g_aCorrections.push_back({std::string(text), kind, 0});
    ++g_nCorrections;
}

void ClearCorrections() {
    g_aCorrections.clear();
    g_nCorrections = 0;
    g_aNearMissRequests.clear();
    g_nNearMissRequests = 0;
}

namespace {

// Same length, and letter by letter (two characters each) no letter differs in both characters
// and at most one letter differs in one.
bool IsNearMiss(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    int halfDifferences = 0;
    for (size_t i = 0; i + 1 < a.size(); i += 2) {
        bool first = a[i] != b[i];
        bool second = a[i + 1] != b[i + 1];
        if (first && second) return false;
        if (first || second) ++halfDifferences;
    }
    if (a.size() % 2 && a.back() != b.back()) ++halfDifferences;
    return halfDifferences <= 1;
}

// Kind 11 is always skipped; (-1, -1) filters nothing else.
bool SkippedByFilters(const WordEntry& e, int kindFilter, int categoryFilter) {
    if (e.nKind == 11) return true;
    if (kindFilter == 0) return e.nKind == 1 || e.nKind == 2 || e.nKind == 4;
    if (kindFilter == 1) {
        if (e.nKind == 0 || e.nKind == 4 || e.nKind == 5) return true;
        if (categoryFilter < 40) {
            return e.nCategory == 55 || e.nCategory == 66 || e.nCategory == 77 || e.nCategory == 88;
        }
        return e.nCategory != categoryFilter;
    }
    return false;
}

}  // namespace

void CWordTable::CollectNearMisses(std::string_view word, int kindFilter, int categoryFilter) {
    if (!g_bSuggestMode || word.size() == 2) return;
    for (const NearMissRequest& r : g_aNearMissRequests) {
        if (r.szWord == word && r.nKind == kindFilter && r.nCategory == categoryFilter) return;
    }
    if (g_nNearMissRequests >= kMaxNearMissRequests) return;
    g_aNearMissRequests.push_back({std::string(word), kindFilter, categoryFilter});
    ++g_nNearMissRequests;

    const std::string& checked = g_WordAnalyser.m_szCheckedWord;
    for (const WordEntry& e : m_aEntries) {
        if (g_nCorrections >= kNearMissCorrectionLimit) return;
        if (SkippedByFilters(e, kindFilter, categoryFilter)) continue;
        if (!IsNearMiss(e.pszWord, word)) continue;
        bool listed = std::any_of(g_aCorrections.begin(), g_aCorrections.begin() + g_nCorrections,
                                  [&](const CorrectionEntry& c) { return c.text == e.pszWord; });
        if (listed) continue;
        std::string text = e.pszWord;
        // The category-2 rule needs the checked word's first four characters; a shorter checked
        // word (always so on the root-word road, where it is empty) leaves the rule out.
        if (categoryFilter == 2 && checked.size() >= 4 && word.substr(0, 4) != std::string_view(checked).substr(0, 4)) {
            if (text.empty() || text[0] != checked[2]) continue;
            text = checked.substr(0, 4) + text;
        }
        RecordCorrection(text, kCorrectionReplaceLetter);
    }
}
