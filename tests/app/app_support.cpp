// Running the whole application headless in a folder of its own.
#include "app_support.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <cstdlib>
#include <unistd.h>

#include "analyser/WordTable.h"
#include "app/CDictionaryApp.h"
#include "dictionary/CDictionaryDlg.h"
#include "platform/Keys.h"
#include "tamiltext/Codec.h"

namespace fs = std::filesystem;

ScopedFolder::ScopedFolder(const std::string& name)
{
    m_previous = fs::current_path();
    // The process id keeps test programs running at the same time out of each other's folders; a
    // folder left by an earlier process with the same id is removed next.
    m_path = fs::temp_directory_path() / ("tamildict_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(m_path);
    fs::create_directories(m_path);
    fs::current_path(m_path);
    // The font installation copies into the user's font folder: keep it inside the test's folder.
    if (const char* old = std::getenv("XDG_DATA_HOME")) {
        m_previousDataHome = old;
        m_hadDataHome = true;
    }
    setenv("XDG_DATA_HOME", (m_path / "xdg").c_str(), 1);
}

ScopedFolder::~ScopedFolder()
{
    // With an error code these calls do not throw, which a destructor must not do. The current
    // folder is changed back first, so that the one being removed is no longer in use.
    std::error_code ec;
    fs::current_path(m_previous, ec);
    fs::remove_all(m_path, ec);
    if (m_hadDataHome)
        setenv("XDG_DATA_HOME", m_previousDataHome.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

void ScopedFolder::Write(const std::string& name, const std::string& bytes) const
{
    std::ofstream(m_path / name, std::ios::binary) << bytes;
}

std::string ScopedFolder::Read(const std::string& name) const
{
    std::ifstream in(m_path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool ScopedFolder::Has(const std::string& name) const { return fs::exists(m_path / name); }

// Existing files of the same name are overwritten, so a test should write its own settings after
// this call.
bool CopySampleData(const fs::path& folder)
{
    const fs::path data = fs::path(TAMILDICT_BINARY_DIR) / "data";
    if (!fs::is_directory(data))
        return false;
    fs::copy(data, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return true;
}

std::vector<std::string> MessageTexts(const platform::HeadlessDriver& driver)
{
    std::vector<std::string> texts;
    for (const auto& shown : driver.messageBoxes.shown)
        texts.push_back(shown.text);
    return texts;
}

void RunApplication(platform::HeadlessDriver& driver, std::vector<std::function<void()>> steps, bool finalEsc)
{
    // All steps are queued before the application starts, because the call below returns only when
    // it has ended. The Esc goes in last and so runs after the caller's steps.
    for (auto& step : steps)
        driver.Then(step);
    if (finalEsc)
        driver.Then([&driver] { driver.Key(platform::kKeyEscape); });
    RunDictionaryApplication();
}

void UseRootWordSearch(const ScopedFolder& folder)
{
    folder.Write("File90.txt", "0 0 1 0 1 0 1 1");
    // False means that no list was missing; the folder must therefore hold the complete word lists
    // before this is called.
    EXPECT_FALSE(g_MainWordTable.LoadWordListFiles(folder.Path()));
    g_AppendedFormTable.LoadAppendedForms(folder.Path() / kAppendedFormFile);
}

std::vector<std::string> ResultHeadwordCodes()
{
    std::vector<std::string> heads;
    for (const std::string& item : g_dlgMain.m_lstResults.Items())
        heads.push_back(FontTextToCodes(item.substr(0, item.find_first_of("0123456789"))));
    return heads;
}
