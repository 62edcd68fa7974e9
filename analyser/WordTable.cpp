// Word tables: the word-list file formats, their loaders and the three global tables.
#include "analyser/WordTable.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <sstream>
#include <system_error>

#include "datafiles/DataFile.h"
#include "datafiles/SafeWrite.h"

// Turns packed word-list files into table entries and holds the tables the look-ups use. For each
// list, ReadTokens cuts the text at commas and AddFileTokens unpacks each token, using the file's
// position to choose the ending and letter case, so files must be added in array order. Custom
// dictionaries hold plain words and are sorted after loading, while gloss files pass through two
// temporary files into a separate table. Messages raised before a sink is installed wait in a
// static string.
const char* const g_apszWordListFiles[kWordListFiles] = {
    "Data06.txt", "Data02.txt", "Data10.txt", "Data15.txt", "Data12.txt", "Data09.txt", "Data04.txt",
    "Data05.txt", "Data18.txt", "Data08.txt", "Data19.txt", "Data14.txt", "Data07.txt"};
// The ending left out of every word of the file at the same position.
const char* const g_apszWordListEndings[kWordListFiles] = {
    "`", "aJ`", "`", "aM`", "`", "cR`", "`", "a", "b", "c", "", "e", ""};

// Frequent letter codes of the gloss keys and texts.
const char* const g_apszGlossGroups[kGlossGroups] = {
    "Ka", "K`", "Ca", "Ta", "T`", "Na", "N`", "Pa", "Ma", "M`", "Ya", "Ra", "La", "L`", "Va", "Ba"};

namespace {

struct Marker {
    char c;
    int nKind;
    int nCategory;
};

// Marker (last character of a token) -> kind and category; digits 1..9 are kind 1 of their value.
constexpr Marker kMarkers[] = {
    {'!', 2, 9},   {'&', 1, 44},  {')', 1, 50},  {'*', 1, 25},  {'+', 0, 3},   {'.', 1, 55},
    {'/', 9, 0},   {'0', 0, 0},   {':', 0, 2},   {';', 0, 1},   {'<', 0, 6},   {'>', 0, 7},
    {'?', 11, 5},  {'A', 1, 10},  {'B', 1, 11},  {'C', 1, 12},  {'D', 1, 14},  {'E', 1, 15},
    {'F', 1, 16},  {'G', 1, 21},  {'H', 1, 22},  {'I', 1, 23},  {'J', 1, 24},  {'K', 1, 31},
    {'M', 2, 0},   {'N', 2, 1},   {'P', 2, 99},  {'Q', 3, 0},   {'R', 3, 1},   {'S', 4, 0},
    {'T', 4, 1},   {'U', 4, 2},   {'V', 5, 0},   {'W', 5, 1},   {'X', 5, 2},   {'Y', 0, 99},
    {'Z', 1, 32},  {'[', 1, 66},  {']', 1, 88},  {'{', 1, 77},  {'}', 1, 99},
};

// Punctuation standing for frequent sequences of the reversed, capitalised core.
struct Abbreviation {
    char c;
    const char* text;
};
// Some of these characters are also markers, and only the place in the token tells them apart: a
// final '!' means kind 2, category 9, while an earlier one stands for "EA". The marker must
// therefore be cut off before expansion.
constexpr Abbreviation kAbbreviations[] = {
    {'?', "G`G"}, {'!', "EA"}, {'#', "CG"}, {'~', "A`A"}, {'%', "EJ"}, {'&', "EL"}, {'|', "I`I"},
    {'(', "CL"},  {'*', "CI"}, {'+', "E`E"}, {'-', "EI"}, {'=', "EG"}, {'$', "H`H"}, {'^', "CA"},
};

void DecodeMarker(char c, int& kind, int& category) {
    if (c >= '1' && c <= '9') {
        kind = 1;
        category = c - '0';
        return;
    }
    for (const Marker& m : kMarkers) {
        if (m.c == c) {
            kind = m.nKind;
            category = m.nCategory;
            return;
        }
    }
    // An unknown marker such as 'L' gets the same values as '0', so its word is kept.
    kind = 0;
    category = 0;
}

std::string ExpandAbbreviations(std::string_view text) {
    std::string out;
    for (char c : text) {
        const Abbreviation* found = nullptr;
        for (const Abbreviation& a : kAbbreviations) {
            if (a.c == c) found = &a;
        }
        if (found) {
            out += found->text;
        } else {
            out += c;
        }
    }
    return out;
}

// Front coding: 'A'..'I' reuse 1..9 leading characters of the previous text (all of it when it is
// shorter), 'Z' reuses none, any other first character is the whole text.
std::string ApplyFrontCoding(const std::string& text, const std::string& previous) {
    if (text.empty()) return text;
    char first = text[0];
    if (first >= 'A' && first <= 'I') {
        // With previous "KAMA" and text "CTU", 'C' gives 3 and the result is "KAMTU".
        size_t n = std::min<size_t>(static_cast<size_t>(first - 'A' + 1), previous.size());
        return previous.substr(0, n) + text.substr(1);
    }
    if (first == 'Z') return text.substr(1);
    return std::string(1, first);
}

// Lowers every second letter from start: "KAMA" becomes "KaMa" from 1 and "kAmA" from 0.
void LowerPositions(std::string& text, size_t start) {
    for (size_t i = start; i < text.size(); i += 2) {
        text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    }
}

bool IsDroppedWord(const std::string& word) {
    return word.size() > 4 && word.compare(0, 4, "BfBf") == 0;
}

// The bytes of a file as a text-mode stream gives them; false when it cannot be opened or read.
bool ReadTextFile(const std::filesystem::path& file, std::string& text) { return ReadTextModeFile(file.string(), text); }

// Comma-terminated tokens; empty tokens are skipped and text after the last comma is ignored.
std::vector<std::string> SplitTokens(const std::string& text) {
    std::vector<std::string> tokens;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ',') continue;
        // Skipping empty tokens guarantees that AddFileTokens can take the last character of each.
        // Only commas separate, so blanks and line ends stay in the tokens.
        if (i > start) tokens.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return tokens;
}

// Records " key~ text~ text#": blanks before each field are skipped; an empty field or a missing
// terminator ends the records.
std::vector<WordEntry> ParseGlossRecords(const std::string& text) {
    std::vector<WordEntry> records;
    size_t pos = 0;
    auto field = [&](char end, std::string& out) {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
        size_t stop = text.find(end, pos);
        // On failure pos has moved past blanks only. A record that fails at its second or third
        // field is dropped whole, and the records before it are kept.
        if (stop == std::string::npos || stop == pos) return false;
        out = text.substr(pos, stop - pos);
        pos = stop + 1;
        return true;
    };
    for (;;) {
        WordEntry gloss;
        // The || operators run left to right, so the three fields are read in file order.
        if (!field('~', gloss.pszWord) || !field('~', gloss.pszGloss1) || !field('#', gloss.pszGloss2)) break;
        records.push_back(std::move(gloss));
    }
    return records;
}

std::string FormatGlossRecords(const std::vector<WordEntry>& records) {
    std::string out;
    for (const WordEntry& r : records) out += r.pszWord + "~ " + r.pszGloss1 + "~ " + r.pszGloss2 + "#\n";
    return out;
}

WordListMessageSink& Sink() {
    // A function-local static is built on first use, so a table constructed during static
    // initialisation can already report through it.
    static WordListMessageSink sink = nullptr;
    return sink;
}

std::string& PendingMessage() {
    static std::string pending;
    return pending;
}

}  // namespace

void SetWordListMessageSink(WordListMessageSink sink) {
    Sink() = sink;
    if (sink && !PendingMessage().empty()) {
        // The text is copied and the waiting message cleared before the call, so it is delivered
        // once and a new report cannot change the string the sink is reading.
        std::string text = PendingMessage();
        PendingMessage().clear();
        sink(text.c_str());
    }
}

void ReportWordListMessage(const char* text) {
    if (Sink()) {
        Sink()(text);
    } else {
        // One message is held at a time; a later one replaces it.
        PendingMessage() = text;
    }
}

CWordTable::CWordTable() {
    // The path depends on the current folder at construction. Several missing files still give a
    // single message.
    if (LoadWordListFiles(".")) ReportWordListMessage(kMissingWordListMessage);
}

CWordTable::CWordTable(const char*, int) {
    LoadAppendedForms(kAppendedFormFile);
}

CWordTable::CWordTable(int) {}

void CWordTable::Clear() {
    m_aEntries.clear();
    // AddFileTokens takes the file position from this count, so a reload must start again at 0.
    // The gloss table is not touched by clearing.
    m_nFilesLoaded = 0;
    m_apszRawTokens.clear();
    m_nFoundIndex = 0;
    m_nCompareMode = 0;
}

bool CWordTable::LoadWordListFiles(const std::filesystem::path& folder) {
    Clear();
    bool missing = false;
    for (const char* file : g_apszWordListFiles) {
        int n = ReadTokens(folder / file);
        if (n == 0) missing = true;
        // Called even for a missing file, with 0 tokens, so the file count advances and the
        // following files keep their own endings.
        AddFileTokens(n);
        m_apszRawTokens.clear();
    }
    return missing;
}

void CWordTable::LoadAppendedForms(const std::filesystem::path& file) {
    Clear();
    std::string text;
    if (!ReadTextFile(file, text)) return;
    std::string previous;
    for (const std::string& token : SplitTokens(text)) {
        std::string word = ApplyFrontCoding(token, previous);
        previous = word;
        LowerPositions(word, 1);
        AppendEntry(std::move(word), 0, 0);
    }
}

int CWordTable::ReadTokens(const std::filesystem::path& fileName) {
    std::string text;
    // The raw tokens keep their old content on this path; the returned 0 is what stops
    // AddFileTokens from using them.
    if (!ReadTextFile(fileName, text)) return 0;
    m_apszRawTokens = SplitTokens(text);
    return static_cast<int>(m_apszRawTokens.size());
}

void CWordTable::AddFileTokens(int nTokens) {
    const int position = m_nFilesLoaded;
    const bool lowerEven = position == 10 || position == 12;
    const char* ending = position < kWordListFiles ? g_apszWordListEndings[position] : "";
    std::string previous;
    for (int t = 0; t < nTokens && t < static_cast<int>(m_apszRawTokens.size()); ++t) {
        const std::string& token = m_apszRawTokens[static_cast<size_t>(t)];
        int kind = 0;
        int category = 0;
        DecodeMarker(token.back(), kind, category);
        // At position 0, "ZKAMA1" loses its marker '1' (kind 1, category 1) and 'Z' leaves "KAMA";
        // lowering gives "KaMa", reversal "aMaK", and the ending "aMaK`". A following "BTA2" takes
        // "KA" from the previous text and becomes "KATA", stored as "aTaK`" with category 2.
        std::string text = ApplyFrontCoding(ExpandAbbreviations(token.substr(0, token.size() - 1)), previous);
        // Saved before the reversal because prefix counts run from the start of the unreversed
        // text. A word dropped below still serves as the prefix source for the next token.
        previous = text;
        LowerPositions(text, lowerEven ? 0 : 1);
        std::reverse(text.begin(), text.end());
        text += ending;
        if (IsDroppedWord(text)) continue;
        AppendEntry(std::move(text), kind, category);
    }
    ++m_nFilesLoaded;
}

void CWordTable::AppendEntry(std::string word, int kind, int category) {
    WordEntry entry;
    entry.pszWord = std::move(word);
    entry.nKind = kind;
    entry.nCategory = category;
    m_aEntries.push_back(std::move(entry));
}

// Each file holds "word number" records: the number chooses the kind and category. A record
// without its number ends the file.
bool CWordTable::ReadCustomDictionaryFile(const std::filesystem::path& file, bool givenFile) {
    std::string text;
    if (!ReadTextFile(file, text)) return false;
    std::istringstream in(text);
    std::string word;
    int number = 0;
    // Words are stored as written, with no unpacking or reversal. Entries read before a malformed
    // record stay, and the file still counts as read.
    while (in >> word >> number) {
        int kind = 0;
        int category = 0;
        if (number == 1) {
            kind = 9;
        } else if (number == 3) {
            category = 1;
        } else if (number == 2 && givenFile) {
            // Number 2 has this meaning only for a file named by the caller; in the listed
            // dictionaries it gives kind 0 and category 0, like an unknown number.
            category = 2;
        }
        AppendEntry(word, kind, category);
    }
    return true;
}

namespace {

// One "[file][title] enabled" record of "DictInfo.txt" at pos, blanks and line ends around it
// skipped; false at the end or at a malformed record, which ends the list.
bool NextDictInfoRecord(const std::string& info, size_t& pos, std::string& file, int& enabled) {
    auto skipBlanks = [&] {
        while (pos < info.size() && std::isspace(static_cast<unsigned char>(info[pos]))) ++pos;
    };
    // "[" then one or more characters up to "]".
    auto bracketed = [&](std::string* out) {
        if (pos >= info.size() || info[pos] != '[') return false;
        size_t close = info.find(']', pos + 1);
        if (close == std::string::npos || close == pos + 1) return false;
        if (out) *out = info.substr(pos + 1, close - pos - 1);
        pos = close + 1;
        return true;
    };
    skipBlanks();
    // The two brackets must touch: "[a.txt][Title] 1" is read, but a blank between them ends the
    // list. The title is checked and thrown away.
    if (!bracketed(&file) || !bracketed(nullptr)) return false;
    skipBlanks();
    const char* start = info.c_str() + pos;
    char* end = nullptr;
    long value = std::strtol(start, &end, 10);
    if (end == start) return false;
    pos += static_cast<size_t>(end - start);
    enabled = value != 0;
    return true;
}

}  // namespace

int CWordTable::LoadCustomDictionaries(const std::filesystem::path& path, int flag) {
    m_aEntries.clear();
    if (flag) {
        std::string info;
        if (ReadTextFile("DictInfo.txt", info)) {
            size_t pos = 0;
            std::string file;
            int enabled = 0;
            while (NextDictInfoRecord(info, pos, file, enabled)) {
                // A missing dictionary is reported but does not stop the others, and the call
                // still returns 1.
                if (enabled && !ReadCustomDictionaryFile(file, false))
                    ReportWordListMessage("Custom Dictionary Missing !");
            }
        } else if (!ReadCustomDictionaryFile("Data.txt", false)) {
            ReportWordListMessage("Required File Missing !");
            return 0;
        }
    } else if (!ReadCustomDictionaryFile(path, true)) {
        ReportWordListMessage("Required File Missing !");
        return 0;
    }
    // Custom files may list words in any order, while FindPosition needs them sorted.
    if (!m_aEntries.empty()) SortEntries(0, Count() - 1);
    return 1;
}

void CWordTable::SortEntries(int first, int last) {
    if (first < 0 || last >= Count() || first >= last) return;
    // FindPosition compares with flag 0, so a table it searches must be sorted in mode 0, the
    // value Clear sets.
    const int mode = m_nCompareMode;
    // Both bounds are inclusive, hence the + 1. The stable sort keeps equal words in load order.
    std::stable_sort(m_aEntries.begin() + first, m_aEntries.begin() + last + 1,
                     [mode](const WordEntry& a, const WordEntry& b) {
                         return CompareFromEnd(a.pszWord, b.pszWord, mode) < 0;
                     });
}

bool CWordTable::DecodeGlossFile(const std::filesystem::path& glossFile, const std::filesystem::path& folder) {
    std::string plain;
    if (!ReadScrambledFile(glossFile.string(), plain)) {
        ReportWordListMessage("File Not Found");
        return false;
    }
    std::string decoded;
    decoded.reserve(plain.size());
    for (char c : plain) {
        // The cast stops high bytes from turning negative. Byte 0x82 gives group 2, "Ca"; bytes
        // outside 0x80 to 0x8F are copied unchanged.
        const int group = static_cast<unsigned char>(c) - kFirstGlossGroupByte;
        if (group >= 0 && group < kGlossGroups) {
            decoded += g_apszGlossGroups[group];
        } else {
            decoded += c;
        }
    }
    return ReplaceFileContent((folder / kDecodedGlossFile).string(), decoded);
}

bool CWordTable::ExpandGlossFile(const std::filesystem::path& folder) {
    std::string text;
    if (!ReadTextFile(folder / kDecodedGlossFile, text)) {
        ReportWordListMessage("File Not Found");
        return false;
    }
    std::vector<WordEntry> records = ParseGlossRecords(text);
    std::string previous;
    for (WordEntry& r : records) {
        std::string& key = r.pszWord;
        if (std::isdigit(static_cast<unsigned char>(key[0]))) {
            // A reference longer than the previous key takes all of it.
            size_t n = std::min<size_t>(static_cast<size_t>(key[0] - '0'), previous.size());
            // With previous "KaMa", the key "2Tu" becomes "KaTu". It is saved in that form for the
            // next record and only then reversed to "uTaK".
            key = previous.substr(0, n) + key.substr(1);
        }
        previous = key;
        std::reverse(key.begin(), key.end());
    }
    return ReplaceFileContent((folder / kExpandedGlossFile).string(), FormatGlossRecords(records));
}

bool CWordTable::LoadGlossTable(const std::filesystem::path& glossFile, const std::filesystem::path& folder) {
    m_aGloss.clear();
    // The second step reads the file the first one writes, so it runs only after a success. The
    // table was emptied beforehand and stays empty on failure.
    bool loaded = DecodeGlossFile(glossFile, folder) && ExpandGlossFile(folder);
    if (loaded) {
        std::string text;
        loaded = ReadTextFile(folder / kExpandedGlossFile, text);
        if (loaded) {
            m_aGloss = ParseGlossRecords(text);
        } else {
            ReportWordListMessage("File Not Found");
        }
    }
    // The temporaries are left empty whatever happened.
    for (const char* name : {kDecodedGlossFile, kExpandedGlossFile}) {
        // Only existing files are emptied, so a failed run creates no new temporaries, and the
        // error code keeps exists from throwing.
        std::error_code ec;
        // Emptying the temporaries is tidying only; the table is loaded either way.
        if (std::filesystem::exists(folder / name, ec)) (void)ReplaceFileContent((folder / name).string(), "");
    }
    return loaded;
}

// Built in the order of the system: main table, spare table, appended-form table.
CWordTable g_MainWordTable;
CWordTable g_SpareWordTable(0);
CWordTable g_AppendedFormTable("Data38", 0);
// RunDictionaryApplication reloads by assigning into the same objects, so this pointer stays valid
// across runs.
CWordTable* g_pWordTable = &g_MainWordTable;
