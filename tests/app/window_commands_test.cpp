// Window commands of the main window: dragging by the background within its limits, help pane, title
// pictures, keyboard pictures, minimise and restore, and the busy rule.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "datafiles/CSettings.h"
#include "app_support.h"
#include "dictionary/CDictionaryDlg.h"
#include "platform/Keys.h"
#include "platform/System.h"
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

TEST_F(WindowCommandsTest, DragLimitsAndRefusedMoves)
{
    struct Row {
        const char* name;
        platform::Point place;  // the window's top left before the drag
        platform::Point delta;  // how far the pointer moves between press and release
        platform::Point result; // the window's top left after it
    };
    // Width and height of the window, known once it is up; the rows are written against them.
    int w = 0, h = 0;
    std::vector<Row> rows;
    auto makeRows = [&] {
        rows = {
            {"right edge stopped at 900", {0, 0}, {2000, 0}, {900 - w, 0}},
            {"bottom stopped at 700", {0, 0}, {0, 2000}, {0, 700 - h}},
            {"both stopped", {0, 0}, {2000, 2000}, {900 - w, 700 - h}},
            {"top at -50", {0, 400}, {0, -450}, {0, -50}},
            {"top above -50 refused", {0, 400}, {0, -451}, {0, 400}},
            {"left at -150", {400, 0}, {-550, 0}, {-150, 0}},
            {"left of -150 refused", {400, 0}, {-551, 0}, {400, 0}},
            {"pulled back from the right, then left of -150 refused", {-100, 0}, {-2000, 0}, {-100, 0}},
        };
    };
    const platform::Point from{300, 365};
    size_t next = 0;
    std::function<void()> dragNext;
    std::function<void()> check = [&] {
        const Row& row = rows[next];
        const platform::Rect r = g_dlgMain.GetRectInParent();
        EXPECT_EQ(r.left, row.result.x) << row.name;
        EXPECT_EQ(r.top, row.result.y) << row.name;
        EXPECT_EQ(r.right - r.left, w) << row.name;
        EXPECT_EQ(r.bottom - r.top, h) << row.name;
        ++next;
        dragNext();
    };
    dragNext = [&] {
        if (next == rows.size()) {
            driver.Key(platform::kKeyEscape);
            return;
        }
        const Row& row = rows[next];
        g_dlgMain.MoveWindow({row.place.x, row.place.y, row.place.x + w, row.place.y + h}, true);
        // Both points lie off the window's controls (the release far outside the window).
        Drag(driver, from, {from.x + row.delta.x, from.y + row.delta.y});
        driver.Then(check);
    };
    RunApplication(driver, {[&] {
        const platform::Rect r = g_dlgMain.GetRectInParent();
        w = r.right - r.left;
        h = r.bottom - r.top;
        ASSERT_LT(h, 750);
        makeRows();
        dragNext();
    }}, false);
    EXPECT_EQ(next, rows.size());
}

TEST_F(WindowCommandsTest, OwnMinimiseThenRestoreOpensNoBrowser)
{
    RunApplication(driver, {
        [&] { driver.Click(g_dlgMain, IDC_MINBUT); },
        [&] {
            ASSERT_TRUE(g_dlgMain.IsIconic());
            EXPECT_EQ(g_bMinimizeRequest, 1);
            EXPECT_EQ(g_settings.m_bReopenBrowser, 0);
            driver.Restore(g_dlgMain);
        },
        [&] {
            EXPECT_EQ(platform::System::Get().InnermostModal(), &g_dlgMain);
            EXPECT_FALSE(g_dlgMain.IsIconic());
            EXPECT_TRUE(g_dlgMain.IsVisibleFlag());
            EXPECT_FALSE(g_dlgMain.m_dlgBrowser.Exists());
        },
    });
}
