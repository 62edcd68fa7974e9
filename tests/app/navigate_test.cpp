// PREV and NEXT: the neighbour entry in store order becomes the only result, in the input box and shown;
// long entries whole both ways, the English direction, a parenthesised result found again, the count
// line after a step, and an item stepping from its own entry (a head in another byte form, a repeated
// head) or, without a slot, from its key.
#include <gtest/gtest.h>

#include "app_support.h"
#include "datafiles/CSettings.h"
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

namespace {

// Entries in store order and an index of "headword position" pairs.
struct Store {
    std::string text;
    std::string index;
    void Add(const std::string& head, const std::string& entry)
    {
        index += (index.empty() ? "" : " ") + head + " " + std::to_string(text.size());
        text += entry;
    }
    void Install() const
    {
        g_dlgMain.TextStore().SetText(text);
        g_dlgMain.m_strHeadwordIndex = index;
    }
};

// A, then B, an entry longer than 3000 characters whose end marks it as shown whole, then C. Each
// head is followed by a sense code, whose label ends in a full stop: the English direction takes the
// head from the meaning view's text before it.
Store LongEntryStore()
{
    Store s;
    s.Add(Tab("AaBa"), "#" + Tab("AaBa") + "/A$ entry a\n");
    s.Add(Tab("JaIa"), "#" + Tab("JaIa") + "/A$ rare entry b " + std::string(4000, 'x') + " end of b\n");
    s.Add(Tab("QaLa"), "#" + Tab("QaLa") + "/A$ entry c\n");
    return s;
}

} // namespace

TEST_F(NavigateTest, LongEntriesAreShownWholeAndSteppedPastBothWays)
{
    RunApplication(driver, {
        [&] {
            LongEntryStore().Install();
            g_dlgMain.m_ctlInput.SetWindowText(Tam("AaBa"));
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            ASSERT_NE(Meaning().find("entry a"), std::string::npos);
            driver.Click(g_dlgMain, IDC_NEXT);
        },
        [&] {
            // The next entry runs far beyond 3000 characters from the current one: shown to its end.
            EXPECT_NE(Meaning().find("end of b"), std::string::npos);
            EXPECT_EQ(g_dlgMain.InputText(), Tam("JaIa"));
            driver.Click(g_dlgMain, IDC_NEXT);
        },
        [&] {
            // From the long entry on past it.
            EXPECT_NE(Meaning().find("entry c"), std::string::npos);
            EXPECT_EQ(g_dlgMain.m_lstResults.Items(), std::vector<std::string>{Tam("QaLa")});
            driver.Click(g_dlgMain, IDC_PREV);
        },
        [&] {
            EXPECT_NE(Meaning().find("end of b"), std::string::npos);
            driver.Click(g_dlgMain, IDC_PREV);
        },
        [&] { EXPECT_NE(Meaning().find("entry a"), std::string::npos); },
    });
}

TEST_F(NavigateTest, EnglishDirectionStepsFromTheEntryShown)
{
    struct Row {
        const char* name;
        int button;
        const char* shown;
        const char* head;
    };
    const Row rows[] = {
        {"next past the long entry", IDC_NEXT, "entry c", "QaLa"},
        {"previous", IDC_PREV, "entry a", "AaBa"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        platform::HeadlessDriver rowDriver;
        RunApplication(rowDriver, {
            [&] {
                LongEntryStore().Install();
                rowDriver.Click(g_dlgMain, IDC_ENGLISH);
            },
            [&] {
                g_dlgMain.m_ctlInput.SetWindowText("rare");
                rowDriver.Click(g_dlgMain, IDC_SEARCH);
            },
            [&] {
                ASSERT_NE(Meaning().find("end of b"), std::string::npos);
                rowDriver.Click(g_dlgMain, row.button);
            },
            [&] {
                EXPECT_EQ(g_bTamilInput, 1);
                EXPECT_NE(Meaning().find(row.shown), std::string::npos);
                EXPECT_EQ(g_dlgMain.InputText(), Tam(row.head));
                EXPECT_EQ(g_dlgMain.m_lstResults.Items(), std::vector<std::string>{Tam(row.head)});
            },
        });
    }
}

TEST_F(NavigateTest, TheCountAfterAStepAgreesWithTheOneItem)
{
    Store s;
    s.Add(Tab("AaBa") + "1", "#" + Tab("AaBa") + "/~1$ first\n");
    s.Add(Tab("AaBa") + "2", "#" + Tab("AaBa") + "/~2$ second\n");
    s.Add(Tab("AaBa") + "3", "#" + Tab("AaBa") + "/~3$ third\n");
    s.Add(Tab("QaLa"), "#" + Tab("QaLa") + "/$ after\n");
    RunApplication(driver, {
        [&] {
            s.Install();
            g_dlgMain.m_ctlInput.SetWindowText(Tam("AaBa"));
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            ASSERT_EQ(g_dlgMain.m_ctlCount.GetWindowText(), "3 Matches Returned");
            g_dlgMain.m_lstResults.SetCurSel(2);
            driver.Click(g_dlgMain, IDC_NEXT);
        },
        [&] {
            ASSERT_NE(Meaning().find("after"), std::string::npos);
            EXPECT_EQ(g_dlgMain.m_ctlCount.GetWindowText(), "");  // the count line stays empty
            driver.Click(g_dlgMain, IDC_CMD_OPTION);
        },
        [&] {
            ASSERT_NE(platform::System::Get().InnermostModal(), &g_dlgMain);
            driver.Key(platform::kKeyEscape);
        },
        [&] {
            // Closing the options rewrites the count line: it counts the one item listed.
            EXPECT_EQ(g_dlgMain.m_lstResults.GetCount(), 1);
            EXPECT_EQ(g_dlgMain.m_ctlCount.GetWindowText(), "1 Matches Returned");
        },
    });
}

TEST_F(NavigateTest, EachItemStepsFromItsOwnEntryWhenAResultHadParentheses)
{
    // Looking up W finds WX, then W(xy), listed without its parenthesised part and moved to the top
    // as W; Z (as long as W) and Y(q) are found by a look-up of the one-letter head they share.
    const std::string w = Tab("AaBa"), x = Tab("JaIa"), z = Tab("MaRa"), y = Tab("MaJa");
    Store s;
    s.Add(w + x, "#" + w + x + "/$ wx entry\n");
    s.Add(w + "(xy)", "#" + w + "(xy)/$ parenthesised entry\n");
    s.Add(Tab("BaBa"), "#" + Tab("BaBa") + "/$ after the parenthesised one\n");
    s.Add(z, "#" + z + "/$ z entry\n");
    s.Add(y + "(q)", "#" + y + "(q)/$ y entry\n");
    s.Add(Tab("PaPa"), "#" + Tab("PaPa") + "/$ after y\n");
    struct Row {
        const char* name;
        std::string typed;
        std::vector<std::string> listed;
        int button;
        const char* shown;
    };
    const Row rows[] = {
        // Four characters of parenthesised part: the whole form is more than 3 characters longer.
        {"the moved result, next", Tam("AaBa"), {Tam("AaBa"), Tam("AaBaJaIa")}, IDC_NEXT,
         "after the parenthesised one"},
        {"the moved result, previous", Tam("AaBa"), {Tam("AaBa"), Tam("AaBaJaIa")}, IDC_PREV, "wx entry"},
        // Z has no digit and is exactly 3 characters shorter than Y(q), yet it is not Y(q).
        {"an item as long as the parenthesised one without its part", Tam("Ma"),
         {Tam("MaRa"), Tam("MaJa") + "(q)"}, IDC_NEXT, "y entry"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        platform::HeadlessDriver rowDriver;
        RunApplication(rowDriver, {
            [&] {
                s.Install();
                g_dlgMain.m_ctlInput.SetWindowText(row.typed);
                rowDriver.Click(g_dlgMain, IDC_SEARCH);
            },
            [&] {
                ASSERT_EQ(g_dlgMain.m_lstResults.Items(), row.listed);
                ASSERT_EQ(g_bParenResultSeen, 1);
                rowDriver.Click(g_dlgMain, row.button);
            },
            [&] { EXPECT_NE(Meaning().find(row.shown), std::string::npos) << Meaning(); },
        });
    }
}

namespace {

// A, then a head stored in a valid byte form other than the one the program writes (the consonant of
// its first letter and the vowel sign apart, where the written form is one glyph), then C. The list
// and the input box show the head in the written form, whose key is not in the store.
std::string SplitHead() { return "\xEC\xA4" + Tab("Ba"); }

Store SplitHeadStore()
{
    const std::string split = SplitHead();
    Store s;
    s.Add(Tab("AaBa"), "#" + Tab("AaBa") + "/A$ entry a\n");
    s.Add(split, "#" + split + "/A$ rare split entry\n");
    s.Add(Tab("QaLa"), "#" + Tab("QaLa") + "/A$ entry c\n");
    return s;
}

} // namespace

TEST_F(NavigateTest, AHeadInAnotherByteFormIsSteppedOntoAndPast)
{
    ASSERT_EQ(CodesToTabFontText(FontTextToCodes(SplitHead())), "\xAE" + Tab("Ba")); // the written form
    struct Row {
        const char* name;
        bool english;
        const char* typed;
        int toSplit; // the step onto the split head (0: the search lands on it)
        int button;
        const char* shown;
    };
    const Row rows[] = {
        {"next onto it, next past it", false, "AaBa", IDC_NEXT, IDC_NEXT, "entry c"},
        {"next onto it, back", false, "AaBa", IDC_NEXT, IDC_PREV, "entry a"},
        {"previous onto it, previous past it", false, "QaLa", IDC_PREV, IDC_PREV, "entry a"},
        {"English search lands on it, next", true, "rare", 0, IDC_NEXT, "entry c"},
        {"English search lands on it, previous", true, "rare", 0, IDC_PREV, "entry a"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        platform::HeadlessDriver rowDriver;
        RunApplication(rowDriver, {
            [&] {
                SplitHeadStore().Install();
                if (row.english)
                    rowDriver.Click(g_dlgMain, IDC_ENGLISH);
            },
            [&] {
                g_dlgMain.m_ctlInput.SetWindowText(row.english ? std::string(row.typed) : Tam(row.typed));
                rowDriver.Click(g_dlgMain, IDC_SEARCH);
            },
            [&] {
                if (row.toSplit)
                    rowDriver.Click(g_dlgMain, row.toSplit);
            },
            [&] {
                ASSERT_NE(Meaning().find("rare split entry"), std::string::npos) << Meaning();
                rowDriver.Click(g_dlgMain, row.button);
            },
            [&] { EXPECT_NE(Meaning().find(row.shown), std::string::npos) << Meaning(); },
        });
    }
}

TEST_F(NavigateTest, ASecondEntryWithTheSameHeadStepsFromItself)
{
    const std::string w = Tab("AaBa");
    Store s;
    s.Add(w, "#" + w + "/$ first w\n");
    const int second = static_cast<int>(s.text.size());
    s.Add(w, "#" + w + "/$ second w\n");
    s.Add(Tab("QaLa"), "#" + Tab("QaLa") + "/$ entry c\n");
    RunApplication(driver, {
        [&] {
            s.Install();
            g_dlgMain.m_ctlInput.SetWindowText(Tam("AaBa"));
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            ASSERT_EQ(g_dlgMain.m_lstResults.GetCount(), 2);
            const int item = g_aFoundEntryPos[0] == second ? 0 : 1;
            ASSERT_EQ(g_aFoundEntryPos[static_cast<size_t>(item)], second);
            g_dlgMain.m_lstResults.SetCurSel(item);
            driver.Click(g_dlgMain, IDC_NEXT);
        },
        [&] { EXPECT_NE(Meaning().find("entry c"), std::string::npos) << Meaning(); },
    });
}

TEST_F(NavigateTest, AnItemBeyondTheTableStepsByItsKey)
{
    // More heads with the searched start than the table holds: the last items have no slot.
    Store s;
    const char letters[] = "ABCDEFGHIJKLMNOPQR";
    for (int i = 0; i < kMaxFoundEntries + 2; ++i) {
        std::string codes = "Aa";
        for (int n = i, k = 0; k < 4; ++k, n /= 18)
            codes += std::string{letters[n % 18], 'a'};
        s.Add(Tab(codes.c_str()), "#" + Tab(codes.c_str()) + "/$ entry " + std::to_string(i) + " end\n");
    }
    RunApplication(driver, {
        [&] {
            s.Install();
            g_dlgMain.m_ctlInput.SetWindowText(Tam("Aa"));
            driver.Click(g_dlgMain, IDC_SEARCH);
        },
        [&] {
            ASSERT_EQ(g_dlgMain.m_lstResults.GetCount(), kMaxFoundEntries + 2);
            ASSERT_EQ(g_nFoundEntries, kMaxFoundEntries);
            g_dlgMain.m_lstResults.SetCurSel(kMaxFoundEntries);
            driver.Click(g_dlgMain, IDC_NEXT);
        },
        [&] {
            const std::string next = "entry " + std::to_string(kMaxFoundEntries + 1) + " end";
            EXPECT_NE(Meaning().find(next), std::string::npos) << Meaning();
        },
    });
}
