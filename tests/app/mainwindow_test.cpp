// The main window on the headless driver: the TAMIL, ENGLISH, CLEAR and V buttons, and the roads of a
// Tamil search over a small text store (results, ordering, pairing of items and entries, notices,
// busy gating while the progress dialog pumps).
#include <gtest/gtest.h>

#include "datafiles/CSettings.h"
#include "app_support.h"
#include "dictionary/CDictionaryDlg.h"
#include "dictionary/CNoticeDlgs.h"
#include "platform/Keys.h"
#include "platform/System.h"
#include "tamiltext/CRomanizedKeyboardDlg.h"
#include "tamiltext/Codec.h"

using platform::HeadlessDriver;

namespace {

bool Visible(int id) { return g_dlgMain.GetDlgItem(id)->IsVisibleFlag(); }

bool SearchButtonsVisible()
{
    return Visible(IDC_SEARCH) && Visible(IDC_EXTENDEDSEARCH) && Visible(IDC_CLEAR) && Visible(IDC_KB);
}

bool SearchButtonsHidden()
{
    return !Visible(IDC_SEARCH) && !Visible(IDC_EXTENDEDSEARCH) && !Visible(IDC_CLEAR) && !Visible(IDC_KB);
}

// Tamil words by letter codes: the store and index hold TAB font text, the input box TAM font text.
std::string Tab(const char* codes) { return CodesToTabFontText(codes); }
std::string Tam(const char* codes) { return CodesToTamFontText(codes); }

const char* const kW = "AaBa";
const char* const kX = "JaIa";
const char* const kY = "MaRa";

// Entries in store order and an index of "headword position" pairs.
struct Store {
    std::string text;
    std::string index;
    std::vector<int> starts;
    void Add(const std::string& indexHead, const std::string& entry)
    {
        starts.push_back(static_cast<int>(text.size()));
        if (!index.empty())
            index += ' ';
        index += indexHead + " " + std::to_string(text.size());
        text += entry;
    }
    void Install() const
    {
        g_dlgMain.TextStore().SetText(text);
        g_dlgMain.m_strHeadwordIndex = index;
    }
};

// X (whose text holds W), W2, Y, W, W1: found in that order by a look-up of W.
Store SmallStore()
{
    Store s;
    s.Add(Tab(kX), "#" + Tab(kX) + "/$ x meaning @" + Tab(kW) + "\n");
    s.Add(Tab(kW) + "2", "#" + Tab(kW) + "/~2$ second w\n");
    s.Add(Tab(kY), "#" + Tab(kY) + "/$ y meaning\n");
    s.Add(Tab(kW), "#" + Tab(kW) + "/$ plain w\n");
    s.Add(Tab(kW) + "1", "#" + Tab(kW) + "/~1$ first w\n");
    return s;
}

std::vector<std::string> ResultItems() { return g_dlgMain.m_lstResults.Items(); }

std::string MeaningText() { return std::string(g_dlgMain.MeaningView().GetText()); }

// The entry each results item stands for, by its slot.
std::string EntryOfItem(int i) { return g_dlgMain.GetEntryText(g_aFoundEntryPos[static_cast<size_t>(i)]); }

void ClickListItem(HeadlessDriver& driver, platform::ListBox& list, int index)
{
    const platform::Rect r = list.GetRectInParent();
    const int h = list.GetItemHeight();
    const platform::Point p{r.left + 4, r.top + (index - list.GetTopIndex()) * h + h / 2 + 1};
    driver.MouseDown(g_dlgMain, p);
    driver.MouseUp(g_dlgMain, p);
}

platform::Dialog* Modal() { return platform::System::Get().InnermostModal(); }

class MainWindowTest : public ::testing::Test {
protected:
    ScopedFolder folder{"mainwindow"};
    HeadlessDriver driver;
};

} // namespace

TEST_F(MainWindowTest, TamilEnglishClearAndRecentList)
{
    RunApplication(driver, {
        [&] {
            // After start-up: the Tamil direction.
            EXPECT_EQ(g_bTamilInput, 1);
            EXPECT_EQ(g_bTamilTyping, 1);
            EXPECT_TRUE(SearchButtonsVisible());
            EXPECT_EQ(g_dlgMain.InputBox().GetDefaultCharFormat().faceName, "TAM_VILARO_Marvidu");
            g_dlgMain.m_lstRecentEnglish.AddString("water");
            driver.Click(g_dlgMain, IDC_ENGLISH);
        },
        [&] {
            EXPECT_EQ(g_bTamilInput, 0);
            EXPECT_EQ(g_bTamilTyping, 0);
            EXPECT_EQ(g_dlgMain.m_cfRun.mask, 0xE0000010u);
            EXPECT_EQ(g_dlgMain.m_cfRun.effects, 0x10u);
            EXPECT_EQ(g_dlgMain.m_cfRun.height, 200);
            EXPECT_EQ(g_dlgMain.m_cfRun.offset, 0);
            EXPECT_EQ(g_dlgMain.m_cfRun.faceName, "Arial");
            EXPECT_EQ(g_dlgMain.m_cfRun.color, 0u);
            const platform::CharFormat input = g_dlgMain.InputBox().GetDefaultCharFormat();
            EXPECT_EQ(input.faceName, "Arial");
            EXPECT_EQ(input.height, 200);
            EXPECT_EQ(g_dlgMain.InputBox().GetSelectionCharFormat().faceName, "Arial");
            driver.Click(g_dlgMain, IDC_V);
        },
        [&] {
            // V in the English direction shows the English list in place of the four buttons.
            EXPECT_EQ(g_bRecentListShown, 1);
            EXPECT_TRUE(Visible(IDC_RECENT_ENGLISH));
            EXPECT_FALSE(Visible(IDC_RECENT_TAMIL));
            EXPECT_TRUE(SearchButtonsHidden());
            driver.Click(g_dlgMain, IDC_TAMIL);
        },
        [&] {
            // TAMIL while the list is open closes it and brings the buttons back.
            EXPECT_EQ(g_bRecentListShown, 0);
            EXPECT_FALSE(Visible(IDC_RECENT_ENGLISH));
            EXPECT_FALSE(Visible(IDC_RECENT_TAMIL));
            EXPECT_TRUE(SearchButtonsVisible());
            EXPECT_EQ(g_bTamilInput, 1);
            EXPECT_EQ(g_dlgMain.InputBox().GetDefaultCharFormat().faceName, "TAM_VILARO_Marvidu");
            driver.Click(g_dlgMain, IDC_V);
        },
        [&] {
            EXPECT_TRUE(Visible(IDC_RECENT_TAMIL));
            EXPECT_FALSE(Visible(IDC_RECENT_ENGLISH));
            driver.Click(g_dlgMain, IDC_V);  // V again hides it
        },
        [&] {
            EXPECT_FALSE(Visible(IDC_RECENT_TAMIL));
            EXPECT_TRUE(SearchButtonsVisible());
            SmallStore().Install();
            g_dlgMain.m_ctlInput.SetWindowText(Tam(kY));
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            EXPECT_EQ(ResultItems().size(), 1u);
            EXPECT_FALSE(MeaningText().empty());
            driver.Click(g_dlgMain, IDC_CLEAR);
        },
        [&] {
            EXPECT_TRUE(ResultItems().empty());
            EXPECT_TRUE(MeaningText().empty());
            EXPECT_EQ(g_dlgMain.m_ctlInput.GetTextLength(), 0);
            EXPECT_EQ(g_dlgMain.m_ctlCount.GetTextLength(), 0);
        },
    });
}

TEST_F(MainWindowTest, HeadwordRoadOrdersAndPairsEveryItemWithItsEntry)
{
    RunApplication(driver, {
        [&] {
            SmallStore().Install();
            g_dlgMain.m_ctlInput.SetWindowText(Tam(kW));
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            // Found W2, W, W1 (X's body is no headword match). W2 goes to row 2, W to the top, then W1
            // to the top pushes W down: W1, W, W2, shown in TAM font text.
            const std::vector<std::string> expected = {Tam(kW) + "1", Tam(kW), Tam(kW) + "2"};
            EXPECT_EQ(ResultItems(), expected);
            ASSERT_EQ(g_nFoundEntries, 3);
            EXPECT_NE(EntryOfItem(0).find("first w"), std::string::npos);
            EXPECT_NE(EntryOfItem(1).find("plain w"), std::string::npos);
            EXPECT_NE(EntryOfItem(2).find("second w"), std::string::npos);
            // The first entry is shown, the count line counts the recorded entries.
            EXPECT_NE(MeaningText().find("first w"), std::string::npos);
            EXPECT_EQ(g_dlgMain.m_ctlCount.GetWindowText(), "3 Matches Returned");
            // The typed word went to the Tamil recent list in store form.
            ASSERT_GE(g_dlgMain.m_lstRecentTamil.GetCount(), 1);
            EXPECT_EQ(g_dlgMain.m_lstRecentTamil.GetText(0), Tab(kW));
            ClickListItem(driver, g_dlgMain.m_lstResults, 2);
        },
        [&] {
            EXPECT_EQ(g_dlgMain.m_lstResults.GetCurSel(), 2);
            EXPECT_NE(MeaningText().find("second w"), std::string::npos);
            ClickListItem(driver, g_dlgMain.m_lstResults, 1);
        },
        [&] { EXPECT_NE(MeaningText().find("plain w"), std::string::npos); },
    });
}

TEST_F(MainWindowTest, TwoEntriesWithOneHeadStayTwoItems)
{
    Store s;
    s.Add(Tab(kY), "#" + Tab(kY) + "/$ one y\n");
    s.Add(Tab(kY), "#" + Tab(kY) + "/$ other y\n");
    s.Add(Tab(kX), "#" + Tab(kX) + "/$ x\n");
    std::string shown[2];
    RunApplication(driver, {
        [&] {
            s.Install();
            g_dlgMain.m_ctlInput.SetWindowText(Tam(kY));
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            ASSERT_EQ(ResultItems().size(), 2u);
            ASSERT_EQ(g_nFoundEntries, 2);
            ClickListItem(driver, g_dlgMain.m_lstResults, 0);
        },
        [&] {
            shown[0] = MeaningText();
            ClickListItem(driver, g_dlgMain.m_lstResults, 1);
        },
        [&] {
            shown[1] = MeaningText();
            // Each item shows its own entry: one of them each.
            EXPECT_NE(shown[0], shown[1]);
            EXPECT_TRUE(shown[0].find("one y") != std::string::npos || shown[1].find("one y") != std::string::npos);
            EXPECT_TRUE(shown[0].find("other y") != std::string::npos ||
                        shown[1].find("other y") != std::string::npos);
        },
    });
}

TEST_F(MainWindowTest, NoticesByInterfaceLanguage)
{
    folder.Write("File90.txt", "0 0 0 1 0 0 0 1");  // Tamil interface
    RunApplication(driver, {
        [&] {
            g_dlgMain.m_ctlInput.SetWindowText("   ");
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            ASSERT_EQ(Modal(), &g_dlgEmptyInput);
            EXPECT_TRUE(g_dlgEmptyInput.m_picTamil.IsVisibleFlag());
            EXPECT_FALSE(g_dlgEmptyInput.m_picEnglish.IsVisibleFlag());
            driver.Click(g_dlgEmptyInput.m_picTamil);
        },
        [&] {
            EXPECT_EQ(Modal(), &g_dlgMain);
            g_settings.m_bTamilInterface = 0;
            g_dlgMain.m_ctlInput.SetWindowText(Tam(kY) + "!");
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            ASSERT_EQ(Modal(), &g_dlgWordNotFound);
            EXPECT_TRUE(g_dlgWordNotFound.m_picEnglish.IsVisibleFlag());
            EXPECT_FALSE(g_dlgWordNotFound.m_picTamil.IsVisibleFlag());
            driver.Click(g_dlgWordNotFound.m_picEnglish);
        },
        [&] {
            EXPECT_EQ(Modal(), &g_dlgMain);
            // Digits alone: the word-not-found notice; Esc ends it too.
            g_dlgMain.m_ctlInput.SetWindowText("42");
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            ASSERT_EQ(Modal(), &g_dlgWordNotFound);
            driver.Key(platform::kKeyEscape);
        },
        [&] {
            EXPECT_EQ(Modal(), &g_dlgMain);
            // 50 characters: nothing at all.
            g_dlgMain.m_ctlInput.SetWindowText(std::string(50, 'a'));
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] { EXPECT_EQ(Modal(), &g_dlgMain); },
    });
}

TEST_F(MainWindowTest, RootWordRoadWithoutRootsClearsAndSaysNotFound)
{
    folder.Write("File90.txt", "0 0 1 0 0 0 0 1");  // root-word option
    RunApplication(driver, {
        [&] {
            SmallStore().Install();
            g_dlgMain.m_ctlMeaning.SetWindowText("old");
            g_dlgMain.m_ctlInput.SetWindowText(Tam("JaA`"));
            g_dlgMain.m_ctlMeaning.SetWindowText("old");
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            ASSERT_EQ(Modal(), &g_dlgWordNotFound);
            EXPECT_TRUE(MeaningText().empty());
            EXPECT_TRUE(ResultItems().empty());
            driver.Key(platform::kKeyEscape);
        },
    });
}

TEST_F(MainWindowTest, BusySearchIgnoresSearchAndClearButEnglishActs)
{
    folder.Write("File90.txt", "0 1 0 0 0 0 0 1");  // Partial: the headword search pumps messages
    Store s;
    for (int i = 0; i < 12; ++i)
        s.Add(Tab(kW) + std::to_string(i + 1), "#" + Tab(kW) + "/~" + std::to_string(i + 1) + "$ w" + std::to_string(i) + "\n");
    RunApplication(driver, {
        [&] {
            s.Install();
            g_dlgMain.m_ctlInput.SetWindowText(Tam(kW));
            driver.Click(g_dlgMain, IDC_SEARCH);
            // Queued behind the search: dispatched one per progress step while it runs.
            driver.Click(g_dlgMain, IDC_CLEAR);
            driver.Click(g_dlgMain, IDC_SEARCH);
            driver.Click(g_dlgMain, IDC_ENGLISH);
        },
        [&] {
            EXPECT_EQ(g_bBusy, 0);
            // CLEAR and the second SEARCH were ignored: all twelve results stand, each with its entry.
            EXPECT_EQ(ResultItems().size(), 12u);
            EXPECT_EQ(g_nFoundEntries, 12);
            // ENGLISH acted in the middle of the search.
            EXPECT_EQ(g_bTamilInput, 0);
            EXPECT_EQ(platform::System::Get().QueueSize(), 0u);
        },
    });
}

TEST_F(MainWindowTest, SoundAlikeRoadSaysSoAndListsTheVariantsEntries)
{
    Store s;
    s.Add(Tab(kX), "#" + Tab(kX) + "/$ x\n");
    s.Add(Tab("LaLa"), "#" + Tab("LaLa") + "/$ sound alike\n");
    RunApplication(driver, {
        [&] {
            s.Install();
            g_dlgMain.m_ctlInput.SetWindowText(Tam("QaLa"));
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            ASSERT_EQ(Modal(), &g_dlgSimilarWords);
            driver.Key(platform::kKeyEscape);
        },
        [&] {
            EXPECT_EQ(Modal(), &g_dlgMain);
            EXPECT_EQ(ResultItems(), std::vector<std::string>{Tam("LaLa")});
            ASSERT_EQ(g_nFoundEntries, 1);
            EXPECT_NE(EntryOfItem(0).find("sound alike"), std::string::npos);
            EXPECT_NE(MeaningText().find("sound alike"), std::string::npos);
            EXPECT_EQ(g_dlgMain.m_ctlCount.GetWindowText(), "1 Matches Returned");
        },
    });
}

TEST_F(MainWindowTest, ExtendedSearchUnderWholeFinishesThroughTheFullTextRoad)
{
    folder.Write("File90.txt", "1 0 0 0 0 0 0 1");  // Whole: the full-text search finds whole words only
    Store s;
    s.Add(Tab(kY), "#" + Tab(kY) + "/$ y only\n");
    RunApplication(driver, {
        [&] {
            s.Install();
            // The store holds Y only in its head, between "#" and "/": a whole-word hit of the
            // full-text search, whose road then finishes the results.
            g_dlgMain.m_ctlInput.SetWindowText(Tam(kY));
            driver.Click(g_dlgMain, IDC_EXTENDEDSEARCH);
        },
        [&] {
            // Listed in TAM font text, with the count and the entry, as after a headword search.
            EXPECT_EQ(ResultItems(), std::vector<std::string>{Tam(kY)});
            EXPECT_NE(MeaningText().find("y only"), std::string::npos);
            EXPECT_FALSE(g_dlgMain.m_ctlCount.GetWindowText().empty());
        },
    });
}

TEST_F(MainWindowTest, ExtendedSearchWithoutFullTextHitsFinishesTheHeadwordResults)
{
    folder.Write("File90.txt", "0 0 0 0 0 0 0 1");  // neither option: the partial full-text search
    // The typed word is the start of one head only, where a dead consonant's sign follows it: the
    // headword look-up finds that head, the full-text search passes the hit over (it would cut the
    // letter), and nothing else in the store holds the word.
    const std::string head = Tab("MaA`");
    ASSERT_EQ(head.compare(0, Tab("MaAa").size(), Tab("MaAa")), 0);
    Store s;
    s.Add(Tab(kX), "#" + Tab(kX) + "/$ x only\n");
    s.Add(head, "#" + head + "/$ the dead consonant's entry\n");
    RunApplication(driver, {
        [&] {
            s.Install();
            g_dlgMain.m_ctlInput.SetWindowText(Tam("MaAa"));
            driver.Click(g_dlgMain, IDC_EXTENDEDSEARCH);
        },
        [&] {
            EXPECT_EQ(Modal(), &g_dlgMain);  // no notice
            EXPECT_EQ(g_nFullTextHits, 0);
            // Finished as on the headword road: listed in TAM font text, counted, its entry shown.
            EXPECT_EQ(ResultItems(), std::vector<std::string>{Tam("MaA`")});
            ASSERT_EQ(g_nFoundEntries, 1);
            EXPECT_NE(EntryOfItem(0).find("dead consonant"), std::string::npos);
            EXPECT_NE(MeaningText().find("dead consonant"), std::string::npos);
            EXPECT_EQ(g_dlgMain.m_ctlCount.GetWindowText(), "1 Matches Returned");
            ASSERT_GE(g_dlgMain.m_lstRecentTamil.GetCount(), 1);
            EXPECT_EQ(g_dlgMain.m_lstRecentTamil.GetText(0), Tab("MaAa"));
        },
    });
}

TEST_F(MainWindowTest, WholeOptionShowsTheExactHeadwordAtOnce)
{
    folder.Write("File90.txt", "1 0 0 0 0 0 0 1");
    Store s;
    s.Add(Tab(kW), "#" + Tab(kW) + "/~2$ second w\n");
    s.Add(Tab(kW), "#" + Tab(kW) + "/~1$ first w\n");
    s.Add(Tab(kW) + Tab(kX), "#" + Tab(kW) + Tab(kX) + "/$ longer\n");
    RunApplication(driver, {
        [&] {
            s.Install();
            g_dlgMain.m_ctlInput.SetWindowText(Tam(kW));
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            // The index holds the homonyms under their head. The padded key matches both (not the
            // longer head); W1 compares equal without its "1" and is shown at once, W2 is not.
            const std::vector<std::string> expected = {Tam(kW) + "1", Tam(kW) + "2"};
            EXPECT_EQ(ResultItems(), expected);
            EXPECT_NE(MeaningText().find("first w"), std::string::npos);
            EXPECT_NE(EntryOfItem(1).find("second w"), std::string::npos);
            EXPECT_EQ(g_nFullTextHits, 0);  // the headword road ended the search
        },
    });
}

TEST_F(MainWindowTest, TypedRomanisedWordAndEnterSearch)
{
    Store s;
    s.Add(Tab("AaVa"), "#" + Tab("AaVa") + "/$ typed word\n");
    RunApplication(driver, {
        [&] {
            s.Install();
            g_dlgMain.m_ctlInput.SetFocus();
            driver.Type("kasa");  // romanised keys (no settings file: the romanised scheme)
        },
        [&] {
            EXPECT_EQ(FontTextToCodes(g_dlgMain.InputText()), "AaVa");
            driver.Key(platform::kKeyReturn);
        },
        [&] {
            EXPECT_EQ(ResultItems(), std::vector<std::string>{Tam("AaVa")});
            EXPECT_NE(MeaningText().find("typed word"), std::string::npos);
        },
    });
}

TEST_F(MainWindowTest, NineThousandEntriesAreRecordedAndTheRestListedWithoutOne)
{
    // Heads that hold the key (found by the partial look-up) but are not the headword itself.
    Store s;
    for (int i = 0; i < kMaxFoundEntries; ++i)
        s.Add(Tab(kY) + Tab(kX), "#" + Tab(kY) + Tab(kX) + "/$ y" + std::to_string(i) + "\n");
    s.Add(Tab(kY) + "1", "#" + Tab(kY) + "/~1$ numbered one\n");
    s.Add(Tab(kY) + "2", "#" + Tab(kY) + "/~2$ numbered two\n");
    RunApplication(driver, {
        [&] {
            s.Install();
            g_dlgMain.m_ctlInput.SetWindowText(Tam(kY));
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            ASSERT_EQ(g_nFoundEntries, kMaxFoundEntries);
            ASSERT_EQ(ResultItems().size(), static_cast<size_t>(kMaxFoundEntries) + 2);
            // The unrecorded items stay behind the recorded ones.
            EXPECT_EQ(ResultItems()[kMaxFoundEntries], Tam(kY) + "1");
            EXPECT_NE(EntryOfItem(kMaxFoundEntries - 1).find("$ y"), std::string::npos);
            g_dlgMain.m_lstResults.SetCurSel(kMaxFoundEntries + 1);
            g_dlgMain.m_ctlMeaning.SetWindowText("");
            g_dlgMain.OnSelchangeResults();
        },
        [&] {
            // An item without an entry shows nothing (and reads nothing outside the table).
            EXPECT_EQ(g_dlgMain.m_lstResults.GetCurSel(), kMaxFoundEntries + 1);
            EXPECT_TRUE(MeaningText().empty());
        },
    });
}

TEST_F(MainWindowTest, MalformedIndexAndEmptyStoreEndTheLookUp)
{
    folder.Write("File90.txt", "0 1 0 0 0 0 0 1");  // Partial: with the progress steps
    RunApplication(driver, {
        [&] {
            // A headword with no position behind it, and an empty text store.
            g_dlgMain.TextStore().SetText("");
            g_dlgMain.m_strHeadwordIndex = Tab(kW) + " " + Tab(kW) + " x";
            g_dlgMain.m_ctlInput.SetWindowText(Tam(kW));
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            // Nothing found anywhere: the look-up ended, the notice of a fruitless search is up.
            EXPECT_EQ(Modal(), &g_dlgWordNotFound);
            EXPECT_EQ(g_bBusy, 0);
            EXPECT_TRUE(ResultItems().empty());
            driver.Key(platform::kKeyEscape);
        },
    });
}

TEST_F(MainWindowTest, FullTextRoadPairsItemsWithTheirEntries)
{
    Store s;
    s.Add(Tab(kX), "#" + Tab(kX) + "/$ x holds @" + Tab(kW) + "$ twice @" + Tab(kW) + "\n");
    s.Add(Tab(kY), "#" + Tab(kY) + "/$ y holds @" + Tab(kW) + "\n");
    RunApplication(driver, {
        [&] {
            s.Install();
            g_dlgMain.m_ctlInput.SetWindowText(Tam(kW));
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            // No headword W: the partial full-text search lists each entry once, paired with its slot.
            EXPECT_EQ(ResultItems(), (std::vector<std::string>{Tam(kX), Tam(kY)}));
            ASSERT_EQ(g_nFoundEntries, 2);
            EXPECT_NE(EntryOfItem(0).find("x holds"), std::string::npos);
            EXPECT_NE(EntryOfItem(1).find("y holds"), std::string::npos);
            ClickListItem(driver, g_dlgMain.m_lstResults, 1);
        },
        [&] { EXPECT_NE(MeaningText().find("y holds"), std::string::npos); },
    });
}

TEST_F(MainWindowTest, BusySearchIgnoresTheOtherCommandButtons)
{
    folder.Write("File90.txt", "0 1 0 0 0 0 0 1");  // Partial: the headword search pumps messages
    Store s;
    for (int i = 0; i < 40; ++i)
        s.Add(Tab(kW) + std::to_string(i + 1), "#" + Tab(kW) + "/~" + std::to_string(i + 1) + "$ w" + std::to_string(i) + "\n");
    const bool keyboardBefore = g_dlgRomanizedKeyboard.Exists();
    RunApplication(driver, {
        [&] {
            s.Install();
            g_dlgMain.m_ctlInput.SetWindowText(Tam(kW));
            driver.Click(g_dlgMain, IDC_SEARCH);
            // Each of these returns at once while the search runs.
            for (int id : {IDC_PREV, IDC_NEXT, IDC_SEXIT, IDC_CMD_OPTION, IDC_HELP, IDC_END, IDC_MINBUT, IDC_KB})
                driver.Click(g_dlgMain, id);
            driver.Click(g_dlgMain.m_picEnglishTitle);
        },
        [&] {
            EXPECT_EQ(platform::System::Get().QueueSize(), 0u);  // all dispatched during the search
            EXPECT_EQ(Modal(), &g_dlgMain);                       // no options, browser or farewell
            EXPECT_EQ(ResultItems().size(), 40u);                 // PREV and NEXT left the results
            EXPECT_EQ(g_nFoundEntries, 40);
            EXPECT_FALSE(g_dlgMain.IsIconic());
            EXPECT_EQ(g_bMinimizeRequest, 0);
            EXPECT_FALSE(g_dlgMain.m_ctlHelp.IsVisibleFlag());
            EXPECT_EQ(g_dlgRomanizedKeyboard.Exists(), keyboardBefore);
            EXPECT_EQ(g_bStartPicture, 0);                        // the title click did not bring it back
            EXPECT_EQ(folder.Read("File90.txt"), "0 1 0 0 0 0 0 1");  // neither options nor SEXIT saved
        },
    });
}
