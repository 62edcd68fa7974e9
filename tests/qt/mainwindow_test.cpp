// Offscreen screenshots of the program's main window after a search on the sample data (an English
// word, and a Tamil word typed in the romanised scheme): the window is not blank and the meaning view
// shows ink where its model put the entry's first line.
#include "app/CDictionaryApp.h"
#include "dictionary/CDictionaryDlg.h"
#include "platform/RichEditControl.h"
#include "platform/Services.h"
#include "qt/QtSession.h"
#include "QtAppSupport.h"

#include <QImage>
#include <QPixmap>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <unistd.h>

using namespace platform;
using namespace qtapp;

namespace {

struct SearchCase {
    const char* name;
    int directionButton;   // ENGLISH 1134 or TAMIL 1009
    const char* typed;
};

class MainWindowScreenshot : public ::testing::TestWithParam<SearchCase> {};

TEST_P(MainWindowScreenshot, SearchShowsTheEntryInTheMeaningView)
{
    const SearchCase& c = GetParam();
    const std::filesystem::path data = DataFolder();
    if (!std::filesystem::exists(data / "File44.txt"))
        GTEST_SKIP() << "no data folder at " << data;
    const TemporaryDataFolder folder(data, c.name);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Data());

    qt::DesktopSession session;
    RecordingMessageBox boxes;
    DirectoryFontRegistry fonts(folder.Fonts());
    System::Get().SetMessageBoxes(&boxes);
    System::Get().SetFonts(&fonts);
    qt::QtBackend& backend = session.Backend();

    QImage shot;
    int viewInk = -1;
    int viewLength = 0;
    // Each step waits until the queue is empty, so a slow start under the sanitizers only waits longer.
    int state = 0;
    int polls = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        ++polls;
        // Not inside a search either: its progress steps run Qt's events too.
        if (System::Get().HasMessages() || !g_dlgMain.Exists() || g_bBusy)
            return;
        auto* view = g_dlgMain.GetDlgItemAs<RichEditControl>(1119);
        if (state == 0 && g_dlgMain.IsWindowVisible()) {
            ClickControl(c.directionButton, backend);
            state = 1;
        } else if (state == 1) {
            TypeText(c.typed, backend);
            ClickControl(1136, backend);   // SEARCH
            state = 2;
            polls = 0;
        } else if (state == 2 && view && (view->GetTextLength() > 0 || polls > 100)) {
            if (qt::WindowWidget* widget = backend.WidgetOf(g_dlgMain.Handle()))
                shot = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
            viewLength = view->GetTextLength();
            const Rect r = view->GetRectInParent();
            const LineBox line = view->Model().GetLineBox(0);
            const std::vector<int> xs = view->Model().GetLineCharX(0);
            viewInk = 0;
            const QColor background(0xFF, 0xFB, 0xF0);
            for (int y = r.top + line.top; y < r.top + line.top + line.height && y < shot.height(); ++y)
                for (int x = r.left + xs.front(); x < r.left + xs.back() && x < shot.width(); ++x)
                    if (shot.pixelColor(x, y) != background)
                        ++viewInk;
            PressKey(0x1B, backend);   // Esc ends the program without saving
            state = 3;
        }
        if (polls > 1200)
            PressKey(0x1B, backend);   // a minute without progress: give up
    });
    poll.start(50);
    RunDictionaryApplication();
    std::filesystem::current_path(previous);

    ASSERT_FALSE(shot.isNull());
    shot.save(QString::fromLatin1(TAMILDICT_BINARY_DIR "/screenshot_main_%1.png").arg(QString::fromLatin1(c.name)));
    std::set<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 20u);
    EXPECT_GT(viewLength, 0);
    EXPECT_GT(viewInk, 30);
}

INSTANTIATE_TEST_SUITE_P(Searches, MainWindowScreenshot,
                         ::testing::Values(SearchCase{"English", 1134, "sea"}, SearchCase{"Tamil", 1009, "kadal"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
