// The recent-word lists of the main window: loaded at start, added to by searches, written by SEXIT
// and never by Esc.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "datafiles/CSettings.h"
#include "app_support.h"
#include "dictionary/CDictionaryDlg.h"
#include "tamiltext/Codec.h"

namespace {

class RecentListsTest : public ::testing::Test {
protected:
    ScopedFolder folder{"recent"};
    platform::HeadlessDriver driver;
};

} // namespace

TEST_F(RecentListsTest, LoadedAtStartAddedBySearchesWrittenAtExit)
{
    folder.Write("File42.txt", "");
    folder.Write("File43.txt", " tree water");
    folder.Write("File90.txt", "0 0 0 0 0 0 0 1");
    const std::string word = CodesToTabFontText("MaRa");
    RunApplication(driver, {
        [&] {
            EXPECT_EQ(g_dlgMain.m_lstRecentEnglish.Items(), (std::vector<std::string>{"tree", "water"}));
            EXPECT_EQ(g_dlgMain.m_lstRecentTamil.GetCount(), 0);
            g_dlgMain.TextStore().SetText("#" + word + "/$ y\n");
            g_dlgMain.m_strHeadwordIndex = word + " 0";
            g_dlgMain.m_ctlInput.SetWindowText(CodesToTamFontText("MaRa"));
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            EXPECT_EQ(g_dlgMain.m_lstRecentTamil.Items(), std::vector<std::string>{word});
            driver.Click(g_dlgMain, IDC_SEXIT);
        },
    });
    EXPECT_EQ(folder.Read("File42.txt"), " " + word);
    EXPECT_EQ(folder.Read("File43.txt"), " tree water");
    EXPECT_EQ(folder.Read("File90.txt"), "0 0 0 0 0 0 0 1");
}

TEST_F(RecentListsTest, MissingEnglishFileAtExitKeepsTheProgramOpen)
{
    folder.Write("File42.txt", " old");
    folder.Write("File43.txt", " Dictionary");
    folder.Write("File90.txt", "0 0 0 0 0 0 0 1");
    RunApplication(driver, {
        [&] {
            EXPECT_EQ(g_dlgMain.m_lstRecentEnglish.Items(), std::vector<std::string>{"Dictionary"});
            std::filesystem::remove(folder.Path() / "File43.txt");
            g_dlgMain.m_lstRecentTamil.ResetContent();
            folder.Write("File90.txt", "9");
            driver.Click(g_dlgMain, IDC_SEXIT);
        },
        [&] {
            // Still running: the message, the Tamil file written (empty list: the default word), the
            // settings not saved.
            EXPECT_TRUE(g_dlgMain.Exists());
            EXPECT_EQ(MessageTexts(driver).back(), "File Not Found");
            EXPECT_EQ(folder.Read("File42.txt"), " \xDC\x8B\xF1\xA3");
            EXPECT_EQ(folder.Read("File90.txt"), "9");
        },
    });
    EXPECT_FALSE(folder.Has("File43.txt"));
}

TEST_F(RecentListsTest, SelectingARecentWordLooksItUpAgain)
{
    const std::string word = CodesToTabFontText("MaRa");
    folder.Write("File42.txt", " " + word);
    folder.Write("File43.txt", " tree");
    folder.Write("File90.txt", "0 0 0 0 0 0 0 1");
    auto clickFirstItem = [&](platform::ListBox& list) {
        const platform::Rect r = list.GetRectInParent();
        const platform::Point p{r.left + 4, r.top + list.GetItemHeight() / 2 + 1};
        driver.MouseDown(g_dlgMain, p);
        driver.MouseUp(g_dlgMain, p);
    };
    RunApplication(driver, {
        [&] {
            g_dlgMain.TextStore().SetText("#" + word + "/$ a tree\n");
            g_dlgMain.m_strHeadwordIndex = word + " 0";
            driver.Click(g_dlgMain, IDC_V);
        },
        [&] {
            ASSERT_TRUE(g_dlgMain.m_lstRecentTamil.IsVisibleFlag());
            clickFirstItem(g_dlgMain.m_lstRecentTamil);
        },
        [&] {
            // The word in TAM font text in the input box, looked up, the list closed.
            EXPECT_EQ(g_dlgMain.InputText(), CodesToTamFontText("MaRa"));
            EXPECT_EQ(g_dlgMain.m_lstResults.GetCount(), 1);
            EXPECT_FALSE(g_dlgMain.m_lstRecentTamil.IsVisibleFlag());
            EXPECT_TRUE(g_dlgMain.GetDlgItem(IDC_SEARCH)->IsVisibleFlag());
            driver.Click(g_dlgMain, IDC_ENGLISH);
        },
        [&] { driver.Click(g_dlgMain, IDC_V); },
        [&] {
            ASSERT_TRUE(g_dlgMain.m_lstRecentEnglish.IsVisibleFlag());
            clickFirstItem(g_dlgMain.m_lstRecentEnglish);
        },
        [&] {
            // The English word runs the English search.
            EXPECT_EQ(g_dlgMain.InputText(), "tree");
            EXPECT_EQ(g_dlgMain.m_lstResults.GetCount(), 1);
            EXPECT_NE(g_dlgMain.MeaningView().GetText().find("a tree"), std::string_view::npos);
        },
    });
}

TEST_F(RecentListsTest, EscLeavesEveryFileAsItWas)
{
    // The fonts are installed on this start (flag 0), a search adds a recent word and an option
    // changes in memory: Esc writes none of it, so the next start installs the fonts again.
    folder.Write("File42.txt", " old");
    folder.Write("File43.txt", " tree");
    folder.Write("File90.txt", "0 0 0 0 0 0 0 0");
    const std::string word = CodesToTabFontText("MaRa");
    RunApplication(driver, {
        [&] {
            EXPECT_EQ(g_settings.m_bFontsInstalled, 1);
            g_dlgMain.TextStore().SetText("#" + word + "/$ y\n");
            g_dlgMain.m_strHeadwordIndex = word + " 0";
            g_dlgMain.m_ctlInput.SetWindowText(CodesToTamFontText("MaRa"));
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            ASSERT_EQ(g_dlgMain.m_lstRecentTamil.GetText(0), word);
            g_settings.m_bWholeWord = 1;
        },
    });  // ends with Esc
    EXPECT_EQ(folder.Read("File42.txt"), " old");
    EXPECT_EQ(folder.Read("File43.txt"), " tree");
    EXPECT_EQ(folder.Read("File90.txt"), "0 0 0 0 0 0 0 0");
    // Nothing else was left in the folder either (no temporary file of a write); the browser's plain
    // page index "File48.txt" is written during start-up, not on the way out.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.is_regular_file() && entry.path().filename() != "File48.txt")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"File42.txt", "File43.txt", "File90.txt"}));
}
