// The browser's page data: page counts, page records of every letter row, letter starts in the text
// store, and their loaders from "File45.txt" and the scrambled page-index files.
#pragma once

#include <array>
#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "browser/LetterRows.h"

// Lines on one page of the page view.
inline constexpr int kPageLines = 26;

// One page of a letter. Offsets are relative to the letter's text in the file and absolute text-store
// offsets once loaded; a page on which no headword starts has "-" for both words and 0 elsewhere.
struct PageRecord {
    int nPage = 0;
    std::string strFirstWord;
    int nFirstLine = 0;
    int nStart = 0;
    std::string strLastWord;
    int nLastLine = 0;
    int nEnd = 0;

    friend bool operator==(const PageRecord&, const PageRecord&) = default;
};

// The word of a page without a headword.
inline constexpr const char* kNoPageWord = "-";
// The longest word a page record holds.
inline constexpr std::size_t kMaxPageWordBytes = 99;

// "File<row + 51>.txt", and the temporary plain index "File48.txt".
std::string PageIndexFileName(int row);
inline constexpr const char* kPageCountFileName = "File45.txt";
inline constexpr const char* kPlainIndexFileName = "File48.txt";

// One line of a plain page index, as the authoring service writes it.
std::string FormatPageRecord(const PageRecord& record);
// Reads plain page-index text as the loader does: records until the end, the first line that does not
// match completely, or `limit` records.
std::vector<PageRecord> ParsePageRecords(std::string_view plain, std::size_t limit);

// Reads a scrambled page-index file as plain text (CR and LF both line ends). False when it cannot be read.
bool ReadPlainIndex(const std::string& path, std::string& plain);

// The rows of a page-file read that several threads share: each reader takes the next row not taken.
struct PageFileRows {
    std::array<int, kLetterRowCount> order{};
    std::atomic<int> next{0};
};

// The letter-start scan filters the index 64 or 32 bytes a step where the processor has the
// instructions for it, else 16; both give the same starts. A lower limit is for tests and benchmarks.
// Returns the width the scan now uses.
unsigned UseLetterKeyFilterWidth(unsigned widest);

class PageIndex {
public:
    // Reads "File45.txt" into m_anPageCount (at most 37 values; stops at the first non-number).
    void LoadPageCounts();
    // Writes the descrambled content of the named page-index file to "File48.txt" (never through a
    // link); a missing file prints "File not Found" on the standard output and leaves it empty.
    void UnscrambleIndexFile(const char* name);
    // Reads "File48.txt" into a new record array for the row (count + 1 records), empties the file
    // and makes the offsets absolute. The name is not used.
    void LoadLetterIndex(const char* name, int row);
    // Every row's page-index file descrambled and read in memory (ReadPageFiles, on up to four
    // threads), then the rows finished (FinishPageIndex); leaves the temporary file empty.
    void BuildPageIndex();
    // Reads every row's page-index file into its records, offsets relative to the letter's start, and
    // marks the rows whose file cannot be read. Needs the page counts, not the letter starts. The rows
    // are shared by this thread and threadCount - 1 more.
    void ReadPageFiles(unsigned threadCount);
    // The threads a read of the page files or a scan of a long index is shared by: up to four.
    static unsigned ReaderThreads();
    // The same read shared by threads of the caller's: the rows put in order (after LoadPageCounts),
    // then ReadPageFileRows on any number of threads at once, each until no row is left.
    void PreparePageFileRows(PageFileRows& rows) const;
    void ReadPageFileRows(PageFileRows& rows);
    // After ReadPageFiles and ParseLetterOffsets: "File not Found" on the standard output for each row
    // whose file could not be read, in row order; the letter starts added; the temporary file left empty.
    void FinishPageIndex();
    // Reads a plain page index into a new record array for the row. The row's page count becomes at
    // most the number of records the text holds; with absolute, the letter's start is added.
    void LoadLetterRecords(int row, std::string_view plain, bool absolute);
    // Adds the row's letter start to the offsets of its pages (not to the spare record).
    void AddLetterStart(int row);
    // Leaves the temporary file empty, writing it only when it is not so already (never through a link).
    void EmptyPlainIndexFile() const;
    // Fills m_anLetterStart from m_strHeadwordIndex, or from the given index (a long one scanned in
    // pieces on threads; the pieces can be given).
    void ParseLetterOffsets();
    void ParseLetterOffsets(std::string_view index);
    void ParseLetterOffsets(std::string_view index, unsigned pieces);
    // m_bEmptyLastPage = whether record idx of the row is the row's empty last page.
    void CheckEmptyLastPage(int row, int idx);

    // The record idx of row, or nullptr outside the row's records.
    const PageRecord* Record(int row, int idx) const;

    // Folder the data files are read from (the start folder); empty: the current folder.
    std::string m_strDataFolder;

    std::array<int, kLetterRowCount> m_anPageCount{};
    std::array<std::vector<PageRecord>, kLetterRowCount> m_apPages;
    std::array<int, kLetterRowCount> m_anLetterStart{};
    // Rows whose page-index file the last ReadPageFiles could not read.
    std::array<unsigned char, kLetterRowCount> m_abPageFileMissing{};
    std::string m_strHeadwordIndex;
    unsigned char m_bEmptyLastPage = 0;
};
