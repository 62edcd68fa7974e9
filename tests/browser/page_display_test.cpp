// Pages cut from their ranges against the whole letter's layout, and the page look-up by prefix.
#include <gtest/gtest.h>

#include <limits>

#include "datafiles/CSettings.h"
#include "browser/PageAuthoring.h"
#include "browser/PageDisplay.h"
#include "browser_support.h"
#include "tamiltext/Codec.h"

namespace {

// The whole letter laid out as the authoring service lays it out.
std::vector<std::string> LetterLines(const SampleBook& book, int row)
{
    // The letter is the stretch of the store from its recorded start up to, not including, the
    // offset LetterTextEnd gives; the store's size goes in as well.
    const int start = book.index.m_anLetterStart[row];
    const int end = LetterTextEnd(book.index, row, static_cast<int>(book.store.size()));
    platform::RichEditModel store, view;
    store.SetText(book.store.substr(start, end - start));
    // The same configuration as the views under test get, so lines wrap at the same places and can
    // be compared one by one.
    ConfigurePageView(view);
    // An index of its own for the authoring service, so that laying out a letter here leaves the
    // book's records alone.
    PageIndex scratch;
    PageAuthoring authoring(scratch, view, store);
    authoring.RenderLetter(std::string(store.GetText()));
    return ViewLines(view);
}

} // namespace

// The uncut layout of the letter is the reference: page idx must show the lines from kPageLines *
// idx onwards, so a cut one line off fails on the page's first differing line.
TEST(PageDisplay, EveryPageIsItsLinesOfTheWholeLetter)
{
    const SampleBook& book = SampleBook::Get();
    // A copy, since CheckEmptyLastPage writes its answer into the index and the sample book is
    // const and used by other tests.
    PageIndex index = book.index;
    platform::RichEditModel store, view;
    store.SetText(book.store);
    ConfigurePageView(view);
    PageDisplay display(index, view, store);
    int pagesChecked = 0, longLetters = 0;
    for (int row = 0; row < kLetterRowCount; ++row) {
        const int n = index.m_anPageCount[row];
        ASSERT_GT(n, 0) << "row " << row;
        if (n > 1)
            ++longLetters;
        const std::vector<std::string> whole = LetterLines(book, row);
        for (int idx = 0; idx < n; ++idx) {
            // Must run for the same row and page just before ShowPage: it leaves its answer in
            // m_bEmptyLastPage, which would otherwise still describe the page before.
            index.CheckEmptyLastPage(row, idx);
            display.ShowPage(row, idx, index.m_bEmptyLastPage);
            const std::vector<std::string> page = ViewLines(view);
            const int first = kPageLines * idx;
            // The last page may have fewer lines left: with 2 * kPageLines + 5 lines in the
            // letter, page index 2 compares 5.
            const int count = std::min<int>(kPageLines, static_cast<int>(whole.size()) - first);
            SCOPED_TRACE("row " + std::to_string(row) + " page " + std::to_string(idx + 1));
            // At least, not exactly, count lines; stopping here also keeps page[i] below within
            // bounds.
            ASSERT_GE(static_cast<int>(page.size()), count);
            if (idx + 1 < n) {
                EXPECT_EQ(view.GetLineCount(), kPageLines);
            }
            EXPECT_LE(view.GetLineCount(), kPageLines);
            for (int i = 0; i < count; ++i)
                EXPECT_EQ(page[i], whole[first + i]) << "line " << i;
            EXPECT_EQ(display.m_nPageCount, n);
            ++pagesChecked;
        }
    }
    // Guards against sample data of single-page letters, where no page would start in the middle
    // of a letter.
    EXPECT_GT(longLetters, 3);
    EXPECT_GT(pagesChecked, kLetterRowCount);
}

TEST(PageDisplay, PageViewHoldsTwentySixTamilLines)
{
    const SampleBook& book = SampleBook::Get();
    PageIndex index = book.index;
    platform::RichEditModel store, view;
    store.SetText(book.store);
    ConfigurePageView(view);
    view.SetFocused(true);
    PageDisplay display(index, view, store);
    display.ShowPage(0, 0, 0);
    ASSERT_EQ(view.GetLineCount(), kPageLines);
    EXPECT_EQ(view.GetFirstVisibleLine(), 0);
    // Lines count from 0, so this is the box of the last one; its top plus its height must fit in
    // the view, or the page would need scrolling.
    const platform::LineBox last = view.GetLineBox(kPageLines - 1);
    EXPECT_LE(last.top + last.height, PageViewHeight());
}

TEST(PageDisplay, ShownPageWritesItsHeadwordBack)
{
    const SampleBook& book = SampleBook::Get();
    PageIndex index = book.index;
    platform::RichEditModel store, view;
    store.SetText(book.store);
    ConfigurePageView(view);
    PageDisplay display(index, view, store);
    for (int row = 0; row < kLetterRowCount; ++row) {
        const int n = index.m_anPageCount[row];
        const auto& R = index.m_apPages[row];
        for (int idx = 0; idx < n; ++idx) {
            index.CheckEmptyLastPage(row, idx);
            display.ShowPage(row, idx, index.m_bEmptyLastPage);
            // A page without a headword stands under the last headword before it.
            int j = idx;
            // With no headword on pages 3 and 4, page 4 steps back to page 2 and takes that page's
            // last word, the entry still running on. The walk stops at the first page even if that
            // has no word either.
            while (R[j].strFirstWord == kNoPageWord && R[j].strLastWord == kNoPageWord && j > 0)
                --j;
            const std::string expected = j == idx ? R[idx].strFirstWord : R[j].strLastWord;
            EXPECT_EQ(g_settings.m_strBrowserWord, expected) << row << " " << idx;
            EXPECT_EQ(g_strPageHeadword, expected);
        }
    }
}

TEST(PageDisplay, LetterWithoutPagesShowsAnEmptyPage)
{
    // A fresh index records no pages for the row although the store holds text, so the look-up and
    // the display have to cope with a count of 0.
    PageIndex index;
    platform::RichEditModel store, view;
    store.SetText("#x/@y");
    // Text left in the view beforehand shows that ShowPage clears it rather than merely adding
    // nothing.
    view.SetText("old page");
    PageDisplay display(index, view, store);
    EXPECT_EQ(display.FindPageForPrefix("\x82", 0), 0);
    EXPECT_EQ(display.ShowPage(0, 0, 0), 0);
    EXPECT_EQ(view.GetTextLength(), 0);
    EXPECT_EQ(display.m_nPageCount, 0);
}

// Page records built by hand: words in TAM font text compared by letter codes.
class FindPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildFontDecodeTables();
        BuildGlyphTable();
    }
    PageRecord Page(const std::string& first, const std::string& last)
    {
        PageRecord r;
        r.strFirstWord = first;
        r.strLastWord = last;
        return r;
    }
    // Store and view stay empty, so the answer can come only from the hand-made page records.
    int Find(const std::string& prefix)
    {
        platform::RichEditModel store, view;
        PageDisplay display(index, view, store);
        return display.FindPageForPrefix(prefix, 0);
    }
    PageIndex index;
};

TEST_F(FindPage, PrefixTable)
{
    // Letter codes: 0xE8 'Aa', 0xE9 'Ba', 0xEA 'Ca' ..., so words order as their first glyphs.
    const std::string A = "\xE8", B = "\xE9", C = "\xEA", D = "\xEB";
    index.m_anPageCount[0] = 3;
    // One blank record follows the pages, as in a loaded index, whose rows hold the page count
    // plus one. C ends the second page and also begins C + B, the first word of the third; the
    // look-up must give the earlier page, index 1. C + C comes after C + B and so belongs to index
    // 2.
    index.m_apPages[0] = {Page(A, A + B), Page(B + A, C), Page(C + B, D), PageRecord{}};
    struct Row {
        const char* name;
        std::string prefix;
        int page;
    } rows[] = {
        {"before the first page", "\x82", 0},
        {"first page's word", A, 0},
        {"shared with the page before's last word", C, 1},
        {"between pages", B, 1},
        {"beyond the last first word", D + D, 2},
        {"the last word of the page before is smaller", C + C, 2},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Find(r.prefix), r.page) << r.name;
}

TEST_F(FindPage, EmptyLastPageIsPassedOver)
{
    const std::string A = "\xE8", B = "\xE9";
    index.m_anPageCount[0] = 2;
    index.m_apPages[0] = {Page(A, A), Page(kNoPageWord, kNoPageWord), PageRecord{}};
    // B comes after A, which would lead to the last page, but that page has no words and the
    // look-up falls back to index 0. Below, the only page has no words, and index 0 is still the
    // answer.
    EXPECT_EQ(Find(B), 0);
    index.m_anPageCount[0] = 1;
    index.m_apPages[0] = {Page(kNoPageWord, kNoPageWord), PageRecord{}};
    EXPECT_EQ(Find(B), 0);
}

namespace {

// A letter of short entries, a long entry over several pages and, last, a long entry whose end fills
// a page of its own: the empty last page.
std::string SyntheticLetter(int tailSentences)
{
    const auto head = [](const std::string& tam) { return CodesToTabFontText(FontTextToCodes(tam)); };
    std::string text;
    const std::string sentence = "@\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0$a sentence that runs on over the line ";
    // The heads run from 0xE8 to 0xF3, all different and ascending, and the later heads 0xF5 and
    // 0xF6 carry the order on.
    for (int i = 0; i < 12; ++i)
        text += "#" + head(std::string(1, static_cast<char>(0xE8 + i))) + "/A$short entry number " + std::to_string(i);
    text += "#" + head("\xF5\xA3") + "/~1A";
    // The number after each sentence tells the repeated sentences apart, so a page cut at the
    // wrong one does not pass as the right one.
    for (int k = 0; k < 45; ++k)
        text += sentence + std::to_string(k);
    text += "#" + head("\xF5\xA3") + "/~2B$second homonym";
    text += "#" + head("\xF6") + "/A";
    // Only the end of the letter depends on tailSentences; everything before it is the same for
    // each length.
    for (int k = 0; k < tailSentences; ++k)
        text += sentence + std::to_string(k);
    return text;
}

} // namespace

TEST(PageDisplaySynthetic, AuthoredPagesShowTheirLinesIncludingAnEmptyLastPage)
{
    // The tables come first because SyntheticLetter already converts its headwords while building
    // the text.
    BuildFontDecodeTables();
    BuildGlyphTable();
    bool sawEmptyLast = false;
    // Whether the last page lacks a headword depends on where the text ends, so lengths 20, 23 and
    // so on up to 59 are tried until one gives such a page.
    for (int tail = 20; tail < 60 && !sawEmptyLast; tail += 3) {
        const std::string letter = SyntheticLetter(tail);
        PageIndex index;
        platform::RichEditModel store, view;
        store.SetText(letter);
        ConfigurePageView(view);
        PageAuthoring authoring(index, view, store);
        authoring.RenderLetter(letter);
        // Taken now because ShowPage later replaces the text of this same view. The page count and
        // the records are also read from this layout, so they too must be made before the first
        // ShowPage.
        const std::vector<std::string> whole = ViewLines(view);
        index.m_anPageCount[3] = authoring.CountTextPages();
        ScratchFolder folder;
        authoring.WritePageIndex(folder.File("plain.txt").c_str(), 3);
        const int n = index.m_anPageCount[3];
        index.CheckEmptyLastPage(3, n - 1);
        sawEmptyLast = index.m_bEmptyLastPage;

        PageDisplay display(index, view, store);
        for (int idx = 0; idx < n; ++idx) {
            SCOPED_TRACE("tail " + std::to_string(tail) + " page " + std::to_string(idx + 1));
            index.CheckEmptyLastPage(3, idx);
            display.ShowPage(3, idx, index.m_bEmptyLastPage);
            const std::vector<std::string> page = ViewLines(view);
            const int first = kPageLines * idx;
            const int count = std::min<int>(kPageLines, static_cast<int>(whole.size()) - first);
            ASSERT_GE(static_cast<int>(page.size()), count);
            EXPECT_LE(view.GetLineCount(), kPageLines);
            for (int i = 0; i < count; ++i)
                EXPECT_EQ(page[i], whole[first + i]) << "line " << i;
        }
    }
    EXPECT_TRUE(sawEmptyLast) << "no tail length made an empty last page";
}

// Looks for pages whose last entry runs on over one or more pages without a first headword, and
// checks through g_nLastHeadwordLines which headword was the last one rendered.
TEST(PageDisplaySynthetic, APageBeforePagesWithoutHeadwordRendersOnlyToTheNextHeadwordPage)
{
    BuildFontDecodeTables();
    BuildGlyphTable();
    const std::string letter = SyntheticLetter(20);
    PageIndex index;
    platform::RichEditModel store, view;
    store.SetText(letter);
    ConfigurePageView(view);
    PageAuthoring authoring(index, view, store);
    authoring.RenderLetter(letter);
    index.m_anPageCount[3] = authoring.CountTextPages();
    std::string plain;
    ASSERT_TRUE(authoring.FormatPageIndex(3, plain)) << authoring.Error();
    const int n = index.m_anPageCount[3];
    const std::vector<PageRecord>& R = index.m_apPages[3];
    PageDisplay display(index, view, store);
    int checked = 0;
    for (int idx = 0; idx + 2 < n; ++idx) {
        // Only a page that has a last headword and is followed by a page without a first one is of
        // interest.
        if (R[idx].strLastWord == kNoPageWord || R[idx + 1].strFirstWord != kNoPageWord)
            continue;
        int next = idx + 1;
        while (next < n && R[next].strFirstWord == kNoPageWord)
            ++next;
        // No later page has a first headword, so there is no next entry at which the range could
        // end.
        if (next == n)
            continue;
        // The range runs from this page's last entry up to, not into, the next page's first entry: the
        // last headword rendered is this page's last one.
        index.CheckEmptyLastPage(3, idx);
        display.ShowPage(3, idx, index.m_bEmptyLastPage);
        // Rendering starts at the page's own first headword when that stands on the top line of a
        // page, or on the first page. Otherwise the page opens inside an older entry, and the
        // start is the last headword of the page before.
        const int startLine = R[idx].nFirstLine % kPageLines == 0 || idx == 0 ? R[idx].nFirstLine : R[idx - 1].nLastLine;
        EXPECT_EQ(g_nLastHeadwordLines, R[idx].nLastLine - startLine + 2) << "page " << idx + 1;
        ++checked;
    }
    // Without this the test would pass even if the loop had skipped every page.
    EXPECT_GT(checked, 0) << "the letter has no page before pages without headword";
}

// The page shown from the true record is the reference: a start offset lying before the letter
// must give the same lines.
TEST(PageDisplay, ARecordPointingOutsideItsLetterShowsNothingOfAnotherLetter)
{
    const SampleBook& book = SampleBook::Get();
    platform::RichEditModel store, view;
    store.SetText(book.store);
    ConfigurePageView(view);
    PageIndex good = book.index;
    PageDisplay display(good, view, store);
    display.ShowPage(1, 0, 0);
    const std::vector<std::string> expected = ViewLines(view);
    // The smallest int is tried besides -1 because subtracting anything positive from it
    // overflows.
    for (int offset : {-1, std::numeric_limits<int>::min()}) {
        // A new copy for each offset, so only this one start differs from the true records.
        PageIndex bad = book.index;
        bad.m_apPages[1][0].nStart = offset;
        PageDisplay shown(bad, view, store);
        shown.ShowPage(1, 0, 0);
        EXPECT_EQ(ViewLines(view), expected) << offset;
    }
}
