// The hand-over to the page browser: END hides the main window and opens the browser on the current
// headword (or the default word), and the window comes back, or comes back minimised and reopens the
// browser when restored.
#include <gtest/gtest.h>

#include "datafiles/CSettings.h"
#include "app_support.h"
#include "dictionary/CDictionaryDlg.h"
#include "platform/Keys.h"
#include "platform/System.h"

namespace {

class BrowserHandOverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!CopySampleData(folder.Path()))
            GTEST_SKIP() << "the sample data folder has not been built";
    }
    ScopedFolder folder{"handover"};
    platform::HeadlessDriver driver;
};

platform::Dialog* Modal() { return platform::System::Get().InnermostModal(); }

} // namespace

TEST_F(BrowserHandOverTest, EndOpensTheBrowserOnTheDefaultWordAndComesBack)
{
    RunApplication(driver, {
        [&] { driver.Click(g_dlgMain, IDC_END); },
        [&] {
            ASSERT_EQ(Modal(), &g_dlgMain.m_dlgBrowser);
            EXPECT_FALSE(g_dlgMain.IsVisibleFlag());
            EXPECT_EQ(g_settings.m_strBrowserWord, "\xDC");
            driver.Key(platform::kKeyEscape);
        },
        [&] {
            EXPECT_EQ(Modal(), &g_dlgMain);
            EXPECT_TRUE(g_dlgMain.IsVisibleFlag());
            EXPECT_FALSE(g_dlgMain.IsIconic());
        },
    });
}

TEST_F(BrowserHandOverTest, MinimiseInTheBrowserAndRestoreReopensIt)
{
    int opened = 0;
    RunApplication(driver, {
        [&] { driver.Click(g_dlgMain, IDC_END); },
        [&] {
            ASSERT_EQ(Modal(), &g_dlgMain.m_dlgBrowser);
            ++opened;
            g_dlgMain.m_dlgBrowser.OnMinimize();
        },
        [&] {
            EXPECT_EQ(Modal(), &g_dlgMain);
            EXPECT_TRUE(g_dlgMain.IsIconic());
            EXPECT_EQ(g_settings.m_bReopenBrowser, 1);
            driver.Restore(g_dlgMain);
        },
        [&] {
            ASSERT_EQ(Modal(), &g_dlgMain.m_dlgBrowser);
            ++opened;
            g_dlgMain.m_dlgBrowser.OnSearch1();  // back to the main window, no reopening
        },
        [&] {
            EXPECT_EQ(Modal(), &g_dlgMain);
            EXPECT_TRUE(g_dlgMain.IsVisibleFlag());
            EXPECT_EQ(g_settings.m_bReopenBrowser, 0);
        },
    });
    EXPECT_EQ(opened, 2);
}
