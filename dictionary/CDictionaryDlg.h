// The main dictionary window: its members, the globals of its module, and every handler and helper.
//
// The methods live in several source files by feature:
//   CDictionaryDlg.cpp   construction, message map, start-up (OnInitDialog), painting, TAMIL/ENGLISH/CLEAR/V
//   DictSettings.cpp     LoadSettings, SaveSettings, InstallFonts
//   DictData.cpp         LoadDictionaryText, LoadHeadwordIndex, FindInIndex (over the data-file readers)
//   DictSearch.cpp       OnSearch, OnExtendedSearch, OnOK, SearchWord and its helpers
//   DictHeadword.cpp     SearchTamil, FindEntryStart, GetEntryText, AddHeadwordToResults, IsInResults
//   DictResults.cpp      OrderResults, ShowMatchCount, ShowResultsInTamil, the list selection handlers
//   DictFullText.cpp     the renderer and the full-text and English searches, over their own modules
//   DictRecent.cpp       the recent-word lists
//   DictNavigate.cpp     OnPrev, OnNext
//   DictClick.cpp        the click look-up in the meaning view
//   DictWindow.cpp       input box events, window commands, options, exit
#pragma once

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "browser/CBrowserDlg.h"
#include "dictionary/CPhoneticVariants.h"
#include "dictionary/FoldedItemSet.h"
#include "dictionary/SearchSteps.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/ListBox.h"
#include "platform/RichEditControl.h"
#include "tamiltext/CTamilEdit.h"

// The found-entry table and the results list stay paired: item i of the results list stands for
// slot i of g_aFoundEntryPos, for every i below g_nFoundEntries. Searches keep it so by calling
// FindEntryStart (which finds an entry and holds it as the pending entry) and then
// AddHeadwordToResults (which records the pending entry and lists its headword in one step). An entry
// already recorded is neither recorded nor listed again; a search that stops between the two calls
// leaves nothing half-recorded. Beyond the 9000 slots headwords are still listed (once each) without
// an entry of their own; selecting one of them shows nothing.
inline constexpr int kMaxFoundEntries = 9000;
extern std::array<int, kMaxFoundEntries> g_aFoundEntryPos;
extern int g_nFoundEntries;

// Flags of the main window module (initial values as noted).
extern unsigned char g_bTamilTyping;  // 1: the input box types Tamil (read by the typing edit)
extern int g_bTamilInput;             // 1: the typed word is Tamil; 0: English
extern int g_bRecentListShown;        // a recent list stands in place of the four search buttons
extern int g_bStartPicture;           // 1: a language start picture is on show
extern int g_bNormalSearch;           // 1 after SEARCH, Enter or a click look-up; 0 after EXTENDEDSEARCH
extern unsigned char g_bBusy;         // a long search is pumping messages
extern unsigned char g_bVariantSearch; // a sound-alike variant is being looked up
extern int g_bShowFirstResult;        // show the first found entry whatever the list's selection
extern int g_nFullTextHits;           // accepted hits of the two Tamil full-text searches
extern int g_bParenResultSeen;        // g_strParenResult was set by the last ordering
extern int g_nClickedHomonym;         // homonym number of a clicked word, 0 when none
extern int g_bSearchCancelled;        // a search loop stopped on the cancel request
extern int g_bBrowserDataLoaded;      // the browser's page data was built (once per process)
extern int g_bMinimizeRequest;        // minimise the main window when the browser returns
extern platform::Point g_ptDragStart; // client point of the last left-button press

// g_strRun and g_strBlank belong to the entry renderer.
extern std::string g_strClickedWord;
extern std::string g_strRootCandidate;
extern std::string g_strSearchText;
extern std::string g_strParenResult;  // first results item met with a "(", kept whole

// Told the name of each start-up step of the main window as it finishes, so the order of the loads
// can be watched from outside; empty (and never called) unless a test listens.
extern std::function<void(const char*)> g_fnStartStep;

// The input box's window, g_pInputBox, is the typing layer's (tamiltext/TamilTypingLinks.h).

// The byte that stands for the default hand-over word (letter code '@a').
inline constexpr unsigned char kDefaultBrowserWordByte = 0xDC;

// Control ids of the main window (template 190).
enum MainWindowControl : int {
    IDC_INPUT = 1129,
    IDC_MEANING = 1119,
    IDC_TEXTSTORE = 1128,
    IDC_RESULTS = 1130,
    IDC_COUNT = 1131,
    IDC_RECENT_TAMIL = 1132,
    IDC_RECENT_ENGLISH = 1133,
    IDC_TAMIL = 1009,
    IDC_HELP = 1111,
    IDC_ENGLISH = 1134,
    IDC_V = 1135,
    IDC_SEARCH = 1136,
    IDC_CLEAR = 1137,
    IDC_EXTENDEDSEARCH = 1138,
    IDC_KB = 1139,
    IDC_MINBUT = 1140,
    IDC_CMD_OPTION = 1141,
    IDC_END = 1142,
    IDC_PREV = 1143,
    IDC_NEXT = 1144,
    IDC_SEXIT = 1163,
    IDC_ENGLISH_TITLE = 1147,
    IDC_TAMIL_TITLE = 1150,
    IDC_HELP_PANE = 1124,
    IDC_ENGLISH_START = 1154,
    IDC_TAMIL_START = 1155,
    IDC_LEFT_STRIP = 1156,
    IDC_TOP_STRIP = 216,
};
inline constexpr int IDD_MAIN_WINDOW = 190;

class EntryRenderer;
class CProgressDlg;

// The input box's control class: the Tamil-typing edit.
using InputBoxControl = CTamilEdit;

class CDictionaryDlg : public platform::Dialog {
public:
    CDictionaryDlg();
    ~CDictionaryDlg() override;

    // Back to the state of a freshly constructed window object (a second start in one process).
    void ResetForStart();

    // Start-up and painting.
    bool OnInitDialog() override;
    void OnPaint();
    void OnTamil();
    void OnEnglish();
    void OnClear();
    void OnRecentList();

    // Settings and fonts.
    void LoadSettings();
    // False when "File90.txt" could not be written (nothing was written then).
    [[nodiscard]] bool SaveSettings();
    void InstallFonts();

    // Text store, headword index and the browser's page data.
    void LoadDictionaryText();
    std::string LoadHeadwordIndex();
    std::string ReadHeadWordPos();
    int FindInIndex(std::string index, std::string key);
    // The browser's page counts and page files, read on a thread of their own while the window goes on
    // with its start (they need neither the store nor the index); LoadBrowserData reads the rows the
    // thread has not begun and waits for the rest.
    void StartBrowserData();
    void LoadBrowserData();

    // Search dispatcher.
    void OnSearch();
    void OnExtendedSearch();
    void OnOK() override;
    void SearchWord();
    // TAM font text to TAB font text (also used by the page browser).
    std::string ToTabFontText(const std::string& fontText);
    // Copies codes to out; when they end in "A`", "C`", "G`" or "I`", cuts that code from out: true.
    bool StripFinalDeadConsonant(const std::string& codes, std::string& out);

    // Headword search and the found-entry table.
    int SearchTamil(std::string key);
    // For each key, whether SearchTamil could find it: it occurs in the index as SearchTamil looks for it.
    std::vector<bool> VariantsInIndex(const std::vector<std::string>& keys);
    int FindEntryStart(int position);
    // Between the two, FindEntryStart expects rising positions in a store that does not change (a
    // search over the store) and searches back only as far as the position asked before.
    void BeginEntryScan();
    void EndEntryScan();
    std::string GetEntryText(int position);
    // The headword returned stays valid until the next call (entryText must not view it: the next
    // headword is made in its storage).
    const std::string& AddHeadwordToResults(std::string_view entryText);
    bool IsInResults(std::string word);

    // Entry renderer.
    void ShowEntry(std::string entryText);
    void HighlightMatches();
    void InitParaFormat();

    // Full-text and English searches.
    void SearchFullText(std::string key);
    bool SearchTamilPartial(std::string key);
    void SearchEnglish();

    // Results list.
    void OrderResults(std::string word);
    void ShowMatchCount(int n);
    void ShowResultsInTamil();
    void OnSelchangeResults();
    void OnSelchangeRecentTamil();
    void OnSelchangeRecentEnglish();
    void OnDblclkResults();

    // Previous and next entry.
    void OnPrev();
    void OnNext();

    // Recent-word lists.
    void AddRecentTamil(std::string word);
    void AddRecentEnglish(const std::string& word);
    void LoadRecentList(const char* fileName);
    // Writes "File42.txt" then "File43.txt"; false (after "File Not Found") when one cannot be opened.
    bool SaveRecentLists();

    // Click look-up and input box events.
    void OnMsgfilterView(platform::MsgFilter* filter, long* result);
    void OnChangeInput();
    void OnMsgfilterInput(platform::MsgFilter* filter, long* result);
    int GetClickedWord(int start, int end, std::string& word);
    bool IsTamilGlyphAt(int pos);
    static bool IsTamFaceName(const std::string& face);
    static bool IsTabFaceName(const std::string& face);

    // Window commands and browser hand-over.
    void OnMinimizeButton();
    void MinimizeWindow();
    void OnKeyboard();
    void OnHelp();
    void OnClickEnglishTitle();
    void OnClickTamilTitle();
    void OnEnd();
    void OnSize(unsigned type, int cx, int cy);
    void OnLButtonDown(unsigned flags, platform::Point point);
    void OnLButtonUp(unsigned flags, platform::Point point);
    void OnCtlColor(platform::CtlColorRequest& request);
    void OnActivateApp();
    void OnWindowPosChanging();
    void OnSysCommand();

    // Options and exit.
    void OnOptions();
    void OnExit();

    // Controls, bound by DoDataExchange.
    platform::StaticPicture m_picTopStrip;      // 216
    platform::StaticPicture m_picLeftStrip;     // 1156
    platform::StaticPicture m_picTamilStart;    // 1155
    platform::StaticPicture m_picEnglishStart;  // 1154
    platform::StaticPicture m_picEnglishTitle;  // 1147
    platform::StaticPicture m_picTamilTitle;    // 1150
    platform::RichEditControl m_ctlTextStore;   // 1128
    platform::RichEditControl m_ctlCount;       // 1131
    platform::ListBox m_lstRecentTamil;         // 1132
    platform::ListBox m_lstResults;             // 1130
    platform::ListBox m_lstRecentEnglish;       // 1133
    platform::RichEditControl m_ctlMeaning;     // 1119
    platform::HelpPane m_ctlHelp;               // 1124
    InputBoxControl m_ctlInput;                 // 1129, subclassed in OnInitDialog

    // The picture buttons; 14 are attached, in the order of their loading.
    platform::BitmapButton m_btnSearch, m_btnHelp, m_btnTamil, m_btnEnglish, m_btnClear, m_btnEnd, m_btnOption,
        m_btnMinimize, m_btnPrev, m_btnExtendedSearch, m_btnNext, m_btnKeyboard, m_btnRecent, m_btnExit,
        m_btnSpare1, m_btnSpare2, m_btnSpare3;

    // The meaning view, remembered during start-up (the renderer and the highlighter draw into it).
    platform::RichEditControl* m_pMeaningView = nullptr;
    // The Tamil display font, set on the input box by OnTamil and on the Tamil lists.
    platform::Font m_fontTamil;
    // The list brush colour (made during start-up).
    platform::Color m_clrListBrush = 0;
    bool m_bListBrushMade = false;

    // The run format, also stored by OnEnglish for the input box (the renderer keeps its own for
    // the runs of an entry; every run sets the fields it uses).
    platform::CharFormat m_cfRun;

    // The TAM font text of the headword last shown (written by the renderer).
    std::string m_strCurrentHeadword;
    // The decoded headword index.
    std::string m_strHeadwordIndex;
    // The headword index file as decoded beside the text store, for LoadHeadwordIndex to hand over
    // (found: whether the file could be read).
    struct PendingIndex {
        bool found = false;
        std::string text;
    };
    std::unique_ptr<PendingIndex> m_pPendingIndex;

    // The page browser, run modally by END while the main window is hidden.
    CBrowserDlg m_dlgBrowser;
    // The reading StartBrowserData began and the rows it shares, until LoadBrowserData has waited for it.
    std::future<void> m_browserDataRead;
    std::unique_ptr<PageFileRows> m_pPageRows;

    // The sound-alike generator and its table of 250 rows of 50 bytes.
    CPhoneticVariants m_phoneticVariants;
    char m_aVariantRows[kVariantRows][kVariantRowSize] = {};

    // The entry renderer working on the meaning view (made during start-up).
    std::unique_ptr<EntryRenderer> m_pRenderer;

    // The text of the input box, the text store and the meaning view.
    std::string InputText();
    platform::RichEditModel& TextStore();
    platform::RichEditModel& MeaningView();
    platform::RichEditModel& InputBox();
    // The results list's selection handler with the show-first-result flag set.
    void ShowFirstFoundEntry();

protected:
    const platform::MessageMap* GetMessageMap() const override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    // Shows or hides SEARCH, EXTENDEDSEARCH, CLEAR and KB.
    void ShowSearchButtons(bool show);
    // Hides the main window, runs the browser and, when it returns, minimises or shows the window.
    void RunBrowser(bool minimiseThroughButton);
    // Brings back the four search buttons when a recent list was on show.
    void RestoreSearchButtons();
    // Shows the English or the Tamil start picture in place of the meaning view.
    void ShowStartPicture(bool english);
    // Steps 5 to 10 of a click in the meaning view.
    void ClickLookUp();
    // Title, start pictures and button pictures of the interface language in force.
    void ApplyInterfaceLanguage(bool afterOptions);
    // PREV (false) and NEXT (true): the neighbour entry becomes the only result.
    void StepToNeighbour(bool next);
    // Loads a button's pictures: caption + "U"/"D", or the English "_EU"/"_ED".
    void LoadButtonPictures(platform::BitmapButton& button, const char* caption, bool english);
    void ShowMessage(const std::string& text);

    // An entry found by FindEntryStart that the next AddHeadwordToResults records; -1 when none.
    int m_nPendingEntry = -1;
    // Lists a headword without an entry (the previous/next commands record their own slot).
    bool m_bListWithoutEntry = false;
    // The headword AddHeadwordToResults made last (its storage reused from hit to hit).
    std::string m_strAddedHeadword;
    EntryStartScan m_entryScan;
    int m_nEntryScans = 0;
    // Sets over the results list and the recorded entries, so that a search with tens of thousands of
    // hits does not scan both for every hit; rebuilt whenever the list or the table changed behind them.
    struct ResultsIndex {
        unsigned long long revision = ~0ull;
        int found = -1;
        bool itemsBuilt = false;                // items holds every listed item
        FoldedItemSet items;                    // the listed items, ASCII letters folded
        PositionSet entries;                    // the entries paired with list items
    };
    ResultsIndex m_resultsIndex;
    ResultsIndex& CurrentResultsIndex();
    void BuildListedItems(ResultsIndex& index);
    // Lists headword unless an item equals it (ignoring ASCII letter case).
    void ListIfAbsent(ResultsIndex& index, const std::string& headword);
};

// The one main window.
extern CDictionaryDlg g_dlgMain;
