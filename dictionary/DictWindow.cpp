// Window commands, input box events, options and exit of the main window.
#include "datafiles/CSettings.h"
#include "dictionary/CDictionaryDlg.h"
#include "dictionary/COptionsDlg.h"
#include "dictionary/CQuitDlg.h"
#include "platform/System.h"
#include "tamiltext/CRomanizedKeyboardDlg.h"
#include "tamiltext/CTamil99KeyboardDlg.h"

using namespace platform;

// ---- Input box and meaning view events -----------------------------------------------------------

void CDictionaryDlg::OnChangeInput()
{
    if (g_bBusy)
        return;
    m_lstResults.ResetContent();
    m_lstResults.SetCurSel(-1);
    m_ctlCount.SetWindowText("");
    m_lstRecentTamil.ShowWindow(kSwHide);
    m_lstRecentEnglish.ShowWindow(kSwHide);
    m_ctlMeaning.SetWindowText("");
    if (g_bRecentListShown) {
        g_bRecentListShown = 0;
        ShowSearchButtons(true);
    }
}

void CDictionaryDlg::OnMsgfilterInput(MsgFilter* filter, long* result)
{
    if (result)
        *result = 0;
    if (filter && filter->msg == Msg::LButtonDblClk) {
        m_ctlInput.SetSel(0, -1);
        m_ctlInput.SetFocus();
        // The box handles a double-click after its filter by selecting the word under the pointer,
        // which would undo the whole-text selection of an input holding more than one word.
        if (result)
            *result = 1;
    }
}

// ---- Window commands ------------------------------------------------------------------------------

void CDictionaryDlg::OnMinimizeButton()
{
    if (g_bBusy)
        return;
    g_bMinimizeRequest = 1;
    MinimizeWindow();
}

void CDictionaryDlg::MinimizeWindow() { CloseWindow(); }

void CDictionaryDlg::OnKeyboard()
{
    if (g_bBusy)
        return;
    // The picture of the keyboard setting, created once and moved to its place on every use.
    Dialog* picture = nullptr;
    Rect place;
    if (g_settings.m_bTamil99Keyboard) {
        picture = &g_dlgTamil99Keyboard;
        place = {50, 300, 695, 525};
    } else {
        picture = &g_dlgRomanizedKeyboard;
        place = {50, 300, 670, 480};
    }
    if (!picture->Exists() && !picture->Create(nullptr))
        return;
    picture->MoveWindow(place, true);
    picture->ShowWindow(kSwShow);
}

void CDictionaryDlg::RestoreSearchButtons()
{
    if (g_bRecentListShown) {
        g_bRecentListShown = 0;
        ShowSearchButtons(true);
    }
}

void CDictionaryDlg::OnHelp()
{
    if (g_bBusy)
        return;
    LockWindowUpdate();
    m_ctlMeaning.ShowWindow(kSwHide);
    m_picTamilStart.ShowWindow(kSwHide);
    m_picEnglishStart.ShowWindow(kSwHide);
    m_picTopStrip.ShowWindow(kSwShow);
    m_picLeftStrip.ShowWindow(kSwShow);
    m_ctlHelp.ShowWindow(kSwShow);
    OnClear();
    m_ctlHelp.SetFocus();
    RestoreSearchButtons();
    UnlockWindowUpdate();
}

void CDictionaryDlg::ShowStartPicture(bool english)
{
    m_ctlMeaning.ShowWindow(kSwHide);
    m_ctlHelp.ShowWindow(kSwHide);
    (english ? m_picTamilStart : m_picEnglishStart).ShowWindow(kSwHide);
    (english ? m_picEnglishStart : m_picTamilStart).ShowWindow(kSwShow);
    OnClear();
    g_bStartPicture = 1;
    RestoreSearchButtons();
}

void CDictionaryDlg::OnClickEnglishTitle()
{
    if (g_bBusy)
        return;
    ShowStartPicture(true);
}

void CDictionaryDlg::OnClickTamilTitle()
{
    if (g_bBusy)
        return;
    ShowStartPicture(false);
}

void CDictionaryDlg::RunBrowser(bool minimiseThroughButton)
{
    ShowWindow(kSwHide);
    m_dlgBrowser.DoModal();
    if (g_bMinimizeRequest) {
        if (minimiseThroughButton)
            OnMinimizeButton();
        else
            MinimizeWindow();
    } else {
        ShowWindow(kSwShow);
    }
}

void CDictionaryDlg::OnEnd()
{
    if (g_bBusy)
        return;
    g_settings.m_strBrowserWord =
        m_strCurrentHeadword.empty() ? std::string(1, static_cast<char>(kDefaultBrowserWordByte)) : m_strCurrentHeadword;
    RunBrowser(false);
}

void CDictionaryDlg::OnSize(unsigned type, int, int)
{
    // Restoring the window after the browser asked to be reopened opens it again, on the word it
    // last wrote.
    if (type == static_cast<unsigned>(SizeKind::Restored) && g_settings.m_bReopenBrowser)
        RunBrowser(true);
}

void CDictionaryDlg::OnLButtonDown(unsigned, Point point) { g_ptDragStart = point; }

void CDictionaryDlg::OnLButtonUp(unsigned, Point point)
{
    if (point == g_ptDragStart)
        return;
    Rect r = GetRectInParent();
    const int dx = point.x - g_ptDragStart.x;
    const int dy = point.y - g_ptDragStart.y;
    r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    if (r.right > 900) {
        const int back = r.right - 900;
        r.left -= back;
        r.right -= back;
    }
    if (r.bottom > 700) {
        const int up = r.bottom - 700;
        r.top -= up;
        r.bottom -= up;
    }
    if (r.top < -50 || r.left < -150)
        return;
    MoveWindow(r, true);
    RedrawWindow();
}

void CDictionaryDlg::OnCtlColor(CtlColorRequest& request)
{
    if (request.kind != CtlColorKind::ListBox || !m_bListBrushMade)
        return;
    request.hasTextBackground = true;
    request.textBackground = Rgb(255, 251, 240);
    request.hasBrush = true;
    request.brush = m_clrListBrush;
}

void CDictionaryDlg::OnActivateApp() {}
void CDictionaryDlg::OnWindowPosChanging() {}
void CDictionaryDlg::OnSysCommand() {}

// ---- Options and exit -----------------------------------------------------------------------------

void CDictionaryDlg::OnOptions()
{
    if (g_bBusy)
        return;
    COptionsDlg options;
    options.DoModal();
    // An unwritable settings file keeps its old values; the options stay in force for this run.
    (void)SaveSettings();
    ShowMatchCount(0);
    ApplyInterfaceLanguage(true);
    Invalidate(true);
}

void CDictionaryDlg::ApplyInterfaceLanguage(bool afterOptions)
{
    const bool english = g_settings.m_bTamilInterface == 0;
    m_picEnglishTitle.ShowWindow(english ? kSwShow : kSwHide);
    m_picTamilTitle.ShowWindow(english ? kSwHide : kSwShow);
    LoadButtonPictures(m_btnExtendedSearch, "EXTENDEDSEARCH", english);
    LoadButtonPictures(m_btnNext, "NEXT", english);
    LoadButtonPictures(m_btnPrev, "PREV", english);
    LoadButtonPictures(m_btnClear, "CLEAR", english);
    LoadButtonPictures(m_btnSearch, "SEARCH", english);
    LoadButtonPictures(m_btnOption, "CMD_OPTION", english);
    // Start-up loads only the English pictures it changes; the TAMIL button keeps "TAMILU"/"TAMILD".
    if (!english && afterOptions)
        LoadButtonPictures(m_btnTamil, "TAMIL", false);
    LoadButtonPictures(m_btnEnglish, "ENGLISH", english);
    if (g_bStartPicture) {
        m_picEnglishStart.ShowWindow(english ? kSwShow : kSwHide);
        m_picTamilStart.ShowWindow(english ? kSwHide : kSwShow);
    }
}

void CDictionaryDlg::OnExit()
{
    if (g_bBusy)
        return;
    PlaySound(nullptr, kSndAsync);
    if (!SaveRecentLists())
        return;
    // An unwritable settings file gets no message and does not keep the reader from leaving.
    (void)SaveSettings();
    g_bMinimizeRequest = 0;
    EndDialog(0);
    CQuitDlg farewell;
    farewell.DoModal();
}
