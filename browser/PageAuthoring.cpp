// The authoring service: letter layout, headword scans, entry look-up and the plain index writers.
#include "browser/PageAuthoring.h"

#include <cctype>
#include <fstream>
#include <iostream>

#include "browser/PageDisplay.h"
#include "datafiles/DataFile.h"
#include "datafiles/HeadwordIndex.h"
#include "datafiles/TextStore.h"
#include "platform/System.h"
#include "tamiltext/Codec.h"

using platform::CharFormat;
using platform::RichEditModel;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Appends decoded text at the end of a rich-edit text store.
class ModelSink final : public TextStoreSink {
public:
    explicit ModelSink(RichEditModel& store) : m_store(store) {}
    void AppendText(std::string_view text) override
    {
        const int end = m_store.GetTextLength();
        m_store.SetSel(end, end);
        m_store.ReplaceSel(text);
    }

private:
    RichEditModel& m_store;
};

void ShowMessage(const std::string& text) { platform::MessageBox(text); }

} // namespace

PageAuthoring::PageAuthoring(PageIndex& index, RichEditModel& view, RichEditModel& store)
    : m_index(index), m_view(view), m_store(store), m_renderer(view)
{
    m_renderer.InitParaFormat();
}

void PageAuthoring::RenderLetter(const std::string& letterText)
{
    ClearPageView(m_view);
    m_renderer.RenderEntryText(letterText);
    ApplyPageReplacements(m_renderer);
    PadBlankLines(m_view);
    // The renderer's line end before the first headword; the joined paragraph keeps the headword's format.
    if (m_view.GetTextLength() > 0 && m_view.CharAt(0) == '\n') {
        m_view.SetSel(0, 1);
        m_view.ReplaceSel("");
    }
    m_view.SetSel(0, 0);
    m_view.LineScroll(-m_view.GetFirstVisibleLine());
}

int PageAuthoring::CountViewPages() const { return (m_view.GetLineCount() + kPageLines - 1) / kPageLines; }
int PageAuthoring::CountFullViewPages() const { return m_view.GetLineCount() / kPageLines; }

int PageAuthoring::CountTextPages() const
{
    int lines = m_view.GetLineCount();
    const int length = m_view.GetTextLength();
    if (lines > 1 && length > 0 && m_view.CharAt(length - 1) == '\n')
        --lines;
    return (lines + kPageLines - 1) / kPageLines;
}

bool PageAuthoring::HasHeadwordLook(int pos) const
{
    if (pos < 0 || pos >= m_view.GetTextLength())
        return false;
    const CharFormat cf = m_view.CharFormatAt(pos);
    return cf.color == kHeadwordColour && cf.faceName == kTamFace;
}

void PageAuthoring::ExtractHeadword(int line, std::string& searchText, std::string& stored) const
{
    const int s = m_view.LineIndex(line);
    const int length = m_view.GetTextLength();
    int p = s;
    while (p < length && m_view.CharAt(p) != ' ')
        ++p;
    // A headword of several words: the next word has the headword look too.
    while (p < length && HasHeadwordLook(p + 1)) {
        int q = p + 1;
        while (q < length && m_view.CharAt(q) != ' ')
            ++q;
        p = q;
    }
    searchText = m_view.GetTextRange(s, p);
    stored = searchText;
    // A homonym number is set in a face of its own; it is not part of the stored word.
    const std::string face = m_view.CharFormatAt(s).faceName;
    while (!stored.empty() && m_view.CharFormatAt(s + static_cast<int>(stored.size()) - 1).faceName != face)
        stored.pop_back();
}

int PageAuthoring::FindHeadwordOffset(std::string headword) const
{
    for (char& c : headword)
        if (c == '/')
            c = '|';
    std::string key;
    std::size_t digit = 0;
    while (digit < headword.size() && !IsDigit(headword[digit]))
        ++digit;
    if (digit < headword.size()) {
        // The whole homonym number, so that numbers of two digits are found as well.
        std::size_t last = digit;
        while (last < headword.size() && IsDigit(headword[last]))
            ++last;
        key = "#" + headword.substr(0, digit) + "/~" + headword.substr(digit, last - digit);
    } else {
        key = "#" + headword + "/";
    }
    const std::string tab = CodesToTabFontText(FontTextToCodes(key));
    if (tab.empty())
        return -1;
    return m_store.FindText(platform::kFindMatchCase, {0, -1}, tab).min;
}

void PageAuthoring::ScanPageHeadwords(int row, int mode)
{
    if (row < 0 || row >= kLetterRowCount)
        return;
    const int n = m_index.m_anPageCount[row];
    std::vector<PageRecord>& R = m_index.m_apPages[row];
    if (static_cast<int>(R.size()) < n)
        R.resize(static_cast<std::size_t>(n) + 1);
    const int L = m_view.GetLineCount();
    std::string search, stored;
    if (mode == 1) {
        int i = m_view.GetFirstVisibleLine();
        for (int j = 1; j <= n; ++j) {
            PageRecord& rec = R[j - 1];
            bool found = false;
            for (int line = i; line < i + kPageLines && line < L - 1; ++line) {
                const int s = m_view.LineIndex(line);
                if (s < 0 || m_view.CharAt(s) == '\n' || !HasHeadwordLook(s))
                    continue;
                ExtractHeadword(line, search, stored);
                rec.nStart = FindHeadwordOffset(search);
                rec.nPage = j;
                rec.strFirstWord = stored;
                rec.nFirstLine = line;
                found = true;
                break;
            }
            if (!found) {
                rec.nPage = j;
                rec.strFirstWord = kNoPageWord;
                rec.nFirstLine = 0;
            }
            i = kPageLines * j >= L - 1 ? L - 1 : kPageLines * j;
        }
    } else if (mode == 2) {
        for (int l = 1; l <= n; ++l) {
            PageRecord& rec = R[l - 1];
            const int top = kPageLines * (l - 1);
            int e = top + kPageLines - 1;
            if (l > 1 && e > L)
                e = L - 1;
            bool found = false;
            for (int line = e, steps = 0; line >= top && steps < kPageLines; --line, ++steps) {
                const int s = m_view.LineIndex(line);
                if (s < 0 || m_view.CharAt(s) == '\n' || !HasHeadwordLook(s))
                    continue;
                ExtractHeadword(line, search, stored);
                rec.nEnd = FindHeadwordOffset(search);
                rec.nPage = l;
                rec.strLastWord = stored;
                rec.nLastLine = line;
                found = true;
                break;
            }
            if (!found) {
                rec.nPage = l;
                rec.strLastWord = kNoPageWord;
                rec.nLastLine = 0;
            }
        }
    }
}

void PageAuthoring::WritePageIndex(const char* path, int row)
{
    if (row < 0 || row >= kLetterRowCount)
        return;
    const int n = std::max(0, m_index.m_anPageCount[row]);
    m_index.m_apPages[row].assign(static_cast<std::size_t>(n) + 1, PageRecord{});
    ScanPageHeadwords(row, 1);
    ScanPageHeadwords(row, 2);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return;
    for (int k = 0; k < n; ++k)
        out << FormatPageRecord(m_index.m_apPages[row][k]);
}

void PageAuthoring::WritePageCounts()
{
    std::ofstream out(MakeStartFolderPath(m_index.m_strDataFolder, kPageCountFileName), std::ios::binary | std::ios::trunc);
    if (!out)
        return;
    for (int count : m_index.m_anPageCount)
        out << count << " \n";
}

void PageAuthoring::LoadLetterIndexChecked(int row)
{
    if (row < 0 || row >= kLetterRowCount)
        return;
    std::string plain;
    if (!ReadTextModeFile(MakeStartFolderPath(m_index.m_strDataFolder, kPlainIndexFileName), plain)) {
        m_index.LoadLetterRecords(row, {}, false);
        platform::MessageBox("File not Found");
        return;
    }
    m_index.LoadLetterRecords(row, plain, false);
}

void PageAuthoring::LoadTextFile(const char* name)
{
    std::string raw;
    if (!ReadTextModeFile(MakeStartFolderPath(m_index.m_strDataFolder, name), raw)) {
        std::cout << "File not Found" << std::flush;
        return;
    }
    TextExpansionState state;  // Tamil mode, literal flag clear, at every call
    std::string decoded;
    DecodeDictionaryFile(raw, state, decoded);
    const int end = m_store.GetTextLength();
    m_store.SetSel(end, end);
    m_store.ReplaceSel(decoded);
}

void PageAuthoring::LoadDictionaryText()
{
    ModelSink sink(m_store);
    ::LoadDictionaryText(sink, ShowMessage, m_index.m_strDataFolder);
}

void PageAuthoring::LoadHeadwordIndex()
{
    m_index.m_strHeadwordIndex = ::LoadHeadwordIndex(m_index.m_strDataFolder, ShowMessage);
}

void PageAuthoring::LoadLetterOnDemand(int k)
{
    if (k < 1 || k > kLetterRowCount)
        return;
    const std::string text = "File" + std::to_string(k) + ".txt";
    const std::string index = "File" + std::to_string(k + 50) + ".txt";
    LoadLetterTextFile(text.c_str());
    if (m_abLetterLoaded[k] == 0) {
        m_abLetterLoaded[k] = 1;
        m_index.UnscrambleIndexFile(index.c_str());
        m_index.LoadLetterIndex(kPlainIndexFileName, k - 1);
    }
}
