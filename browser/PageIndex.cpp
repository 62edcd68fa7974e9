// Loading the page counts, the scrambled page-index files and the letter starts.
#include "browser/PageIndex.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "datafiles/DataFile.h"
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
        value = static_cast<int>(std::strtol(m_text.substr(m_pos, p - m_pos).c_str(), nullptr, 10));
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

void PageIndex::UnscrambleIndexFile(const char* name)
{
    const std::string input = MakeStartFolderPath(m_strDataFolder, name);
    const std::string output = MakeStartFolderPath(m_strDataFolder, kPlainIndexFileName);
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    std::string scrambled;
    if (!ReadTextModeFile(input, scrambled)) {
        std::cout << "File not Found" << std::flush;
        return;
    }
    const auto& table = DescrambleTable();
    std::string plain;
    plain.reserve(scrambled.size());
    for (char b : scrambled) {
        const unsigned char c = table[static_cast<unsigned char>(b)];
        plain += (c == 10 || c == 13) ? '\n' : static_cast<char>(c);
    }
    out << plain;
}

void PageIndex::LoadLetterIndex(const char*, int row)
{
    if (row < 0 || row >= kLetterRowCount)
        return;
    // A negative count would make no room at all; it counts as no pages.
    const int n = std::max(0, m_anPageCount[row]);
    std::vector<PageRecord>& records = m_apPages[row];
    records.assign(static_cast<std::size_t>(n) + 1, PageRecord{});
    const std::string path = MakeStartFolderPath(m_strDataFolder, kPlainIndexFileName);
    std::string plain;
    if (ReadTextModeFile(path, plain)) {
        std::vector<PageRecord> read = ParsePageRecords(plain, records.size());
        for (std::size_t k = 0; k < read.size(); ++k)
            records[k] = std::move(read[k]);
        std::ofstream(path, std::ios::binary | std::ios::trunc);
    }
    for (int k = 0; k < n; ++k) {
        records[k].nStart += m_anLetterStart[row];
        records[k].nEnd += m_anLetterStart[row];
    }
}

void PageIndex::BuildPageIndex()
{
    for (int i = 1; i <= kLetterRowCount; ++i) {
        const std::string name = "File" + std::to_string(i + 50) + ".txt";
        UnscrambleIndexFile(name.c_str());
        LoadLetterIndex(kPlainIndexFileName, i - 1);
    }
}

void PageIndex::ParseLetterOffsets()
{
    for (int r = 0; r < kLetterRowCount; ++r) {
        const std::string key = CodesToTabFontText(FontTextToCodes(" " + std::string(LetterRowKeyTam(r)) + " "));
        const std::size_t at = m_strHeadwordIndex.find(key);
        if (key.empty() || at == std::string::npos) {
            m_anLetterStart[r] = 0;
            continue;
        }
        const std::size_t digit = m_strHeadwordIndex.find_first_of("0123456789", at);
        if (digit == std::string::npos) {
            m_anLetterStart[r] = 0;
            continue;
        }
        const std::size_t blank = m_strHeadwordIndex.find(' ', digit);
        const std::string number =
            m_strHeadwordIndex.substr(digit, blank == std::string::npos ? std::string::npos : blank - digit);
        m_anLetterStart[r] = std::atoi(number.c_str());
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
