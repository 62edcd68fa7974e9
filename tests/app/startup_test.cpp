// Start-up and shutdown of the whole application, headless: the order of the loads, the messages of
// a data folder without files, and Esc leaving without writing anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/CDictionaryApp.h"
#include "datafiles/CSettings.h"
#include "app_support.h"
#include "browser/PageIndex.h"
#include "datafiles/HeadwordIndex.h"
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

// The main window's start-up, watched step by step on the sample data folder. Each row's settings
// decide which of the conditional steps run; at a few steps the recorder also checks that what the
// step loads is there and what comes later is not yet, so a step named in the wrong place shows.
struct StartOrderRow {
    const char* name;
    const char* settings;  // "File90.txt"; empty: the sample's own (English captions, fonts to install)
    std::vector<std::string> steps;
};

class StartOrder : public ::testing::TestWithParam<StartOrderRow> {};

TEST_P(StartOrder, RunsEachStepInItsPlace)
{
    ScopedFolder folder("startorder");
    if (!CopySampleData(folder.Path()))
        GTEST_SKIP() << "the sample data folder has not been built";
    if (GetParam().settings[0] != 0)
        folder.Write("File90.txt", GetParam().settings);
    platform::HeadlessDriver driver;
    struct Seen {
        std::string step;
        bool fontsTouched, textLoaded, indexLoaded, englishListed, tamilListed;
    };
    std::vector<Seen> seen;
    g_fnStartStep = [&](const char* step) {
        seen.push_back({step, !driver.fonts.log.empty(), g_dlgMain.m_ctlTextStore.GetTextLength() > 0,
                        !g_dlgMain.m_strHeadwordIndex.empty(), g_dlgMain.m_lstRecentEnglish.GetCount() > 0,
                        g_dlgMain.m_lstRecentTamil.GetCount() > 0});
    };
    RunApplication(driver, {});
    g_fnStartStep = nullptr;

    std::vector<std::string> steps;
    for (const Seen& s : seen)
        steps.push_back(s.step);
    ASSERT_EQ(steps, GetParam().steps);

    // Each load is there by its own step and not before.
    const auto at = [&](const std::string& step) -> const Seen* {
        for (const Seen& s : seen)
            if (s.step == step)
                return &s;
        return nullptr;
    };
    const bool installs = at("fonts") != nullptr;
    const Seen* settings = at("settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->fontsTouched || settings->textLoaded);
    if (installs) {
        EXPECT_TRUE(at("fonts")->fontsTouched);
        EXPECT_FALSE(at("fonts")->textLoaded);
    }
    EXPECT_EQ(at("codec tables")->fontsTouched, installs);
    EXPECT_FALSE(at("codec tables")->textLoaded);
    EXPECT_TRUE(at("dictionary text")->textLoaded);
    EXPECT_FALSE(at("dictionary text")->indexLoaded);
    EXPECT_TRUE(at("headword index")->indexLoaded);
    EXPECT_FALSE(at("browser data")->englishListed);
    EXPECT_TRUE(at("english list")->englishListed);
    EXPECT_FALSE(at("english list")->tamilListed);
    EXPECT_TRUE(at("tamil list")->tamilListed);
}

const std::vector<std::string> kEveryStep = {
    "base",         "window text",     "tamil title",    "buttons",          "meaning view",
    "input box",    "settings",        "fonts",          "english captions", "codec tables",
    "dictionary text", "headword index", "browser data", "english list",     "list brush",
    "tamil list",   "centre",          "paragraph format", "tamil mode",     "results storage",
    "focus",
};

std::vector<std::string> Without(std::vector<std::string> steps, const std::vector<std::string>& left)
{
    for (const std::string& step : left)
        steps.erase(std::find(steps.begin(), steps.end(), step));
    return steps;
}

INSTANTIATE_TEST_SUITE_P(
    Startup, StartOrder,
    ::testing::Values(StartOrderRow{"EnglishCaptionsFontsToInstall", "", kEveryStep},
                      StartOrderRow{"TamilCaptionsFontsInstalled", "1 0 0 1 0 0 0 1",
                                    Without(kEveryStep, {"fonts", "english captions"})},
                      StartOrderRow{"EnglishCaptionsFontsInstalled", "1 0 0 0 1 0 0 1",
                                    Without(kEveryStep, {"fonts"})}),
    [](const ::testing::TestParamInfo<StartOrderRow>& info) { return std::string(info.param.name); });

// The browser's page data from the start-up (its page files read on threads while the window goes
// on, the letter starts read from the window's own index) is what the loads give one after another in
// their order; the browser holds no copy of the index; a page file that cannot be read is printed once.
TEST(Startup, BrowserPageDataIsWhatTheLoadsGiveInTheirOrder)
{
    struct Row {
        const char* what;
        std::vector<int> removedRows;
    } rows[] = {{"every page file", {}}, {"two page files missing", {30, 3}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ScopedFolder folder("browserdata");
        if (!CopySampleData(folder.Path()))
            GTEST_SKIP() << "the sample data folder has not been built";
        for (const int row : r.removedRows)
            std::filesystem::remove(folder.Path() / PageIndexFileName(row));
        platform::HeadlessDriver driver;
        testing::internal::CaptureStdout();
        RunApplication(driver, {});
        const std::string printed = testing::internal::GetCapturedStdout();

        PageIndex plain;
        plain.m_strDataFolder = folder.Path().string();
        plain.LoadPageCounts();
        plain.m_strHeadwordIndex = LoadHeadwordIndex(folder.Path().string(), nullptr);
        plain.ParseLetterOffsets();
        for (int row = 0; row < kLetterRowCount; ++row) {
            std::string text;
            if (!ReadPlainIndex(folder.Path() / PageIndexFileName(row), text))
                text.clear();
            plain.LoadLetterRecords(row, text, true);
        }
        const PageIndex& loaded = g_dlgMain.m_dlgBrowser;
        EXPECT_TRUE(loaded.m_strHeadwordIndex.empty());
        EXPECT_GT(std::count_if(loaded.m_anLetterStart.begin(), loaded.m_anLetterStart.end(), [](int s) { return s > 0; }), 20);
        EXPECT_EQ(loaded.m_anLetterStart, plain.m_anLetterStart);
        EXPECT_EQ(loaded.m_anPageCount, plain.m_anPageCount);
        EXPECT_EQ(loaded.m_apPages, plain.m_apPages);
        std::string notices;
        for (std::size_t k = 0; k < r.removedRows.size(); ++k)
            notices += "File not Found";
        EXPECT_EQ(printed, notices);
        EXPECT_EQ(folder.Read(kPlainIndexFileName), "");
    }
}
