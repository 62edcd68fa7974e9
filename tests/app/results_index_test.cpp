// The look-ups over the results list and the recorded entries follow every change of the list: an
// item removed, the list emptied by a new search, or the table reset, is no longer taken as present.
#include <gtest/gtest.h>

#include "app_support.h"
#include "dictionary/CDictionaryDlg.h"
#include "tamiltext/Codec.h"

namespace {

class ResultsIndexTest : public ::testing::Test {
protected:
    void SetUp() override { folder.Write("File90.txt", "1 0 0 0 1 0 1 1"); }
    ScopedFolder folder{"results_index"};
    platform::HeadlessDriver driver;
};

std::string Tab(const char* codes) { return CodesToTabFontText(codes); }

// Records the entry at a store position the way the searches do.
std::string Record(int position)
{
    g_dlgMain.FindEntryStart(position + 1);
    return g_dlgMain.AddHeadwordToResults(g_dlgMain.GetEntryText(position));
}

} // namespace

TEST_F(ResultsIndexTest, ListChangesAreSeenByTheLookUps)
{
    RunApplication(driver, {[&] {
        platform::ListBox& list = g_dlgMain.m_lstResults;
        list.ResetContent();
        g_nFoundEntries = 0;
        list.AddString("Road");
        EXPECT_TRUE(g_dlgMain.IsInResults("rOAD"));
        EXPECT_FALSE(g_dlgMain.IsInResults("roads"));
        list.DeleteString(0);
        EXPECT_FALSE(g_dlgMain.IsInResults("road"));
        list.InsertString(0, "river");
        EXPECT_TRUE(g_dlgMain.IsInResults("RIVER"));
        list.ResetContent();
        EXPECT_FALSE(g_dlgMain.IsInResults("river"));
    }});
}

TEST_F(ResultsIndexTest, AnEntryIsRecordedOncePerSearch)
{
    RunApplication(driver, {[&] {
        const std::string first = "#" + Tab("JaIa") + "/$ one\n";
        const std::string second = "#" + Tab("MaRa") + "/$ two\n";
        g_dlgMain.TextStore().SetText(first + second);
        const int secondAt = static_cast<int>(first.size());
        platform::ListBox& list = g_dlgMain.m_lstResults;
        list.ResetContent();
        g_nFoundEntries = 0;

        Record(0);
        Record(secondAt);
        Record(0);  // the same entry again: not listed twice
        ASSERT_EQ(list.GetCount(), 2);
        EXPECT_EQ(g_nFoundEntries, 2);
        EXPECT_EQ(g_aFoundEntryPos[1], secondAt);

        // A new search empties both: the same entries are recorded afresh.
        list.ResetContent();
        g_nFoundEntries = 0;
        Record(secondAt);
        ASSERT_EQ(list.GetCount(), 1);
        EXPECT_EQ(g_aFoundEntryPos[0], secondAt);
        Record(0);
        EXPECT_EQ(list.GetCount(), 2);
        EXPECT_EQ(g_nFoundEntries, 2);
    }});
}
