// The spell checker on top of the analyser: one word, a word in a sentence with the doubling
// that joins it to the word before, the suggestion list, the ending list and the form dump.
#include "analyser/SpellCheck.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "analyser/AnalyserFunctions.h"
#include "analyser/RecogniserSupport.h"
#include "tamiltext/Codec.h"
#include "analyser/CodeTests.h"
#include "datafiles/DataFile.h"

using namespace recognisers;

// Judges a word by trying cheap table lookups first and fuller analyses after, and stops at the
// first that accepts. In a sentence, CheckWordInSentence shifts the last saved record into
// g_PrevAnalysis, runs CheckWord, then asks the doubling rules whether the two words join rightly.
// A refused word in suggest mode has its collected corrections completed, put through CheckWord
// again, ranked and converted to font text. The work runs on shared globals and on g_WordAnalyser,
// so the order of reset, check, save and shift matters, and the ending list must be loaded and
// decoded before endings can be proposed.
WordAnalysis g_CurAnalysis;
WordAnalysis g_SavedAnalysis;
WordAnalysis g_PrevAnalysis;
// Starts at 1 so that the first word is checked alone, with no junction to a word before it. A
// refused word sets it again, and the next accepted word clears it.
int g_bPrevWordFailed = 1;
int g_bAppendedEndingWord = 0;
std::vector<std::string> g_apszEndingList;
int g_nEndingList = 0;
std::string g_szEndingListFolder;
std::vector<std::string> g_apszSuggestions;
int g_nSuggestions = 0;

// Indexed by the value of ConsonantClass, so the order here must follow the cases there: class 3
// is 'G' and gives "G`". Row 0 stands for no boundary consonant and is never appended.
const char* const g_aBoundaryConsonants[5] = {" ", "A`", "C`", "G`", "I`"};

namespace {

using codes::OneOf;

// Words of one letter that stand alone.
const char* const g_aOneLetterWords[] = {"@b", "@d", "@k", "Ai", "Cb", "Cd", "Cf", "Ch", "Ef",
                                         "Ei", "Gb", "Gd", "Gf", "Gi", "Hd", "Hi", "Ib", "Id",
                                         "If", "Ii", "Ik", "Jb", "Ji", "Lf", "Nb", "Ni", "@i"};

// The stems and the ending table of the developer dump.
const char* const kDumpStems[] = {"GaAeH`GaGe", "@bNcE`EbM`", "@bNcEcR`", "GaA`AaGe", "GaAbGaGe",
                                  "@bJaM`",     "@eEaR`",     "MbJ`",     "NbQe"};

// Previous roots of kind 5 that want the next word's consonant doubled.
const char* const kDoublingKind5Roots[] = {"@aH`Ga", "@cH`Ga", "@gH`Ga",     "GeFi",       "JeOe",  "CcR`Ra",
                                           "GcEdL`", "IeGe",   "@aRiG`Ge", "@aH`GaH`Ga", "NcQ`Qe"};
// Word ends after which the next consonant is never doubled.
const char* const kNoDoublingEnds[] = {"JcA`Aa", "P`PaGe", "IcQaAe"};
// Word ends and roots after which it is.
const char* const kDoublingEnds[] = {"P`PbAc", "LeE`Ee", "cKaGe", "bRaGe", "bNaGe", "jE`Ec", "cR`Qc", "aR`Qc",
                                     "G`Ge",   "A`Aa",   "IaEc",  "Q`Ae",  "AfEa",  "NaLa",  "NcEa",  "IkK`",
                                     "NaLi",   "bAa",    "kMa",   "gRa",   "aGi",   "bAc",   "bRa"};
const char* const kDoublingRoots[] = {"IkMa",     "@gRa",     "@gR`Qe", "@gI`IkGe",
                                      "@cI`IkGe", "@aI`IkGe", "@cRe",   "@cLaF`EaQa"};
// Category-66 roots the junction rule does not judge.
const char* const kStemRightRoots[] = {"IaQ`Qc", "JeAaI`"};
const char* const kStemWrongRoots[] = {"JeAa"};
// For these roots CheckDoublingByStem answers 2, which sends CheckConsonantDoubling on to its
// lists of word ends.
const char* const kStemUndecidedRoots[] = {"IaLbE`Ee", "AbE`Ee", "HbE`Ee", "AaE`Ee",
                                           "@bE`Ee",   "CeQ`Qe", "JeQ`Qe", "@b"};
// Previous roots after which the next consonant is doubled, by their ending.
const char* const kEndingDoublingRoots[] = {
    "@aNaL`",   "JbGcLc",   "GhRd",     "@aB`Ae",   "@cB`Ae",   "@gB`Ae", "@aGe",   "@cGe",
    "@gGe",     "@gR`Qe",   "@gI`IkGe", "@cI`IkGe", "@aI`IkGe", "@gR`IaGe", "@aN`NbQe", "@cN`NbQe",
    "@gN`NbQe", "IaQ`Qc",   "@gRa",     "@bK`",     "@aQ`Qe",   "@aG`Ge"};

template <size_t N>
bool Listed(const char* const (&list)[N], std::string_view word) {
    // The search value is a string_view, so the entries are compared by their characters and not
    // by pointer.
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

template <size_t N>
bool EndsWithListed(const char* const (&list)[N], std::string_view word) {
    return std::any_of(std::begin(list), std::end(list), [&](const char* e) { return word.ends_with(e); });
}


// The list starts each check with one sentinel row, so real corrections start at row 1.
void ResetCorrectionsToSentinel() {
    g_aCorrections.assign(1, CorrectionEntry{kEmptyResult, 0, 0});
    g_nCorrections = 1;
}

void ClearNearMissHistory() {
    g_aNearMissRequests.clear();
    g_nNearMissRequests = 0;
}

void CollectNearMisses(const std::string& word) { g_pWordTable->CollectNearMisses(word, -1, -1); }

// The result and part roots of a word accepted as it stands.
void SetWordRoots(const std::string& word, int kind, int category) {
    // Both root sets get the same values, so ShiftWordAnalysis picks the same root whichever way
    // g_bPartRootFound stands.
    g_szResultRoot = word;
    g_nResultRootKind = kind;
    g_nResultRootCategory = category;
    g_szPartRoot = word;
    g_nPartRootKind = kind;
    g_nPartRootCategory = category;
}

bool IsKind0Piece(const std::string& piece, int& category) {
    // The category belongs to the lookup just made, so it is read before another lookup can
    // replace it. On a false return the caller's variable keeps its old value.
    if (!g_pWordTable->IsKind0Word(piece)) return false;
    category = g_pWordTable->GetFoundCategory();
    return true;
}

// The word with "J`", "R`" or "Ji" appended, as the root finder tries it: listed, or a noun form
// whose piece fits the ending.
bool AcceptsWithAppendedEnding(const std::string& word) {
    static const char* const kEndings[] = {"J`", "R`", "Ji"};
    for (int e = 0; e < 3; ++e) {
        // "J`" and "R`" are tried only after a final 'a', while "Ji" is tried after any word.
        if (e < 2 && !word.ends_with('a')) continue;
        const std::string w = word + kEndings[e];
        if (g_pWordTable->Contains(w)) {
            const int category = g_pWordTable->GetFoundCategory();
            if (e == 0 || (e == 1 && category == 1) || (e == 2 && category == 2)) return true;
            // A listed word of the wrong category is not given a second chance as a noun form; the
            // loop goes on to the next ending.
            continue;
        }
        ClearStemFlags();
        if (AnalyseNounForm(w, 0) != kAccepted) continue;
        int category = 0;
        const bool kind0 = IsKind0Piece(g_szResultPiece, category);
        // A noun form is turned down when its piece does not fit: "GaJ`" for the first ending, or
        // a kind-0 piece whose category is not 1 for "R`" or not 2 for "Ji". A piece that is not
        // kind 0 passes for the last two.
        if (e == 0 && g_szResultPiece == "GaJ`") continue;
        if (e == 1 && kind0 && category != 1) continue;
        if (e == 2 && kind0 && category != 2) continue;
        return true;
    }
    return false;
}

// A correction holds the word only up to its change; this completes it with the rest of the word.
std::string CompleteCorrection(const CorrectionEntry& c, const std::string& word) {
    const std::string& t = c.text;
    switch (c.nKind) {
        case kCorrectionAddDoubled:
        case 2: {
            // The last two characters of the text are the inserted pair, so the word resumes two
            // characters before the text's length. With the text "GaA`" and the word "GaGe", the
            // rest starts at 2 and the result is "GaA`Ge".
            const size_t from = t.size() >= 2 ? t.size() - 2 : 0;
            return t + (from < word.size() ? word.substr(from) : std::string());
        }
        case kCorrectionRemoveDoubled: {
            // Here the text stops before the pair to be dropped, so two characters of the word are
            // skipped. With the text "Ga" and the word "GaA`Ge", the rest starts at 4 and the
            // result is "GaGe".
            const size_t from = t.size() + 2;
            return t + (from < word.size() ? word.substr(from) : std::string());
        }
        case kCorrectionReplaceLetter: {
            if (t.size() >= word.size()) return t;
            std::string tail = word.substr(t.size());
            // A replaced final dead consonant takes the vowel the word gave the original one.
            if (t.ends_with('`') && !tail.empty() && tail[0] == '@' && word[t.size() - 1] != '`') {
                return t.substr(0, t.size() - 1) + tail.substr(1);
            }
            return t + tail;
        }
        case kCorrectionCompoundSplit: {
            // The text holds the parts separated by blanks, and at most four are used. They are
            // joined with "0 ", while pos counts how much of the word they cover. For the text
            // "GaGe JaM`" and the word "GaGeA`JaM`", pos is 4 after the first part, the "A`" found
            // there is kept with it, and the result is "GaGeA`0 JaM`".
            std::istringstream parts(t);
            std::string part;
            std::string out;
            size_t pos = 0;
            int n = 0;
            std::vector<std::string> list;
            while (parts >> part && n < 4) {
                list.push_back(part);
                ++n;
            }
            for (size_t i = 0; i < list.size(); ++i) {
                out += list[i];
                pos += list[i].size();
                if (i + 1 < list.size()) {
                    // A dead boundary consonant of the word at the junction stays with the part before it.
                    if (pos + 1 < word.size() && word[pos + 1] == '`' && ConsonantClass(word[pos]) &&
                        !list[i + 1].starts_with(word.substr(pos, 2))) {
                        out += word.substr(pos, 2);
                        pos += 2;
                    }
                    out += "0 ";
                }
            }
            // Whatever the parts did not cover, such as an ending, follows the last part
            // unchanged.
            if (pos < word.size()) out += word.substr(pos);
            return out;
        }
        default:
            return t;
    }
}

// The doubling between the previous word and this one agrees with the previous word's asking.
int Agrees(bool wantDoubling) { return wantDoubling == (g_WordAnalyser.m_nExpectedClass != 0) ? 1 : 0; }

}  // namespace

int ConsonantClass(char c) {
    switch (c) {
        case 'A':
            return 1;
        case 'C':
            return 2;
        case 'G':
            return 3;
        case 'I':
            return 4;
        default:
            return 0;
    }
}

// Printable characters other than the comma are rotated by half their range; the comma separates
// the tokens and every other byte stands for itself.
char DecodeEndingListChar(char c) {
    static const std::string kAlphabet = [] {
        std::string s;
        for (int b = 0x21; b <= 0x7E; ++b) {
            if (b != ',') s += static_cast<char>(b);
        }
        return s;
    }();
    // The comma is left out of the alphabet, which leaves 93 characters and a shift of 46. '!' at
    // index 0 becomes 'P', and 'P' at index 46 becomes '~'. The size is odd, so decoding twice
    // does not give the first character back, and a list must be decoded exactly once.
    const size_t i = kAlphabet.find(c);
    if (i == std::string::npos) return c;
    return kAlphabet[(i + kAlphabet.size() / 2) % kAlphabet.size()];
}

// Returns -1 for equal strings and 100 for different lengths. CheckWord refuses words longer than
// 99, so 100 lies above every real index there and BuildSuggestionList ranks a change of length
// before any replaced character.
int GetLastDifferenceIndex(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return 100;
    for (size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) return static_cast<int>(i);
    }
    return -1;
}

void ResetWordAnalysis() {
    g_CurAnalysis = WordAnalysis{};
    g_bAppendedEndingWord = 0;
}

// Copies the analyser's globals into the record, so it has to run before another check overwrites
// them. The word itself must already be in szWord, where CheckWord puts it only in suggest mode;
// the length is taken from there.
void SaveWordAnalysis() {
    WordAnalysis& a = g_CurAnalysis;
    a.nLength = static_cast<int>(a.szWord.size());
    a.szFirstEnding = g_szFirstEnding;
    a.bEndingRecorded = g_bEndingRecorded;
    a.szResultRoot = g_szResultRoot;
    a.nResultKind = g_nResultRootKind;
    a.nResultCategory = g_nResultRootCategory;
    a.szPartRoot = g_szPartRoot;
    a.nPartKind = g_nPartRootKind;
    a.nPartCategory = g_nPartRootCategory;
    a.bPartRootFound = g_bPartRootFound;
    a.bAppendedEnding = g_bAppendedEndingWord;
    g_SavedAnalysis = a;
}

// Must run before the next CheckWord, which writes its own result over g_SavedAnalysis. Afterwards
// g_PrevAnalysis describes the earlier word, and its root is the part root if one was found,
// otherwise the result root.
void ShiftWordAnalysis() {
    g_PrevAnalysis = g_SavedAnalysis;
    WordAnalysis& p = g_PrevAnalysis;
    if (p.bPartRootFound) {
        p.szRoot = p.szPartRoot;
        p.nRootKind = p.nPartKind;
        p.nRootCategory = p.nPartCategory;
    } else {
        p.szRoot = p.szResultRoot;
        p.nRootKind = p.nResultKind;
        p.nRootCategory = p.nResultCategory;
    }
}

void LoadEndingList() {
    // The list is emptied before the file is read, so a missing file leaves no endings and
    // SuggestEndingCorrections returns at once.
    g_apszEndingList.clear();
    g_nEndingList = 0;
    std::string path = g_szEndingListFolder;
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    path += kEndingListFile;
    // Read in text mode (CR LF is one line end, 0x1A ends the file); an unreadable file is a missing one.
    std::string text;
    if (!ReadTextModeFile(path, text)) {
        ReportWordListMessage(kEndingListMissingMessage);
        return;
    }
    std::string token;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != ',') {
            // A token is complete only when its comma is read, so characters after the last comma
            // do not enter the list.
            token += c;
            continue;
        }
        // Empty tokens are skipped: the reader would never get past them.
        if (!token.empty()) g_apszEndingList.push_back(token);
        token.clear();
    }
    g_nEndingList = static_cast<int>(g_apszEndingList.size());
}

void LoadAndDecodeEndingList() {
    LoadEndingList();
    std::string previous;
    for (std::string& token : g_apszEndingList) {
        std::string decoded;
        for (char c : token) decoded += DecodeEndingListChar(c);
        // The first decoded character says how many characters to take over from the previous
        // token: '@' gives 0, 'A' gives 1, and 'Z' is also read as 0. After "GaGe", the decoded
        // token "BJi" takes two characters and becomes "GaJi". Each token builds on the finished
        // one before it, so the list must be decoded in file order.
        int shared = static_cast<unsigned char>(decoded[0]) - 64;
        if (shared == 26 || shared < 0) shared = 0;
        // A count longer than the previous token takes all of it.
        const size_t n = std::min(static_cast<size_t>(shared), previous.size());
        token = previous.substr(0, n) + decoded.substr(1);
        previous = token;
    }
}

void SuggestEndingCorrections(const std::string& word) {
    if (!g_bSuggestMode || g_apszEndingList.empty()) return;
    for (const std::string& e : g_apszEndingList) {
        // Stops the whole search at the first ending as long as the word, so endings listed after
        // it are not tried even if they are shorter. The order of the list therefore matters.
        if (e.size() >= word.size()) break;
        const size_t p = word.size() - e.size();
        int differences = 0;
        // The ending is laid over the tail of the word and may differ in one character at most.
        // For an ending that starts with '@' the first place is not compared, since the word has a
        // consonant there. The word "GaRiGe" with the ending "@iGa" differs only in the last
        // character and gives "GaRiGa".
        for (size_t i = e[0] == '@' ? 1 : 0; i < e.size() && differences < 2; ++i) {
            if (e[i] != word[p + i]) ++differences;
        }
        if (differences >= 2 || g_nCorrections >= kMaxCorrections) continue;
        // A vowel-initial ending keeps the consonant that takes its vowel.
        std::string text = e[0] == '@' ? word.substr(0, p + 1) + e.substr(1) : word.substr(0, p) + e;
        // Rows beyond the count are cut off first, so that the new row lands at index
        // g_nCorrections.
        g_aCorrections.resize(static_cast<size_t>(g_nCorrections));
        g_aCorrections.push_back({std::move(text), kCorrectionReplaceEnding, 0});
        ++g_nCorrections;
    }
}

// Returns 0 for a refused word and a positive code for an accepted one: 2 and 3 for the two kinds
// of split, 4 for a compound, 5 when a compound root was stored and 1 otherwise. The caller's word
// is not changed, because cutting and respelling are done on the copy w.
int CWordAnalyser::CheckWord(std::string& word) {
    g_bEndingAppended = 0;
    ResetWordAnalysis();
    if (g_bSuggestMode) {
        m_szCheckedWord = word;
        ResetCorrectionsToSentinel();
        g_CurAnalysis.szWord = word;
    }
    ClearNearMissHistory();
    m_nJunctionState = 0;
    g_nSuggestions = 0;

    if (word.size() > 99) return 0;
    if (word.empty()) return 1;
    std::string w = word;
    CWordTable& table = *g_pWordTable;

    if (w.size() == 2) {
        if (!Listed(g_aOneLetterWords, w)) return 0;
        // The kind and category stay -1 unless the table also lists the word.
        SetWordRoots(w, -1, -1);
        if (g_bSuggestMode) {
            m_nFirstClass = ConsonantClass(w[0]);
            m_nLastClass = 0;
        }
        if (table.Contains(w)) {
            g_szEndingStem = w;
            SetWordRoots(w, table.GetFoundKind(), table.GetFoundCategory());
        }
        SaveWordAnalysis();
        return 1;
    }
    if (w.size() == 4) {
        if (w == "NaLe") return 0;
        if (g_bSuggestMode && w[0] == '@' && OneOf(w[1], "acg") && w[3] == '`') {
            if (ConsonantClass(w[2])) {
                m_nLastClass = ConsonantClass(w[2]);
                return 1;
            }
            if (OneOf(w[2], "BDHJN")) return 1;
        }
    }

    ResetRunState();
    g_bCheckDoubledFinal = 1;
    const size_t n = w.size();
    const bool deadFinal = w.back() == '`';
    if (g_bSuggestMode) {
        m_nFirstClass = ConsonantClass(w[0]);
        m_nLastClass = deadFinal ? ConsonantClass(At(w, static_cast<long>(n) - 2)) : 0;
    }

    if (deadFinal && OneOf(At(w, static_cast<long>(n) - 2), "ACGIB")) {
        for (const WordMatch& m : table.CollectEntries(w)) {
            if (m.nKind == 11) continue;
            SetWordRoots(w, m.nKind, m.nCategory);
            m_nLastClass = 0;
            SaveWordAnalysis();
            return 1;
        }
        if (g_SpareWordTable.Contains(w)) return 1;
        if (w[n - 2] != 'B') {
            const long l = static_cast<long>(n);
            const char before = At(w, l - 3);
            // The consonant may be cut after a dead O, K or L, or after a character other than '`'
            // and g, h, j, k, l. "GaGeA`" has 'e' before it, so it is checked as "GaGe" and keeps
            // last class 1.
            const bool boundary = (before == '`' && OneOf(At(w, l - 4), "OKL")) || (before != '`' && !OneOf(before, "ghjkl"));
            if (!boundary) {
                if (g_bSuggestMode) {
                    std::string j = w;
                    j[n - 2] = 'J';
                    CollectNearMisses(j);
                    CollectNearMisses(w.substr(0, n - 2));
                    SuggestEndingCorrections(w);
                    BuildSuggestionList(w);
                }
                return 0;
            }
            w.resize(n - 2);
        }
    }

    // The previous word ended in a joining consonant of another class than this word's first
    // letter. State 1 only notes this; CheckWordInSentence decides what it means once the word
    // itself is accepted.
    if (g_bSuggestMode && m_nExpectedClass && !g_bPrevWordFailed && m_nFirstClass != m_nExpectedClass) {
        m_nExpectedClass = m_nLastClass;
        m_nJunctionState = 1;
    }

    // Respells some final dead consonants before lookup: B, D and H become J, so "MaB`" is looked
    // up as "MaJ`". The longer end "AcQbQ`" must be tested before the plain "Q`", or its Q would
    // become M instead of R.
    if (w.size() >= 2 && w.back() == '`' && OneOf(w[w.size() - 2], "BDH")) {
        w[w.size() - 2] = 'J';
    } else if (w.size() > 6 && w.ends_with("AcQbQ`")) {
        w[w.size() - 2] = 'R';
    } else if (w.ends_with("Q`")) {
        w[w.size() - 2] = 'M';
    }

    const std::vector<WordMatch> entries = table.CollectEntries(w);
    if (!entries.empty()) {
        for (const WordMatch& m : entries) {
            if (m.nKind == 11) continue;
            if (m.nKind == 0) g_szResultStem = w;
            if (m.nKind == 1) g_szAltRoot4 = w;
            SetWordRoots(w, m.nKind, m.nCategory);
            g_bPartRootFound = 0;
            SaveWordAnalysis();
            return 1;
        }
        // A word listed only as kind 11 is refused here, without trying the analyses below.
        return 0;
    }

    // The passes take the word by reference and may change it, so each gets its own copy and w
    // stays whole for the next one.
    std::string tables = w;
    if (GetPrefixedStemCategory(w) != 10 || MatchEndingTables(tables) == kAccepted) {
        SaveWordAnalysis();
        return 1;
    }
    std::string sets = w;
    if (AnalyseByEndingSets(sets) == kAccepted) {
        CollectNearMisses(w);
        if (!IsEmptyResult(g_szResultStem) && !IsEmptyResult(g_szResultPiece)) SuggestEndingCorrections(w);
        SaveWordAnalysis();
        return g_bCompoundRootStored ? 5 : 1;
    }
    if (IsAcceptedWordForm(w) == kAccepted) {
        const bool shorter = g_szFoundStem.size() < w.size();
        // An accepted form is still refused when its stem is shorter than the word and is "AaM`"
        // or a kind-1 word of category 10.
        if (shorter && (g_szFoundStem == "AaM`" || table.IsKind1WordOfCategory(g_szFoundStem, 10))) {
            BuildSuggestionList(word);
            return 0;
        }
        SaveWordAnalysis();
        if (g_bCompoundRootStored) return 5;
        CollectNearMisses(w);
        return 1;
    }
    auto savedResult = [](int r) {
        SaveWordAnalysis();
        return r;
    };
    if (g_bSplit2Found) return savedResult(2);
    if (g_bSplitFound) return savedResult(3);
    if (g_bCompoundFound) return savedResult(4);
    g_bEndingAppended = 1;
    if (AcceptsWithAppendedEnding(w)) {
        g_bAppendedEndingWord = 1;
        return savedResult(1);
    }
    // Split flags that were set earlier have already led to a return, so these come from the
    // appended-ending trial. They count only with an ending of more than four characters.
    if (g_bSplit2Found && g_szSplitEnding2.size() > 4) return savedResult(2);
    if (g_bSplitFound && g_szSplitEnding.size() > 4) return savedResult(3);
    if (g_SpareWordTable.Contains(w)) return savedResult(1);
    g_nAnalysisMode = 1;
    sets = w;
    const int r = AnalyseByEndingSets(sets);
    g_nAnalysisMode = 2;
    if (r == kAccepted) return savedResult(1);
    if (g_bSuggestMode) {
        CollectNearMisses(w);
        SuggestEndingCorrections(w);
        BuildSuggestionList(word);
    }
    return 0;
}

// Returns 1 for an accepted word even when the junction is wrong; that is reported in
// m_nJunctionState. State 0 means no objection, 2 means the doubling is wrong, and 1 remains when
// doubling is in order but the consonant differs from this word's first letter.
int CWordAnalyser::CheckWordInSentence(std::string& word) {
    g_bEndingAppended = 0;
    m_nJunctionState = 0;
    if (g_bPrevWordFailed) {
        if (CheckWord(word) == 0) {
            m_nExpectedClass = 0;
            return 0;
        }
        m_nExpectedClass = m_nLastClass;
        g_bPrevWordFailed = 0;
        return 1;
    }
    ShiftWordAnalysis();
    if (CheckWord(word) == 0) {
        g_bPrevWordFailed = 1;
        m_nExpectedClass = 0;
        m_nJunctionState = 0;
        return 0;
    }
    if (m_nJunctionState == 0 && m_nFirstClass) {
        if (CheckConsonantDoubling() != 1) m_nJunctionState = 2;
    } else if (m_nJunctionState == 1) {
        std::string& prev = g_PrevAnalysis.szWord;
        const size_t p = prev.size();
        const bool prevBoundary = p >= 2 && prev.back() == '`' && ConsonantClass(prev[p - 2]);
        const int first = word.empty() ? 0 : ConsonantClass(word[0]);
        if (prevBoundary && !first) {
            m_nJunctionState = 2;
            m_nExpectedClass = m_nLastClass;
            return 1;
        }
        if (first) {
            // Puts this word's first letter in place of the wrong joining consonant, so that the
            // rules judge only whether doubling belongs here. "GaGeA`" before a word in 'G' is
            // judged as "GaGeG`" with expected class 3.
            if (prevBoundary) prev[p - 2] = word[0];
            const int saved = m_nExpectedClass;
            m_nExpectedClass = first;
            if (CheckConsonantDoubling() != 1) m_nJunctionState = 2;
            m_nExpectedClass = saved;
        }
    }
    m_nExpectedClass = m_nLastClass;
    return 1;
}

// Returns 1 when the junction is acceptable and 0 when it is not. The kind of the previous root
// chooses the rule, and a rule that cannot decide leads on to the lists of word ends. If these say
// nothing either, the junction is accepted.
int CWordAnalyser::CheckConsonantDoubling() {
    const WordAnalysis& prev = g_PrevAnalysis;
    const std::string& pw = prev.szWord;
    if (pw.size() == 4 && pw[0] == '@' && OneOf(pw[1], "acg") && ConsonantClass(pw[2]) && !prev.bEndingRecorded) {
        return 1;
    }
    CWordTable& table = *g_pWordTable;
    switch (prev.nRootKind) {
        case 1: {
            const int r = CheckDoublingByStem();
            if (r != 2) return r;
            break;
        }
        case 0: {
            const int r = CheckDoublingByEnding();
            if (r == 1) return 1;
            if (r == 0) {
                // An objection by ending is final if an ending was recorded. Otherwise the root
                // may also be a kind-1 word, judged by its stem, or a kind-5 word, which goes on
                // to the word ends.
                if (prev.bEndingRecorded) return 0;
                if (table.IsKind1Word(prev.szRoot)) {
                    const int s = CheckDoublingByStem();
                    if (s != 2) return s;
                }
                if (!table.IsKind5Word(prev.szRoot)) return 0;
            }
            break;
        }
        case 5:
            return Agrees(Listed(kDoublingKind5Roots, prev.szRoot));
        case 2:
            if (prev.nRootCategory == 1) return Agrees(false);
            if (prev.nRootCategory == 0) return Agrees(true);
            break;
        default:
            break;
    }
    // The ends without doubling must be tested first: "JcA`Aa" also ends in "A`Aa", which is in
    // the doubling list.
    if (EndsWithListed(kNoDoublingEnds, pw)) return Agrees(false);
    if (EndsWithListed(kDoublingEnds, pw) || Listed(kDoublingRoots, prev.szRoot)) return Agrees(true);
    return 1;
}

int CWordAnalyser::CheckDoublingByStem() {
    const WordAnalysis& prev = g_PrevAnalysis;
    if (Listed(kStemRightRoots, prev.szRoot)) return 1;
    if (Listed(kStemWrongRoots, prev.szRoot)) return 0;
    if (Listed(kStemUndecidedRoots, prev.szRoot)) return 2;
    if (prev.nRootCategory == 77) return Agrees(false);
    if (prev.nRootCategory == 66) {
        std::string root = prev.szRoot;
        // By now g_SavedAnalysis holds the current word, so this compares the previous root with
        // the current one. The answer 2 elsewhere in this method means undecided.
        return CheckJunctionDoubling(root, g_SavedAnalysis.szResultRoot) == 1 ? 1 : 0;
    }
    return 2;
}

int CWordAnalyser::CheckDoublingByEnding() {
    const WordAnalysis& prev = g_PrevAnalysis;
    const std::string& root = prev.szRoot;
    if (IsIrregularForm(root + g_SavedAnalysis.szResultRoot)) return 1;
    if (Listed(kEndingDoublingRoots, root)) return Agrees(true);
    const size_t n = root.size();
    if (n >= 2 && root.back() == '`' && OneOf(root[n - 2], "JOL")) return Agrees(false);
    return 2;
}

void BuildSuggestionList(const std::string& checkedWord) {
    if (!g_bSuggestMode) return;
    CWordAnalyser& analyser = g_WordAnalyser;
    for (CorrectionEntry& c : g_aCorrections) c.bValid = 0;
    SaveWordAnalysis();

    std::vector<CorrectionEntry> rows;
    // Row 0 is the sentinel and is skipped.
    for (int i = 1; i < g_nCorrections; ++i) {
        const CorrectionEntry& c = g_aCorrections[static_cast<size_t>(i)];
        if (c.nKind == kCorrectionReplaceLetter && c.text == g_szResultStem) continue;
        CorrectionEntry whole{CompleteCorrection(c, checkedWord), c.nKind, c.nKind == kCorrectionCompoundSplit};
        rows.push_back(std::move(whole));
    }
    // Equal texts must be adjacent for unique to drop them. The stable sort keeps the earliest row
    // of each, whose kind decides below whether the proposal is checked again.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.text < b.text; });
    rows.erase(std::unique(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.text == b.text; }),
               rows.end());

    // Re-checking a proposal runs whole analyses; the records and the checked word of this
    // check are kept apart from theirs.
    const WordAnalysis cur = g_CurAnalysis;
    const WordAnalysis saved = g_SavedAnalysis;
    const std::string checked = analyser.m_szCheckedWord;
    const int firstClass = analyser.m_nFirstClass;
    const int lastClass = analyser.m_nLastClass;
    const int junction = analyser.m_nJunctionState;
    const auto corrections = g_aCorrections;
    const int nCorrections = g_nCorrections;

    // With suggest mode on, CheckWord would reset the correction list and come back into this
    // function for each refused proposal.
    g_bSuggestMode = 0;
    std::vector<std::string> kept;
    for (CorrectionEntry& row : rows) {
        if (lastClass > 0) row.text += g_aBoundaryConsonants[lastClass];
        if (row.text == checked) continue;
        // A compound split contains blanks between its parts, so it is kept without being checked
        // as one word.
        if (row.nKind != kCorrectionCompoundSplit) {
            analyser.m_bOriginalWord = 0;
            g_bCheckingSuggestions = 1;
            std::string proposal = row.text;
            const int r = analyser.CheckWord(proposal);
            analyser.m_bOriginalWord = 1;
            g_bCheckingSuggestions = 0;
            if (r == 0) continue;
        }
        kept.push_back(row.text);
    }
    g_bSuggestMode = 1;

    g_CurAnalysis = cur;
    g_SavedAnalysis = saved;
    analyser.m_szCheckedWord = checked;
    analyser.m_nFirstClass = firstClass;
    analyser.m_nLastClass = lastClass;
    analyser.m_nJunctionState = junction;
    g_aCorrections = corrections;
    g_nCorrections = nCorrections;

    // The old suggestion rows stay in place here, so readers must go by g_nSuggestions, which
    // CheckWord has set to 0.
    if (kept.empty()) return;
    // Reversing before the stable sort puts ties in descending text order. Later differences rank
    // first: for "GaNa", the order is "GaA`Na" (100), "GaNe" (3), "GbNa" (1).
    std::reverse(kept.begin(), kept.end());
    std::stable_sort(kept.begin(), kept.end(), [&](const std::string& a, const std::string& b) {
        return GetLastDifferenceIndex(checkedWord, a) > GetLastDifferenceIndex(checkedWord, b);
    });
    g_apszSuggestions.clear();
    for (const std::string& row : kept) g_apszSuggestions.push_back(CodesToTamFontTextBuf(row));
    g_nSuggestions = static_cast<int>(g_apszSuggestions.size());
}

// Each level adds one item to the prefix, and the last level writes one line per item. Only this
// last junction follows the joining rules; earlier parts are simply strung together. The file is
// opened for appending, so lines from earlier calls remain.
void DumpFormCombinations(const std::vector<std::vector<std::string>>& lists, int depth, int lastDepth,
                          const std::string& prefix) {
    if (depth < 0 || static_cast<size_t>(depth) >= lists.size()) return;
    const std::vector<std::string>& items = lists[static_cast<size_t>(depth)];
    if (depth < lastDepth) {
        for (const std::string& item : items) DumpFormCombinations(lists, depth + 1, lastDepth, prefix + item);
        return;
    }
    std::FILE* file = std::fopen(kDumpFile, "a");
    if (!file) return;
    for (const std::string& item : items) {
        std::string line;
        // "GaJ`" with "@bGa" gives "GaJbGa", and "GaA`" with "Ge" gives "GaA`Ge". After a prefix
        // that does not end in '`' a plus sign marks the junction.
        if (prefix.ends_with('`') && item.starts_with('@')) {
            // The consonant takes the vowel.
            line = prefix.substr(0, prefix.size() - 1) + item.substr(1);
        } else if (prefix.ends_with('`')) {
            line = prefix + item;
        } else {
            line = prefix + "+" + item;
        }
        std::fprintf(file, "%s\n", line.c_str());
    }
    std::fclose(file);
}

void DumpGeneratedForms() {
    std::vector<std::vector<std::string>> lists(2);
    lists[0].assign(std::begin(kDumpStems), std::end(kDumpStems));
    // Only the first g_nMainEndings entries are taken, and every stem is combined with each of
    // them.
    lists[1].assign(g_aMainEndings, g_aMainEndings + g_nMainEndings);
    DumpFormCombinations(lists, 0, 1, "");
}
