// The main window's settings file and the font installation of its start-up.
#include <filesystem>
#include <system_error>

#include "datafiles/StartFolder.h"
#include "datafiles/CSettings.h"
#include "dictionary/CDictionaryDlg.h"
#include "dictionary/FontInstall.h"
#include "datafiles/SettingsFile.h"
#include "platform/System.h"

using namespace platform;

void CDictionaryDlg::LoadSettings()
{
    if (!ReadSettingsFile(kSettingsFileName, g_settings))
        ShowMessage("File not Found");
}

bool CDictionaryDlg::SaveSettings() { return WriteSettingsFile(kSettingsFileName, g_settings); }

namespace {

// The platform's font registry in place of the system calls of the installation.
class RegistrySteps final : public FontInstallSteps {
public:
    explicit RegistrySteps(FontRegistry& registry) : m_registry(registry) {}
    bool CopyFontFile(const std::string& from, const std::string& to) override
    {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(to).parent_path(), ec);
        return m_registry.CopyFile(from, to);
    }
    int AddFontResource(const std::string& path) override { return m_registry.AddFontResource(path); }
    int RecordFontFace(const std::string& face, const std::string& path) override
    {
        return m_registry.WriteProfileString("Fonts", face, path) ? 1 : 0;
    }
    int BroadcastFontChange() override { return m_registry.BroadcastFontChange(); }
    void ShowMessage(const std::string& text) override { platform::MessageBox(text); }

private:
    FontRegistry& m_registry;
};

} // namespace

void CDictionaryDlg::InstallFonts()
{
    FontRegistry& registry = System::Get().Fonts();
    // The user's font folder; the registry's own folder when the environment names none.
    std::string target = UserFontFolder();
    if (target.empty())
        target = registry.SystemDirectory() + "/";
    RegistrySteps steps(registry);
    g_settings.m_bFontsInstalled = ::InstallFonts(FontSourceFolder(g_strStartFolder), target, steps);
}
