// The modeless progress dialog of a long search.
#include "dictionary/CProgressDlg.h"

#include "datafiles/CSettings.h"
#include "platform/Paint.h"
#include "platform/System.h"
#include "resources/DictionaryResources.h"

using namespace platform;

// Keeps a search responsive and lets the user stop it. The search calls SetProgress from its own
// loop, and the one message dispatched there is how a cancel click gets through. Both pictures and
// the dialog's own cancel lead to OnCancel, which just raises a flag in g_settings; the search has
// to test that flag after each step and stop itself.
CProgressDlg::CProgressDlg(Window* parent) : Dialog(IDD_PROGRESS, parent) {}

CProgressDlg::~CProgressDlg()
{
    // Ending the dialog hides it, so the window may still exist here.
    if (Exists())
        DestroyWindow();
}

const MessageMap* CProgressDlg::GetMessageMap() const
{
    using D = CProgressDlg;
    static const MessageMap map = {
        on::Paint<D>(&D::OnPaint),
        on::Timer<D>(&D::OnTimer),
        on::StaticClicked<D>(1165, &D::OnClickEnglishCancel),
        on::StaticClicked<D>(1166, &D::OnClickTamilCancel),
    };
    return &map;
}

void CProgressDlg::DoDataExchange(DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    DDX_Control(dx, 1166, m_picTamilCancel);
    DDX_Control(dx, 1165, m_picEnglishCancel);
    DDX_Control(dx, 2, m_btnCancel);
    DDX_Control(dx, 1164, m_ctlProgress);
}

bool CProgressDlg::CreateModeless() { return Create(IDD_PROGRESS, nullptr); }

bool CProgressDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    const bool tamil = g_settings.m_bTamilInterface != 0;
    // One picture is shown and the other hidden, to match the interface language.
    m_picTamilCancel.ShowWindow(tamil ? kSwShow : kSwHide);
    m_picEnglishCancel.ShowWindow(tamil ? kSwHide : kSwShow);
    m_ctlProgress.SetRange(0, 100);
    return true;
}

void CProgressDlg::SetProgress(int percent)
{
    // Before CreateModeless has made the controls the bar is skipped, but the message is still
    // pumped.
    if (m_ctlProgress.Exists())
        m_ctlProgress.SetPos(percent);
    PumpOneMessage();
}

void CProgressDlg::PumpOneMessage() { System::Get().PumpOneMessage(); }

void CProgressDlg::OnCancel()
{
    g_settings.m_bCancelRequested = 1;
    EndDialog(IDCANCEL);
}

void CProgressDlg::OnClickEnglishCancel() { OnCancel(); }
void CProgressDlg::OnClickTamilCancel() { OnCancel(); }

void CProgressDlg::OnPaint()
{
    PaintDC dc(*this);
    dc.StretchPicture("BG", GetClientRect());
}

void CProgressDlg::OnTimer(unsigned) {}
