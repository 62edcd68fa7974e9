// The page browser window: construction, message map, start-up, painting, sound, panes and the ways out.
#include "browser/CBrowserDlg.h"

#include "datafiles/CSettings.h"
#include "dictionary/CDictionaryDlg.h"
#include "platform/Paint.h"
#include "platform/System.h"

using namespace platform;

namespace {

// Runs the page browser as a modal dialog, from registering its resources to the hand-back to the
// main window. DoModal registers the template, then OnInitDialog binds the controls, resets the
// state, loads the page data if that has not happened yet and shows an initial page. After that
// the message map drives the window. Page view, help and appendix take turns in one place, with
// m_bHelpShown and m_bAppendixShown recording which pane is up. The ways out all end with
// IDCANCEL, so the user's choice travels in g_bMinimizeRequest and g_settings.m_bReopenBrowser,
// set before the dialog ends.
constexpr Color kBoxBackground = 0x6600CC;
constexpr Color kPageBackground = 0xF0FBFF;
constexpr const char* kSoundFile = "b.wav";

// The buttons loaded by their captions besides the letter keys, in the order of their loading.
constexpr int kOtherButtons[] = {IDC_ARROW1, IDC_ARROW2, IDC_SPEAKER, IDC_SPEAKER1, IDC_APPENDIX,
                                 IDC_HELP1,  IDC_MINIMIZE, IDC_SEARCH1, IDC_EXIT};

// The id range of the entry holds a single id. The downcast is unchecked and relies on the map
// being returned by CBrowserDlg.
MessageMapEntry LetterKeyEntry(int id)
{
    return {Msg::Command, Notify::Clicked, id, id,
            [](Window& w, const Message& m) { static_cast<CBrowserDlg&>(w).OnLetterKey(m.id); }};
}

} // namespace

CBrowserDlg::CBrowserDlg(Window* parent) : Dialog(IDD_BROWSER, parent)
{
    m_cfCounter.mask = kCharMaskSize | kCharMaskColor | kCharMaskFace | kCharMaskProtected;
    m_cfCounter.effects = kCharEffectProtected;
    m_cfCounter.height = 300;
    m_cfCounter.color = 0xFFFFFF;
    m_cfCounter.faceName = "Arial";
}

CBrowserDlg::~CBrowserDlg() = default;

int CBrowserDlg::DoModal()
{
    RegisterBrowserResources();
    return Dialog::DoModal();
}

const MessageMap* CBrowserDlg::GetMessageMap() const
{
    using D = CBrowserDlg;
    // Built on the first call and shared by later calls and other instances, which works because
    // the entries hold functions, not objects.
    static const MessageMap map = [] {
        MessageMap m;
        for (int k = 1; k <= kLetterKeyCount; ++k)
            m.push_back(LetterKeyEntry(LetterKeyId(k)));
        m.push_back(on::Clicked<D>(IDC_EXIT, &D::OnExit));
        m.push_back(on::Clicked<D>(IDC_ARROW2, &D::OnNextPage));
        m.push_back(on::DoubleClicked<D>(IDC_ARROW2, &D::OnLastPage));
        m.push_back(on::Clicked<D>(IDC_ARROW1, &D::OnPrevPage));
        m.push_back(on::DoubleClicked<D>(IDC_ARROW1, &D::OnFirstPage));
        m.push_back(on::Clicked<D>(IDC_SPEAKER, &D::OnSpeaker));
        m.push_back(on::Clicked<D>(IDC_SPEAKER1, &D::OnSpeaker1));
        m.push_back(on::Clicked<D>(IDC_HELP1, &D::OnHelp1));
        m.push_back(on::Clicked<D>(IDC_MINIMIZE, &D::OnMinimize));
        m.push_back(on::Clicked<D>(IDC_APPENDIX, &D::OnAppendix));
        m.push_back(on::Clicked<D>(IDC_GO_TO_PAGE, &D::OnGoToPage));
        m.push_back(on::Change<D>(IDC_PAGE_NUMBER, &D::OnChangePageBox));
        m.push_back(on::Clicked<D>(IDC_SEARCH1, &D::OnSearch1));
        m.push_back(on::MsgFilterOf<D>(IDC_PAGE_VIEW, &D::OnMsgFilterPageView));
        m.push_back(on::MsgFilterOf<D>(IDC_FIRST_LETTER, &D::OnMsgFilterFirstLetter));
        m.push_back(on::MsgFilterOf<D>(IDC_SECOND_LETTER, &D::OnMsgFilterSecondLetter));
        m.push_back(on::Paint<D>(&D::OnPaint));
        m.push_back(on::MouseMove<D>(&D::OnMouseMove));
        m.push_back(on::Size<D>(&D::OnSize));
        return m;
    }();
    return &map;
}

void CBrowserDlg::DoDataExchange(DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TITLE_ENGLISH, m_picTitleEnglish);
    DDX_Control(dx, IDC_TITLE_TAMIL, m_picTitle);
    DDX_Control(dx, IDC_DECORATION_186, m_picDecoration);
    DDX_Control(dx, IDC_OWN_TEXT_STORE, m_ctlOwnTextStore);
    DDX_Control(dx, IDC_UNUSED_EDIT, m_ctlUnused);
    DDX_Control(dx, IDC_APPENDIX_PANE, m_ctlAppendix);
    DDX_Control(dx, IDC_HELP_PANE_BROWSER, m_ctlHelp);
    // The controls the browser drives through its pointers in the original are members here.
    DDX_Control(dx, IDC_PAGE_VIEW, m_ctlPageView);
    DDX_Control(dx, IDC_PAGE_COUNT, m_ctlPageCount);
    DDX_Control(dx, IDC_PAGE_NUMBER, m_ctlPageNumber);
    DDX_Control(dx, IDC_FIRST_LETTER, m_ctlFirstLetter);
    DDX_Control(dx, IDC_SECOND_LETTER, m_ctlSecondLetter);
}

RichEditModel& CBrowserDlg::TextStore() { return g_dlgMain.TextStore(); }

// Creates the service on first use. It is built over the control models, so it must not be called
// before DoDataExchange has bound them.
PageAuthoring& CBrowserDlg::Authoring()
{
    if (!m_pAuthoring)
        m_pAuthoring = std::make_unique<PageAuthoring>(*this, m_ctlPageView.Model(), m_ctlOwnTextStore.Model());
    return *m_pAuthoring;
}

bool CBrowserDlg::OnInitDialog()
{
    // 1.
    Dialog::OnInitDialog();
    // 2.
    PlaySound(kSoundFile, kSndAsync | kSndLoop);
    m_bSoundOn = 1;
    // 3.
    SetWindowText("Tolvi Tamil e-Lexivo");
    // 4.
    ResetComposer();
    SetStage(ComposeStage::Empty);
    m_strPrefix.clear();
    m_nRow = 0;
    m_bEmptyLastPage = 0;
    m_bHelpShown = 0;
    m_bAppendixShown = 0;
    // 5.
    for (int k = 1; k <= kLetterKeyCount; ++k)
        m_abtnButtons[k - 1].AutoLoad(LetterKeyId(k), *this);
    // Continues behind the 37 letter keys: IDC_ARROW1 gets index 37 and IDC_EXIT 45, the last of
    // the 46 slots. A further id needs a larger array, and a change of order moves the appendix
    // button from index 41, which step 14 relies on.
    for (std::size_t i = 0; i < std::size(kOtherButtons); ++i)
        m_abtnButtons[kLetterKeyCount + i].AutoLoad(kOtherButtons[i], *this);
    // 6.
    m_ctlPageCount.SetBackgroundColor(false, kBoxBackground);
    m_ctlPageCount.SetReadOnly(true);
    m_ctlPageCount.LimitText(3);
    // 7.
    m_ctlPageNumber.SetEventMask(m_ctlPageNumber.GetEventMask() | kEventMaskMouseEvents | kEventMaskChange);
    m_ctlPageNumber.SetBackgroundColor(false, kBoxBackground);
    m_ctlPageNumber.LimitText(3);
    // 8.
    for (RichEditControl* box : {&m_ctlFirstLetter, &m_ctlSecondLetter}) {
        // The filter handlers of the boxes depend on mouse and key events being in the mask. The
        // OR keeps the events that were already switched on.
        box->SetEventMask(box->GetEventMask() | kEventMaskMouseEvents | kEventMaskKeyEvents);
        box->SetBackgroundColor(false, kBoxBackground);
    }
    // 9.
    m_strConsonantGlyph.clear();
    m_strVowelGlyph.clear();
    m_strLetter.clear();
    FillSyllableTable();
    // 10.
    m_ctlPageView.SetBackgroundColor(false, kPageBackground);
    m_ctlPageView.SetEventMask(m_ctlPageView.GetEventMask() | kEventMaskMouseEvents | kEventMaskKeyEvents |
                               kEventMaskChange);
    m_ctlPageView.ShowWindow(kSwShow);
    // The page view lays its lines out in the formatting rectangle that painting gives it, as the
    // page-index files were cut.
    m_ctlPageView.SetRect(PageViewFormatRect());
    m_ctlPageView.Model().SetWrapWidth(PageViewWrapWidth());
    // 11.
    m_ctlAppendix.ShowWindow(kSwHide);
    m_ctlHelp.ShowWindow(kSwHide);
    m_picTitle.ShowWindow(kSwShow);
    if (Window* speaker = GetDlgItem(IDC_SPEAKER))
        speaker->ShowWindow(kSwShow);
    if (Window* speakerOff = GetDlgItem(IDC_SPEAKER1))
        speakerOff->ShowWindow(kSwHide);
    // 12. The page view's model exists from the attachment above, once per opening.
    m_pDisplay = std::make_unique<PageDisplay>(*this, m_ctlPageView.Model(), TextStore());
    // Drops a service left from an earlier opening, so the next Authoring call builds one over the
    // current models.
    m_pAuthoring.reset();
    InitParaFormat();
    // 13. Only when the main window did not build the page data first.
    if (!g_bBrowserDataLoaded) {
        LoadPageCounts();
        Authoring().LoadDictionaryText();
        m_strHeadwordIndex.clear();
        // Reads the main window's headword index, not the browser's own string emptied just above.
        ParseLetterOffsets(g_dlgMain.m_strHeadwordIndex);
        BuildPageIndex();
        // Set last, so later openings skip these steps only once all of them have run.
        g_bBrowserDataLoaded = 1;
    }
    // 14.
    if (g_settings.m_bEnglishInterface == 1) {
        m_picTitle.ShowWindow(kSwHide);
        m_picTitleEnglish.ShowWindow(kSwShow);
        m_abtnButtons[kLetterKeyCount + 4].LoadBitmaps("APPENDIXEU", "APPENDIXED");
    }
    // 15.
    ShowInitialPage();
    // 16. The focus stays in the first letter box.
    m_ctlFirstLetter.SetFocus();
    // True would let the dialog put the focus on its first control and undo the call above.
    return false;
}

void CBrowserDlg::OnPaint()
{
    PaintDC dc(*this);
    dc.StretchPicture(245, GetClientRect());
    m_ctlPageView.SetRect(PageViewFormatRect());
}

void CBrowserDlg::OnSize(unsigned, int, int) {}

// Windows counts hide calls, so hiding alone would pile up with each mouse move. Showing first
// keeps the count from growing, and the caret ends up hidden.
void CBrowserDlg::OnMouseMove(unsigned, Point)
{
    m_ctlPageView.ShowCaret();
    m_ctlPageView.HideCaret();
}

// Serves both speaker buttons, which replace each other on screen. The flag is flipped first and
// the branch follows the new value: from 1 it becomes 0, the struck-through button appears and a
// null file name stops the loop.
void CBrowserDlg::OnSpeaker()
{
    WaitCursor wait;
    m_bSoundOn = !m_bSoundOn;
    Window* on = GetDlgItem(IDC_SPEAKER);
    Window* off = GetDlgItem(IDC_SPEAKER1);
    if (m_bSoundOn) {
        if (off) off->ShowWindow(kSwHide);
        if (on) on->ShowWindow(kSwShow);
        PlaySound(kSoundFile, kSndAsync | kSndLoop);
    } else {
        if (on) on->ShowWindow(kSwHide);
        if (off) off->ShowWindow(kSwShow);
        PlaySound(nullptr, kSndAsync);
    }
}

void CBrowserDlg::OnSpeaker1() { OnSpeaker(); }

// Closes the appendix first, whatever its state. If it was up, the page view is already hidden and
// the help takes over directly; a second click brings back the page view, not the appendix.
void CBrowserDlg::OnHelp1()
{
    m_ctlAppendix.ShowWindow(kSwHide);
    m_bAppendixShown = 0;
    if (m_bHelpShown == 1) {
        m_ctlHelp.ShowWindow(kSwHide);
        m_ctlPageView.ShowWindow(kSwShow);
        m_bHelpShown = 0;
        m_ctlPageView.SetFocus();
    } else {
        m_ctlPageView.ShowWindow(kSwHide);
        m_ctlHelp.ShowWindow(kSwShow);
        m_ctlHelp.SetFocus();
        m_bHelpShown = 1;
    }
}

void CBrowserDlg::OnAppendix()
{
    m_ctlHelp.ShowWindow(kSwHide);
    // If this flag stayed 1, the next click on help would take the closing branch and show the
    // page instead of the help.
    m_bHelpShown = 0;
    if (m_bAppendixShown == 1) {
        m_ctlPageView.ShowWindow(kSwShow);
        m_ctlAppendix.ShowWindow(kSwHide);
        m_bAppendixShown = 0;
        m_ctlPageView.SetFocus();
    } else {
        m_ctlPageView.ShowWindow(kSwHide);
        m_ctlAppendix.ShowWindow(kSwShow);
        m_ctlAppendix.SetFocus();
        m_bAppendixShown = 1;
    }
}

// Sets the end state without asking which pane was up. The focus is left alone, unlike in OnHelp1
// and OnAppendix.
void CBrowserDlg::ShowPageView()
{
    m_ctlPageView.ShowWindow(kSwShow);
    m_ctlHelp.ShowWindow(kSwHide);
    m_ctlAppendix.ShowWindow(kSwHide);
    m_bHelpShown = 0;
    m_bAppendixShown = 0;
}

// The sound goes on playing: the main window's farewell stops or replaces it.
void CBrowserDlg::EndBrowser() { EndDialog(IDCANCEL); }

void CBrowserDlg::OnExit()
{
    g_bMinimizeRequest = 0;
    EndBrowser();
}

// Overrides the base dialog's cancel, so it has no entry in the message map. Like OnExit it leaves
// m_bReopenBrowser as it was, whereas OnSearch1 clears it.
void CBrowserDlg::OnCancel()
{
    g_bMinimizeRequest = 0;
    EndBrowser();
}

void CBrowserDlg::OnSearch1()
{
    g_bMinimizeRequest = 0;
    g_settings.m_bReopenBrowser = 0;
    EndBrowser();
}

void CBrowserDlg::OnMinimize()
{
    // This way out sets both flags, and they must be in place before EndBrowser closes the dialog.
    g_settings.m_bReopenBrowser = 1;
    g_bMinimizeRequest = 1;
    EndBrowser();
}
