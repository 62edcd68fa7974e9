// Window commands of the main window: dragging by the background, help pane, title pictures, keyboard
// pictures, minimise, and the busy rule.
#include <gtest/gtest.h>

#include "datafiles/CSettings.h"
#include "app_support.h"
#include "dictionary/CDictionaryDlg.h"
#include "tamiltext/CRomanizedKeyboardDlg.h"
#include "tamiltext/CTamil99KeyboardDlg.h"

namespace {

class WindowCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { folder.Write("File90.txt", "1 0 0 0 1 0 1 1"); }
    ScopedFolder folder{"window"};
    platform::HeadlessDriver driver;
};

bool Visible(int id) { return g_dlgMain.GetDlgItem(id)->IsVisibleFlag(); }

// A press and a release on the dialog's background (its top right corner area holds no control).
void Drag(platform::HeadlessDriver& driver, platform::Point from, platform::Point to)
{
    driver.MouseDown(g_dlgMain, from);
    driver.MouseUp(g_dlgMain, to);
}

} // namespace

TEST_F(WindowCommandsTest, DraggingMovesWithinTheLimits)
{
    platform::Rect start;
    RunApplication(driver, {
        [&] {
            start = g_dlgMain.GetRectInParent();
            Drag(driver, {300, 365}, {300, 365});  // no movement: nothing happens
        },
        [&] {
            EXPECT_EQ(g_dlgMain.GetRectInParent(), start);
            Drag(driver, {300, 365}, {310, 355});
        },
        [&] {
            const platform::Rect r = g_dlgMain.GetRectInParent();
            EXPECT_EQ(r.left, start.left + 10);
            EXPECT_EQ(r.top, start.top - 10);
            Drag(driver, {300, 365}, {900, 365});  // far right: stopped at 900
        },
        [&] {
            EXPECT_EQ(g_dlgMain.GetRectInParent().right, 900);
            const platform::Rect before = g_dlgMain.GetRectInParent();
            Drag(driver, {300, 365}, {300, 365 - before.top - 60});  // top above -50: ignored
        },
        [&] { EXPECT_GE(g_dlgMain.GetRectInParent().top, -50); },
    });
}

TEST_F(WindowCommandsTest, HelpTitlesAndKeyboards)
{
    RunApplication(driver, {
        [&] {
            driver.Click(g_dlgMain, IDC_V);
        },
        [&] {
            EXPECT_EQ(g_bRecentListShown, 1);
            driver.Click(g_dlgMain, IDC_HELP);
        },
        [&] {
            EXPECT_TRUE(Visible(IDC_HELP_PANE));
            EXPECT_FALSE(Visible(IDC_MEANING));
            EXPECT_FALSE(Visible(IDC_ENGLISH_START));
            EXPECT_EQ(g_bRecentListShown, 0);
            EXPECT_TRUE(Visible(IDC_SEARCH));
            driver.Click(g_dlgMain, IDC_ENGLISH_TITLE);
        },
        [&] {
            EXPECT_TRUE(Visible(IDC_ENGLISH_START));
            EXPECT_FALSE(Visible(IDC_TAMIL_START));
            EXPECT_FALSE(Visible(IDC_HELP_PANE));
            EXPECT_EQ(g_bStartPicture, 1);
            driver.Click(g_dlgMain, IDC_KB);
        },
        [&] {
            // The romanised setting: its picture is made on first use and placed.
            ASSERT_TRUE(g_dlgRomanizedKeyboard.Exists());
            EXPECT_TRUE(g_dlgRomanizedKeyboard.IsVisibleFlag());
            EXPECT_EQ(g_dlgRomanizedKeyboard.GetRectInParent(), (platform::Rect{50, 300, 670, 480}));
            g_settings.m_bTamil99Keyboard = 1;
            driver.Click(g_dlgMain, IDC_KB);
        },
        [&] {
            ASSERT_TRUE(g_dlgTamil99Keyboard.Exists());
            EXPECT_TRUE(g_dlgTamil99Keyboard.IsVisibleFlag());
            EXPECT_TRUE(g_dlgRomanizedKeyboard.IsVisibleFlag());  // both open at once
            g_dlgTamil99Keyboard.DestroyWindow();
            g_dlgRomanizedKeyboard.DestroyWindow();
            driver.Click(g_dlgMain, IDC_MINBUT);
        },
        [&] {
            EXPECT_TRUE(g_dlgMain.IsIconic());
            EXPECT_EQ(g_bMinimizeRequest, 1);
        },
    });
}
