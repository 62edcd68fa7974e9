// The root finder: the candidate-root list and the analysis passes in their fixed order.
#include "analyser/RootFinder.h"

#include <algorithm>

#include "analyser/AnalyserFunctions.h"
#include "analyser/CodeTests.h"

std::array<std::string, kRootsToCompare> g_aRootsToCompare;

namespace {

using codes::OneOf;

// While IsFormOfRoot runs, found roots are compared with its root instead of being listed.
struct RootComparison {
    const std::string& root;
    int mode;
    bool found = false;
};
RootComparison* g_pComparison = nullptr;

// Roots handed to the list (listed, or refused as duplicates or beyond the 30th), so that a pass
// can tell whether it collected any.
int g_nRootsOffered = 0;


// An independent vowel followed by a doubled dead consonant: '@', a/c/g, X, '`', X.
bool HasDoubledAfterVowel(std::string_view w) {
    return w.size() >= 5 && w[0] == '@' && OneOf(w[1], "acg") && OneOf(w[2], "ACDEGHIJNR") && w[3] == '`' &&
           w[4] == w[2];
}

std::string DictionaryFormOrRaw(const std::string& stem) {
    std::string form;
    return MakeDictionaryForm(stem, form) ? form : stem;
}

void ResetResults() {
    ResetResultStem();
    ResetAltRoots();
}

// After a pass that accepted: its root from the result strings, or, when nothing in the pass
// collected a root, the one its acceptor wrote only into the result root or, for a clitic host,
// into the ending stem.
void AddAcceptedRoot(const std::string& word, int offeredBefore) {
    AddResultRoot(word);
    if (g_nRootsOffered != offeredBefore) return;
    const std::string& written = IsEmptyResult(g_szEndingStem) ? g_szResultRoot : g_szEndingStem;
    if (!IsEmptyResult(written)) AddRootCandidate(DictionaryFormOrRaw(written));
}

// Runs one accepting pass with the written root of an earlier pass cleared.
template <typename Pass>
void RunPass(std::string& word, Pass pass) {
    g_szResultRoot = kEmptyResult;
    g_szEndingStem = kEmptyResult;
    const int offered = g_nRootsOffered;
    if (pass(word) == kAccepted) AddAcceptedRoot(word, offered);
}


// Whether a kind-0 entry equal to the piece exists, and its category.
bool IsKind0Piece(const std::string& piece, int& category) {
    if (!g_pWordTable->IsKind0Word(piece)) return false;
    category = g_pWordTable->GetFoundCategory();
    return true;
}

// Re-appended endings: the word + "J`", "R`" or "Ji" as a listed word or a noun form.
void TryAppendedEndings(std::string& word, const std::string& saved) {
    static const char* const kEndings[] = {"J`", "R`", "Ji"};
    for (int e = 0; e < 3; ++e) {
        word = saved;
        if (e < 2 && (word.empty() || word.back() != 'a')) continue;
        word += kEndings[e];
        bool tryDoubled = true;
        if (g_pWordTable->Contains(word)) {
            int category = g_pWordTable->GetFoundCategory();
            if (e == 0 || (e == 1 && category == 1) || (e == 2 && category == 2)) AddRootCandidate(word);
        } else {
            ClearStemFlags();
            if (AnalyseNounForm(word, 0) == kAccepted) {
                int category = 0;
                if (e == 0) {
                    if (g_szResultPiece == "GaJ`") tryDoubled = false;
                } else if (e == 1) {
                    if (IsKind0Piece(g_szResultPiece, category)) {
                        if (category == 1) AddResultRoot(word);
                        tryDoubled = false;
                    } else {
                        AddResultRoot(word);
                    }
                } else if (IsKind0Piece(g_szResultPiece, category) && category != 2) {
                    tryDoubled = false;
                }
            }
        }
        if (!tryDoubled) continue;
        if (word.size() > 5 && HasDoubledAfterVowel(word)) {
            g_bCheckShortRoot = 0;
            g_bCheckEStem = 0;
            g_bCheckJStem = 0;
            if (AnalyseNounForm(word, 0) == kAccepted) {
                int category = 0;
                if (e == 0 && g_szResultPiece == "GaJ`") continue;
                if (e == 1 && IsKind0Piece(g_szResultPiece, category) && category != 1) continue;
                AddResultRoot(word);
            }
        }
    }
}

// A final "L`" read as "R`": both must be kind-0 entries of category 1.
void AddRForLVariants() {
    CWordTable& table = *g_pWordTable;
    for (int i = 0; i < g_nRootCandidates; ++i) {
        const std::string row = g_aRootCandidates[static_cast<size_t>(i)];
        if (!row.ends_with("L`")) continue;
        std::string variant = row.substr(0, row.size() - 2) + "R`";
        if (table.IsKind0Word(row) && table.GetFoundCategory() == 1 && table.IsKind0Word(variant) &&
            table.GetFoundCategory() == 1) {
            AddRootCandidate(variant);
        }
    }
}

}  // namespace

void ClearRootList() {
    for (std::string& row : g_aRootCandidates) row.clear();
}

void AddRootCandidate(std::string_view root) {
    if (root.empty() || root[0] == ' ' || root.size() > kMaxRootLength) return;
    ++g_nRootsOffered;
    if (g_pComparison) {
        RootComparison& c = *g_pComparison;
        if (c.mode == 0 && root == c.root) c.found = true;
        if (c.mode == 1 && std::find(g_aRootsToCompare.begin(), g_aRootsToCompare.end(), root) != g_aRootsToCompare.end()) {
            c.found = true;
        }
        return;
    }
    if (g_nRootCandidates >= kMaxRootCandidates) return;
    auto end = g_aRootCandidates.begin() + g_nRootCandidates;
    if (std::find(g_aRootCandidates.begin(), end, root) != end) return;
    g_aRootCandidates[static_cast<size_t>(g_nRootCandidates++)] = std::string(root);
}

int GetCommonPrefixLength(std::string_view word, std::string_view root) {
    auto countFrom = [&](size_t offset) {
        int n = 0;
        for (size_t i = 0; i < root.size(); ++i) {
            if (offset + i >= word.size() || root[i] != word[offset + i]) break;
            ++n;
        }
        return n;
    };
    int n = countFrom(0);
    if (n == 0 && HasDoubledAfterVowel(word)) n = countFrom(4);
    return n;
}

void AddResultRoot(const std::string& word) {
    std::string a;
    if (!IsEmptyResult(g_szResultStem)) a = DictionaryFormOrRaw(g_szResultStem);
    std::string b;
    for (const std::string* alt : {&g_szAltRoot1, &g_szAltRoot2, &g_szAltRoot3, &g_szAltRoot4}) {
        if (IsEmptyResult(*alt)) continue;
        if (!MakeDictionaryForm(*alt, b)) b.clear();
        break;
    }
    if (!a.empty() && !b.empty()) {
        AddRootCandidate(GetCommonPrefixLength(word, a) != 0 ? a : b);
    } else if (!a.empty()) {
        AddRootCandidate(a);
    } else if (!b.empty()) {
        AddRootCandidate(b);
    }
}

namespace {

void AddSplitResults(const std::string& word) {
    if (g_bSplitFound) AddRootCandidate(DictionaryFormOrRaw(g_szSplitStem));
    if (g_bSplit2Found) AddRootCandidate(DictionaryFormOrRaw(g_szSplitStem2));
    if (g_bCompoundFound) AddResultRoot(word);
}

}  // namespace

int CWordAnalyser::FindRoots(std::string& word) {
    ClearRootList();
    g_nRootCandidates = 0;
    ResetRunState();
    const std::string saved = word;

    ResetResults();
    word = saved;
    RunPass(word, [this](std::string& w) { return MatchEndingTables(w); });

    g_bGCut = 0;
    g_bACut = 0;
    ResetResults();
    RunPass(word, AnalyseByEndingSets);

    ResetResults();
    word = saved;
    RunPass(word, [](std::string& w) { return IsAcceptedWordForm(w); });

    g_bEndingAppended = 1;
    ResetResults();
    TryAppendedEndings(word, saved);

    AddSplitResults(word);

    word = saved;
    RunPass(word, [](std::string& w) {
        const int r = AnalyseByEndingSets(w);
        g_pWordTable = &g_MainWordTable;
        return r;
    });
    g_pWordTable = &g_MainWordTable;

    AddRForLVariants();
    // Ascending byte order; std::string compares its bytes as unsigned.
    std::sort(g_aRootCandidates.begin(), g_aRootCandidates.begin() + g_nRootCandidates);
    word = saved;
    return g_nRootCandidates;
}

// The passes of FindRoots without the acceptor chains, every one with the appended-ending steps of
// the noun-form analyser off, and a found root compared instead of listed.
int CWordAnalyser::IsFormOfRoot(const std::string& root, std::string& word, int mode) {
    RootComparison comparison{root, mode};
    g_pComparison = &comparison;
    g_bSuggestMode = 0;
    ResetRunState();
    g_bEndingAppended = 1;
    const std::string saved = word;
    auto finish = [&] {
        g_pComparison = nullptr;
        g_pWordTable = &g_MainWordTable;
        word = saved;
        return comparison.found ? 1 : 0;
    };

    // A word in a bare final consonant may itself be the root: listed (but not only as kind 11)
    // in the main table, or in the spare table.
    if (word.size() >= 2 && word.back() == '`') {
        const std::vector<WordMatch> matches = g_MainWordTable.CollectEntries(word);
        if (std::any_of(matches.begin(), matches.end(), [](const WordMatch& m) { return m.nKind != 11; }) ||
            g_SpareWordTable.Contains(word)) {
            AddRootCandidate(word);
        }
    }
    if (comparison.found) return finish();

    ResetResults();
    RunPass(word, [this](std::string& w) { return MatchEndingTables(w); });
    if (comparison.found) return finish();

    g_bGCut = 0;
    g_bACut = 0;
    ResetResults();
    word = saved;
    RunPass(word, AnalyseByEndingSets);
    if (comparison.found) return finish();

    ResetResults();
    TryAppendedEndings(word, saved);
    if (comparison.found) return finish();

    word = saved;
    AddSplitResults(word);
    return finish();
}

std::vector<std::string> FindRootCandidates(std::string_view codes) {
    std::string word(codes);
    int n = g_WordAnalyser.FindRoots(word);
    return std::vector<std::string>(g_aRootCandidates.begin(), g_aRootCandidates.begin() + n);
}
