// PREV and NEXT: the neighbour entry in store order becomes the only result, in the input box and shown.
#include <gtest/gtest.h>

#include "app_support.h"
#include "dictionary/CDictionaryDlg.h"
#include "dictionary/CNoticeDlgs.h"
#include "platform/Keys.h"
#include "platform/System.h"
#include "tamiltext/Codec.h"

namespace {

std::string Tab(const char* codes) { return CodesToTabFontText(codes); }
std::string Tam(const char* codes) { return CodesToTamFontText(codes); }
std::string Meaning() { return std::string(g_dlgMain.MeaningView().GetText()); }

class NavigateTest : public ::testing::Test {
protected:
    void SetUp() override { folder.Write("File90.txt", "0 0 0 0 0 0 0 1"); }
    ScopedFolder folder{"navigate"};
    platform::HeadlessDriver driver;
};

// A, B (with a long body), W2, C in store order.
void InstallStore()
{
    std::string store;
    std::string index;
    auto add = [&](const std::string& head, const std::string& entry) {
        index += (index.empty() ? "" : " ") + head + " " + std::to_string(store.size());
        store += entry;
    };
    add(Tab("AaBa"), "#" + Tab("AaBa") + "/$ entry a\n");
    add(Tab("JaIa"), "#" + Tab("JaIa") + "/$ entry b " + std::string(4000, 'x') + "\n");
    add(Tab("MaRa"), "#" + Tab("MaRa") + "/~2$ entry w two\n");
    add(Tab("QaLa"), "#" + Tab("QaLa") + "/$ entry c\n");
    g_dlgMain.TextStore().SetText(store);
    g_dlgMain.m_strHeadwordIndex = index;
}

} // namespace

TEST_F(NavigateTest, StepsThroughTheStoreBothWays)
{
    RunApplication(driver, {
        [&] {
            InstallStore();
            g_dlgMain.m_ctlInput.SetWindowText(Tam("MaRa"));
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            ASSERT_NE(Meaning().find("entry w two"), std::string::npos);
            driver.Click(g_dlgMain, IDC_NEXT);
        },
        [&] {
            EXPECT_NE(Meaning().find("entry c"), std::string::npos);
            EXPECT_EQ(g_dlgMain.m_lstResults.Items(), std::vector<std::string>{Tam("QaLa")});
            EXPECT_EQ(g_dlgMain.InputText(), Tam("QaLa"));
            driver.Click(g_dlgMain, IDC_NEXT);  // the last entry: nothing changes
        },
        [&] {
            EXPECT_NE(Meaning().find("entry c"), std::string::npos);
            driver.Click(g_dlgMain, IDC_PREV);
        },
        [&] {
            // The numbered homonym: the input box has the head without its number, the list the number.
            EXPECT_NE(Meaning().find("entry w two"), std::string::npos);
            EXPECT_EQ(g_dlgMain.InputText(), Tam("MaRa"));
            EXPECT_EQ(g_dlgMain.m_lstResults.Items(), std::vector<std::string>{Tam("MaRa") + "2"});
            driver.Click(g_dlgMain, IDC_PREV);
        },
        [&] {
            // The previous entry is longer than 3000 characters: found whole all the same.
            EXPECT_NE(Meaning().find("entry b"), std::string::npos);
            driver.Click(g_dlgMain, IDC_PREV);
        },
        [&] {
            EXPECT_NE(Meaning().find("entry a"), std::string::npos);
            EXPECT_EQ(g_aFoundEntryPos[0], 0);
            driver.Click(g_dlgMain, IDC_PREV);  // the first entry: nothing before it
        },
        [&] {
            EXPECT_NE(Meaning().find("entry a"), std::string::npos);
            driver.Click(g_dlgMain, IDC_NEXT);
        },
        [&] { EXPECT_NE(Meaning().find("entry b"), std::string::npos); },
    });
}

TEST_F(NavigateTest, EmptyResultsGiveTheEmptyInputNotice)
{
    RunApplication(driver, {
        [&] { driver.Click(g_dlgMain, IDC_NEXT); },
        [&] {
            ASSERT_EQ(platform::System::Get().InnermostModal(), &g_dlgEmptyInput);
            driver.Key(platform::kKeyEscape);
        },
    });
}
