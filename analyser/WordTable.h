// The analyser's lexicon: word tables loaded from the word-list files, and their look-ups.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// One lexicon entry: a word in letter codes with its kind and category.
struct WordEntry {
    std::string pszWord;
    int nKind = 0;
    int nCategory = 0;
    // Filled only by the gloss loaders.
    std::string pszGloss1;
    std::string pszGloss2;
};

// One row of a collection of entries equal to a word.
struct WordMatch {
    int nKind = 0;
    int nCategory = 0;
};

// Rows "stem ending" written by a split; a split look-up ends with the word itself as a row.
using SplitRows = std::vector<std::string>;

// The thirteen word-list files in load order, and the file of stem + appended-ending forms.
inline constexpr int kWordListFiles = 13;
extern const char* const g_apszWordListFiles[kWordListFiles];
extern const char* const g_apszWordListEndings[kWordListFiles];
inline constexpr const char* kAppendedFormFile = "Data38.txt";
inline constexpr const char* kMissingWordListMessage =
    "Required File(s) Missing. SpellCheck may not work properly";

// Descrambled gloss bytes from kFirstGlossGroupByte on stand for the two-letter groups, in order.
inline constexpr int kGlossGroups = 16;
inline constexpr unsigned char kFirstGlossGroupByte = 0x80;
extern const char* const g_apszGlossGroups[kGlossGroups];
inline constexpr const char* kDecodedGlossFile = "Data71.txt";
inline constexpr const char* kExpandedGlossFile = "Data72.txt";

// Where the missing-file message goes. Until a sink is installed the message waits, and an
// installed sink receives a waiting message at once: the tables load during static
// initialisation, before the program can install its message box.
using WordListMessageSink = void (*)(const char* text);
void SetWordListMessageSink(WordListMessageSink sink);
void ReportWordListMessage(const char* text);

// Compares from the last character backwards as signed bytes (flag 0), or as strcmp (flag != 0).
int CompareFromEnd(std::string_view a, std::string_view b, int flag);
int IsWordInList(const char* const* list, int n, std::string_view word);

class CWordTable {
public:
    // Loads the thirteen word-list files from the current folder.
    CWordTable();
    // Loads "Data38.txt" from the current folder; the arguments are not used.
    CWordTable(const char* name, int number);
    // An empty table; the argument is not used.
    explicit CWordTable(int number);

    // Loads the thirteen word-list files from a folder; true when one was missing or empty.
    bool LoadWordListFiles(const std::filesystem::path& folder);
    // Loads a "Data38.txt"-format file; an unreadable file leaves the table empty.
    void LoadAppendedForms(const std::filesystem::path& file);

    // Reads the comma-terminated tokens of a file into the raw tokens; 0 when it cannot be opened.
    int ReadTokens(const std::filesystem::path& fileName);
    // Decodes raw tokens 0..nTokens-1 as the file at position m_nFilesLoaded, then counts the file.
    void AddFileTokens(int nTokens);

    // Look-ups.
    int FindPosition(std::string_view word) const;
    int Contains(std::string_view word);
    int IsKind0Word(std::string_view word);
    int IsKind1Word(std::string_view word);
    int IsKind2Word(std::string_view word);
    int IsKind5Word(std::string_view word);
    int IsKind1WordOfCategory(std::string_view word, int category);
    int GetFoundKind() const;
    int GetFoundCategory() const;
    // Every entry equal to the word (kind-1 entries only), from the search position up, then down.
    std::vector<WordMatch> CollectEntries(std::string_view word);
    std::vector<WordMatch> CollectKind1Entries(std::string_view word);
    // Splits of the word at every entry of the filter that shares its last character, the word
    // itself as the last row; empty for an empty table.
    SplitRows SplitByKindEntries(std::string_view word, int kind) const;
    SplitRows SplitByKindCategoryEntries(std::string_view word, int kind, int category) const;
    SplitRows SplitByCategoryEntries(std::string_view word, int category) const;
    SplitRows SplitByKind0Entries(std::string_view word) const;
    SplitRows SplitByKind1Entries(std::string_view word) const;

    // Adds entries of the table that differ from the word in one half of one letter to the
    // correction list.
    void CollectNearMisses(std::string_view word, int kindFilter, int categoryFilter);

    // Loaders that no window reaches.
    int LoadCustomDictionaries(const std::filesystem::path& path, int flag);
    void SortEntries(int first, int last);
    // The gloss loaders. A gloss file is scrambled with the data files' table; once descrambled, the
    // bytes of the two-letter group table stand for their groups, and it holds " key~ text~ text#"
    // records whose keys are reversed and may begin with a digit d: the first d characters of the
    // previous (reversed) key, then the rest. The steps pass through "Data71.txt" and "Data72.txt" in
    // the folder; a missing input reports "File Not Found" and gives false.
    // Descrambles the gloss file and expands its groups into "Data71.txt".
    bool DecodeGlossFile(const std::filesystem::path& glossFile, const std::filesystem::path& folder = ".");
    // Expands the prefix references of "Data71.txt" and turns its keys round into "Data72.txt".
    bool ExpandGlossFile(const std::filesystem::path& folder = ".");
    // Runs both steps, reads the records of "Data72.txt" into the gloss table and empties both files.
    bool LoadGlossTable(const std::filesystem::path& glossFile, const std::filesystem::path& folder = ".");
    int GlossCount() const { return static_cast<int>(m_aGloss.size()); }
    const WordEntry& Gloss(int i) const { return m_aGloss[static_cast<size_t>(i)]; }

    int Count() const { return static_cast<int>(m_aEntries.size()); }
    const WordEntry& Entry(int i) const { return m_aEntries[static_cast<size_t>(i)]; }
    int FilesLoaded() const { return m_nFilesLoaded; }
    int FoundIndex() const { return m_nFoundIndex; }
    // Appends an entry as loaded (tests and the builder's checks).
    void AppendEntry(std::string word, int kind, int category);
    void Clear();

private:
    template <typename Test> int FindEqualEntry(std::string_view word, Test test);
    SplitRows SplitByFilter(std::string_view word, int kind, bool byCategory, int category) const;
    bool ReadCustomDictionaryFile(const std::filesystem::path& file, bool givenFile);

    std::vector<WordEntry> m_aEntries;
    int m_nFilesLoaded = 0;
    std::vector<std::string> m_apszRawTokens;
    int m_nFoundIndex = 0;
    int m_nCompareMode = 0;
    std::vector<WordEntry> m_aGloss;
};

// The tables, built during static initialisation in this order: main, spare, appended forms.
extern CWordTable g_MainWordTable;
extern CWordTable g_SpareWordTable;
extern CWordTable g_AppendedFormTable;
// The table every look-up of the analyser uses.
extern CWordTable* g_pWordTable;
