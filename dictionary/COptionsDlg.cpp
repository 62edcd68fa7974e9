// The options dialog.
#include "dictionary/COptionsDlg.h"

#include "datafiles/CSettings.h"
#include "platform/Paint.h"
#include "resources/DictionaryResources.h"

using namespace platform;

namespace {

// Radio clicks write straight to g_settings, so OnOK has nothing to collect and just ends the
// dialog. OnInitDialog looks up the radios, gives them the pictures of the current language and
// checks the ones that match the settings; after that each handler updates a group of flags
// together with its radios. Check passes over a radio that was not found, so the handlers need no
// null tests. OnPaint and OnInitDialog both choose their language from the same setting.
void Check(BitmapRadio* radio, int check)
{
    if (radio)
        radio->SetCheck(check);
}

} // namespace

COptionsDlg::COptionsDlg() : Dialog(IDD_OPTIONS) {}

const MessageMap* COptionsDlg::GetMessageMap() const
{
    using D = COptionsDlg;
    static const MessageMap map = {
        on::Clicked<D>(1049, &D::OnTamil99Keyboard),  on::Clicked<D>(1050, &D::OnRomanizedKeyboard),
        on::Clicked<D>(1020, &D::OnTamilInterface),   on::Clicked<D>(1021, &D::OnEnglishInterface),
        on::Clicked<D>(1023, &D::OnWholeWord),        on::Clicked<D>(1024, &D::OnPartialWord),
        on::Clicked<D>(1026, &D::OnRootWord),         on::CtlColor<D>(&D::OnCtlColor),
        on::Paint<D>(&D::OnPaint),
    };
    return &map;
}

bool COptionsDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    m_btnOK.AutoLoad(IDOK, *this);
    m_btnCancel.AutoLoad(IDCANCEL, *this);
    m_pTamilInterface = GetDlgItemAs<BitmapRadio>(1020);
    m_pEnglishInterface = GetDlgItemAs<BitmapRadio>(1021);
    m_pWholeWord = GetDlgItemAs<BitmapRadio>(1023);
    m_pPartialWord = GetDlgItemAs<BitmapRadio>(1024);
    m_pRootWord = GetDlgItemAs<BitmapRadio>(1026);
    m_pTamil99 = GetDlgItemAs<BitmapRadio>(1049);
    m_pRomanized = GetDlgItemAs<BitmapRadio>(1050);

    // The pictures of the interface language: (radio, Tamil picture, English picture).
    const bool tamil = g_settings.m_bTamilInterface != 0;
    // The table copies the pointers, so it has to come after the look-ups above. Each row names
    // the Tamil picture first: the whole-word radio gets 229 in Tamil and 237 in English.
    const struct {
        BitmapRadio* radio;
        int tamilPicture;
        int englishPicture;
    } pictures[] = {
        {m_pTamilInterface, 234, 231}, {m_pEnglishInterface, 212, 215}, {m_pWholeWord, 229, 237},
        {m_pPartialWord, 230, 222},    {m_pRootWord, 228, 227},         {m_pTamil99, 233, 232},
        {m_pRomanized, 226, 225},
    };
    for (const auto& p : pictures)
        if (p.radio)
            p.radio->SetBitmap(tamil ? p.tamilPicture : p.englishPicture);
    // In Tamil the pictures attached by AutoLoad stay; English replaces them, which is why this
    // follows the two AutoLoad calls.
    if (!tamil) {
        m_btnOK.LoadBitmaps("SARI_EU", "SARI_ED");
        m_btnCancel.LoadBitmaps("RATHU_EU", "RATHU_ED");
    }

    // The partial-word flag is not read: partial is what remains when the other two are zero. Root
    // is tested before whole, so if both were set the root radio would be checked.
    if (!g_settings.m_bWholeWord && !g_settings.m_bRootWord)
        Check(m_pPartialWord, 1);
    else if (g_settings.m_bRootWord)
        Check(m_pRootWord, 1);
    else
        Check(m_pWholeWord, 1);
    Check(g_settings.m_bTamilInterface ? m_pTamilInterface : m_pEnglishInterface, 1);
    Check(g_settings.m_bTamil99Keyboard ? m_pTamil99 : m_pRomanized, 1);
    return true;
}

void COptionsDlg::OnOK() { EndDialog(IDOK); }

// Keeps the two keyboard flags opposite, since OnInitDialog reads just m_bTamil99Keyboard to
// choose the radio. Only the partner is unchecked here; the language handlers work the same way.
void COptionsDlg::OnTamil99Keyboard()
{
    g_settings.m_bTamil99Keyboard = 1;
    g_settings.m_bRomanizedKeyboard = 0;
    Check(m_pRomanized, 0);
}

void COptionsDlg::OnRomanizedKeyboard()
{
    g_settings.m_bTamil99Keyboard = 0;
    g_settings.m_bRomanizedKeyboard = 1;
    Check(m_pTamil99, 0);
}

void COptionsDlg::OnTamilInterface()
{
    g_settings.m_bTamilInterface = 1;
    g_settings.m_bEnglishInterface = 0;
    Check(m_pEnglishInterface, 0);
}

void COptionsDlg::OnEnglishInterface()
{
    g_settings.m_bTamilInterface = 0;
    g_settings.m_bEnglishInterface = 1;
    Check(m_pTamilInterface, 0);
}

// The three search flags are written together so that exactly one is set, and all three radios are
// set to match, including the clicked one.
void COptionsDlg::OnWholeWord()
{
    g_settings.m_bWholeWord = 1;
    g_settings.m_bRootWord = 0;
    g_settings.m_bPartialWord = 0;
    Check(m_pPartialWord, 0);
    Check(m_pRootWord, 0);
    Check(m_pWholeWord, 1);
}

void COptionsDlg::OnPartialWord()
{
    g_settings.m_bWholeWord = 0;
    g_settings.m_bRootWord = 0;
    g_settings.m_bPartialWord = 1;
    Check(m_pWholeWord, 0);
    Check(m_pRootWord, 0);
    Check(m_pPartialWord, 1);
}

void COptionsDlg::OnRootWord()
{
    g_settings.m_bRootWord = 1;
    g_settings.m_bWholeWord = 0;
    g_settings.m_bPartialWord = 0;
    Check(m_pWholeWord, 0);
    Check(m_pPartialWord, 0);
    Check(m_pRootWord, 1);
}

// Requests for other kinds of control return untouched and so get no brush from here.
void COptionsDlg::OnCtlColor(CtlColorRequest& request)
{
    if (request.kind != CtlColorKind::Static)
        return;
    request.hasBrush = true;
    request.brush = Rgb(204, 0, 102);
}

// The background is stretched over the whole client area first, because drawing it later would
// cover the captions.
void COptionsDlg::OnPaint()
{
    PaintDC dc(*this);
    dc.StretchPicture("BG", GetClientRect());
    dc.SetBkMode(true);
    dc.SetTextColor(Rgb(255, 251, 240));
    Font font;
    font.pitchAndFamily = 0x20;  // swiss
    // The escaped strings are byte codes for the glyphs of this font, so face and text must be
    // changed together; another face would show them as unrelated characters.
    if (g_settings.m_bTamilInterface) {
        font.face = "TAM_VILARO_Marvidu";
        font.height = 13;
        font.weight = 600;
        dc.SetFont(font);
        dc.TextOut({10, 5}, "\xAA\xF1\xA3\xF6\xA4\x20\x3A");
        dc.TextOut({10, 75}, "\xAB\xEE\xB4\xBA\xAC\xF8\x20\x20\x3A");
        dc.TextOut({150, 5}, "\x4D\xAC\xEA\x8A\xF0\xF4\xAC\xE8\x20\x3A");
    } else {
        font.face = "Arial";
        font.height = 12;
        font.weight = 300;
        dc.SetFont(font);
        dc.TextOut({10, 5}, "Interface :");
        dc.TextOut({10, 70}, "Word Search :");
        dc.TextOut({150, 5}, "Keyboard :");
    }
}
