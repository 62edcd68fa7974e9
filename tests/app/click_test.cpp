// The click look-up: an English word of the entry shown runs the English search, a Tamil one the
// Tamil search; a cross-reference with a homonym number opens that homonym; the first click after a
// sound-alike look-up or a cancelled search does nothing; rejected words and words too long for the
// scan are not looked up; a double-click in the input box selects it whole.
#include <gtest/gtest.h>

#include "app_support.h"
#include "dictionary/CDictionaryDlg.h"
#include "dictionary/CNoticeDlgs.h"
#include "dictionary/CProgressDlg.h"
#include "platform/Keys.h"
#include "platform/System.h"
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

namespace {

std::string Meaning() { return std::string(g_dlgMain.MeaningView().GetText()); }
platform::Dialog* Modal() { return platform::System::Get().InnermostModal(); }

// X, whose entry refers to homonyms 2, 12 and (with a tail after the number) 11 of W, then W1 .. W12.
void InstallHomonymStore()
{
    const std::string w = Tab("AaBa"), x = Tab("JaIa");
    std::string store = "#" + x + "/$ see @[" + w + "~2]$ and @[" + w + "~12]$ or @[" + w + "~11 " + Tab("MaRa") +
                        "]$ end\n";
    std::string index = x + " 0";
    for (int n = 1; n <= 12; ++n) {
        index += " " + w + std::to_string(n) + " " + std::to_string(store.size());
        store += "#" + w + "/~" + std::to_string(n) + "$ meaning of w " + std::to_string(n) + ".\n";
    }
    g_dlgMain.TextStore().SetText(store);
    g_dlgMain.m_strHeadwordIndex = index;
}

// A window of the test's own that runs a function for each message the search's progress steps
// dispatch to it.
class StepHook final : public platform::Window {
public:
    std::function<void()> onStep;
    StepHook() { CreateAsTopLevel({0, 0, 1, 1}, "hook"); }
    void Post()
    {
        platform::Message msg;
        msg.kind = platform::Msg::Command;
        msg.target = Handle();
        platform::System::Get().Post(msg);
    }
    void WindowProc(const platform::Message&) override
    {
        if (onStep)
            onStep();
    }
};

CProgressDlg* OpenProgressDialog()
{
    for (platform::Window* top : platform::System::Get().TopLevels())
        if (auto* progress = dynamic_cast<CProgressDlg*>(top); progress && progress->IsVisibleFlag())
            return progress;
    return nullptr;
}

} // namespace

TEST_F(ClickTest, HomonymCrossReferenceOpensThatHomonym)
{
    folder.Write("File90.txt", "0 0 0 0 1 0 1 1");  // no option: every numbered W is found
    struct Row {
        const char* name;
        const char* reference;  // the homonym number as it follows the word in the entry
        const char* shown;
    };
    const Row rows[] = {
        {"one digit", "~2", "meaning of w 2."},
        {"two digits", "~12", "meaning of w 12."},
        {"two digits and a tail", "~11", "meaning of w 11."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        platform::HeadlessDriver rowDriver;
        RunApplication(rowDriver, {
            [&] {
                InstallHomonymStore();
                g_dlgMain.m_ctlInput.SetWindowText(Tam("JaIa"));
                rowDriver.Click(g_dlgMain, IDC_SEARCH);
            },
            [&] {
                // The cross-reference shows as the bold word followed by its number: click in the word.
                const std::string reference = Tam("AaBa") + (row.reference + 1);
                const int at = ViewFind(reference + " ");
                ASSERT_GT(at, 0) << Meaning();
                ClickViewChar(rowDriver, at + 1);
            },
            [&] {
                EXPECT_EQ(g_dlgMain.InputText(), Tam("AaBa"));
                ASSERT_GE(g_dlgMain.m_lstResults.GetCount(), 1);
                EXPECT_EQ(g_dlgMain.m_lstResults.GetText(0), Tam("AaBa") + (row.reference + 1));
                EXPECT_NE(Meaning().find(row.shown), std::string::npos) << Meaning();
                EXPECT_EQ(g_nClickedHomonym, 0);
            },
        });
    }
}

TEST_F(ClickTest, FirstClickAfterASoundAlikeSearchDoesNothing)
{
    RunApplication(driver, {
        [&] {
            g_dlgMain.TextStore().SetText("#" + Tab("LaLa") + "/$ water tree\n");
            g_dlgMain.m_strHeadwordIndex = Tab("LaLa") + " 0";
            g_dlgMain.m_ctlInput.SetWindowText(Tam("QaLa"));  // found only as its sound-alike LaLa
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            ASSERT_EQ(Modal(), &g_dlgSimilarWords);
            driver.Key(platform::kKeyEscape);
        },
        [&] {
            ASSERT_GT(ViewFind("tree"), 0);
            ClickViewChar(driver, ViewFind("tree") + 2);
        },
        [&] {
            EXPECT_EQ(g_bTamilInput, 1);
            EXPECT_EQ(g_dlgMain.InputText(), Tam("QaLa"));
            EXPECT_EQ(g_bVariantSearch, 0);
            ClickViewChar(driver, ViewFind("tree") + 2);
        },
        [&] {
            EXPECT_EQ(g_bTamilInput, 0);
            EXPECT_EQ(g_dlgMain.InputText(), "tree");
        },
    });
}

TEST_F(ClickTest, CancelDuringTheLastHeadwordMatchIsSeenAndSwallowsTheNextClick)
{
    folder.Write("File90.txt", "0 1 0 0 1 0 1 1");  // Partial: the headword search shows its progress
    const int matches = 5;
    StepHook hook;
    RunApplication(driver, {
        [&] {
            const std::string w = Tab("AaBa");
            std::string store, index;
            for (int n = 1; n <= matches; ++n) {
                index += (index.empty() ? "" : " ") + w + std::to_string(n) + " " + std::to_string(store.size());
                store += "#" + w + "/~" + std::to_string(n) + "$ water tree " + std::to_string(n) + "\n";
            }
            g_dlgMain.TextStore().SetText(store);
            g_dlgMain.m_strHeadwordIndex = index;
            g_dlgMain.m_ctlInput.SetWindowText(Tam("AaBa"));
            // One step per match: in the step before the last match's the cancel picture is clicked,
            // so the press is dispatched by the last match's own step.
            hook.onStep = [&] {
                if (g_nFoundEntries < matches - 2) {
                    hook.Post();
                    return;
                }
                CProgressDlg* progress = OpenProgressDialog();
                ASSERT_NE(progress, nullptr);
                driver.Click(progress->m_picEnglishCancel);
            };
            driver.Click(g_dlgMain, IDC_SEARCH);
            hook.Post();
        },
        [&] {
            EXPECT_EQ(g_bSearchCancelled, 1);
            EXPECT_EQ(g_bBusy, 0);
            // The matches before the cancelled one stay listed, each with its entry.
            EXPECT_EQ(g_dlgMain.m_lstResults.GetCount(), matches - 1);
            EXPECT_EQ(g_nFoundEntries, matches - 1);
            ASSERT_GT(ViewFind("tree"), 0);
            ClickViewChar(driver, ViewFind("tree") + 2);
        },
        [&] {
            // Swallowed: no English search ran.
            EXPECT_EQ(g_bTamilInput, 1);
            EXPECT_EQ(g_dlgMain.InputText(), Tam("AaBa"));
            EXPECT_EQ(g_bSearchCancelled, 0);
            ClickViewChar(driver, ViewFind("tree") + 2);
        },
        [&] {
            EXPECT_EQ(g_bTamilInput, 0);
            EXPECT_EQ(g_dlgMain.InputText(), "tree");
        },
    });
}

TEST_F(ClickTest, RejectedAndOverlongWordsAreNotLookedUp)
{
    folder.Write("File90.txt", "0 0 0 0 1 0 1 1");
    const std::string w = Tab("AaBa"), x = Tab("JaIa");
    const std::string longWord(40, 'q');
    struct Row {
        std::string name;
        std::string body;     // the entry text after the head of X
        std::string target;   // the text of the view clicked in
        int offset;           // where in it
        std::string lookedUp; // the input box after the click; empty: no look-up (it keeps X)
    };
    std::vector<Row> rows;
    // A bold Tamil run is taken whole, so it can hold any character; these make it no word. ("|" is
    // shown as "/", "~", "@" and "$" cannot stand in such a run, "(", ")", "-" and "," are dropped first.)
    for (const char c : std::string("`/!%^&*_=+{[}<>?"))
        rows.push_back({std::string("rejected ") + c, "@[" + w + c + "]$ end", Tam("AaBa") + c, 1, ""});
    // These are dropped from the word, which is then looked up.
    for (const char c : std::string(":;'.,-()"))
        rows.push_back({std::string("dropped ") + c, "@[" + w + c + "]$ end", Tam("AaBa") + c, 1, Tam("AaBa")});
    rows.push_back({"a number of two digits", "@[12]$ end", "12", 1, ""});
    // Neither side of the click may run more than 25 characters to a word boundary.
    rows.push_back({"long word clicked near its start", "$ see " + longWord + " end", longWord, 2, ""});
    rows.push_back({"long word clicked near its end", "$ see " + longWord + " end", longWord, 38, ""});
    rows.push_back({"long word clicked in its middle", "$ see " + longWord + " end", longWord, 20, longWord});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        platform::HeadlessDriver rowDriver;
        RunApplication(rowDriver, {
            [&] {
                const std::string store = "#" + x + "/" + row.body + "\n#" + w + "/$ w entry\n";
                g_dlgMain.TextStore().SetText(store);
                g_dlgMain.m_strHeadwordIndex = x + " 0 " + w + " " + std::to_string(store.find("#" + w));
                g_dlgMain.m_ctlInput.SetWindowText(Tam("JaIa"));
                rowDriver.Click(g_dlgMain, IDC_SEARCH);
            },
            [&] {
                const int at = ViewFind(row.target);
                ASSERT_GT(at, 0) << Meaning();
                ClickViewChar(rowDriver, at + row.offset);
            },
            [&] {
                EXPECT_EQ(Modal(), &g_dlgMain);
                EXPECT_EQ(g_dlgMain.InputText(), row.lookedUp.empty() ? Tam("JaIa") : row.lookedUp);
                if (row.lookedUp.empty()) {
                    EXPECT_NE(ViewFind(row.target), -1);  // the entry of X is still shown
                }
            },
        });
    }
}

TEST_F(ClickTest, DoubleClickInTheInputBoxSelectsItWhole)
{
    // Two words (an English input may hold blanks): the control's own double-click would select only
    // the word under the pointer.
    RunApplication(driver, {
        [&] {
            driver.Click(g_dlgMain, IDC_ENGLISH);
        },
        [&] {
            g_dlgMain.m_ctlInput.SetWindowText("ice cream");
            g_dlgMain.m_ctlInput.SetSel(2, 2);
            driver.DoubleClick(g_dlgMain, IDC_INPUT);
        },
        [&] {
            const platform::CharRange sel = g_dlgMain.InputBox().GetSel();
            EXPECT_EQ(sel.min, 0);
            EXPECT_EQ(sel.max, 9);
            EXPECT_TRUE(g_dlgMain.m_ctlInput.HasFocus());
        },
    });
}
