// SEXIT: the lists and settings are written, the main window ends and the farewell dialog plays its
// sound and closes by itself after ten seconds or on QUIT.
#include <gtest/gtest.h>

#include "app_support.h"
#include "dictionary/CDictionaryDlg.h"
#include "dictionary/CQuitDlg.h"
#include "platform/System.h"

namespace {

class ExitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("File42.txt", "");
        folder.Write("File43.txt", "");
        folder.Write("File90.txt", "0 0 0 0 0 0 0 1");
    }
    ScopedFolder folder{"exit"};
    platform::HeadlessDriver driver;
};

CQuitDlg* Farewell() { return dynamic_cast<CQuitDlg*>(platform::System::Get().InnermostModal()); }

} // namespace

TEST_F(ExitTest, FarewellClosesAfterTenSeconds)
{
    std::int64_t opened = -1;
    RunApplication(driver, {
        [&] { driver.Click(g_dlgMain, IDC_SEXIT); },
        [&] {
            ASSERT_NE(Farewell(), nullptr);
            EXPECT_FALSE(g_dlgMain.IsVisibleFlag() && !g_dlgMain.IsEnded());
            ASSERT_FALSE(driver.sound.calls.empty());
            EXPECT_EQ(driver.sound.calls.back().path, "quit.wav");
            opened = driver.clock.NowMs();
            // No more steps: the driver moves the clock to the farewell's timer.
        },
    }, false);
    EXPECT_EQ(driver.clock.NowMs() - opened, 10000);
    EXPECT_FALSE(driver.sound.IsPlaying());
    // The lists and the settings were written; the program has ended.
    EXPECT_EQ(folder.Read("File43.txt"), " Dictionary");
    EXPECT_EQ(folder.Read("File42.txt"), " \xDC\x8B\xF1\xA3");
    EXPECT_EQ(folder.Read("File90.txt"), "0 0 0 0 0 0 0 1");
    EXPECT_EQ(platform::System::Get().ModalDepth(), 0);
}

TEST_F(ExitTest, QuitButtonEndsTheFarewellAtOnce)
{
    RunApplication(driver, {
        [&] { driver.Click(g_dlgMain, IDC_SEXIT); },
        [&] {
            ASSERT_NE(Farewell(), nullptr);
            driver.Click(*Farewell(), 1009);
        },
    });
    EXPECT_EQ(driver.clock.NowMs(), 0);
    EXPECT_FALSE(driver.sound.IsPlaying());
    EXPECT_EQ(platform::System::Get().ModalDepth(), 0);
}
