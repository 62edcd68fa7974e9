// The whole program offscreen with its keyboard pictures open: Esc typed in a picture only hides that
// picture, and a session that opened both pictures ends through X and the farewell with status 0 (the
// pictures are static objects destroyed after the program's end).
#include "app/CDictionaryApp.h"
#include "datafiles/CSettings.h"
#include "dictionary/CDictionaryDlg.h"
#include "platform/Services.h"
#include "qt/QtSession.h"
#include "tamiltext/CRomanizedKeyboardDlg.h"
#include "tamiltext/CTamil99KeyboardDlg.h"
#include "QtAppSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace platform;
using namespace qtapp;

namespace {

struct SessionResult {
    bool bothPicturesShown = false;
    bool pictureHiddenByEsc = false;
    bool mainStayedAfterEsc = false;
    bool farewellShown = false;
};

void SendEscape(qt::QtBackend& backend, Window& topLevel)
{
    if (qt::WindowWidget* widget = backend.WidgetOf(topLevel.Handle())) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
    }
}

// Opens the romanised and the Tamil 99 pictures, presses Esc in the romanised one, then leaves through
// X and ends the farewell with Esc.
SessionResult RunPicturesAndLeave(const std::string& name)
{
    SessionResult result;
    const std::filesystem::path data = DataFolder();
    const TemporaryDataFolder folder(data, name);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Data());
    {
        qt::DesktopSession session;
        RecordingMessageBox boxes;
        RecordingSound sound;
        DirectoryFontRegistry fonts(folder.Fonts());
        System::Get().SetMessageBoxes(&boxes);
        System::Get().SetSound(&sound);
        System::Get().SetFonts(&fonts);
        qt::QtBackend& backend = session.Backend();
        // Pictures left by an earlier run in this process belong to a backend that is gone.
        g_dlgRomanizedKeyboard.DestroyWindow();
        g_dlgTamil99Keyboard.DestroyWindow();
        int state = 0;
        int polls = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (++polls > 1200 && g_dlgMain.Exists()) {
                PressKey(0x1B, backend);   // a minute without progress: give up
                return;
            }
            if (System::Get().HasMessages())
                return;
            if (state == 0 && g_dlgMain.IsWindowVisible()) {
                g_settings.m_bTamil99Keyboard = 0;
                ClickControl(1139, backend);   // KB: the romanised picture
                state = 1;
            } else if (state == 1 && g_dlgRomanizedKeyboard.IsWindowVisible()) {
                g_settings.m_bTamil99Keyboard = 1;
                ClickControl(1139, backend);   // KB: the Tamil 99 picture
                state = 2;
            } else if (state == 2 && g_dlgTamil99Keyboard.IsWindowVisible()) {
                result.bothPicturesShown = g_dlgRomanizedKeyboard.IsWindowVisible();
                SendEscape(backend, g_dlgRomanizedKeyboard);
                state = 3;
            } else if (state == 3) {
                result.pictureHiddenByEsc = !g_dlgRomanizedKeyboard.IsWindowVisible();
                result.mainStayedAfterEsc = g_dlgMain.Exists() && g_dlgMain.IsWindowVisible();
                ClickControl(1163, backend);   // X: save and leave
                state = 4;
            } else if (state == 4) {
                for (Window* top : System::Get().TopLevels()) {
                    if (top != &g_dlgMain && top != &g_dlgRomanizedKeyboard && top != &g_dlgTamil99Keyboard &&
                        top->IsWindowVisible()) {
                        result.farewellShown = true;
                        SendEscape(backend, *top);
                        state = 5;
                    }
                }
            }
        });
        poll.start(50);
        RunDictionaryApplication();
    }
    std::filesystem::current_path(previous);
    return result;
}

TEST(KeyboardPictures, EscInAPictureHidesOnlyThePicture)
{
    if (!std::filesystem::exists(DataFolder() / "File44.txt"))
        GTEST_SKIP() << "no data folder at " << DataFolder();
    const SessionResult result = RunPicturesAndLeave("pictures_esc");
    EXPECT_TRUE(result.bothPicturesShown);
    EXPECT_TRUE(result.pictureHiddenByEsc);
    EXPECT_TRUE(result.mainStayedAfterEsc);
    EXPECT_TRUE(result.farewellShown);
}

TEST(KeyboardPictures, TheProgramEndsWithStatusZeroAfterBothPicturesWereOpen)
{
    if (!std::filesystem::exists(DataFolder() / "File44.txt"))
        GTEST_SKIP() << "no data folder at " << DataFolder();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process runs the session and then ends as the program does: static objects destroyed.
    EXPECT_EXIT(
        {
            const SessionResult result = RunPicturesAndLeave("pictures_exit");
            std::exit(result.bothPicturesShown && result.farewellShown ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
