// The farewell dialog.
#include "dictionary/CQuitDlg.h"

#include "platform/Paint.h"
#include "platform/Resources.h"
#include "platform/System.h"
#include "resources/DictionaryResources.h"

using namespace platform;

// Shows a farewell that closes by itself or on a button. OnInitDialog starts the sound and a timer
// of 10000 ms; the timer and both button ids end in OnCancel, which silences the sound and closes
// the dialog. Painting and the background colour are handled apart from that.
unsigned g_nQuitTimer = 0;

CQuitDlg::CQuitDlg() : Dialog(IDD_QUIT) {}

const MessageMap* CQuitDlg::GetMessageMap() const
{
    using D = CQuitDlg;
    static const MessageMap map = {
        on::Paint<D>(&D::OnPaint),       on::Clicked<D>(1009, &D::OnQuit), on::KeyDown<D>(&D::OnKeyDown),
        on::CtlColor<D>(&D::OnCtlColor), on::Clicked<D>(1111, &D::OnQuit), on::Timer<D>(&D::OnTimer),
    };
    return &map;
}

bool CQuitDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    m_pQuit = GetDlgItem(1009);
    // Only "QUITU" exists, so the button keeps the size of its template.
    m_btnQuit.AutoLoad(1009, *this);
    m_bTimerOn = 1;
    PlaySound("quit.wav", kSndAsync);
    Invalidate(true);
    g_nQuitTimer = SetTimer(1, 10000);
    return true;
}

void CQuitDlg::OnQuit() { OnCancel(); }

void CQuitDlg::OnCancel()
{
    // The sound plays asynchronously and would outlast the dialog; a null name stops it.
    PlaySound(nullptr, kSndAsync);
    EndDialog(IDCANCEL);
}

void CQuitDlg::OnTimer(unsigned)
{
    if (m_bTimerOn != 1)
        return;
    // A timer repeats until it is killed.
    KillTimer(g_nQuitTimer);
    OnCancel();
}

void CQuitDlg::OnKeyDown(unsigned, unsigned, unsigned) {}

void CQuitDlg::OnPaint()
{
    PaintDC dc(*this);
    dc.StretchPicture(151, GetClientRect());
    auto panel = [&](int number, int x, int y) {
        const Picture* picture = Resources::Get().FindPicture(number);
        if (!picture)
            return;
        // The panel is stretched 15 pixels wider than its picture: at x 15, a picture 200 wide
        // reaches to 230.
        dc.StretchPicture(number, Rect{x, y, x + picture->size.cx + 15, y + picture->size.cy});
    };
    panel(140, 15, 0);
    panel(141, 15, 130);
}

void CQuitDlg::OnCtlColor(CtlColorRequest& request)
{
    // Requests of other kinds are left as they came.
    if (request.kind != CtlColorKind::Dialog)
        return;
    request.hasBrush = true;
    request.brush = Rgb(0, 0, 0);
}
