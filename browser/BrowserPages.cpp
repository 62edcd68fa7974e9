// The browser's page look-up, display and navigation, and the page counter.
#include "browser/CBrowserDlg.h"

#include <cstdlib>

#include "datafiles/CSettings.h"
#include "platform/System.h"

using namespace platform;

int CBrowserDlg::FindPageForPrefix(const std::string& prefix, int row)
{
    // Without a display the search answers with index 0, the first page.
    return m_pDisplay ? m_pDisplay->FindPageForPrefix(prefix, row) : 0;
}

int CBrowserDlg::ShowPage(int row, int idx, unsigned char bEmptyLast)
{
    if (!m_pDisplay)
        return 0;
    const bool locked = m_ctlPageView.LockWindowUpdate();
    m_pDisplay->ShowPage(row, idx, bEmptyLast);
    // The count is taken over after the display has shown the page, so callers must update the
    // counter after this call. The return value is 0 in every case.
    m_nPageCount = m_pDisplay->m_nPageCount;
    if (locked)
        m_ctlPageView.UnlockWindowUpdate();
    return 0;
}

void CBrowserDlg::InitParaFormat()
{
    if (m_pDisplay)
        m_pDisplay->Renderer().InitParaFormat();
}

void CBrowserDlg::ShowInitialPage()
{
    const bool locked = m_ctlPageView.LockWindowUpdate();
    const std::string w = g_settings.m_strBrowserWord;
    m_nRow = GetLetterRow(w);
    int idx = 0;
    if (m_nRow >= 0 && m_nRow < kLetterRowCount) {
        idx = FindPageForPrefix(w, m_nRow);
    } else {
        // A word whose first letter has no row opens at the first page of row 24, the first vowel
        // row.
        m_nRow = 24;
        idx = 0;
    }
    CheckEmptyLastPage(m_nRow, idx);
    ShowPage(m_nRow, idx, m_bEmptyLastPage);
    m_nCurrentPage = idx + 1;
    // The boxes are filled after the search, which uses the stored word itself and not the prefix
    // built from the boxes.
    ShowWordInitials(w);
    UpdatePageCounter();
    if (locked)
        m_ctlPageView.UnlockWindowUpdate();
}

void CBrowserDlg::OnNextPage()
{
    m_strLetter.clear();
    m_bConsonantPending = 0;
    m_bVowelPending = 0;
    // A page turn ends any half-typed letter, even when there is no further page. Box 1 then
    // counts as finished.
    SetStage(ComposeStage::Box1Final);
    m_nLetterBox = 0;
    ShowPageView();
    if (m_nCurrentPage + 1 > m_nPageCount)
        return;
    // The current page counts from 1, so its number is also the index of the next page: on page 3
    // of 5, index 3 is shown and the current page becomes 4. ShowPage is handed m_bEmptyLastPage,
    // so the check for the same page comes first.
    CheckEmptyLastPage(m_nRow, m_nCurrentPage);
    ShowPage(m_nRow, m_nCurrentPage, m_bEmptyLastPage);
    ShowPageInitials(g_strPageHeadword);
    m_nCurrentPage += 1;
    UpdatePageCounter();
}

void CBrowserDlg::OnPrevPage()
{
    m_strLetter.clear();
    m_bConsonantPending = 0;
    m_bVowelPending = 0;
    SetStage(ComposeStage::Box1Final);
    m_nLetterBox = 0;
    ShowPageView();
    // On page 1 this is -1, so nothing is shown. From page 4 the index is 2, which is page 3.
    if (m_nCurrentPage - 2 < 0)
        return;
    const int idx = m_nCurrentPage - 2;
    CheckEmptyLastPage(m_nRow, idx);
    ShowPage(m_nRow, idx, m_bEmptyLastPage);
    ShowPageInitials(g_strPageHeadword);
    m_nCurrentPage = idx + 1;
    UpdatePageCounter();
}

void CBrowserDlg::OnFirstPage()
{
    WaitCursor wait;
    // With no pages there is nothing to go to, and OnLastPage would otherwise compute index -1.
    if (m_nPageCount <= 0)
        return;
    CheckEmptyLastPage(m_nRow, 0);
    ShowPage(m_nRow, 0, m_bEmptyLastPage);
    ShowPageInitials(g_strPageHeadword);
    m_nCurrentPage = 1;
    UpdatePageCounter();
}

void CBrowserDlg::OnLastPage()
{
    WaitCursor wait;
    if (m_nPageCount <= 0)
        return;
    const int idx = m_nPageCount - 1;
    CheckEmptyLastPage(m_nRow, idx);
    ShowPage(m_nRow, idx, m_bEmptyLastPage);
    ShowPageInitials(g_strPageHeadword);
    m_nCurrentPage = idx + 1;
    UpdatePageCounter();
}

void CBrowserDlg::OnMsgFilterPageView(MsgFilter* filter, long* result)
{
    if (filter)
        HandlePageKey(*filter);
    if (result)
        *result = 0;
    // The caret is hidden after the key has been handled, because turning a page puts the focus
    // back on this view.
    if (m_ctlPageView.IsCaretShown())
        m_ctlPageView.HideCaret();
}

void CBrowserDlg::HandlePageKey(const MsgFilter& filter)
{
    // Key releases also arrive as messages; acting on them would turn a second page. The limits of
    // the row are enforced in OnPrevPage and OnNextPage.
    if (filter.msg != Msg::KeyDown)
        return;
    switch (filter.key) {
        case kKeyPrior:
            if (m_nCurrentPage <= m_nPageCount)
                OnPrevPage();
            break;
        case kKeyLeft:
        case kKeyUp:
            if (m_nCurrentPage >= 1)
                OnPrevPage();
            break;
        case kKeyNext:
        case kKeyRight:
        case kKeyDown:
            if (m_nCurrentPage >= 1)
                OnNextPage();
            break;
        default:
            break;
    }
}

bool CBrowserDlg::IsAllDigits(const std::string& text)
{
    // Empty text passes as well; OnGoToPage then reads it as 0 and goes to the first page.
    return text.find_first_not_of("0123456789") == std::string::npos;
}

void CBrowserDlg::OnGoToPage()
{
    const std::string text = m_ctlPageNumber.GetWindowText();
    // Text with any other character, a minus sign or space included, means page 1.
    const int n = IsAllDigits(text) ? std::atoi(text.c_str()) : 1;
    // Clamps to the row: with 12 pages, 99 gives index 11 and 0 gives index 0. With no pages at
    // all this yields -1, which the next test raises to 0.
    int idx = n > m_nPageCount ? m_nPageCount - 1 : n <= 0 ? 0 : n - 1;
    if (idx < 0)
        idx = 0;
    CheckEmptyLastPage(m_nRow, idx);
    ShowPage(m_nRow, idx, m_bEmptyLastPage);
    ShowPageInitials(g_strPageHeadword);
    m_nCurrentPage = idx + 1;
    UpdatePageCounter();
}

void CBrowserDlg::OnChangePageBox()
{
    // The counter's own write notifies too; only typed text takes the typing size.
    if (m_bWritingCounter)
        return;
    CharFormat cf = m_cfCounter;
    cf.height = 280;
    RichEditModel& box = m_ctlPageNumber.Model();
    // The first call sets the format at the insertion point for digits still to be typed; the one
    // after SetSel(0, -1) covers the digits already there.
    box.SetSelectionCharFormat(cf);
    const int length = box.GetTextLength();
    box.SetSel(0, -1);
    box.SetSelectionCharFormat(cf);
    // Puts the caret back at the end; with everything still selected, the next digit would replace
    // the whole number.
    box.SetSel(length, length);
}

void CBrowserDlg::UpdatePageCounter()
{
    m_strPageNumber = std::to_string(m_nCurrentPage);
    m_strPageCountText = std::to_string(m_nPageCount);
    CharFormat cf = m_cfCounter;
    cf.height = 300;
    const auto write = [&](RichEditControl& box, const std::string& text) {
        RichEditModel& model = box.Model();
        model.SetSel(0, -1);
        model.ReplaceSel("");
        model.SetSelectionCharFormat(cf);
        model.SetSel(0, -1);
        model.ReplaceSel(text);
        box.Invalidate();
    };
    // Writing to the number box triggers OnChangePageBox, which would change the size and
    // selection in the middle of the write. The flag must therefore enclose both writes.
    m_bWritingCounter = true;
    write(m_ctlPageCount, " / " + m_strPageCountText);
    // Only digits go into this box, because OnGoToPage reads its text back; the slash belongs to
    // the count box.
    write(m_ctlPageNumber, m_strPageNumber);
    m_bWritingCounter = false;
    // With the focus on the page view, the arrow and page keys turn pages again.
    m_ctlPageView.SetFocus();
}
