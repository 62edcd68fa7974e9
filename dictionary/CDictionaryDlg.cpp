// The main dictionary window: construction, message map, start-up, painting and the TAMIL, ENGLISH,
// CLEAR and recent-list buttons.
#include "dictionary/CDictionaryDlg.h"

#include "datafiles/CSettings.h"
#include "datafiles/RecentWords.h"
#include "dictionary/EntryRenderer.h"
#include "platform/Paint.h"
#include "platform/System.h"
#include "resources/DictionaryResources.h"
#include "tamiltext/Codec.h"
#include "tamiltext/PhoneticTyper.h"
#include "tamiltext/TamilTypingLinks.h"

using namespace platform;

std::array<int, kMaxFoundEntries> g_aFoundEntryPos{};
int g_nFoundEntries = 0;

// OnTamil and OnEnglish set this and g_bTamilInput together, but the two serve different readers.
// The typing edit sees this one through the pointer g_pbTamilTyping, while g_bTamilInput picks the
// recent list and is also switched on its own for a moment during start-up.
unsigned char g_bTamilTyping = 1;
int g_bTamilInput = 1;
// True while a recent list covers the place of the search buttons. OnRecentList flips it, and both
// mode buttons clear it because they hide the two lists themselves.
int g_bRecentListShown = 0;
int g_bStartPicture = 1;
int g_bNormalSearch = 1;
// While this is nonzero OnClear returns without touching anything, so results, count and meaning
// stay on screen.
unsigned char g_bBusy = 0;
unsigned char g_bVariantSearch = 0;
int g_bShowFirstResult = 0;
int g_bParenResultSeen = 0;
int g_nClickedHomonym = 0;
// Lives outside the dialog so that it outlasts one opening of the window. It guards both the early
// start of the browser data and the wait for it in step 12, so the two must test the same value.
int g_bBrowserDataLoaded = 0;
int g_bMinimizeRequest = 0;
Point g_ptDragStart;

std::string g_strClickedWord;
std::string g_strRootCandidate;
std::string g_strSearchText;
std::string g_strParenResult;

// Optional listener for start-up progress. It gets the name of each step after that step has
// finished; when it is empty, StepDone does nothing.
std::function<void(const char*)> g_fnStartStep;

CDictionaryDlg g_dlgMain;

namespace {

constexpr Color kViewBackground = 0xF0FBFF;
constexpr Color kCountBackground = 0x6600CC;
constexpr const char* kTamilFace = "TAM_VILARO_Marvidu";

Font TamilDisplayFont()
{
    Font font;
    font.face = kTamilFace;
    font.height = 14;
    font.width = 0;
    font.weight = 400;
    font.charSet = 0;
    font.pitchAndFamily = 0x50;
    return font;
}

void StepDone(const char* step)
{
    if (g_fnStartStep)
        g_fnStartStep(step);
}

} // namespace

CDictionaryDlg::CDictionaryDlg() : Dialog(IDD_MAIN_WINDOW), m_fontTamil(TamilDisplayFont()) {}

// Defaulted here, where EntryRenderer.h is included, because destroying m_pRenderer needs the
// complete type.
CDictionaryDlg::~CDictionaryDlg() = default;

// Brings the members back to their state before a start, so that OnInitDialog can run again on the
// one global dialog object. The renderer is dropped because step 5 builds a new one on the meaning
// view's model. The mode flags and g_bBrowserDataLoaded are globals and keep their values.
void CDictionaryDlg::ResetForStart()
{
    m_fontTamil = TamilDisplayFont();
    m_cfRun = CharFormat();
    m_strCurrentHeadword.clear();
    m_strHeadwordIndex.clear();
    m_pRenderer.reset();
    m_pMeaningView = nullptr;
    m_bListBrushMade = false;
    m_nPendingEntry = -1;
}

const MessageMap* CDictionaryDlg::GetMessageMap() const
{
    using D = CDictionaryDlg;
    // Built once, on the first call, and kept for the life of the process, which is why its
    // address can be returned. The input box and meaning view entries depend on the event masks
    // set in OnInitDialog: without the mask bits those controls do not send the change, key and
    // mouse events.
    static const MessageMap map = {
        on::Paint<D>(&D::OnPaint),
        on::Clicked<D>(IDC_V, &D::OnRecentList),
        on::Clicked<D>(IDC_TAMIL, &D::OnTamil),
        on::Clicked<D>(IDC_ENGLISH, &D::OnEnglish),
        on::Clicked<D>(IDC_CLEAR, &D::OnClear),
        on::Clicked<D>(IDC_SEARCH, &D::OnSearch),
        on::Clicked<D>(IDC_EXTENDEDSEARCH, &D::OnExtendedSearch),
        on::Clicked<D>(IDC_PREV, &D::OnPrev),
        on::Clicked<D>(IDC_NEXT, &D::OnNext),
        on::Clicked<D>(IDC_MINBUT, &D::OnMinimizeButton),
        on::SelChange<D>(IDC_RESULTS, &D::OnSelchangeResults),
        on::SelChange<D>(IDC_RECENT_TAMIL, &D::OnSelchangeRecentTamil),
        on::SelChange<D>(IDC_RECENT_ENGLISH, &D::OnSelchangeRecentEnglish),
        on::Clicked<D>(IDC_KB, &D::OnKeyboard),
        on::Clicked<D>(IDC_CMD_OPTION, &D::OnOptions),
        on::MsgFilterOf<D>(IDC_MEANING, &D::OnMsgfilterView),
        on::StaticClicked<D>(IDC_ENGLISH_TITLE, &D::OnClickEnglishTitle),
        on::StaticClicked<D>(IDC_TAMIL_TITLE, &D::OnClickTamilTitle),
        on::Clicked<D>(IDC_HELP, &D::OnHelp),
        on::Change<D>(IDC_INPUT, &D::OnChangeInput),
        on::DblClk<D>(IDC_RESULTS, &D::OnDblclkResults),
        on::Size<D>(&D::OnSize),
        on::Clicked<D>(IDC_END, &D::OnEnd),
        on::Clicked<D>(IDC_SEXIT, &D::OnExit),
        on::CtlColor<D>(&D::OnCtlColor),
        on::Plain<D>(Msg::ActivateApp, &D::OnActivateApp),
        on::Plain<D>(Msg::WindowPosChanging, &D::OnWindowPosChanging),
        on::Plain<D>(Msg::SysCommand, &D::OnSysCommand),
        on::LButtonUp<D>(&D::OnLButtonUp),
        on::LButtonDown<D>(&D::OnLButtonDown),
        on::MsgFilterOf<D>(IDC_INPUT, &D::OnMsgfilterInput),
    };
    return &map;
}

// Runs from within Dialog::OnInitDialog, so the controls bound here can be used only after that
// call. The input box is not among them: it is attached in step 6, and the picture buttons are
// bound in step 4.
void CDictionaryDlg::DoDataExchange(DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TOP_STRIP, m_picTopStrip);
    DDX_Control(dx, IDC_LEFT_STRIP, m_picLeftStrip);
    DDX_Control(dx, IDC_TAMIL_START, m_picTamilStart);
    DDX_Control(dx, IDC_ENGLISH_START, m_picEnglishStart);
    DDX_Control(dx, IDC_ENGLISH_TITLE, m_picEnglishTitle);
    DDX_Control(dx, IDC_TAMIL_TITLE, m_picTamilTitle);
    DDX_Control(dx, IDC_TEXTSTORE, m_ctlTextStore);
    DDX_Control(dx, IDC_COUNT, m_ctlCount);
    DDX_Control(dx, IDC_RECENT_TAMIL, m_lstRecentTamil);
    DDX_Control(dx, IDC_RESULTS, m_lstResults);
    DDX_Control(dx, IDC_RECENT_ENGLISH, m_lstRecentEnglish);
    DDX_Control(dx, IDC_MEANING, m_ctlMeaning);
    DDX_Control(dx, IDC_HELP_PANE, m_ctlHelp);
}

bool CDictionaryDlg::OnInitDialog()
{
    // 1. Base initialisation (the data exchange), wait cursor on.
    Dialog::OnInitDialog();
    System::Get().BeginWaitCursor();
    // The browser's page files are read while the steps up to 12 run; step 12 waits for them.
    if (!g_bBrowserDataLoaded)
        StartBrowserData();
    StepDone("base");
    // 2.
    SetWindowText("Tolvi Tamil e-Lexivo");
    StepDone("window text");
    // 3.
    m_ctlMeaning.HideCaret();
    m_picTamilTitle.ShowWindow(kSwShow);
    StepDone("tamil title");
    // 4. The picture buttons by caption.
    struct ButtonRow {
        BitmapButton* button;
        int id;
    };
    const ButtonRow buttons[] = {
        {&m_btnSearch, IDC_SEARCH},     {&m_btnHelp, IDC_HELP},       {&m_btnTamil, IDC_TAMIL},
        {&m_btnEnglish, IDC_ENGLISH},   {&m_btnClear, IDC_CLEAR},     {&m_btnEnd, IDC_END},
        {&m_btnOption, IDC_CMD_OPTION}, {&m_btnMinimize, IDC_MINBUT}, {&m_btnPrev, IDC_PREV},
        {&m_btnExtendedSearch, IDC_EXTENDEDSEARCH}, {&m_btnNext, IDC_NEXT}, {&m_btnKeyboard, IDC_KB},
        {&m_btnRecent, IDC_V},          {&m_btnExit, IDC_SEXIT},
    };
    for (const ButtonRow& row : buttons)
        row.button->AutoLoad(row.id, *this);
    StepDone("buttons");
    // 5. The meaning view and the count line.
    m_pMeaningView = &m_ctlMeaning;
    // The renderer writes into the model of the meaning control, so it can be made only once the
    // data exchange has bound that control.
    m_pRenderer = std::make_unique<EntryRenderer>(m_ctlMeaning.Model());
    m_ctlMeaning.SetBackgroundColor(false, kViewBackground);
    m_ctlCount.SetBackgroundColor(false, kCountBackground);
    // The new bits are added to the present mask, so events that are already switched on stay on.
    m_ctlMeaning.SetEventMask(m_ctlMeaning.GetEventMask() | kEventMaskKeyEvents | kEventMaskMouseEvents);
    StepDone("meaning view");
    // 6. The input box.
    Attach(IDC_INPUT, m_ctlInput);
    m_ctlInput.SetEventMask(m_ctlInput.GetEventMask() | kEventMaskChange | kEventMaskKeyEvents |
                            kEventMaskMouseEvents);
    m_ctlInput.SetBackgroundColor(false, kViewBackground);
    g_pInputBox = &m_ctlInput;
    // The typing edit reads the typing flag and the keyboard setting through these links.
    g_pbTamilTyping = &g_bTamilTyping;
    // The links hold addresses, not values. That is why they can be set before LoadSettings runs:
    // the typing edit sees whatever the settings hold at the time it looks.
    g_pnTamil99Keyboard = &g_settings.m_bTamil99Keyboard;
    g_pnRomanizedKeyboard = &g_settings.m_bRomanizedKeyboard;
    StepDone("input box");
    // 7, 8.
    LoadSettings();
    StepDone("settings");
    // Needs the settings loaded just above, as does the choice of captions in step 9.
    if (g_settings.m_bFontsInstalled == 0) {
        InstallFonts();
        StepDone("fonts");
    }
    // 9. English captions unless the Tamil interface is set.
    if (g_settings.m_bTamilInterface == 0) {
        // Swaps the Tamil title shown in step 3 for the English one and replaces seven of the
        // pictures loaded in step 4. With the Tamil interface set, the pictures from step 4 stay.
        m_picEnglishTitle.ShowWindow(kSwShow);
        m_picTamilTitle.ShowWindow(kSwHide);
        LoadButtonPictures(m_btnExtendedSearch, "EXTENDEDSEARCH", true);
        LoadButtonPictures(m_btnNext, "NEXT", true);
        LoadButtonPictures(m_btnPrev, "PREV", true);
        LoadButtonPictures(m_btnClear, "CLEAR", true);
        LoadButtonPictures(m_btnSearch, "SEARCH", true);
        LoadButtonPictures(m_btnOption, "CMD_OPTION", true);
        LoadButtonPictures(m_btnEnglish, "ENGLISH", true);
        if (g_bStartPicture) {
            m_picTamilStart.ShowWindow(kSwHide);
            m_picEnglishStart.ShowWindow(kSwShow);
        }
        StepDone("english captions");
    }
    // 10. The codec tables again (same values as at start-up).
    BuildGlyphTable();
    BuildFontDecodeTables();
    StepDone("codec tables");
    // 11.
    LoadDictionaryText();
    StepDone("dictionary text");
    m_strHeadwordIndex = LoadHeadwordIndex();
    StepDone("headword index");
    // 12. Once per process.
    if (!g_bBrowserDataLoaded) {
        LoadBrowserData();
        g_bBrowserDataLoaded = 1;
        StepDone("browser data");
    }
    // 13-15. The English list, the list brush, the Tamil list.
    g_bTamilInput = 0;
    LoadRecentList(kRecentEnglishFile);
    g_bTamilInput = 1;
    StepDone("english list");
    m_clrListBrush = kViewBackground;
    m_bListBrushMade = true;
    StepDone("list brush");
    LoadRecentList(kRecentTamilFile);
    StepDone("tamil list");
    // 16.
    CenterWindow();
    StepDone("centre");
    // 17.
    InitParaFormat();
    StepDone("paragraph format");
    // Comes after the input box is attached and the lists are filled, since it empties the box,
    // sets its font and hides both lists. It leaves the window in Tamil mode at every start.
    OnTamil();
    StepDone("tamil mode");
    // 18.
    m_lstResults.InitStorage(2000, 40);
    StepDone("results storage");
    // 19.
    m_ctlInput.SetFocus();
    System::Get().EndWaitCursor();
    StepDone("focus");
    // False tells the dialog framework that the focus has been set here; true would let it move
    // the focus to the first control.
    return false;
}

void CDictionaryDlg::OnPaint()
{
    PaintDC dc(*this);
    dc.StretchPicture("BG", GetClientRect());
}

// Shows or hides the four buttons as a group, the opposite of the recent lists. An id with no
// control in the dialog is skipped.
void CDictionaryDlg::ShowSearchButtons(bool show)
{
    const int command = show ? kSwShow : kSwHide;
    for (int id : {IDC_SEARCH, IDC_EXTENDEDSEARCH, IDC_CLEAR, IDC_KB})
        if (Window* w = GetDlgItem(id))
            w->ShowWindow(command);
}

// Builds the up and down picture names from the caption: "NEXT" gives "NEXT_EU" and "NEXT_ED" in
// English, otherwise "NEXTU" and "NEXTD".
void CDictionaryDlg::LoadButtonPictures(BitmapButton& button, const char* caption, bool english)
{
    const std::string name = caption;
    if (english)
        button.LoadBitmaps(name + "_EU", name + "_ED");
    else
        button.LoadBitmaps(name + "U", name + "D");
}

void CDictionaryDlg::ShowMessage(const std::string& text) { platform::MessageBox(text); }

// Switches the whole window to Tamil input. The typing flags are set before the box is emptied, so
// a change event raised by that finds the new mode. If g_bBusy is set, OnClear does nothing, yet
// the mode, the box and the lists have still changed.
void CDictionaryDlg::OnTamil()
{
    g_phoneticTyper.Reset();
    g_bTamilTyping = 1;
    m_lstRecentEnglish.ShowWindow(kSwHide);
    g_bTamilInput = 1;
    m_ctlInput.SetWindowText("");
    m_ctlInput.SetFont(m_fontTamil, true);
    m_ctlInput.SetFocus();
    OnClear();
    m_lstRecentTamil.ShowWindow(kSwHide);
    m_lstRecentEnglish.ShowWindow(kSwHide);
    ShowSearchButtons(true);
    g_bRecentListShown = 0;
}

// The counterpart of OnTamil. It sets the typeface through a character format instead of a font
// object, and likewise switches the mode even when OnClear returns early.
void CDictionaryDlg::OnEnglish()
{
    g_bTamilTyping = 0;
    g_bTamilInput = 0;
    m_lstRecentTamil.ShowWindow(kSwHide);
    m_ctlInput.SetWindowText("");
    m_ctlInput.SetFocus();
    m_cfRun.mask = 0xE0000010;
    m_cfRun.effects = 0x10;
    m_cfRun.height = 200;
    m_cfRun.offset = 0;
    m_cfRun.faceName = "Arial";
    m_cfRun.color = 0;
    // Both calls are needed: the default format covers text that has no format of its own, the
    // selection format covers what is typed at the caret.
    m_ctlInput.SetDefaultCharFormat(m_cfRun);
    m_ctlInput.SetSelectionCharFormat(m_cfRun);
    OnClear();
    m_lstRecentTamil.ShowWindow(kSwHide);
    m_lstRecentEnglish.ShowWindow(kSwHide);
    ShowSearchButtons(true);
    g_bRecentListShown = 0;
}

void CDictionaryDlg::OnClear()
{
    if (g_bBusy)
        return;
    m_lstResults.ResetContent();
    m_lstResults.SetCurSel(-1);
    m_ctlCount.SetWindowText("");
    // Forgets the search text before the box is emptied, so a change event from the box finds no
    // old search.
    g_strSearchText.clear();
    m_ctlInput.SetWindowText("");
    m_ctlMeaning.SetWindowText("");
}

// Toggles between the search buttons and the recent list of the current mode. Closing hides both
// lists, so it need not know which one was opened.
void CDictionaryDlg::OnRecentList()
{
    if (!g_bRecentListShown) {
        ShowSearchButtons(false);
        m_lstRecentTamil.ShowWindow(g_bTamilInput == 1 ? kSwShow : kSwHide);
        m_lstRecentEnglish.ShowWindow(g_bTamilInput == 1 ? kSwHide : kSwShow);
        g_bRecentListShown = 1;
    } else {
        m_lstRecentTamil.ShowWindow(kSwHide);
        m_lstRecentEnglish.ShowWindow(kSwHide);
        ShowSearchButtons(true);
        g_bRecentListShown = 0;
    }
}

std::string CDictionaryDlg::InputText() { return m_ctlInput.GetWindowText(); }
// This and the two accessors below return references to models owned by the controls, so callers
// work on the live contents and must not keep them beyond the dialog. InputText returns a copy of
// the text.
RichEditModel& CDictionaryDlg::TextStore() { return m_ctlTextStore.Model(); }
RichEditModel& CDictionaryDlg::MeaningView() { return m_ctlMeaning.Model(); }
RichEditModel& CDictionaryDlg::InputBox() { return m_ctlInput.Model(); }
