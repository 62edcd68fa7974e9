// The page browser window: the dictionary as numbered pages of 26 lines, the letter pad and prefix
// composer, page navigation, the looping sound, the help and appendix panes and the hand-back.
//
// The methods live in several source files by feature:
//   CBrowserDlg.cpp      construction, message map, start-up, painting, sound, panes, the ways out
//   BrowserLetterPad.cpp the letter keys, the prefix composer, the letter boxes, the syllable table
//   BrowserPages.cpp     page look-up and display, navigation and the page counter
#pragma once

#include <array>
#include <memory>
#include <string>

#include "browser/BrowserResources.h"
#include "browser/PageAuthoring.h"
#include "browser/PageDisplay.h"
#include "browser/PageIndex.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/RichEditControl.h"

// The composer stage, stored as the three ints of the composer.
enum class ComposeStage { Empty, ConsonantInBox1, VowelInBox1, Box1Final, ConsonantInBox2, BothFinal };

inline constexpr int kConsonantKeys = 24;
inline constexpr int kVowelKeys = 13;
// The glyphs of the keys (TAM font text): one byte per consonant key; the vowel keys' glyphs, of which
// key 12 takes two bytes (indexes 11 and 12) and key 13 the byte at index 13.
extern const std::string g_strConsonantGlyphs;
extern const std::string g_strVowelGlyphs;

// The page data comes with the browser object (PageIndex): page counts, page records, letter starts.
class CBrowserDlg : public platform::Dialog, public PageIndex {
public:
    explicit CBrowserDlg(platform::Window* parent = nullptr);
    ~CBrowserDlg() override;

    // Registers the browser's template first, then runs the window modally.
    int DoModal();

    bool OnInitDialog() override;
    void OnCancel() override;
    void OnPaint();
    void OnSize(unsigned type, int cx, int cy);
    void OnMouseMove(unsigned flags, platform::Point point);
    void OnSpeaker();
    void OnSpeaker1();
    void OnHelp1();
    void OnAppendix();
    void OnExit();
    void OnSearch1();
    void OnMinimize();

    // Letter pad and prefix composer.
    void OnLetterKey(int id);
    void OnConsonantKey(int key);
    void OnVowelKey(int key);
    void ComposeLetters(int key);
    void ShowLetterInBox(std::string letter, int box);
    void OnMsgFilterFirstLetter(platform::MsgFilter* filter, long* result);
    void OnMsgFilterSecondLetter(platform::MsgFilter* filter, long* result);
    static int GetLetterRow(const std::string& word);
    static int GetFirstLetterLength(const std::string& text);
    void ShowPageInitials(const std::string& headword);
    void ShowWordInitials(const std::string& word);
    void FillSyllableTable();
    void ResetComposer();
    ComposeStage Stage() const;
    void SetStage(ComposeStage stage);

    // Page look-up and display.
    int FindPageForPrefix(const std::string& prefix, int row);
    int ShowPage(int row, int idx, unsigned char bEmptyLast);
    void ShowInitialPage();
    void InitParaFormat();

    // Page navigation.
    void OnNextPage();
    void OnPrevPage();
    void OnLastPage();
    void OnFirstPage();
    void OnMsgFilterPageView(platform::MsgFilter* filter, long* result);
    void HandlePageKey(const platform::MsgFilter& filter);
    void OnGoToPage();
    void OnChangePageBox();
    static bool IsAllDigits(const std::string& text);
    void UpdatePageCounter();

    // The browser's own text store and the authoring service over it and the page view.
    PageAuthoring& Authoring();

    // Controls, bound by DoDataExchange and AutoLoad.
    platform::RichEditControl m_ctlPageView;      // 1061
    platform::RichEditControl m_ctlPageCount;     // 1072
    platform::RichEditControl m_ctlPageNumber;    // 1152
    platform::RichEditControl m_ctlFirstLetter;   // 1084
    platform::RichEditControl m_ctlSecondLetter;  // 1085
    platform::RichEditControl m_ctlOwnTextStore;  // 1119
    platform::RichEditControl m_ctlUnused;        // 1075
    platform::HelpPane m_ctlAppendix;             // 1123
    platform::HelpPane m_ctlHelp;                 // 1124
    platform::StaticPicture m_picTitleEnglish;    // 1147
    platform::StaticPicture m_picTitle;           // 1051
    platform::StaticPicture m_picDecoration;      // 1127
    std::array<platform::BitmapButton, 46> m_abtnButtons;

    unsigned char m_bSoundOn = 1;
    unsigned char m_bHelpShown = 0;
    unsigned char m_bAppendixShown = 0;
    int m_nRow = 0;
    int m_nCurrentPage = 0;
    int m_nPageCount = 0;
    std::string m_strPageNumber;
    std::string m_strPageCountText;

    // Composer state.
    unsigned char m_bConsonantPending = 0;
    unsigned char m_bVowelPending = 0;
    unsigned char m_bKey13Pending = 0;
    int m_nComposeStage = 0;
    int m_nComposeBox = 0;
    int m_nComposeKind = 0;
    int m_nComposeKey = 0;
    int m_nComposeConsonant = 0;
    std::string m_strConsonantGlyph;
    std::string m_strVowelGlyph;
    std::string m_strLetter;
    int m_nLetterBox = 0;
    unsigned char m_bRowChange = 0;
    std::string m_strPrefix;
    std::array<std::array<std::string, kVowelKeys>, kConsonantKeys> m_astrSyllable;

    platform::CharFormat m_cfCounter;
    // Set while UpdatePageCounter writes the counter, whose change notifications are not typing.
    bool m_bWritingCounter = false;

protected:
    const platform::MessageMap* GetMessageMap() const override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    // Shows the page view in place of the panes.
    void ShowPageView();
    void EndBrowser();
    platform::RichEditModel& TextStore();
    platform::RichEditModel* LetterBox(int box);

    std::unique_ptr<PageDisplay> m_pDisplay;
    std::unique_ptr<PageAuthoring> m_pAuthoring;
};
