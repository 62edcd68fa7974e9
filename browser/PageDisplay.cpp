// Page look-up by prefix, and a page cut out of its rendered range.
#include "browser/PageDisplay.h"

#include <algorithm>
#include <limits>

#include "datafiles/CSettings.h"
#include "platform/DialogTemplate.h"
#include "tamiltext/Codec.h"

using platform::RichEditModel;

std::string g_strPageHeadword;

namespace {

// The page view's rectangle in the browser's template, in dialog units.
constexpr int kViewX = 7, kViewY = 12, kViewCx = 285, kViewCy = 282;
// Its formatting rectangle, in pixels of the control.
constexpr int kFormatLeft = 7, kFormatTop = 0, kFormatRight = 423, kFormatBottom = 467;

std::string CodesCut(const std::string& word, std::size_t k)
{
    std::string codes = FontTextToCodes(word);
    if (codes.size() > k)
        codes.resize(k);
    return codes;
}

// The nearest page at or before idx on which a headword starts, or -1.
int LastHeadwordPageBefore(const std::vector<PageRecord>& R, int idx)
{
    for (int j = idx; j >= 0; --j)
        if (R[j].strLastWord != kNoPageWord)
            return j;
    return -1;
}

} // namespace

// The formatting rectangle the window gives the page view: lines are laid out at its width.
int PageViewWrapWidth() { return kFormatRight - kFormatLeft; }
int PageViewHeight() { return platform::MapDialogRect(kViewX, kViewY, kViewCx, kViewCy).Height(); }

platform::Rect PageViewFormatRect() { return {kFormatLeft, kFormatTop, kFormatRight, kFormatBottom}; }

void ConfigurePageView(RichEditModel& view)
{
    view.SetMultiLine(true);
    view.SetWrapWidth(PageViewWrapWidth());
    view.SetViewHeight(PageViewHeight());
}

PageDisplay::PageDisplay(PageIndex& index, RichEditModel& view, RichEditModel& store)
    : m_index(index), m_view(view), m_store(store), m_renderer(view)
{
    m_renderer.InitParaFormat();
}

int PageDisplay::FindPageForPrefix(const std::string& prefix, int row) const
{
    if (row < 0 || row >= kLetterRowCount)
        return 0;
    const std::string key = FontTextToCodes(prefix);
    const std::size_t k = key.size();
    const int n = m_index.m_anPageCount[row];
    const std::vector<PageRecord>& R = m_index.m_apPages[row];
    if (n <= 0 || static_cast<int>(R.size()) < n)
        return 0;
    for (int i = 0; i < n; ++i) {
        const std::string w = CodesCut(R[i].strFirstWord, k);
        if (w < key)
            continue;
        if (i == 0)
            return 0;
        const std::string p = CodesCut(R[i - 1].strLastWord, k);
        return p < key ? i : i - 1;
    }
    // Beyond the last page's first headword; a letter of one empty page still has page 0.
    return R[n - 1].strFirstWord == kNoPageWord ? std::max(0, n - 2) : n - 1;
}

int LetterTextEnd(const PageIndex& index, int row, int storeLength)
{
    if (row < 0 || row >= kLetterRowCount)
        return storeLength;
    const int start = index.m_anLetterStart[row];
    // The next row in store order whose key was found: a row whose key is missing passes the bound on
    // to the row after it.
    for (int r = row; r != 22;) {
        r = g_aNextLetterRow[r];
        if (index.m_anLetterStart[r] > start)
            return std::min(index.m_anLetterStart[r], storeLength);
    }
    return storeLength;
}

int PageDisplay::LetterEnd(int row) const { return LetterTextEnd(m_index, row, m_store.GetTextLength()); }

int PageDisplay::ShowPage(int row, int idx, unsigned char bEmptyLast)
{
    const int n = row >= 0 && row < kLetterRowCount ? m_index.m_anPageCount[row] : 0;
    if (n <= 0 || idx < 0 || idx >= n || static_cast<int>(m_index.m_apPages[row].size()) < n) {
        // Nothing to show: a letter without pages shows an empty page.
        m_view.SetSel(0, -1);
        m_view.ReplaceSel("");
        m_nPageCount = std::max(n, 0);
        return 0;
    }
    const std::vector<PageRecord>& R = m_index.m_apPages[row];

    // 1. The range, and the rendered lines to cut at the top and at the bottom.
    int start = R[idx].nStart;
    int skip = 0;
    int end = LetterEnd(row);
    // A page that opens inside an entry begun earlier starts at that entry's head, and its lines
    // up to this page's first line are cut.
    const bool opensInside = idx >= 1 && (bEmptyLast || R[idx].nFirstLine % kPageLines != 0 ||
                                          R[idx].strFirstWord == kNoPageWord);
    if (opensInside) {
        const int j = LastHeadwordPageBefore(R, idx - 1);
        if (j >= 0) {
            start = R[j].nEnd;
            // Figures from a file: kept within what the line arithmetic below can hold.
            skip = static_cast<int>(std::clamp<long long>(static_cast<long long>(kPageLines) * idx - R[j].nLastLine, 0,
                                                          std::numeric_limits<int>::max() / 2));
        }
    }
    if (!bEmptyLast) {
        // Up to the head of the first entry that opens a later page (not part of this range): pages
        // without a headword between them belong to one long entry, and the letter's end is never
        // rendered for a page that has one after it.
        for (int k = idx + 1; k < n; ++k) {
            if (R[k].strFirstWord == kNoPageWord)
                continue;
            if (R[k].nStart >= start)
                end = R[k].nStart;
            break;
        }
    }
    // A page lies within its letter, whatever offsets its records hold.
    const int letterEnd = std::min(LetterEnd(row), m_store.GetTextLength());
    const int letterStart = std::clamp(m_index.m_anLetterStart[row], 0, letterEnd);
    start = std::clamp(start, letterStart, letterEnd);
    end = std::clamp(end, start, letterEnd);

    // 2.-4. The range rendered into the emptied view.
    const std::string text = m_store.GetTextRange(start, end);
    ClearPageView(m_view);
    m_renderer.RenderEntryText(text);

    // 5. The page's headword goes back to the main window.
    g_strPageHeadword = R[idx].strFirstWord;
    if (g_strPageHeadword == kNoPageWord && idx >= 1) {
        const int j = LastHeadwordPageBefore(R, idx - 1);
        if (j >= 0)
            g_strPageHeadword = R[j].strLastWord;
    }
    g_settings.m_strBrowserWord = g_strPageHeadword;

    // 6.-7.
    ApplyPageReplacements(m_renderer);
    PadBlankLines(m_view, skip + kPageLines + 1);

    // 8.-13. Cut the lines of the other pages.
    const int T = m_view.GetTextLength();
    const int a = m_view.LineIndex(skip + 1);
    int b = m_view.LineIndex(skip + kPageLines + 1);
    if (a < 0)
        return 0;
    // The next page begins 26 lines below this page's first line. (Counting from the last headword's
    // line count, as taken while rendering, goes wrong once the replacements and the padding have
    // moved a line break after it.)
    if (b < 0)
        b = T;
    if (idx + 1 < n && b > a) {
        // The line end before the next page goes too, so the view holds the page's lines only.
        const int from = m_view.CharAt(b - 1) == '\n' ? b - 1 : b;
        m_view.SetSel(from, T);
        m_view.ReplaceSel("");
    }
    if (a > 0) {
        // A cut inside a paragraph makes its next line a first line: give it the indent it had as
        // a following line, so that the page keeps the line breaks its records count.
        m_view.SetSel(a, a);
        const platform::ParaFormat cut = m_view.GetParaFormat();
        const bool insidePara = m_view.CharAt(a - 1) != '\n';
        m_view.SetSel(0, a);
        m_view.ReplaceSel("");
        if (insidePara) {
            platform::ParaFormat pf;
            pf.mask = platform::kParaMaskStartIndent | platform::kParaMaskOffset;
            pf.startIndent = cut.startIndent + cut.offset;
            pf.offset = 0;
            m_view.SetSel(0, 0);
            m_view.SetParaFormat(pf);
        }
    }

    // The closing line end would add an empty line after a full last page, which would scroll the
    // page's first line out of the view.
    const int length = m_view.GetTextLength();
    if (length > 0 && m_view.CharAt(length - 1) == '\n' && m_view.GetLineCount() > kPageLines) {
        m_view.SetSel(length - 1, length);
        m_view.ReplaceSel("");
    }

    // 14.-15.
    m_view.LineScroll(-m_view.GetFirstVisibleLine());
    m_view.SetSel(T, T);
    m_view.HideCaret();
    m_nPageCount = n;
    return 0;
}
