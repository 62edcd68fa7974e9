// The three picture notices.
#include "dictionary/CNoticeDlgs.h"

#include "datafiles/CSettings.h"
#include "resources/DictionaryResources.h"

using namespace platform;

// Three global modal notices share one base class that holds an English and a Tamil picture. Each
// constructor passes its template and two picture ids to the base, DoDataExchange binds the
// controls through those stored ids, and OnInitDialog leaves one of them visible. The base
// supplies the click handlers but no message map, so each notice routes its own ids to them.
CEmptyInputDlg g_dlgEmptyInput;
CWordNotFoundDlg g_dlgWordNotFound;
CSimilarWordsDlg g_dlgSimilarWords;

CNoticeDlg::CNoticeDlg(int templateId, int englishPicture, int tamilPicture)
    : Dialog(templateId), m_nEnglishId(englishPicture), m_nTamilId(tamilPicture)
{
}

void CNoticeDlg::DoDataExchange(DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    DDX_Control(dx, m_nEnglishId, m_picEnglish);
    DDX_Control(dx, m_nTamilId, m_picTamil);
}

bool CNoticeDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    // Read at every opening, so these long-lived global objects follow a language change made
    // since the last one.
    const bool tamil = g_settings.m_bTamilInterface != 0;
    m_picTamil.ShowWindow(tamil ? kSwShow : kSwHide);
    m_picEnglish.ShowWindow(tamil ? kSwHide : kSwShow);
    return true;
}

void CNoticeDlg::OnClickEnglishPicture() { EndDialog(IDCANCEL); }
void CNoticeDlg::OnClickTamilPicture() { EndDialog(IDCANCEL); }

CEmptyInputDlg::CEmptyInputDlg() : CNoticeDlg(IDD_EMPTY_INPUT, 1055, 1056) {}

void CEmptyInputDlg::OnLButtonUp(unsigned, Point) { EndDialog(IDCANCEL); }
void CEmptyInputDlg::OnLButtonDown(unsigned, Point) {}

const MessageMap* CEmptyInputDlg::GetMessageMap() const
{
    using D = CEmptyInputDlg;
    static const MessageMap map = {
        on::StaticClicked<D>(1055, &D::OnClickEnglishPicture),
        on::StaticClicked<D>(1056, &D::OnClickTamilPicture),
        on::LButtonUp<D>(&D::OnLButtonUp),
        on::LButtonDown<D>(&D::OnLButtonDown),
    };
    return &map;
}

CWordNotFoundDlg::CWordNotFoundDlg() : CNoticeDlg(IDD_WORD_NOT_FOUND, 1161, 1162) {}

const MessageMap* CWordNotFoundDlg::GetMessageMap() const
{
    using D = CWordNotFoundDlg;
    static const MessageMap map = {
        on::StaticClicked<D>(1161, &D::OnClickEnglishPicture),
        on::StaticClicked<D>(1162, &D::OnClickTamilPicture),
    };
    return &map;
}

// The ids run the other way here: 1158 is the English picture and 1157 the Tamil one, while the
// other two notices give English the lower id. Swapping them to match would show the wrong
// language.
CSimilarWordsDlg::CSimilarWordsDlg() : CNoticeDlg(IDD_SIMILAR_WORDS, 1158, 1157) {}

const MessageMap* CSimilarWordsDlg::GetMessageMap() const
{
    using D = CSimilarWordsDlg;
    static const MessageMap map = {
        on::StaticClicked<D>(1158, &D::OnClickEnglishPicture),
        on::StaticClicked<D>(1157, &D::OnClickTamilPicture),
    };
    return &map;
}
