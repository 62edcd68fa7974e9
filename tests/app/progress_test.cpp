// The progress dialog: its cancel picture by interface language, one message per step, cancel.
#include <gtest/gtest.h>

#include "datafiles/CSettings.h"
#include "dictionary/CProgressDlg.h"
#include "platform/HeadlessDriver.h"
#include "resources/DictionaryResources.h"

TEST(ProgressDialog, CancelPictureOfTheInterfaceLanguage)
{
    platform::HeadlessDriver driver;
    RegisterDictionaryResources();
    for (int tamil : {0, 1}) {
        g_settings.m_bTamilInterface = tamil;
        CProgressDlg progress;
        ASSERT_TRUE(progress.CreateModeless());
        EXPECT_TRUE(progress.IsVisibleFlag());
        EXPECT_EQ(progress.m_picTamilCancel.IsVisibleFlag(), tamil == 1);
        EXPECT_EQ(progress.m_picEnglishCancel.IsVisibleFlag(), tamil == 0);
        int lower = -1, upper = -1;
        progress.m_ctlProgress.GetRange(lower, upper);
        EXPECT_EQ(lower, 0);
        EXPECT_EQ(upper, 100);
    }
    g_settings.m_bTamilInterface = 0;
}

TEST(ProgressDialog, EachStepDispatchesOneMessageAndACancelClickIsSeen)
{
    platform::HeadlessDriver driver;
    RegisterDictionaryResources();
    g_settings.m_bCancelRequested = 0;
    CProgressDlg progress;
    ASSERT_TRUE(progress.CreateModeless());
    driver.Click(progress.m_picEnglishCancel);  // a press and a release
    ASSERT_EQ(platform::System::Get().QueueSize(), 2u);
    // The press reaches the picture in the first step: the cancel is seen right after it.
    progress.SetProgress(2);
    EXPECT_EQ(progress.m_ctlProgress.GetPos(), 2);
    EXPECT_EQ(platform::System::Get().QueueSize(), 1u);
    EXPECT_EQ(g_settings.m_bCancelRequested, 1);
    EXPECT_FALSE(progress.IsVisibleFlag());  // ended: hidden at once
    progress.SetProgress(40);
    EXPECT_EQ(platform::System::Get().QueueSize(), 0u);
    progress.SetProgress(50);                // nothing left to dispatch; harmless
    g_settings.m_bCancelRequested = 0;
}
