// Loading the page counts, the scrambled page-index files and the letter starts.
#include "browser/PageIndex.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <unordered_map>
#include <iostream>

#include <sys/stat.h>

#include "datafiles/DataFile.h"
#include "datafiles/SafeWrite.h"
#include "tamiltext/Codec.h"

namespace {

// A cursor over text that reads the way the C library's formatted input does.
class Scanner {
public:
    explicit Scanner(const std::string& text) : m_text(text) {}

    bool AtEnd() const { return m_pos >= m_text.size(); }
    void SkipSpace()
    {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
    }
    bool Int(int& value)
    {
        SkipSpace();
        std::size_t p = m_pos;
        if (p < m_text.size() && (m_text[p] == '-' || m_text[p] == '+'))
            ++p;
        const std::size_t digits = p;
        while (p < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[p])))
            ++p;
        if (p == digits)
            return false;
        // A figure beyond the int range stands at its nearest end, as the C library's conversion does.
        const long long v = std::strtoll(m_text.substr(m_pos, p - m_pos).c_str(), nullptr, 10);
        value = static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
        m_pos = p;
        return true;
    }
    // At least one character up to (not including) stop.
    bool Until(char stop, std::string& out)
    {
        std::size_t p = m_pos;
        while (p < m_text.size() && m_text[p] != stop)
            ++p;
        if (p == m_pos)
            return false;
        out = m_text.substr(m_pos, p - m_pos);
        m_pos = p;
        return true;
    }
    bool Literal(char c)
    {
        if (m_pos >= m_text.size() || m_text[m_pos] != c)
            return false;
        ++m_pos;
        return true;
    }

private:
    const std::string& m_text;
    std::size_t m_pos = 0;
};

bool ReadRecord(Scanner& in, PageRecord& r)
{
    if (!in.Int(r.nPage))
        return false;
    in.SkipSpace();
    if (!in.Until('#', r.strFirstWord) || !in.Literal('#'))
        return false;
    if (!in.Int(r.nFirstLine) || !in.Int(r.nStart))
        return false;
    in.SkipSpace();
    if (!in.Until('@', r.strLastWord) || !in.Literal('@'))
        return false;
    if (!in.Int(r.nLastLine) || !in.Int(r.nEnd))
        return false;
    in.SkipSpace();
    return true;
}

} // namespace

std::string PageIndexFileName(int row) { return "File" + std::to_string(PageIndexFileOfRow(row)) + ".txt"; }

std::string FormatPageRecord(const PageRecord& r)
{
    return std::to_string(r.nPage) + "  " + r.strFirstWord + "#  " + std::to_string(r.nFirstLine) + "  " +
           std::to_string(r.nStart) + "  " + r.strLastWord + "@  " + std::to_string(r.nLastLine) + "  " +
           std::to_string(r.nEnd) + "\n";
}

std::vector<PageRecord> ParsePageRecords(const std::string& plain, std::size_t limit)
{
    std::vector<PageRecord> records;
    Scanner in(plain);
    while (records.size() < limit && !in.AtEnd()) {
        PageRecord r;
        // A line that does not match completely ends the read; the records before it stay.
        if (!ReadRecord(in, r))
            break;
        records.push_back(std::move(r));
    }
    return records;
}

void PageIndex::LoadPageCounts()
{
    std::string text;
    if (!ReadTextModeFile(MakeStartFolderPath(m_strDataFolder, kPageCountFileName), text))
        return;
    Scanner in(text);
    // A value that is not a number ends the read (it would never be passed over).
    for (int row = 0; row < kLetterRowCount; ++row) {
        int value = 0;
        if (!in.Int(value))
            break;
        m_anPageCount[row] = value;
    }
}

// Plain text of a page-index file: every byte descrambled, a CR or LF a line end. False when the file
// cannot be read.
bool ReadPlainIndex(const std::string& path, std::string& plain)
{
    if (!ReadScrambledFile(path, plain))
        return false;
    std::replace(plain.begin(), plain.end(), '\r', '\n');
    return true;
}

namespace {

// The temporary plain index is never written through a symbolic link: a planted link must not empty
// the file it points at.
bool WritePlainIndexFile(const std::string& path, std::string_view bytes)
{
    return ReplaceFileContent(path, bytes, LinkHandling::kRefuse);
}

// Whether the file stands as an empty regular file (not a link).
bool IsEmptyRegularFile(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0;
}

// An offset of a record made absolute, kept within what an int holds.
int AddLetterStart(int offset, int letterStart)
{
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(offset) + letterStart, INT_MIN, INT_MAX));
}

} // namespace

void PageIndex::UnscrambleIndexFile(const char* name)
{
    const std::string output = MakeStartFolderPath(m_strDataFolder, kPlainIndexFileName);
    std::string plain;
    if (!ReadPlainIndex(MakeStartFolderPath(m_strDataFolder, name), plain)) {
        std::cout << "File not Found" << std::flush;
        plain.clear();
    }
    WritePlainIndexFile(output, plain);
}

void PageIndex::LoadLetterRecords(int row, const std::string& plain, bool absolute)
{
    if (row < 0 || row >= kLetterRowCount)
        return;
    // A row cannot have more pages than its page index holds records; a negative count is none.
    const int count = std::max(0, m_anPageCount[row]);
    std::vector<PageRecord> read = ParsePageRecords(plain, static_cast<std::size_t>(count) + 1);
    const int n = std::min(count, static_cast<int>(read.size()));
    m_anPageCount[row] = n;
    std::vector<PageRecord>& records = m_apPages[row];
    records.assign(static_cast<std::size_t>(n) + 1, PageRecord{});
    for (std::size_t k = 0; k < read.size() && k < records.size(); ++k)
        records[k] = std::move(read[k]);
    if (!absolute)
        return;
    for (int k = 0; k < n; ++k) {
        records[k].nStart = AddLetterStart(records[k].nStart, m_anLetterStart[row]);
        records[k].nEnd = AddLetterStart(records[k].nEnd, m_anLetterStart[row]);
    }
}

void PageIndex::LoadLetterIndex(const char*, int row)
{
    if (row < 0 || row >= kLetterRowCount)
        return;
    const std::string path = MakeStartFolderPath(m_strDataFolder, kPlainIndexFileName);
    std::string plain;
    const bool read = ReadTextModeFile(path, plain);
    LoadLetterRecords(row, read ? plain : std::string(), true);
    if (read)
        EmptyPlainIndexFile();
}

void PageIndex::EmptyPlainIndexFile() const
{
    const std::string path = MakeStartFolderPath(m_strDataFolder, kPlainIndexFileName);
    if (!IsEmptyRegularFile(path))
        WritePlainIndexFile(path, {});
}

void PageIndex::BuildPageIndex()
{
    // Each letter's index is descrambled and read in memory: what is shown never depends on whether the
    // temporary file can be written. Only the empty temporary that the start-up leaves is written.
    std::string plain;
    for (int i = 1; i <= kLetterRowCount; ++i) {
        const std::string name = "File" + std::to_string(i + 50) + ".txt";
        if (!ReadPlainIndex(MakeStartFolderPath(m_strDataFolder, name), plain)) {
            std::cout << "File not Found" << std::flush;
            plain.clear();
        }
        LoadLetterRecords(i - 1, plain, true);
    }
    EmptyPlainIndexFile();
}

void PageIndex::ParseLetterOffsets()
{
    // Every row's key is looked for as " key " (blank, key, blank). A key without blanks of its own is a
    // whole blank-separated token of the index, so one pass over the tokens finds every row's first
    // occurrence; any other key is searched for as it stands.
    std::array<std::string, kLetterRowCount> keys;
    std::array<bool, kLetterRowCount> byToken{};
    std::unordered_map<std::string_view, int> tokenRows;
    std::size_t longest = 0;
    for (int r = 0; r < kLetterRowCount; ++r) {
        std::string padded(1, ' ');
        padded.append(LetterRowKeyTam(r));
        padded.push_back(' ');
        keys[r] = CodesToTabFontText(FontTextToCodes(padded));
        const std::string& k = keys[r];
        if (k.size() >= 3 && k.front() == ' ' && k.back() == ' ' && k.find(' ', 1) == k.size() - 1) {
            byToken[r] = tokenRows.emplace(std::string_view(k).substr(1, k.size() - 2), r).second;
            longest = std::max(longest, k.size() - 2);
        }
    }
    std::array<std::size_t, kLetterRowCount> at;
    at.fill(std::string::npos);
    const std::string_view index = m_strHeadwordIndex;
    std::size_t left = tokenRows.size();
    for (std::size_t i = 0; i < index.size() && left > 0;) {
        if (index[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t stop = std::min(index.find(' ', i), index.size());
        if (i > 0 && stop < index.size() && stop - i <= longest) {
            const auto it = tokenRows.find(index.substr(i, stop - i));
            if (it != tokenRows.end() && at[it->second] == std::string::npos) {
                at[it->second] = i - 1;
                --left;
            }
        }
        i = stop;
    }
    for (int r = 0; r < kLetterRowCount; ++r) {
        const std::string& key = keys[r];
        if (!byToken[r])
            at[r] = key.empty() ? std::string::npos : index.find(key);
        m_anLetterStart[r] = 0;
        if (at[r] == std::string::npos)
            continue;
        const std::size_t digit = index.find_first_of("0123456789", at[r]);
        if (digit == std::string::npos)
            continue;
        const std::size_t blank = index.find(' ', digit);
        const std::string number(index.substr(digit, blank == std::string::npos ? std::string::npos : blank - digit));
        const long long value = std::strtoll(number.c_str(), nullptr, 10);
        m_anLetterStart[r] = static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
    }
}

const PageRecord* PageIndex::Record(int row, int idx) const
{
    if (row < 0 || row >= kLetterRowCount || idx < 0 || idx >= static_cast<int>(m_apPages[row].size()))
        return nullptr;
    return &m_apPages[row][idx];
}

void PageIndex::CheckEmptyLastPage(int row, int idx)
{
    const PageRecord* r = Record(row, idx);
    m_bEmptyLastPage = r && idx == m_anPageCount[row] - 1 && r->nFirstLine == 0 && r->nLastLine == 0 &&
                       r->strFirstWord == kNoPageWord;
}
