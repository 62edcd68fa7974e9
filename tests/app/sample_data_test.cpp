// The program on the sample data folder, headless: it starts without a message, and every headword of
// the dictionary typed into the input box shows its entry with the count line and the results; under
// the root-word option an inflected word finds its root's entry.
#include <gtest/gtest.h>

#include <sstream>

#include "analyser/WordTable.h"
#include "datafiles/CSettings.h"
#include "app_support.h"
#include "dictionary/CDictionaryDlg.h"
#include "platform/Keys.h"
#include "platform/System.h"
#include "tamiltext/Codec.h"
#include "tamiltext/UnicodeTamil.h"

namespace {

std::vector<std::string> IndexHeadwords(const std::string& index)
{
    std::vector<std::string> heads;
    std::istringstream in(index);
    std::string head, position;
    while (in >> head >> position)
        heads.push_back(head);
    return heads;
}

std::string Tam(const std::string& tab) { return CodesToTamFontText(FontTextToCodes(tab)); }

} // namespace

// The sample's own settings (the Whole option), and the Partial option, under which the look-up also
// lists every longer headword that holds the typed one, so the ordering has to bring it to the top.
class SampleData : public ::testing::TestWithParam<const char*> {};

TEST_P(SampleData, StartsAndFindsEveryHeadword)
{
    ScopedFolder folder("sample");
    if (!CopySampleData(folder.Path()))
        GTEST_SKIP() << "the sample data folder has not been built";
    if (GetParam()[0] != 0)
        folder.Write("File90.txt", GetParam());
    platform::HeadlessDriver driver;
    std::vector<std::string> heads;
    size_t next = 0;
    int failures = 0;
    std::function<void()> searchNext;
    std::function<void()> checkLast;
    searchNext = [&] {
        if (next >= heads.size()) {
            driver.Key(platform::kKeyEscape);
            return;
        }
        g_dlgMain.m_ctlInput.SetWindowText(Tam(heads[next]));
        driver.Click(g_dlgMain, IDC_SEARCH);
        driver.Then(checkLast);
    };
    checkLast = [&] {
        const std::string& head = heads[next];
        const bool listed = g_dlgMain.m_lstResults.GetCount() > 0;
        const bool shown = g_dlgMain.MeaningView().GetTextLength() > 0;
        const std::string count = g_dlgMain.m_ctlCount.GetWindowText();
        const bool counted = count == std::to_string(g_nFoundEntries) + " Matches Returned" && g_nFoundEntries > 0;
        const bool modal = platform::System::Get().InnermostModal() == &g_dlgMain;
        // The typed headword's own entry is shown, and the ordering put the headword (or its first
        // homonym) at the top. A homonym's number is cut off by the search like any digit.
        const std::string plain = Tam(head.substr(0, head.find_first_of("0123456789")));
        const bool own = g_dlgMain.m_strCurrentHeadword == plain;
        const std::string first = listed ? g_dlgMain.m_lstResults.GetText(0) : std::string();
        const bool ordered = first == plain || first == plain + "1";
        if (!(listed && shown && counted && modal && own && ordered) && ++failures <= 10)
            ADD_FAILURE() << "headword " << next << " (" << FontTextToCodes(head) << "): listed " << listed
                          << " shown " << shown << " count '" << count << "' own entry " << own << " first item "
                          << FontTextToCodes(first);
        if (!modal)
            driver.Key(platform::kKeyEscape);  // a notice: close it and go on
        ++next;
        driver.Then(searchNext);
    };
    RunApplication(driver, {[&] {
        heads = IndexHeadwords(g_dlgMain.m_strHeadwordIndex);
        EXPECT_GT(heads.size(), 100u);
        EXPECT_GT(g_dlgMain.TextStore().GetTextLength(), 10000);
        searchNext();
    }}, false);
    EXPECT_EQ(next, heads.size());
    // Nothing complains on this folder. (The word tables of this test process were first read in the
    // folder the tests started in; their message from then is not this folder's.)
    for (const std::string& text : MessageTexts(driver))
        if (text.rfind("Required File(s) Missing", 0) != 0)
            ADD_FAILURE() << "message: " << text;
}

INSTANTIATE_TEST_SUITE_P(Options, SampleData, ::testing::Values("", "0 1 0 0 1 0 1 1"));

TEST(SampleData, RootWordOptionLooksUpTheRootAndRemembersIt)
{
    ScopedFolder folder("sample_root");
    if (!CopySampleData(folder.Path()))
        GTEST_SKIP() << "the sample data folder has not been built";
    folder.Write("File90.txt", "0 0 1 0 1 0 1 1");  // the root-word option
    // The word tables of this folder, as a start of the program reads them (the first start of a
    // test process read them where the tests started).
    g_MainWordTable = CWordTable();
    g_SpareWordTable = CWordTable(0);
    g_AppendedFormTable = CWordTable("Data38", 0);
    const UnicodeToCodesResult inflected = UnicodeToCodes("மரத்தில்");
    const UnicodeToCodesResult root = UnicodeToCodes("மரம்");
    ASSERT_TRUE(inflected.ok && root.ok);
    platform::HeadlessDriver driver;
    RunApplication(driver, {
        [&] {
            g_dlgMain.m_ctlInput.SetWindowText(CodesToTamFontText(inflected.codes));
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            ASSERT_EQ(platform::System::Get().InnermostModal(), &g_dlgMain);
            // The root's entry, listed and shown; the recent list holds the root, not the typed word.
            EXPECT_EQ(g_dlgMain.m_lstResults.Items(), std::vector<std::string>{CodesToTamFontText(root.codes)});
            EXPECT_EQ(g_dlgMain.m_strCurrentHeadword, CodesToTamFontText(root.codes));
            EXPECT_EQ(g_dlgMain.m_ctlCount.GetWindowText(), "1 Matches Returned");
            ASSERT_GE(g_dlgMain.m_lstRecentTamil.GetCount(), 1);
            EXPECT_EQ(g_dlgMain.m_lstRecentTamil.GetText(0), CodesToTabFontText(root.codes));
        },
    });
}
