// The word tables' missing-file message at start-up: shown once, before anything else the program says.
#include <gtest/gtest.h>

#include <algorithm>

#include "analyser/WordTable.h"
#include "app_support.h"
#include "dictionary/CDictionaryDlg.h"

TEST(WordListMessage, ShownOnceBeforeTheOtherMessagesOfAFolderWithoutWordLists)
{
    {
        // A first start in this process keeps the tables of static initialisation; only a later
        // start reads the word lists of its own folder.
        ScopedFolder warmUp("wordlists-warmup");
        platform::HeadlessDriver driver;
        RunApplication(driver, {});
    }
    ScopedFolder folder("wordlists-missing");
    folder.Write("Data06.txt", "ZAAK0,");  // one file of thirteen: the others are missing
    platform::HeadlessDriver driver;
    RunApplication(driver, {});
    const std::vector<std::string> texts = MessageTexts(driver);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], "Required File(s) Missing. SpellCheck may not work properly");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), texts[0]), 1);
    EXPECT_EQ(g_MainWordTable.Count(), 1);
    EXPECT_EQ(g_MainWordTable.FilesLoaded(), kWordListFiles);
}

TEST(WordListMessage, NoMessageWhenEveryWordListIsThere)
{
    {
        ScopedFolder warmUp("wordlists-warmup");
        platform::HeadlessDriver driver;
        RunApplication(driver, {});
    }
    ScopedFolder folder("wordlists-complete");
    if (!CopySampleData(folder.Path()))
        GTEST_SKIP() << "the sample data folder has not been built";
    platform::HeadlessDriver driver;
    RunApplication(driver, {});
    for (const std::string& text : MessageTexts(driver))
        EXPECT_NE(text.rfind("Required File", 0), 0u) << text;
    EXPECT_GT(g_MainWordTable.Count(), 100);
}
