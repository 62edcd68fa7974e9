// The browser window run headless: opening on the hand-over word, the letter pad, navigation, the
// sound, the panes and the hand-back to the main window.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "datafiles/CSettings.h"
#include "browser/CBrowserDlg.h"
#include "browser_support.h"
#include "dictionary/CDictionaryDlg.h"
#include "platform/HeadlessDriver.h"
#include "tamiltext/Codec.h"

using namespace platform;

namespace {

// Drives one modal browser per test through queued steps and checks its controls, its page state
// and the globals it shares with the main window. A step's clicks and keys take effect before the
// next step runs, so their results are checked one step later. The fixture copies the shared
// sample book into the browser and resets the globals before each test. Tam turns expected letters
// into the font text the two letter boxes show, by way of the letter codes. The last test needs no
// window and calls the letter functions directly.
std::string Tam(const std::string& s) { return CodesToTamFontText(FontTextToCodes(s)); }

class BrowserWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        const SampleBook& book = SampleBook::Get();
        g_dlgMain.TextStore().SetText(book.store);
        // Only the PageIndex part of the browser is assigned, so its page data is ready before the
        // window exists. The settings and flags below are globals that outlive a test, hence the
        // reset.
        static_cast<PageIndex&>(browser) = book.index;
        g_bBrowserDataLoaded = 1;
        g_bMinimizeRequest = 0;
        g_settings = CSettings();
        g_settings.m_strBrowserWord = "\xDC";
    }
    // Runs the browser modally; every step runs when its loop waits for input. Esc ends it when the
    // steps did not.
    void Run(std::vector<std::function<void()>> steps)
    {
        // A step left over from a run that ended early does nothing in the next one.
        const int run = ++m_run;
        // Everything is queued before DoModal, which does not return until the browser has ended.
        // The run number is captured by value, so a step of run 1 still waiting during run 2 finds
        // m_run at 2 and does nothing. A failed ASSERT leaves only its own step; the later steps
        // still run.
        for (auto& step : steps)
            driver.Then([this, run, step = std::move(step)] {
                if (run == m_run)
                    step();
            });
        // Queued last, so it closes a browser that the steps left open. When a step has already
        // ended the window, no Esc is sent.
        driver.Then([this, run] {
            if (run == m_run && !browser.IsEnded())
                driver.Key(kKeyEscape);
        });
        browser.DoModal();
    }
    void Keys(const std::vector<int>& keys)
    {
        for (int k : keys)
            driver.Click(browser, LetterKeyId(k));
    }
    // A control that does not exist counts as not visible, so the null pointer is never followed.
    bool Visible(int id) const { return browser.GetDlgItem(id) && browser.GetDlgItem(id)->IsVisibleFlag(); }
    std::string Box(int box) const
    {
        return box == 1 ? browser.m_ctlFirstLetter.GetWindowText() : browser.m_ctlSecondLetter.GetWindowText();
    }
    // idx counts from 0 while m_nCurrentPage counts from 1: page 2 is idx 1.
    std::string FirstWordOf(int row, int idx) const { return browser.m_apPages[row][idx].strFirstWord; }

    HeadlessDriver driver;
    CBrowserDlg browser;
    int m_run = 0;
};

} // namespace

TEST_F(BrowserWindow, OpensOnTheHandOverWordsPage)
{
    // The first headword of row 0's third page.
    const std::string word = SampleBook::Get().index.m_apPages[0][2].strFirstWord;
    // Index 2 is page 3. The word is that page's own first headword, so opening on it must leave
    // m_strBrowserWord as it was.
    g_settings.m_strBrowserWord = word;
    Run({[&] {
        EXPECT_EQ(browser.GetWindowText(), "Tolvi Tamil e-Lexivo");
        EXPECT_EQ(browser.m_nRow, 0);
        EXPECT_EQ(browser.m_nCurrentPage, 3);
        EXPECT_EQ(browser.m_ctlPageNumber.GetWindowText(), "3");
        EXPECT_EQ(browser.m_ctlPageCount.GetWindowText(), " / " + std::to_string(browser.m_anPageCount[0]));
        EXPECT_EQ(browser.m_ctlPageView.GetLineCount(), kPageLines);
        EXPECT_EQ(browser.m_ctlPageView.Model().GetWrapWidth(), PageViewWrapWidth()) << "the width the pages were cut at";
        EXPECT_GE(browser.m_ctlPageView.Model().GetViewHeight(), PageViewHeight());
        // Each letter takes two codes: the first pair belongs in box 1 and the second in box 2.
        // The word must give at least two codes, because substr throws when its start lies beyond
        // the end.
        const std::string codes = FontTextToCodes(word);
        EXPECT_EQ(Box(1), CodesToTamFontText(codes.substr(0, 2)));
        EXPECT_EQ(Box(2), CodesToTamFontText(codes.substr(2, 2)));
        EXPECT_EQ(browser.Stage(), ComposeStage::BothFinal);
        EXPECT_EQ(g_settings.m_strBrowserWord, word);
        EXPECT_TRUE(Visible(IDC_PAGE_VIEW));
        EXPECT_FALSE(Visible(IDC_HELP_PANE_BROWSER));
        EXPECT_FALSE(Visible(IDC_APPENDIX_PANE));
    }});
}

TEST_F(BrowserWindow, WordWithoutKeyOpensFirstPageOfRow24)
{
    // Neither an empty word nor one made of digits gives a letter to open on, so both fall back to
    // row 24, page 1. The same browser object is opened twice, which also shows that nothing from
    // the first run is carried over here.
    for (const std::string& word : {std::string(), std::string("123")}) {
        g_settings.m_strBrowserWord = word;
        Run({[&] {
            EXPECT_EQ(browser.m_nRow, 24);
            EXPECT_EQ(browser.m_nCurrentPage, 1);
        }});
    }
}

TEST_F(BrowserWindow, LetterPadTable)
{
    struct Row {
        const char* name;
        std::vector<int> keys;  // 1..24 consonant keys, 25..37 vowel keys 1..13
        std::string box1, box2;
        int row;
        // In these rows the expected row is the key that settled box 1, less one: keys 3 and 29
        // give row 2, and keys 25 and 26 give row 25 because the second vowel replaces the first.
        // Keys that fill box 2 leave the row alone.
        ComposeStage stage;
    } rows[] = {
        {"consonant then vowel makes a syllable", {3, 29}, "\xB2", "", 2, ComposeStage::Box1Final},
        {"a second vowel replaces the first", {25, 26}, "\xDD", "", 25, ComposeStage::VowelInBox1},
        {"two consonants", {1, 2}, "\x82", "\x83", 0, ComposeStage::ConsonantInBox2},
        {"two syllables", {1, 25, 2, 26}, "\xE8", "\xE9\xA3", 0, ComposeStage::BothFinal},
        {"key 13 completes the prefix as itself", {1, 37}, "\x82", "\xE7", 0, ComposeStage::BothFinal},
        {"a consonant after key 13 in box 2 is refused", {1, 37, 5}, "\x82", "\xE7", 0, ComposeStage::BothFinal},
        {"a vowel after a final first letter shows nothing", {3, 29, 30}, "\xB2", "", 2, ComposeStage::Box1Final},
        {"key 13 from the start", {37}, "\xE7", "", 36, ComposeStage::VowelInBox1},
        {"a vowel after a vowel and a consonant", {27, 4, 26}, "\xDE", "\xEB\xA3", 26, ComposeStage::BothFinal},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Opening fills the boxes from the hand-over word. Clicking box 1 empties them, so each
        // table row starts from the Empty stage.
        Run({[&] { driver.Click(browser, IDC_FIRST_LETTER); },
             [&] {
                 EXPECT_EQ(browser.Stage(), ComposeStage::Empty);
                 EXPECT_EQ(Box(1), "");
                 Keys(r.keys);
             },
             [&] {
                 EXPECT_EQ(Box(1), Tam(r.box1));
                 EXPECT_EQ(Box(2), Tam(r.box2));
                 EXPECT_EQ(browser.m_nRow, r.row);
                 EXPECT_EQ(browser.Stage(), r.stage);
                 // FindPageForPrefix counts from 0 and the current page from 1. Taking the
                 // expected page from the browser's own lookup keeps the sample's page numbers out
                 // of the table.
                 EXPECT_EQ(browser.m_nCurrentPage, browser.FindPageForPrefix(browser.m_strPrefix, r.row) + 1);
             }});
    }
}

TEST_F(BrowserWindow, SecondBoxClickKeepsTheFirstLetter)
{
    Run({[&] { driver.Click(browser, IDC_FIRST_LETTER); },
         [&] { driver.Click(browser, IDC_SECOND_LETTER); },
         [&] {
             EXPECT_EQ(browser.Stage(), ComposeStage::Empty) << "box 2 does nothing while box 1 is empty";
             Keys({1, 2});
         },
         [&] { driver.Click(browser, IDC_SECOND_LETTER); },
         [&] {
             // Clicking box 2 clears the second letter only and steps back to Box1Final. The next
             // consonant, key 3, therefore lands in box 2 and does not start a new first letter.
             EXPECT_EQ(Box(1), Tam("\x82"));
             EXPECT_EQ(Box(2), "");
             EXPECT_EQ(browser.Stage(), ComposeStage::Box1Final);
             Keys({3});
         },
         [&] { EXPECT_EQ(Box(2), Tam("\x84")); }});
}

TEST_F(BrowserWindow, NavigationEdges)
{
    // Row 0's own key text as the hand-over word opens that row at page 1.
    g_settings.m_strBrowserWord = std::string(LetterRowKeyTam(0));
    const int n = SampleBook::Get().index.m_anPageCount[0];
    // With at least three pages, page 1, page 2 and the last page are all different, so each move
    // below can be told apart.
    ASSERT_GE(n, 3);
    Run({[&] {
             EXPECT_EQ(browser.m_nCurrentPage, 1);
             driver.Key(kKeyPrior);  // Page Up on page 1
         },
         [&] {
             EXPECT_EQ(browser.m_nCurrentPage, 1);
             driver.Key(kKeyNext);
         },
         [&] {
             EXPECT_EQ(browser.m_nCurrentPage, 2);
             // Turning a page also stores the new page's first headword as the browser word; index
             // 1 is page 2.
             EXPECT_EQ(g_settings.m_strBrowserWord, FirstWordOf(0, 1));
             // A number past the end is cut to the last page, and the box is rewritten to show it.
             // The check holds while row 0 has at most 12 pages.
             browser.m_ctlPageNumber.SetWindowText("12");
             driver.Key(kKeyReturn);
         },
         [&] {
             EXPECT_EQ(browser.m_nCurrentPage, n);
             EXPECT_EQ(browser.m_ctlPageNumber.GetWindowText(), std::to_string(n));
             EXPECT_EQ(browser.m_ctlPageCount.GetWindowText(), " / " + std::to_string(n));
             driver.Click(browser, IDC_HELP1);
         },
         [&] {
             EXPECT_TRUE(Visible(IDC_HELP_PANE_BROWSER));
             // There is no page to turn to, yet the click still closes the help pane and brings
             // the page view back.
             driver.Click(browser, IDC_ARROW2);  // on the last page
         },
         [&] {
             EXPECT_EQ(browser.m_nCurrentPage, n);
             EXPECT_FALSE(Visible(IDC_HELP_PANE_BROWSER));
             EXPECT_TRUE(Visible(IDC_PAGE_VIEW));
             EXPECT_EQ(browser.Stage(), ComposeStage::Box1Final);
             // Text that is not a number leads to page 1.
             browser.m_ctlPageNumber.SetWindowText("x");
             driver.Key(kKeyReturn);
         },
         [&] {
             EXPECT_EQ(browser.m_nCurrentPage, 1);
             driver.Click(browser, IDC_ARROW2);
         },
         [&] {
             EXPECT_EQ(browser.m_nCurrentPage, 2);
             browser.m_ctlPageNumber.SetWindowText("");
             driver.Key(kKeyReturn);
         },
         [&] {
             EXPECT_EQ(browser.m_nCurrentPage, 1) << "an empty page number goes to page 1";
             driver.DoubleClick(browser, IDC_ARROW2);
         },
         [&] {
             EXPECT_EQ(browser.m_nCurrentPage, n) << "a double-click goes to the last page";
             driver.DoubleClick(browser, IDC_ARROW1);
         },
         [&] { EXPECT_EQ(browser.m_nCurrentPage, 1); }});
}

TEST_F(BrowserWindow, PanesShareThePageViewsPlace)
{
    // One pane at most is shown at a time. Opening help closes the appendix without bringing the
    // page view back, and a second click on the help button closes help and uncovers the page.
    Run({[&] { driver.Click(browser, IDC_APPENDIX); },
         [&] {
             EXPECT_TRUE(Visible(IDC_APPENDIX_PANE));
             EXPECT_FALSE(Visible(IDC_PAGE_VIEW));
             driver.Click(browser, IDC_HELP1);
         },
         [&] {
             EXPECT_FALSE(Visible(IDC_APPENDIX_PANE));
             EXPECT_TRUE(Visible(IDC_HELP_PANE_BROWSER));
             EXPECT_FALSE(Visible(IDC_PAGE_VIEW));
             driver.Click(browser, IDC_HELP1);
         },
         [&] {
             EXPECT_FALSE(Visible(IDC_HELP_PANE_BROWSER));
             EXPECT_TRUE(Visible(IDC_PAGE_VIEW));
         }});
}

TEST_F(BrowserWindow, SoundLoopsUntilTheSpeakerStopsItAndRestartsOnOpening)
{
    Run({[&] {
             // Nothing has been clicked yet, so this call comes from the opening itself.
             ASSERT_FALSE(driver.sound.calls.empty());
             EXPECT_EQ(driver.sound.calls.back().op, RecordingSound::Op::PlayLooped);
             EXPECT_NE(driver.sound.calls.back().path.find("b.wav"), std::string::npos);
             EXPECT_TRUE(Visible(IDC_SPEAKER));
             EXPECT_FALSE(Visible(IDC_SPEAKER1));
             driver.Click(browser, IDC_SPEAKER);
         },
         [&] {
             EXPECT_EQ(driver.sound.calls.back().op, RecordingSound::Op::Stop);
             EXPECT_TRUE(Visible(IDC_SPEAKER1));
             EXPECT_EQ(browser.m_bSoundOn, 0);
             driver.Click(browser, IDC_EXIT);
         }});
    // Counted after the first run has closed, so the one further call expected below can come only
    // from opening again. The sound was switched off in the first run, and opening turns it back
    // on.
    const std::size_t before = driver.sound.calls.size();
    Run({[&] {
        EXPECT_EQ(driver.sound.calls.size(), before + 1);
        EXPECT_EQ(driver.sound.calls.back().op, RecordingSound::Op::PlayLooped);
        EXPECT_TRUE(Visible(IDC_SPEAKER));
        EXPECT_EQ(browser.m_bSoundOn, 1);
    }});
    EXPECT_EQ(driver.sound.calls.back().op, RecordingSound::Op::PlayLooped) << "closing does not stop the sound";
}

TEST_F(BrowserWindow, WaysBackSetTheMainWindowsRequests)
{
    struct Row {
        const char* name;
        std::function<void(HeadlessDriver&, CBrowserDlg&)> leave;
        int minimize;
        int reopen;  // -1: unchanged
    } rows[] = {
        {"EXIT", [](HeadlessDriver& d, CBrowserDlg& b) { d.Click(b, IDC_EXIT); }, 0, -1},
        {"Esc", [](HeadlessDriver& d, CBrowserDlg&) { d.Key(kKeyEscape); }, 0, -1},
        {"SEARCH1", [](HeadlessDriver& d, CBrowserDlg& b) { d.Click(b, IDC_SEARCH1); }, 0, 0},
        {"MINIMIZE", [](HeadlessDriver& d, CBrowserDlg& b) { d.Click(b, IDC_MINIMIZE); }, 1, 1},
    };
    for (const Row& r : rows) {
        // Both starting values are needed to tell a setting left alone from one that was written.
        // SEARCH1 must turn 1 into 0, while EXIT must keep 0 as 0 and 1 as 1.
        for (int reopenBefore : {0, 1}) {
            SCOPED_TRACE(std::string(r.name) + " reopen " + std::to_string(reopenBefore));
            g_settings.m_bReopenBrowser = reopenBefore;
            // Starts as the opposite of the expected value, so the check passes only if the
            // browser writes the flag. EXIT expects 0 and therefore starts from 1.
            g_bMinimizeRequest = 1 - r.minimize;
            Run({[&] { r.leave(driver, browser); }});
            EXPECT_TRUE(browser.IsEnded());
            EXPECT_EQ(browser.Result(), IDCANCEL);
            EXPECT_EQ(g_bMinimizeRequest, r.minimize);
            EXPECT_EQ(g_settings.m_bReopenBrowser, r.reopen < 0 ? reopenBefore : r.reopen);
        }
    }
}

TEST_F(BrowserWindow, EnglishInterfacePictures)
{
    // Set before Run, because the pictures are checked as they stand right after opening.
    g_settings.m_bEnglishInterface = 1;
    Run({[&] {
        EXPECT_FALSE(Visible(IDC_TITLE_TAMIL));
        EXPECT_TRUE(Visible(IDC_TITLE_ENGLISH));
        // The letter keys come first in the button array, so index 0 is the first of them and the
        // other buttons start at kLetterKeyCount.
        EXPECT_EQ(browser.m_abtnButtons[kLetterKeyCount + 4].UpName(), "APPENDIXEU");
        EXPECT_EQ(browser.m_abtnButtons[0].UpName(), "LETTER1U");
    }});
}
TEST_F(BrowserWindow, PageInitialsAfterAPageTurn)
{
    // Headwords in TAB font text; the boxes show TAM font text.
    struct Row {
        const char* what;
        std::string tab;
        std::string box1;
        std::string box2;
    } rows[] = {
        {"two letters", "\xE8\xE9", "\xE8", "\xE9"},
        {"one letter", "\xE8", "\xE8", ""},
        {"au, a vowel with its length mark", "\xE5\xF7\xE8", "\xE5\xF7", "\xE8"},
        {"n >= 6: the second letter from the four bytes after the first", "\xE8\xAA\xE9\xA3\xEA\xEB", "\xE8",
         "\xAA\xE9\xA3"},
        {"n >= 6 after a three-byte letter", "\xAA\xE8\xA3\xE9\xEA\xEB", "\xAA\xE8\xA3", "\xE9"},
        {"a second letter \"-\" leaves box 2 empty", "\xE8-\xE9", "\xE8", ""},
    };
    g_settings.m_strBrowserWord = std::string(LetterRowKeyTam(0));
    Run({[&] {
             for (const Row& r : rows) {
                 // Called directly, but inside a step, because the boxes it fills belong to the
                 // open window.
                 browser.ShowPageInitials(Tam(r.tab));
                 EXPECT_EQ(Box(1), Tam(r.box1)) << r.what;
                 EXPECT_EQ(Box(2), Tam(r.box2)) << r.what;
             }
             driver.Click(browser, IDC_ARROW2);
         },
         [&] {
             // A turned page shows its own headword's first letters, and the counter at its own size.
             ASSERT_EQ(browser.m_nCurrentPage, 2);
             // The headword is converted back to TAB font text because GetFirstLetterLength
             // measures bytes of that text. The part it cuts off then goes through Tam to match
             // the box.
             const std::string w = CodesToTabFontText(FontTextToCodes(g_strPageHeadword));
             EXPECT_EQ(Box(1), Tam(w.substr(0, CBrowserDlg::GetFirstLetterLength(w))));
             EXPECT_EQ(browser.m_ctlPageNumber.Model().CharFormatAt(0).height, 300);
             EXPECT_EQ(browser.m_ctlPageCount.Model().CharFormatAt(0).height, 300);
         }});
}

TEST(LetterPad, FirstLetterLengthAndRows)
{
    // This test does not use SampleBook, which builds these tables for the others, so it builds
    // them itself and can run alone.
    BuildFontDecodeTables();
    BuildGlyphTable();
    struct Len {
        std::string text;
        int length;
    } lengths[] = {{"", 0},         {"\xE8", 1},         {"\xAA\xE8\xA3", 3}, {"\xAA\xE8\x41", 2},
                   {"\xE8\xA2", 2}, {"\xAC\xE8\xA3", 2}, {"\xAB\xE8\xF7", 3}, {"\xE8\xE9", 1},
                   {"\xE5\xF7", 2},     {"\xE5\xF7\xE8", 2}, {"\xE5\xE8", 1}};
    for (const Len& l : lengths)
        EXPECT_EQ(CBrowserDlg::GetFirstLetterLength(l.text), l.length) << l.text.size();
    EXPECT_EQ(CBrowserDlg::GetLetterRow(CodesToTamFontText("@c")), 26);
    EXPECT_EQ(CBrowserDlg::GetLetterRow(CodesToTamFontText("T`")), 23);
    // Empty text gives 38, which lies above the rows 0 to 36 that the pad's 37 keys lead to.
    EXPECT_EQ(CBrowserDlg::GetLetterRow(""), 38);
    EXPECT_EQ(CBrowserDlg::GetLetterRow("\x82"), 0);
    // Empty text has no character that is not a digit, so it passes.
    EXPECT_TRUE(CBrowserDlg::IsAllDigits(""));
    EXPECT_FALSE(CBrowserDlg::IsAllDigits("1x"));
}
