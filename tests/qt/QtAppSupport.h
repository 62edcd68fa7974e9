// Helpers of the Qt tests that run the whole program offscreen on a copy of the built data folder.
#pragma once

#include "dictionary/CDictionaryDlg.h"
#include "platform/System.h"
#include "qt/QtBackend.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace qtapp {

using namespace platform;

inline std::filesystem::path DataFolder()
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

inline void Post(Message msg, qt::QtBackend& backend)
{
    System::Get().Post(msg);
    backend.Wake();
}

inline void ClickControl(int id, qt::QtBackend& backend)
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

inline void PressKey(unsigned key, qt::QtBackend& backend)
{
    Message msg;
    msg.kind = Msg::KeyDown;
    msg.target = g_dlgMain.Handle();
    msg.routed = true;
    msg.key = key;
    Post(msg, backend);
}

inline void TypeText(const std::string& text, qt::QtBackend& backend)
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

} // namespace qtapp
