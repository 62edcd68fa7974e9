// Start-up and shutdown of the whole application, headless: the order of the loads, the messages of
// a data folder without files, and Esc leaving without writing anything.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/CDictionaryApp.h"
#include "app/CSettings.h"
#include "app_support.h"
#include "dictionary/CDictionaryDlg.h"

using Texts = std::vector<std::string>;

TEST(Startup, EmptyFolderShowsEachLoadersMessageInStartOrder)
{
    ScopedFolder folder("empty");
    platform::HeadlessDriver driver;
    driver.fonts.copyResult = false;  // no "TamFont" folder to copy from
    driver.fonts.addResult = 0;       // nothing to register
    RunApplication(driver, {});
    const Texts texts = MessageTexts(driver);
    // The word tables may have reported before this test (during static initialisation).
    Texts fromSettings(texts.begin() + (texts.size() > 0 && texts[0].rfind("Required", 0) == 0 ? 1 : 0), texts.end());
    const Texts expected = {
        "File not Found",        // settings
        " Unable to copy Font",  // fonts: no "TamFont" folder
        "Fail To Install Font",  // fonts: nothing registered
        "File not Found",        // dictionary text
        "File not Found",        // headword index
        "File Not Found",        // English recent words
        "File Not Found",        // Tamil recent words
    };
    EXPECT_EQ(fromSettings, expected);
    EXPECT_EQ(g_theApp.m_szStartDir, folder.Path().string());
    // Esc writes nothing.
    EXPECT_FALSE(folder.Has("File90.txt"));
    EXPECT_FALSE(folder.Has("File42.txt"));
    EXPECT_FALSE(folder.Has("File43.txt"));
}

TEST(Startup, SecondRunReadsItsOwnFolder)
{
    {
        ScopedFolder first("first");
        first.Write("File90.txt", "1 0 0 1 0 1 0 1");
        platform::HeadlessDriver driver;
        RunApplication(driver, {});
        EXPECT_EQ(g_settings.m_bWholeWord, 1);
        EXPECT_EQ(g_settings.m_bTamilInterface, 1);
        const Texts texts = MessageTexts(driver);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), " Unable to copy Font"), 0);  // flag was 1
    }
    {
        ScopedFolder second("second");
        platform::HeadlessDriver driver;
        RunApplication(driver, {});
        EXPECT_EQ(g_settings.m_bWholeWord, 0);
        EXPECT_EQ(g_settings.m_bTamilInterface, 0);
        EXPECT_EQ(g_theApp.m_szStartDir, second.Path().string());
    }
}

TEST(Startup, FontsAreCopiedIntoTheUsersFontFolder)
{
    ScopedFolder folder("fontfolder");
    const std::string source = folder.Path().string() + "/TamFont/";
    auto copies = [](const platform::HeadlessDriver& driver) {
        std::vector<std::string> lines;
        for (const std::string& line : driver.fonts.log)
            if (line.rfind("copy ", 0) == 0)
                lines.push_back(line);
        return lines;
    };
    {
        // $XDG_DATA_HOME/fonts (the folder's own data home).
        platform::HeadlessDriver driver;
        RunApplication(driver, {});
        const std::string target = (folder.Path() / "xdg").string() + "/fonts/";
        const Texts expected = {
            "copy " + source + "Tam_mvdn.ttf -> " + target + "Tam_mvdn.ttf",
            "copy " + source + "Tam_mvdb.TTF -> " + target + "Tam_mvdb.TTF",
            "copy " + source + "TREV.TTF -> " + target + "TREV.TTF",
        };
        EXPECT_EQ(copies(driver), expected);
        EXPECT_EQ(g_settings.m_bFontsInstalled, 1);
    }
    {
        // Without a data home: ~/.local/share/fonts of the home, here the test's folder.
        const char* oldHome = std::getenv("HOME");
        const std::string savedHome = oldHome ? oldHome : "";
        const std::string savedData = (folder.Path() / "xdg").string();  // set by the folder
        unsetenv("XDG_DATA_HOME");
        setenv("HOME", folder.Path().c_str(), 1);
        platform::HeadlessDriver driver;
        RunApplication(driver, {});
        const Texts lines = copies(driver);
        if (oldHome)
            setenv("HOME", savedHome.c_str(), 1);
        setenv("XDG_DATA_HOME", savedData.c_str(), 1);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], "copy " + source + "Tam_mvdn.ttf -> " + folder.Path().string() +
                                "/.local/share/fonts/Tam_mvdn.ttf");
    }
}
