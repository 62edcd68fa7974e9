// The main dictionary window: its members, the globals of its module, and every handler and helper.
//
// The methods live in several source files by feature:
//   CDictionaryDlg.cpp   construction, start-up (OnInitDialog), painting, TAMIL/ENGLISH/CLEAR/V
//   DictSettings.cpp     LoadSettings, SaveSettings, InstallFonts
//   DictData.cpp         LoadDictionaryText, LoadHeadwordIndex, FindInIndex (over the data-file readers)
//   DictSearch.cpp       OnSearch, OnExtendedSearch, OnOK, SearchWord and its helpers
//   DictHeadword.cpp     SearchTamil, FindEntryStart, GetEntryText, AddHeadwordToResults, IsInResults
//   DictResults.cpp      OrderResults, ShowMatchCount, ShowResultsInTamil, the list selection handlers
//   DictRecent.cpp       the recent-word lists
//   DictNavigate.cpp     OnPrev, OnNext
//   DictWindow.cpp       window commands, browser hand-over, options, exit
//   DictInput.cpp        click look-up and input box events
//   EntryRenderer*.cpp   ShowEntry and the highlighter (renderer)
//   FullText*.cpp        SearchFullText, SearchTamilPartial, SearchEnglish (renderer)
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/Geometry.h"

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

extern std::string g_strRun;
extern std::string g_strClickedWord;
extern std::string g_strRootCandidate;
extern std::string g_strBlank;        // " "
extern std::string g_strSearchText;
extern std::string g_strParenResult;  // first results item met with a "(", kept whole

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

class CDictionaryDlg {
public:
    CDictionaryDlg();
    virtual ~CDictionaryDlg();

    // Start-up and painting.
    bool OnInitDialog();
    void OnPaint();
    void OnTamil();
    void OnEnglish();
    void OnClear();
    void OnRecentList();

    // Settings and fonts.
    void LoadSettings();
    void SaveSettings();
    void InstallFonts();

    // Text store and headword index.
    void LoadDictionaryText();
    std::string LoadHeadwordIndex();
    std::string ReadHeadWordPos();
    int FindInIndex(std::string index, std::string key);

    // Search dispatcher.
    void OnSearch();
    void OnExtendedSearch();
    void OnOK();
    void SearchWord();
    // TAM font text to TAB font text (also used by the page browser).
    std::string ToTabFontText(const std::string& fontText);
    // Copies codes to out; when they end in "A`", "C`", "G`" or "I`", cuts that code from out: true.
    bool StripFinalDeadConsonant(const std::string& codes, std::string& out);

    // Headword search and the found-entry table.
    int SearchTamil(std::string key);
    int FindEntryStart(int position);
    std::string GetEntryText(int position);
    std::string AddHeadwordToResults(std::string entryText);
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
    void AddRecentEnglish(std::string word);
    void LoadRecentList(const char* fileName);
    // Writes "File42.txt" then "File43.txt"; false (after "File Not Found") when one cannot be opened.
    bool SaveRecentLists();

    // Click look-up and input box events (the result is written where the filter asks).
    void OnMsgfilterView();
    void OnChangeInput();
    void OnMsgfilterInput();

    // Window commands and browser hand-over.
    void OnMinimizeButton();
    void MinimizeWindow();
    void OnKeyboard();
    void OnHelp();
    void OnClickEnglishTitle();
    void OnClickTamilTitle();
    void OnEnd();
    void OnSize(int type, int cx, int cy);
    void OnLButtonDown(platform::Point point);
    void OnLButtonUp(platform::Point point);
    void OnActivateApp();
    void OnWindowPosChanging();
    void OnSysCommand();

    // Options and exit.
    void OnOptions();
    void OnExit();

    // The TAM font text of the headword last shown (written by the renderer).
    std::string m_strCurrentHeadword;
    // The decoded headword index.
    std::string m_strHeadwordIndex;

    // The sound-alike variant table: 250 rows of 50 bytes.
    char m_aVariantRows[250][50] = {};

private:
    // An entry found by FindEntryStart that the next AddHeadwordToResults records; -1 when none.
    int m_nPendingEntry = -1;
};

// The one main window.
extern CDictionaryDlg g_dlgMain;
