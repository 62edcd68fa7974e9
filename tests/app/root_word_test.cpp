// The root-word search through the main window on the sample data folder: the typed word's roots are
// looked up as whole headwords, the recent list gets the last root, and a word without roots is not found.
#include <gtest/gtest.h>

#include <algorithm>

#include "analyser/AnalyserState.h"
#include "analyser/RootFinder.h"
#include "analyser/WordTable.h"
#include "datafiles/CSettings.h"
#include "app_support.h"
#include "dictionary/CDictionaryDlg.h"
#include "dictionary/CNoticeDlgs.h"
#include "platform/Keys.h"
#include "platform/System.h"
#include "tamiltext/Codec.h"
#include "tamiltext/UnicodeTamil.h"

namespace {

std::string Codes(const char* unicode) { return UnicodeToCodes(unicode).codes; }
std::string Tam(const char* unicode) { return CodesToTamFontText(Codes(unicode)); }
std::string Tab(const char* unicode) { return CodesToTabFontText(Codes(unicode)); }

platform::Dialog* Modal() { return platform::System::Get().InnermostModal(); }

class RootWordRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!CopySampleData(folder.Path()))
            GTEST_SKIP() << "the sample data folder has not been built";
        UseRootWordSearch(folder);
    }

    // Types the word and starts a search.
    void Search(const char* unicode)
    {
        g_dlgMain.m_ctlInput.SetWindowText(Tam(unicode));
        driver.Click(g_dlgMain, IDC_SEARCH);
    }

    // After a search that found the root: every item is that root, its entry is shown and counted,
    // and the recent list begins with it.
    void ExpectFound(const char* typed, const char* root)
    {
        EXPECT_EQ(Modal(), &g_dlgMain) << typed;
        const std::vector<std::string> heads = ResultHeadwordCodes();
        ASSERT_FALSE(heads.empty()) << typed;
        for (const std::string& head : heads)
            EXPECT_EQ(head, Codes(root)) << typed << ": a whole headword only";
        EXPECT_EQ(g_dlgMain.m_strCurrentHeadword, Tam(root)) << typed;
        EXPECT_GT(g_dlgMain.MeaningView().GetTextLength(), 0) << typed;
        EXPECT_EQ(g_dlgMain.m_ctlCount.GetWindowText(), std::to_string(g_nFoundEntries) + " Matches Returned");
        ASSERT_GT(g_dlgMain.m_lstRecentTamil.GetCount(), 0);
        EXPECT_EQ(g_dlgMain.m_lstRecentTamil.GetText(0), Tab(root)) << typed;
    }

    ScopedFolder folder{"rootword"};
    platform::HeadlessDriver driver;
};

} // namespace

TEST_F(RootWordRoad, InflectedWordsShowTheirRootsEntry)
{
    struct Row {
        const char* typed;
        const char* root;
    };
    const std::vector<Row> rows = {
        {"மரங்கள்", "மரம்"},      // the plural of a noun
        {"மரத்தில்", "மரம்"},     // a case ending on the oblique stem
        {"படித்தான்", "படி"},     // a verb by the class of its ending
        {"வீட்டுக்கு", "வீடு"},
    };
    std::vector<std::function<void()>> steps;
    for (const Row& r : rows) {
        steps.push_back([&, r] { Search(r.typed); });
        steps.push_back([&, r] { ExpectFound(r.typed, r.root); });
    }
    RunApplication(driver, steps);
    // The root-word search leaves the typed word out of the recent list.
    for (const std::string& item : g_dlgMain.m_lstRecentTamil.Items())
        for (const Row& r : rows)
            EXPECT_NE(item, Tab(r.typed));
}

TEST_F(RootWordRoad, FinalDeadConsonantIsDroppedWhenNoRootIsFound)
{
    // Before a word beginning with "ப" the accusative takes a doubled "ப்".
    const char* typed = "மரத்தைப்";
    RunApplication(driver, {
        [&] {
            // The word as typed has no roots; without its final dead consonant it has.
            EXPECT_TRUE(FindRootCandidates(Codes(typed)).empty());
            EXPECT_FALSE(FindRootCandidates(Codes("மரத்தை")).empty());
            Search(typed);
        },
        [&] { ExpectFound(typed, "மரம்"); },
    });
}

TEST_F(RootWordRoad, WordWithoutRootsClearsTheMeaningAndIsNotFound)
{
    RunApplication(driver, {
        [&] { Search("மரங்கள்"); },
        [&] {
            ASSERT_GT(g_dlgMain.MeaningView().GetTextLength(), 0);
            ASSERT_TRUE(FindRootCandidates(Codes("கட")).empty());
            Search("கட");
        },
        [&] {
            ASSERT_EQ(Modal(), &g_dlgWordNotFound);
            EXPECT_EQ(g_dlgMain.MeaningView().GetTextLength(), 0);
            driver.Key(platform::kKeyEscape);
        },
        [&] {
            EXPECT_EQ(Modal(), &g_dlgMain);
            EXPECT_EQ(g_dlgMain.m_lstRecentTamil.GetText(0), Tab("மரம்"));
        },
    });
}

TEST_F(RootWordRoad, RootsThatAreNoHeadwordsClearTheMeaningAndAreNotFound)
{
    RunApplication(driver, {
        [&] { Search("படித்தான்"); },
        [&] {
            ASSERT_GT(g_dlgMain.MeaningView().GetTextLength(), 0);
            // A dictionary without "மரம்": its roots are found but none is a headword.
            const std::string entry = "#" + Tab("கடல்") + "/$ sea\n";
            g_dlgMain.TextStore().SetText(entry);
            g_dlgMain.m_strHeadwordIndex = Tab("கடல்") + " 0";
            ASSERT_EQ(FindRootCandidates(Codes("மரங்கள்")), (std::vector<std::string>{Codes("மரம்")}));
            Search("மரங்கள்");
        },
        [&] {
            ASSERT_EQ(Modal(), &g_dlgWordNotFound);
            EXPECT_EQ(g_dlgMain.MeaningView().GetTextLength(), 0);
            driver.Key(platform::kKeyEscape);
        },
        [&] {
            EXPECT_EQ(Modal(), &g_dlgMain);
            EXPECT_TRUE(g_dlgMain.m_lstResults.Items().empty());
            EXPECT_EQ(g_dlgMain.m_lstRecentTamil.GetText(0), Tab("படி"));
        },
    });
}
