// Offscreen screenshots of the program's main window after a search on the sample data (an English
// word, and a Tamil word typed in the romanised scheme): the window is not blank and the meaning view
// shows ink where its model put the entry's first line.
#include "app/CDictionaryApp.h"
#include "dictionary/CDictionaryDlg.h"
#include "platform/RichEditControl.h"
#include "platform/Services.h"
#include "qt/QtSession.h"

#include <QImage>
#include <QPixmap>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <unistd.h>

using namespace platform;

namespace {

std::filesystem::path DataFolder()
{
    if (const char* dir = std::getenv("TAMILDICT_DATA_DIR"))
        return dir;
    return std::filesystem::path(TAMILDICT_BINARY_DIR) / "data";
}

// A copy of the data folder in a temporary folder, with the user's data home inside it: the program
// writes its settings and recent words beside its data and copies the fonts into the user's font folder,
// and none of it may reach the build's data folder or the real home during a test.
class TemporaryDataFolder {
public:
    TemporaryDataFolder(const std::filesystem::path& data, const std::string& name)
        : m_path(std::filesystem::temp_directory_path() / ("tamildict_qt_" + name + "_" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path / "xdg");
        std::filesystem::copy(data, m_path / "data", std::filesystem::copy_options::recursive);
        for (auto& [name, value, had] : m_saved) {
            if (const char* old = std::getenv(name)) {
                value = old;
                had = true;
            }
        }
        setenv("HOME", m_path.c_str(), 1);
        setenv("XDG_DATA_HOME", (m_path / "xdg").c_str(), 1);
    }
    ~TemporaryDataFolder()
    {
        for (const auto& [name, value, had] : m_saved) {
            if (had)
                setenv(name, value.c_str(), 1);
            else
                unsetenv(name);
        }
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    std::filesystem::path Data() const { return m_path / "data"; }
    std::string Fonts() const { return (m_path / "registry").string(); }

private:
    std::filesystem::path m_path;
    struct Saved {
        const char* name;
        std::string value;
        bool had = false;
    };
    Saved m_saved[2] = {{"HOME", {}, false}, {"XDG_DATA_HOME", {}, false}};
};

void Post(Message msg, qt::QtBackend& backend)
{
    System::Get().Post(msg);
    backend.Wake();
}

void ClickControl(int id, qt::QtBackend& backend)
{
    Window* control = g_dlgMain.GetDlgItem(id);
    if (!control)
        return;
    const Rect r = control->GetRectInParent();
    Message msg;
    msg.target = g_dlgMain.Handle();
    msg.routed = true;
    msg.point = Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    msg.kind = Msg::LButtonDown;
    Post(msg, backend);
    msg.kind = Msg::LButtonUp;
    Post(msg, backend);
}

void PressKey(unsigned key, qt::QtBackend& backend)
{
    Message msg;
    msg.kind = Msg::KeyDown;
    msg.target = g_dlgMain.Handle();
    msg.routed = true;
    msg.key = key;
    Post(msg, backend);
}

void TypeText(const std::string& text, qt::QtBackend& backend)
{
    for (unsigned char c : text) {
        Message msg;
        msg.kind = Msg::Char;
        msg.target = g_dlgMain.Handle();
        msg.routed = true;
        msg.key = c;
        Post(msg, backend);
    }
}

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
