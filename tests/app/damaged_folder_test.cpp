// A data folder whose files stand there but cannot be read (folders and a read error in their place):
// the program starts, shows each loader's message for a missing file, and keeps what it could load.
#include <gtest/gtest.h>

#include <filesystem>

#include "app_support.h"
#include "datafiles/CSettings.h"

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

TEST(DamagedFolder, UnreadableFilesGetTheMessagesOfMissingOnes)
{
    ScopedFolder folder("damaged");
    if (!CopySampleData(folder.Path()))
        GTEST_SKIP() << "the sample data folder has not been built";
    for (const char* name : {"File90.txt", "File26.txt", "File42.txt"}) {
        fs::remove(folder.Path() / name);
        fs::create_directory(folder.Path() / name);
    }
    fs::remove(folder.Path() / "File44.txt");
    fs::create_symlink("/proc/self/mem", folder.Path() / "File44.txt");
    platform::HeadlessDriver driver;
    driver.fonts.copyResult = false;
    driver.fonts.addResult = 0;
    RunApplication(driver, {});
    const Texts texts = MessageTexts(driver);
    Texts fromSettings(texts.begin() + (!texts.empty() && texts[0].rfind("Required", 0) == 0 ? 1 : 0), texts.end());
    const Texts expected = {
        "File not Found",        // settings
        " Unable to copy Font",  // fonts (the settings said they were not installed)
        "Fail To Install Font",
        "File not Found",        // dictionary text, at its second file
        "File not Found",        // headword index
        "File Not Found",        // Tamil recent words
    };
    EXPECT_EQ(fromSettings, expected);
    EXPECT_EQ(g_settings.m_bFontsInstalled, 0);
}
