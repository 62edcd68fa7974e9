// Start-up and shutdown of the whole application, headless: the order of the loads, the messages of
// a data folder without files, and Esc leaving without writing anything.
#include <gtest/gtest.h>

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
