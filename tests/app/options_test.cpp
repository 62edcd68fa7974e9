// The options dialog: marks from the settings, clicks write the settings at once, Cancel keeps them,
// and the main window saves the file and switches its pictures when the dialog closes.
#include <gtest/gtest.h>

#include "datafiles/CSettings.h"
#include "app_support.h"
#include "dictionary/CDictionaryDlg.h"
#include "dictionary/COptionsDlg.h"
#include "platform/System.h"

namespace {

COptionsDlg* Options() { return dynamic_cast<COptionsDlg*>(platform::System::Get().InnermostModal()); }

class OptionsTest : public ::testing::Test {
protected:
    ScopedFolder folder{"options"};
    platform::HeadlessDriver driver;
};

} // namespace

TEST_F(OptionsTest, ZerosMarkPartialEnglishAndRomanisedWithoutChangingValues)
{
    folder.Write("File90.txt", "0 0 0 0 0 0 0 1");
    RunApplication(driver, {
        [&] { driver.Click(g_dlgMain, IDC_CMD_OPTION); },
        [&] {
            COptionsDlg* dlg = Options();
            ASSERT_NE(dlg, nullptr);
            EXPECT_EQ(dlg->m_pPartialWord->GetCheck(), 1);
            EXPECT_EQ(dlg->m_pWholeWord->GetCheck(), 0);
            EXPECT_EQ(dlg->m_pEnglishInterface->GetCheck(), 1);
            EXPECT_EQ(dlg->m_pRomanized->GetCheck(), 1);
            EXPECT_EQ(dlg->m_pWholeWord->GetBitmap(), 237);  // English pictures
            EXPECT_EQ(g_settings.m_bPartialWord, 0);
            driver.Click(*dlg->m_pRootWord);
        },
        [&] {
            COptionsDlg* dlg = Options();
            ASSERT_NE(dlg, nullptr);
            EXPECT_EQ(g_settings.m_bRootWord, 1);
            driver.Click(*dlg->m_pWholeWord);
        },
        [&] {
            COptionsDlg* dlg = Options();
            ASSERT_NE(dlg, nullptr);
            // Exactly one search radio marked; the root-word value cleared.
            EXPECT_EQ(dlg->m_pWholeWord->GetCheck() + dlg->m_pPartialWord->GetCheck() + dlg->m_pRootWord->GetCheck(), 1);
            EXPECT_EQ(dlg->m_pWholeWord->GetCheck(), 1);
            EXPECT_EQ(g_settings.m_bRootWord, 0);
            EXPECT_EQ(g_settings.m_bWholeWord, 1);
            driver.Click(*dlg->m_pTamilInterface);
        },
        [&] {
            ASSERT_NE(Options(), nullptr);
            driver.Click(*Options()->GetDlgItem(platform::IDCANCEL));
        },
        [&] {
            // Cancel undoes nothing: the file holds the choices and the window is in Tamil.
            EXPECT_EQ(Options(), nullptr);
            EXPECT_EQ(folder.Read("File90.txt"), "1 0 0 1 0 0 0 1");
            EXPECT_TRUE(g_dlgMain.m_picTamilTitle.IsVisibleFlag());
            EXPECT_FALSE(g_dlgMain.m_picEnglishTitle.IsVisibleFlag());
            EXPECT_EQ(g_dlgMain.m_btnSearch.UpName(), "SEARCHU");
            EXPECT_TRUE(g_dlgMain.m_picTamilStart.IsVisibleFlag());
        },
    });
}
