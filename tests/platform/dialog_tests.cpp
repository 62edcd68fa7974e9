// Modal and modeless dialogs, message maps, dialog keys, PumpOneMessage, timers and mouse routing,
// driven headless through the example dialogs.
#include "ExampleDialogs.h"

#include "platform/HeadlessDriver.h"
#include "platform/Keys.h"
#include "platform/ListBox.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;
using namespace example;

namespace {

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterExampleResources(); }
    void TearDown() override { Resources::Get().Clear(); }
    HeadlessDriver driver;
    MainDlg main;
};

TEST_F(DialogTest, TemplateSizesUseTheFixedBaseUnits)
{
    EXPECT_EQ(MapDialogRect(0, 0, 372, 226), (Rect{0, 0, 558, 367}));
    EXPECT_EQ(MapDialogRect(45, 80, 183, 59), (Rect{68, 130, 68 + 275, 130 + 96}));
    driver.Then([&] {
        EXPECT_EQ(main.GetWindowRect().Width(), 558);
        // Centred on the 1024 x 768 screen.
        EXPECT_EQ(main.GetWindowRect().left, (1024 - 558) / 2);
        // A picture static takes the size of its picture.
        EXPECT_EQ(main.GetDlgItem(kIdTitle)->GetRectInParent().Width(), 80);
        main.EndDialog(7);
    });
    EXPECT_EQ(main.DoModal(), 7);
    EXPECT_FALSE(main.Exists());
}

TEST_F(DialogTest, NestedModalNoticeRunsInsideTheHandlerAndDisablesTheOwner)
{
    driver.Then([&] { driver.Click(main, kIdSearch); });
    driver.Then([&] {
        ASSERT_TRUE(main.m_notice.Exists());
        EXPECT_FALSE(main.IsWindowEnabled());
        // Without a parent the notice's template place is relative to the running main window.
        EXPECT_EQ(main.m_notice.GetWindowRect().left, main.GetWindowRect().left + DialogUnitsToPixelsX(45));
        // Input for the disabled main window is dropped while the notice is up.
        driver.Click(main, kIdClear);
        driver.Click(main.m_notice, kIdNoticeEnglish);
    });
    driver.Then([&] {
        EXPECT_FALSE(main.m_notice.Exists());
        EXPECT_TRUE(main.IsWindowEnabled());
        main.EndDialog(3);
    });
    EXPECT_EQ(main.DoModal(), 3);
    EXPECT_EQ(main.log, (std::vector<std::string>{"search", "after notice"}));
    EXPECT_EQ(main.m_notice.clicks, 1);
    EXPECT_FALSE(System::Get().Starved());
}

TEST_F(DialogTest, EndDialogIsDeferredAndTheFarewellRunsAfterTheMainEnd)
{
    driver.Then([&] { driver.Click(main, kIdExit); });
    // The farewell closes itself after 10 seconds of the manual clock.
    EXPECT_EQ(main.DoModal(), 0);
    EXPECT_EQ(main.log, (std::vector<std::string>{"exit", "after end", "after farewell"}));
    EXPECT_EQ(driver.clock.NowMs(), 10000);
    ASSERT_EQ(driver.sound.calls.size(), 2u);
    EXPECT_EQ(driver.sound.calls[0].op, RecordingSound::Op::PlayOnce);
    EXPECT_EQ(driver.sound.calls[0].path, "quit.wav");
    EXPECT_EQ(driver.sound.calls[1].op, RecordingSound::Op::Stop);
    EXPECT_EQ(System::Get().TimerCount(), 0u);
}

TEST_F(DialogTest, EndingTwiceKeepsTheFirstResult)
{
    driver.Then([&] {
        main.EndDialog(5);
        main.EndDialog(6);
    });
    EXPECT_EQ(main.DoModal(), 5);
    main.EndDialog(8);   // no window any more: nothing happens
    EXPECT_FALSE(main.Exists());
}

TEST_F(DialogTest, StarvedLoopEndsWithMinusOneInsteadOfHanging)
{
    EXPECT_EQ(main.DoModal(), -1);
    EXPECT_TRUE(System::Get().Starved());
}

struct KeyCase {
    const char* name;
    int key;
    const char* expectedLog;   // what the main dialog logged
    int result;                // the dialog's result
};

class DialogKeyTest : public DialogTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeyTest, EnterAndEscAreDialogKeys)
{
    const KeyCase& c = GetParam();
    std::string typed = "unset";
    driver.Then([&] {
        driver.Key(c.key);
        driver.RunUntilIdle();
        typed = main.GetDlgItemText(kIdInput);
        if (main.Exists() && !main.IsEnded())
            main.EndDialog(99);
    });
    EXPECT_EQ(main.DoModal(), c.result);
    std::string joined;
    for (const auto& entry : main.log)
        joined += entry + ";";
    EXPECT_EQ(joined, c.expectedLog);
    // The keys never reached the input box as characters.
    EXPECT_EQ(typed, "");
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogKeyTest,
                         ::testing::Values(KeyCase{"EnterClicksTheDefaultButton", kKeyReturn, "ok;", 99},
                                           KeyCase{"EscCancels", kKeyEscape, "", IDCANCEL}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, WindowCloseActsAsEsc)
{
    driver.Then([&] { driver.Close(main); });
    EXPECT_EQ(main.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, TypingReachesTheFocusedInputAndReportsChanges)
{
    driver.Then([&] {
        driver.Type("abc");
        driver.RunUntilIdle();
        auto* input = main.GetDlgItemAs<RichEditControl>(kIdInput);
        EXPECT_EQ(input->GetWindowText(), "abc");
        driver.DoubleClick(*input);
        driver.RunUntilIdle();
        main.EndDialog(0);
    });
    main.DoModal();
    EXPECT_EQ(std::count(main.log.begin(), main.log.end(), "change"), 3);
    EXPECT_EQ(std::count(main.log.begin(), main.log.end(), "input dblclk"), 1);
}

// A key typed while a modeless window is active goes to that window, not to the focus in the main
// window: Esc closes the modeless window and leaves the main dialog running.
TEST_F(DialogTest, KeysTypedInAModelessWindowReachThatWindow)
{
    NoticeDlg picture;
    driver.Then([&] {
        main.GetDlgItem(kIdInput)->SetFocus();
        ASSERT_TRUE(picture.Create());
        picture.ShowWindow(kSwShow);
        Message esc;
        esc.kind = Msg::KeyDown;
        esc.target = picture.Handle();
        esc.routed = true;
        esc.key = kKeyEscape;
        System::Get().Post(esc);
        esc.kind = Msg::Char;
        esc.key = 0x1B;
        System::Get().Post(esc);
        driver.RunUntilIdle();
        EXPECT_FALSE(picture.IsVisibleFlag());
        EXPECT_TRUE(picture.Exists());
        EXPECT_FALSE(main.IsEnded());
        // Keys typed in the main window still reach its focused input.
        Message ch;
        ch.kind = Msg::Char;
        ch.target = main.Handle();
        ch.routed = true;
        ch.key = 'a';
        System::Get().Post(ch);
        driver.RunUntilIdle();
        EXPECT_EQ(main.GetDlgItem(kIdInput)->GetWindowText(), "a");
        main.EndDialog(0);
    });
    EXPECT_EQ(main.DoModal(), 0);
}

// Locking the main window's painting holds only its own redraws: the progress window still draws.
TEST_F(DialogTest, PaintLockHoldsOnlyTheLockedWindow)
{
    driver.Then([&] {
        ProgressDlg progress;
        ASSERT_TRUE(progress.Create());
        main.LockWindowUpdate();
        driver.invalidated.clear();
        main.GetDlgItem(kIdTitle)->ShowWindow(kSwHide);
        progress.GetDlgItemAs<ProgressBar>(kIdBar)->SetPos(40);
        EXPECT_EQ(driver.invalidated, std::vector<WindowHandle>{progress.Handle()});
        main.UnlockWindowUpdate();
        EXPECT_EQ(driver.invalidated, (std::vector<WindowHandle>{progress.Handle(), main.Handle()}));
        main.EndDialog(0);
    });
    main.DoModal();
}

TEST_F(DialogTest, PumpOneMessageDispatchesOneMessageWithoutDialogKeys)
{
    ProgressDlg progress;
    ASSERT_TRUE(progress.Create());
    EXPECT_TRUE(progress.IsWindowVisible());
    driver.Key(kKeyEscape);                       // key-down and character
    driver.Click(progress, kIdCancelEnglish);     // press and release
    ASSERT_EQ(System::Get().QueueSize(), 4u);
    progress.SetProgress(10);
    progress.SetProgress(20);
    // Esc went through as plain key messages: no cancel.
    EXPECT_EQ(System::Get().QueueSize(), 2u);
    EXPECT_FALSE(progress.cancelRequested);
    // The press on the cancel picture is seen in the step that dispatches it.
    progress.SetProgress(30);
    EXPECT_TRUE(progress.cancelRequested);
    EXPECT_FALSE(progress.IsWindowVisible());
    EXPECT_TRUE(progress.Exists());
    EXPECT_EQ(System::Get().QueueSize(), 1u);
    EXPECT_EQ(progress.GetDlgItemAs<ProgressBar>(kIdBar)->GetPos(), 30);
    EXPECT_TRUE(PumpOneMessage());
    EXPECT_FALSE(PumpOneMessage());   // nothing left: returns at once
}

TEST_F(DialogTest, ALongSearchKeepsTheMainWindowClickableAndStopsOnCancel)
{
    main.searchRunsProgress = true;
    main.onStep = [&](ProgressDlg& progress, int step) {
        if (step == 1)
            driver.Click(main, kIdClear);             // pumped in steps 1 and 2
        if (step == 3)
            driver.Click(progress, kIdCancelEnglish); // pressed in step 3
    };
    driver.Then([&] { driver.Click(main, kIdSearch); });
    driver.Then([&] { main.EndDialog(0); });
    main.DoModal();
    EXPECT_EQ(main.progressSteps, 3);
    EXPECT_EQ(main.log, (std::vector<std::string>{"search", "clear", "cancelled"}));
}

TEST_F(DialogTest, MouseGoesThroughSilentPicturesToTheDialog)
{
    driver.Then([&] {
        Window* strip = main.GetDlgItem(kIdStrip);     // a picture that does not report clicks
        const Rect r = strip->GetRectInParent();
        driver.MouseDown(main, Point{r.left + 1, r.top + 2});
        driver.MouseUp(main, Point{r.left + 1, r.top + 2});
        driver.Click(main, kIdTitle);                  // reports clicks
        driver.Click(main, 4242);                      // no such control: nothing posted
        driver.RunUntilIdle();
        main.EndDialog(0);
    });
    main.DoModal();
    const Rect r = MapDialogRect(200, 160, 50, 20);
    EXPECT_EQ(main.log, (std::vector<std::string>{"down " + std::to_string(r.left + 1) + "," + std::to_string(r.top + 2),
                                                  "title"}));
}

TEST_F(DialogTest, MouseMovesAreCoalesced)
{
    ProgressDlg progress;
    ASSERT_TRUE(progress.Create());
    driver.MouseMove(progress, Point{1, 1});
    driver.MouseMove(progress, Point{2, 2});
    driver.MouseMove(progress, Point{3, 3});
    driver.Click(progress, kIdCancelEnglish);
    driver.MouseMove(progress, Point{4, 4});
    EXPECT_EQ(System::Get().QueueSize(), 4u);
    EXPECT_EQ(System::Get().Queue().front().point, (Point{3, 3}));
}

TEST_F(DialogTest, MinimiseAndRestoreDeliverSizeEvents)
{
    driver.Then([&] {
        main.CloseWindow();
        EXPECT_TRUE(main.IsIconic());
        driver.Restore(main);
        driver.RunUntilIdle();
        EXPECT_FALSE(main.IsIconic());
        main.EndDialog(0);
    });
    main.DoModal();
    EXPECT_EQ(main.log, (std::vector<std::string>{"size 1", "size 0"}));
}

TEST_F(DialogTest, TimersFireOnTheManualClockAndDieWithTheirWindow)
{
    ProgressDlg progress;
    ASSERT_TRUE(progress.Create());
    EXPECT_EQ(progress.SetTimer(4, 100), 4u);
    driver.clock.Advance(99);
    EXPECT_FALSE(PumpOneMessage());
    driver.clock.Advance(1);
    EXPECT_TRUE(PumpOneMessage());
    EXPECT_FALSE(PumpOneMessage());   // next one due at 200
    progress.DestroyWindow();
    EXPECT_EQ(System::Get().TimerCount(), 0u);
    EXPECT_EQ(progress.SetTimer(5, 10), 0u);   // no window: no timer
    EXPECT_FALSE(progress.KillTimer(5));
}

TEST_F(DialogTest, MessagesForAGoneWindowAreDropped)
{
    {
        ProgressDlg progress;
        ASSERT_TRUE(progress.Create());
        driver.Click(progress, kIdCancelEnglish);
    }
    EXPECT_EQ(driver.RunUntilIdle(), 2);   // dispatched to nobody, without harm
}

TEST_F(DialogTest, UnknownControlIdsAndPicturesAreIgnored)
{
    driver.Then([&] {
        main.SetDlgItemText(777, "lost");
        EXPECT_EQ(main.GetDlgItemText(777), "");
        EXPECT_EQ(main.GetDlgItem(777), nullptr);
        EXPECT_FALSE(driver.Click(main, 777));
        EXPECT_FALSE(driver.DoubleClick(main, 777));
        ListBox list;
        EXPECT_FALSE(main.Attach(777, list));
        main.SendCommand(777, Notify::Clicked);   // no handler for it: nothing happens
        EXPECT_EQ(Resources::Get().FindPicture("NOSUCHPICTURE"), nullptr);
        EXPECT_EQ(Resources::Get().FindPicture(99999), nullptr);
        driver.RunUntilIdle();
        main.EndDialog(3);
    });
    EXPECT_EQ(main.DoModal(), 3);
    EXPECT_TRUE(main.log.empty());
}

} // namespace
