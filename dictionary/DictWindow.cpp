// Window commands, input box events, options and exit of the main window.
#include "app/CSettings.h"
#include "dictionary/CDictionaryDlg.h"
#include "platform/System.h"

using namespace platform;

// ---- Input box and meaning view events -----------------------------------------------------------

void CDictionaryDlg::OnMsgfilterView(MsgFilter*, long* result)
{
    if (result)
        *result = 0;
}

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
    if (filter && filter->msg == Msg::LButtonDblClk) {
        m_ctlInput.SetSel(0, -1);
        m_ctlInput.SetFocus();
    }
    if (result)
        *result = 0;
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
}

void CDictionaryDlg::OnHelp()
{
    if (g_bBusy)
        return;
}

void CDictionaryDlg::OnClickEnglishTitle()
{
    if (g_bBusy)
        return;
}

void CDictionaryDlg::OnClickTamilTitle()
{
    if (g_bBusy)
        return;
}

void CDictionaryDlg::OnEnd()
{
    if (g_bBusy)
        return;
}

void CDictionaryDlg::OnSize(unsigned, int, int) {}

void CDictionaryDlg::OnLButtonDown(unsigned, Point point) { g_ptDragStart = point; }

void CDictionaryDlg::OnLButtonUp(unsigned, Point) {}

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
}

void CDictionaryDlg::OnExit()
{
    if (g_bBusy)
        return;
    PlaySound(nullptr, kSndAsync);
    if (!SaveRecentLists())
        return;
    SaveSettings();
    g_bMinimizeRequest = 0;
    EndDialog(0);
}
