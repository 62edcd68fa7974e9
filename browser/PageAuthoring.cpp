// The authoring service: letter layout, headword scans, entry look-up and the plain index writers.
#include "browser/PageAuthoring.h"

#include <algorithm>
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

// Compared by range, so bytes above 127, which are glyphs in font text, are simply not digits,
// even where char is signed.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Appends decoded text at the end of a rich-edit text store.
class ModelSink final : public TextStoreSink {
public:
    explicit ModelSink(RichEditModel& store) : m_store(store) {}
    void AppendText(std::string_view text) override
    {
        // An empty selection at the end makes ReplaceSel insert there; the text already in the
        // store stays.
        const int end = m_store.GetTextLength();
        m_store.SetSel(end, end);
        m_store.ReplaceSel(text);
    }

private:
    RichEditModel& m_store;
};

void ShowMessage(const std::string& text) { platform::MessageBox(text); }

} // namespace

// Both models are held by reference and must outlive this object. The scans read whatever the view
// holds, so RenderLetter comes first, and the row's page count must already stand in the index.
PageAuthoring::PageAuthoring(PageIndex& index, RichEditModel& view, RichEditModel& store)
    : m_index(index), m_view(view), m_store(store), m_renderer(view)
{
    m_renderer.InitParaFormat();
}

void PageAuthoring::RenderLetter(const std::string& letterText)
{
    ClearPageView(m_view);
    m_heads.clear();
    m_headLines.clear();
    // While this pointer is set the renderer records its headwords in m_heads; it is cleared after
    // the pass so that a later one does not add to them.
    m_renderer.m_pHeads = &m_heads;
    // The replacement pairs and the padding are finished entry by entry as the pass goes, before each
    // headword: no pair spans a line end and no padding reaches past the end, so the view ends up as
    // when both run over the whole letter afterwards, but every edit lands near the end of the view.
    int replaceFrom = 0;
    int padLine = 1;
    const auto finish = [&] {
        ApplyPageReplacements(m_renderer, replaceFrom);
        padLine = PadBlankLinesFrom(m_view, padLine);
        // The next pass starts from the length after the edits, and the caret returns to the end,
        // where the next entry is to be written.
        replaceFrom = m_view.GetTextLength();
        m_view.SetSel(replaceFrom, replaceFrom);
    };
    m_renderer.m_beforeHeadword = finish;
    m_renderer.RenderEntryText(letterText);
    // The callback refers to locals of this method, so it must be gone before they are.
    m_renderer.m_beforeHeadword = nullptr;
    m_renderer.m_pHeads = nullptr;
    // No headword follows the last entry, so the callback never finishes it; this call does.
    finish();
    // The renderer's line end before the first headword; the joined paragraph keeps the headword's format.
    if (m_view.GetTextLength() > 0 && m_view.CharAt(0) == '\n') {
        m_view.SetSel(0, 1);
        m_view.ReplaceSel("");
    }
    m_view.SetSel(0, 0);
    m_view.LineScroll(-m_view.GetFirstVisibleLine());
    // Every headword opens a paragraph of its own, in order: the k-th headword line is the k-th headword.
    const int lines = m_view.GetLineCount();
    for (int line = 0; line < lines; ++line)
        if (IsHeadwordLine(line))
            m_headLines.push_back(line);
    // With unequal counts no line can be paired with its entry by position; the empty list sends
    // LineHeadword to its search instead.
    if (m_headLines.size() != m_heads.size())
        m_headLines.clear();
}

// 27 lines give (27 + 25) / 26 = 2 pages here, and 1 in CountFullViewPages.
int PageAuthoring::CountViewPages() const { return (m_view.GetLineCount() + kPageLines - 1) / kPageLines; }
int PageAuthoring::CountFullViewPages() const { return m_view.GetLineCount() / kPageLines; }

int PageAuthoring::CountTextPages() const
{
    int lines = m_view.GetLineCount();
    const int length = m_view.GetTextLength();
    // A closing line end leaves an empty line that holds no text: 27 lines with the last one empty
    // count as 26, one page, where CountViewPages gives 2.
    if (lines > 1 && length > 0 && m_view.CharAt(length - 1) == '\n')
        --lines;
    return (lines + kPageLines - 1) / kPageLines;
}

bool PageAuthoring::HasHeadwordLook(int pos) const
{
    // ExtractHeadword asks about the place after a blank or after the text's end, so positions
    // past the end must be answered with false.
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
        // Each round starts one past the blank and so moves p forward; the loop ends when the next
        // word lacks the look or the text runs out.
        int q = p + 1;
        while (q < length && m_view.CharAt(q) != ' ')
            ++q;
        p = q;
    }
    // The search text keeps the homonym number, because FindHeadwordOffset needs it to choose
    // between entries spelt alike.
    searchText = m_view.GetTextRange(s, p);
    stored = searchText;
    // A homonym number is set in a face of its own; it is not part of the stored word.
    const std::string face = m_view.CharFormatAt(s).faceName;
    // Characters are dropped from the end until one has the face of the first. The first always
    // matches itself, so a word that was not empty stays so.
    while (!stored.empty() && m_view.CharFormatAt(s + static_cast<int>(stored.size()) - 1).faceName != face)
        stored.pop_back();
}

bool PageAuthoring::IsHeadwordLine(int line) const
{
    const int s = m_view.LineIndex(line);
    // A negative index means there is no such line, and a line end at the start means an empty
    // one.
    if (s < 0 || m_view.CharAt(s) == '\n' || !HasHeadwordLook(s))
        return false;
    // A wrapped line follows some other character than a line end, so the second line of a long
    // headword is not taken for a new one.
    return s == 0 || m_view.CharAt(s - 1) == '\n';
}

void PageAuthoring::LineHeadword(int line, int& offset, std::string& stored) const
{
    // RenderLetter adds the lines in ascending order, which the binary search relies on.
    const auto it = std::lower_bound(m_headLines.begin(), m_headLines.end(), line);
    if (it == m_headLines.end() || *it != line) {
        // Not laid out by RenderLetter: the headword is read off the view and its entry searched for.
        std::string search;
        ExtractHeadword(line, search, stored);
        offset = FindHeadwordOffset(search);
        return;
    }
    // The entry is the one whose headword opened this line; the word is its text as the page shows it.
    const MarkupRenderer::RenderedHead& head = m_heads[static_cast<std::size_t>(it - m_headLines.begin())];
    // This offset counts from the start of the laid-out text, while the search above yields a
    // store position. CheckRecords tests either one against the store, so the store has to hold
    // the letter's text from position 0.
    offset = static_cast<int>(head.offset);
    const int s = m_view.LineIndex(line);
    // The view already has the replacement pairs applied, so the length comes from the replaced
    // text; the raw text's length could cut the word wrongly.
    stored = m_view.GetTextRange(s, s + static_cast<int>(PageReplacedText(head.text).size()));
}

// Builds the entry head as it stands in the store and returns its first match. A slash closes the
// headword in that form, so one inside the word is looked for as a bar.
int PageAuthoring::FindHeadwordOffset(std::string headword) const
{
    for (char& c : headword)
        if (c == '/')
            c = '|';
    std::string key(1, '#');
    std::size_t digit = 0;
    while (digit < headword.size() && !IsDigit(headword[digit]))
        ++digit;
    if (digit < headword.size()) {
        // The whole homonym number, so that numbers of two digits are found as well.
        std::size_t last = digit;
        while (last < headword.size() && IsDigit(headword[last]))
            ++last;
        // "word12" becomes "#word/~12"; without a number, "word" becomes "#word/".
        key.append(headword, 0, digit).append("/~").append(headword, digit, last - digit);
    } else {
        key.append(headword).push_back('/');
    }
    // The store holds TAB font text, so the key is converted before the search; a key that
    // converts to nothing is reported as not found.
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
    // Grows the row to its page count and one spare record, as the loader does; a longer row is
    // left as it is.
    if (static_cast<int>(R.size()) < n)
        R.resize(static_cast<std::size_t>(n) + 1);
    const int L = m_view.GetLineCount();
    static const std::string noWord(kNoPageWord);
    std::string stored;
    if (mode == 1) {
        int i = m_view.GetFirstVisibleLine();
        for (int j = 1; j <= n; ++j) {
            PageRecord& rec = R[j - 1];
            bool found = false;
            // The view's last line is left out of this scan.
            for (int line = i; line < i + kPageLines && line < L - 1; ++line) {
                if (!IsHeadwordLine(line))
                    continue;
                LineHeadword(line, rec.nStart, stored);
                rec.nPage = j;
                rec.strFirstWord = stored;
                rec.nFirstLine = line;
                found = true;
                break;
            }
            if (!found) {
                rec.nPage = j;
                rec.strFirstWord = noWord;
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
                if (!IsHeadwordLine(line))
                    continue;
                // Scanning upwards, the first headword met is the page's last. nEnd receives the
                // start of its entry, not its end: ShowPage renders from there when the next page
                // opens inside that entry.
                LineHeadword(line, rec.nEnd, stored);
                rec.nPage = l;
                rec.strLastWord = stored;
                rec.nLastLine = line;
                found = true;
                break;
            }
            if (!found) {
                rec.nPage = l;
                rec.strLastWord = noWord;
                rec.nLastLine = 0;
            }
        }
    }
}

// Returns a description of the first record that fails, or an empty string when all pass. The row
// must already hold as many records as its page count.
std::string PageAuthoring::CheckRecords(int row) const
{
    const std::string_view store = m_store.GetText();
    const auto entryHead = [&](int offset) {
        return offset >= 0 && static_cast<std::size_t>(offset) < store.size() && store[offset] == '#';
    };
    const std::vector<PageRecord>& R = m_index.m_apPages[row];
    for (int k = 0; k < m_index.m_anPageCount[row]; ++k) {
        const PageRecord& r = R[k];
        const std::string where = "row " + std::to_string(row) + " page " + std::to_string(k + 1) + ": ";
        // The reader needs at least one character before the mark that closes a word, and it stops
        // at the first record that does not match, so an empty word would lose the later records
        // too.
        if (r.strFirstWord.empty() || r.strLastWord.empty())
            return where + "a headword shows no text, so its record could not be read back";
        // The reader takes each word into a buffer of 100 bytes.
        for (const std::string* word : {&r.strFirstWord, &r.strLastWord})
            if (word->size() > kMaxPageWordBytes)
                return where + "the headword \"" + *word + "\" is longer than " +
                       std::to_string(kMaxPageWordBytes) + " bytes, so its record could not be read back";
        // The placeholder word has no entry behind it, so its offset is not checked.
        if (r.strFirstWord != kNoPageWord && !entryHead(r.nStart))
            return where + "the entry of the first headword \"" + r.strFirstWord + "\" was not found (offset " +
                   std::to_string(r.nStart) + ")";
        if (r.strLastWord != kNoPageWord && !entryHead(r.nEnd))
            return where + "the entry of the last headword \"" + r.strLastWord + "\" was not found (offset " +
                   std::to_string(r.nEnd) + ")";
    }
    return {};
}

bool PageAuthoring::FormatPageIndex(int row, std::string& plain)
{
    plain.clear();
    m_strError.clear();
    if (row < 0 || row >= kLetterRowCount)
        return false;
    const int n = std::max(0, m_index.m_anPageCount[row]);
    // Fresh records keep offsets of an earlier scan from surviving on pages without a headword;
    // the extra one is the spare, which is not written out.
    m_index.m_apPages[row].assign(static_cast<std::size_t>(n) + 1, PageRecord{});
    ScanPageHeadwords(row, 1);
    ScanPageHeadwords(row, 2);
    // The check comes before any text is added, so a refused row leaves plain empty.
    m_strError = CheckRecords(row);
    if (!m_strError.empty())
        return false;
    for (int k = 0; k < n; ++k)
        plain += FormatPageRecord(m_index.m_apPages[row][k]);
    return true;
}

bool PageAuthoring::WritePageIndex(const char* path, int row)
{
    std::string plain;
    // The file is opened only once the records have passed, so a refused row leaves an existing
    // file untouched.
    if (!FormatPageIndex(row, plain))
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << plain;
    if (!out) {
        m_strError = std::string("cannot write ") + path;
        return false;
    }
    return true;
}

// Writes one count a line in row order, the order in which LoadPageCounts reads them back. If the
// file cannot be opened, the method returns without a message.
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
        // Loading empty text still resets the row: its page count becomes 0 and one spare record
        // remains.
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
    // The sink appends to what the store holds, so a second load would put the text there twice.
    ModelSink sink(m_store);
    ::LoadDictionaryText(sink, ShowMessage, m_index.m_strDataFolder);
}

void PageAuthoring::LoadHeadwordIndex()
{
    m_index.m_strHeadwordIndex = ::LoadHeadwordIndex(m_index.m_strDataFolder, ShowMessage);
}

// k counts from 1 and rows from 0: k = 3 reads File3.txt and File53.txt and fills row 2. The text
// is appended at every call; only the index is guarded by the flag.
void PageAuthoring::LoadLetterOnDemand(int k)
{
    if (k < 1 || k > kLetterRowCount)
        return;
    const std::string text = "File" + std::to_string(k) + ".txt";
    const std::string index = "File" + std::to_string(k + 50) + ".txt";
    LoadLetterTextFile(text.c_str());
    if (m_abLetterLoaded[k] == 0) {
        // Set before the index is read, so a failed load is not tried again.
        m_abLetterLoaded[k] = 1;
        // This writes the temporary plain file that the next call reads and then empties, so the
        // order is fixed. The row's page count and letter start must be known by then: one limits
        // the records read, the other is added to their offsets.
        m_index.UnscrambleIndexFile(index.c_str());
        m_index.LoadLetterIndex(kPlainIndexFileName, k - 1);
    }
}
