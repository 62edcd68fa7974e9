// The click look-up: an English word of the entry shown runs the English search, a Tamil one the
// Tamil search; the first click after a sound-alike look-up does nothing.
#include <gtest/gtest.h>

#include "app_support.h"
#include "dictionary/CDictionaryDlg.h"
#include "tamiltext/Codec.h"

namespace {

std::string Tab(const char* codes) { return CodesToTabFontText(codes); }
std::string Tam(const char* codes) { return CodesToTamFontText(codes); }

class ClickTest : public ::testing::Test {
protected:
    void SetUp() override { folder.Write("File90.txt", "1 0 0 0 1 0 1 1"); }
    ScopedFolder folder{"click"};
    platform::HeadlessDriver driver;
};

void InstallStore()
{
    const std::string y = "#" + Tab("MaRa") + "/$ water tree @" + Tab("JaIa") + "\n";
    const std::string x = "#" + Tab("JaIa") + "/$ a tree\n";
    g_dlgMain.TextStore().SetText(y + x);
    g_dlgMain.m_strHeadwordIndex = Tab("MaRa") + " 0 " + Tab("JaIa") + " " + std::to_string(y.size());
}

// Presses and releases the mouse on the character at pos of the meaning view.
void ClickViewChar(platform::HeadlessDriver& driver, int pos)
{
    const platform::Rect r = g_dlgMain.m_ctlMeaning.GetRectInParent();
    const platform::Point p = g_dlgMain.MeaningView().PosFromChar(pos);
    const platform::Point at{r.left + p.x + 1, r.top + p.y + 3};
    driver.MouseDown(g_dlgMain, at);
    driver.MouseUp(g_dlgMain, at);
}

int ViewFind(const std::string& what)
{
    return static_cast<int>(g_dlgMain.MeaningView().GetText().find(what));
}

} // namespace

TEST_F(ClickTest, EnglishWordRunsTheEnglishSearchTamilWordTheTamilOne)
{
    RunApplication(driver, {
        [&] {
            InstallStore();
            g_dlgMain.m_ctlInput.SetWindowText(Tam("MaRa"));
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            const int tree = ViewFind("tree");
            ASSERT_GT(tree, 0);
            ClickViewChar(driver, tree + 2);
        },
        [&] {
            EXPECT_EQ(g_bTamilInput, 0);
            EXPECT_EQ(g_dlgMain.InputText(), "tree");
            EXPECT_EQ(g_dlgMain.m_lstResults.GetCount(), 2);
            EXPECT_EQ(g_nFoundEntries, 2);
            ASSERT_GT(ViewFind("water"), 0);  // the first hit's entry is shown
            const int tamil = ViewFind(Tam("JaIa"));
            ASSERT_GT(tamil, 0);
            ClickViewChar(driver, tamil + 1);
        },
        [&] {
            EXPECT_EQ(g_bTamilInput, 1);
            EXPECT_EQ(g_dlgMain.InputText(), Tam("JaIa"));
            EXPECT_NE(ViewFind("a tree"), -1);
        },
    });
}

TEST_F(ClickTest, EnglishClickListsTheHeadwordsInTheDisplayForm)
{
    // A head with a dead consonant: its TAB font text (the store's) differs from its TAM font text.
    const std::string head = Tab("MaA`");
    ASSERT_NE(head, Tam("MaA`"));
    RunApplication(driver, {
        [&] {
            g_dlgMain.TextStore().SetText("#" + head + "/$ water tree\n");
            g_dlgMain.m_strHeadwordIndex = head + " 0";
            g_dlgMain.m_ctlInput.SetWindowText(Tam("MaA`"));
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            ASSERT_GT(ViewFind("water"), 0);
            ClickViewChar(driver, ViewFind("water") + 2);
        },
        [&] {
            EXPECT_EQ(g_dlgMain.InputText(), "water");
            // Listed in TAM font text, which the list's Tamil display font shows, as after a typed
            // English search; the store's TAB font text would show garbled in it.
            EXPECT_EQ(g_dlgMain.m_lstResults.Items(), std::vector<std::string>{Tam("MaA`")});
            ASSERT_EQ(g_nFoundEntries, 1);
        },
    });
}
