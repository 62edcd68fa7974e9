// Page records through the authoring writer and the loader, the letter starts and the empty last page.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "browser/PageAuthoring.h"
#include "browser/PageDisplay.h"
#include "browser/PageIndex.h"
#include "browser_support.h"
#include "datafiles/DataFile.h"
#include "tamiltext/Codec.h"

namespace {

PageRecord Rec(int page, std::string first, int firstLine, int start, std::string last, int lastLine, int end)
{
    return PageRecord{page, std::move(first), firstLine, start, std::move(last), lastLine, end};
}

class PageIndexFiles : public ::testing::Test {
protected:
    void SetUp() override { index.m_strDataFolder = folder.Path(); }
    void WriteScrambled(int row, const std::string& plain) const
    {
        folder.Write(PageIndexFileName(row), ScrambleBytes(plain));
    }
    ScratchFolder folder;
    PageIndex index;
};

} // namespace

TEST_F(PageIndexFiles, RecordsRoundTripThroughWriterAndLoader)
{
    // Words of several words and of 99 bytes, a page without headword, and an empty last page.
    const std::vector<PageRecord> pages = {
        Rec(1, "\x82", 0, 0, "\xDC\xE8 \xE9", 24, 812),
        Rec(2, std::string(99, '\xE8'), 26, 900, "-", 0, 0),
        Rec(3, "-", 0, 0, "-", 0, 0),
    };
    std::string plain;
    for (const PageRecord& r : pages)
        plain += FormatPageRecord(r);
    EXPECT_EQ(FormatPageRecord(pages[0]), "1  \x82#  0  0  \xDC\xE8 \xE9@  24  812\n");
    WriteScrambled(4, plain);
    index.m_anPageCount[4] = 3;
    index.m_anLetterStart[4] = 1000;
    index.UnscrambleIndexFile(PageIndexFileName(4).c_str());
    index.LoadLetterIndex(kPlainIndexFileName, 4);

    ASSERT_EQ(index.m_apPages[4].size(), 4u);
    for (int k = 0; k < 3; ++k) {
        PageRecord expected = pages[k];
        expected.nStart += 1000;
        expected.nEnd += 1000;
        EXPECT_EQ(index.m_apPages[4][k], expected) << k;
    }
    EXPECT_EQ(index.m_apPages[4][3], PageRecord{}) << "the spare record keeps its initial values";
    EXPECT_EQ(folder.Read(kPlainIndexFileName), "") << "the temporary file is left empty";

    struct Row {
        int idx;
        unsigned char empty;
    } rows[] = {{2, 1}, {1, 0}, {0, 0}, {3, 0}, {-1, 0}, {7, 0}};
    for (const Row& r : rows) {
        index.CheckEmptyLastPage(4, r.idx);
        EXPECT_EQ(index.m_bEmptyLastPage, r.empty) << r.idx;
    }
    index.m_anPageCount[4] = 4;
    index.CheckEmptyLastPage(4, 2);
    EXPECT_EQ(index.m_bEmptyLastPage, 0) << "only the letter's last page is an empty last page";
}

TEST_F(PageIndexFiles, LoaderStopsAtABadLineAndAtCountPlusOne)
{
    const std::string good = "1  a#  0  5  b@  3  9\n";
    WriteScrambled(0, good + good + "3  c#  x  1  d@  0  0\n" + good);
    index.m_anPageCount[0] = 5;
    index.BuildPageIndex();
    EXPECT_EQ(index.m_apPages[0][1].strLastWord, "b");
    EXPECT_EQ(index.m_apPages[0][2], PageRecord{}) << "a line that does not match is not read";

    WriteScrambled(0, good + good + good + good);
    index.m_anPageCount[0] = 2;
    index.BuildPageIndex();
    EXPECT_EQ(index.m_apPages[0].size(), 3u);
    EXPECT_EQ(index.m_apPages[0][2].nStart, 5) << "the spare record is read but not made absolute";
}

TEST_F(PageIndexFiles, ScrambledCarriageReturnBecomesALineEnd)
{
    const auto& scramble = ScrambleTable();
    std::string bytes = ScrambleBytes("1  a#  0  5  b@  3  9");
    bytes += static_cast<char>(scramble[13]);
    bytes += ScrambleBytes("2  c#  26  7  d@  30  8\n");
    folder.Write(PageIndexFileName(1), bytes);
    index.UnscrambleIndexFile(PageIndexFileName(1).c_str());
    EXPECT_EQ(folder.Read(kPlainIndexFileName), "1  a#  0  5  b@  3  9\n2  c#  26  7  d@  30  8\n");
}

TEST_F(PageIndexFiles, MissingIndexFileIsPrintedAndLeavesTheRowWithoutPages)
{
    folder.Write(kPlainIndexFileName, "left over");
    index.m_anPageCount[3] = 2;
    index.m_anLetterStart[3] = 77;
    testing::internal::CaptureStdout();
    index.UnscrambleIndexFile(PageIndexFileName(3).c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "File not Found");
    EXPECT_EQ(folder.Read(kPlainIndexFileName), "");
    index.LoadLetterIndex(kPlainIndexFileName, 3);
    // A page without a record would render from the letter's start to its end: the count is bounded by
    // the records the index holds.
    EXPECT_EQ(index.m_anPageCount[3], 0);
    ASSERT_EQ(index.m_apPages[3].size(), 1u);
    EXPECT_EQ(index.m_apPages[3][0], PageRecord{});
}

TEST_F(PageIndexFiles, PageCountsWrittenAndReadBack)
{
    platform::RichEditModel view, store;
    PageAuthoring authoring(index, view, store);
    for (int r = 0; r < kLetterRowCount; ++r)
        index.m_anPageCount[r] = r * 3;
    authoring.WritePageCounts();
    EXPECT_EQ(folder.Read(kPageCountFileName).substr(0, 9), "0 \n3 \n6 \n");
    PageIndex loaded;
    loaded.m_strDataFolder = folder.Path();
    loaded.LoadPageCounts();
    EXPECT_EQ(loaded.m_anPageCount, index.m_anPageCount);

    folder.Write(kPageCountFileName, "4\n5\nseven\n6\n");
    PageIndex partial;
    partial.m_strDataFolder = folder.Path();
    partial.LoadPageCounts();
    EXPECT_EQ(partial.m_anPageCount[1], 5);
    EXPECT_EQ(partial.m_anPageCount[2], 0) << "reading stops at a value that is not a number";

    PageIndex none;
    none.m_strDataFolder = folder.File("nowhere");
    none.LoadPageCounts();
    EXPECT_EQ(none.m_anPageCount, (std::array<int, kLetterRowCount>{}));
}

TEST(LetterOffsets, KeyFollowedByItsPosition)
{
    BuildFontDecodeTables();
    BuildGlyphTable();
    PageIndex index;
    const std::string keyRow2 = CodesToTabFontText(FontTextToCodes(" \x84 "));
    index.m_strHeadwordIndex = "\xDC 0" + keyRow2 + "1234 \xE8\xA3 1300" + std::string(LetterRowKeyTab(24)) + " 9";
    index.ParseLetterOffsets();
    EXPECT_EQ(index.m_anLetterStart[2], 1234);
    EXPECT_EQ(index.m_anLetterStart[3], 0) << "a key that is absent";
    EXPECT_EQ(keyRow2, " " + std::string(LetterRowKeyTab(2)) + " ");
}

TEST(LetterOffsets, SampleLettersStartAtTheirKeyEntries)
{
    const SampleBook& book = SampleBook::Get();
    for (int row = 0; row < kLetterRowCount; ++row) {
        const int start = book.index.m_anLetterStart[row];
        const std::string head = "#" + std::string(LetterRowKeyTab(row)) + "/";
        EXPECT_EQ(book.store.compare(start, head.size(), head), 0) << "row " << row;
    }
}

namespace {

// A folder with three rows of page indexes, the records every start-up must show.
class PlainIndexPlace : public PageIndexFiles {
protected:
    void SetUp() override
    {
        PageIndexFiles::SetUp();
        for (int row = 0; row < kLetterRowCount; ++row)
            WriteScrambled(row, "1  a#  0  5  b@  3  9\n2  c#  26  40  d@  30  50\n");
        std::string counts;
        for (int row = 0; row < kLetterRowCount; ++row)
            counts += "2 \n";
        folder.Write(kPageCountFileName, counts);
    }
    void Load(PageIndex& loaded) const
    {
        loaded.m_strDataFolder = folder.Path();
        loaded.LoadPageCounts();
        loaded.BuildPageIndex();
    }
    void ExpectEveryRowLoaded(const PageIndex& loaded) const
    {
        for (int row = 0; row < kLetterRowCount; ++row) {
            ASSERT_EQ(loaded.m_anPageCount[row], 2) << row;
            EXPECT_EQ(loaded.m_apPages[row][0], Rec(1, "a", 0, 5, "b", 3, 9)) << row;
            EXPECT_EQ(loaded.m_apPages[row][1], Rec(2, "c", 26, 40, "d", 30, 50)) << row;
        }
    }
};

} // namespace

TEST_F(PlainIndexPlace, EveryRowLoadsWhenTheTemporaryCannotBeWritten)
{
    // A folder of that name: no file can be written there.
    std::filesystem::create_directory(folder.File(kPlainIndexFileName));
    PageIndex loaded;
    Load(loaded);
    ExpectEveryRowLoaded(loaded);
    EXPECT_TRUE(std::filesystem::is_directory(folder.File(kPlainIndexFileName)));
}

TEST_F(PlainIndexPlace, ALinkedTemporaryNeverEmptiesItsTarget)
{
    folder.Write("precious.txt", "keep me");
    std::filesystem::create_symlink(folder.File("precious.txt"), folder.File(kPlainIndexFileName));
    PageIndex loaded;
    Load(loaded);
    ExpectEveryRowLoaded(loaded);
    // The steps that write and empty the temporary themselves do not write through the link either.
    loaded.UnscrambleIndexFile(PageIndexFileName(0).c_str());
    loaded.LoadLetterIndex(kPlainIndexFileName, 0);
    EXPECT_EQ(folder.Read("precious.txt"), "keep me");
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File(kPlainIndexFileName)));
}

TEST_F(PlainIndexPlace, StartUpLeavesAnEmptyTemporaryAndWritesItOnlyWhenNeeded)
{
    folder.Write(kPlainIndexFileName, "left over");
    PageIndex loaded;
    Load(loaded);
    ExpectEveryRowLoaded(loaded);
    EXPECT_EQ(folder.Read(kPlainIndexFileName), "");
}

TEST_F(PageIndexFiles, FiguresFromTheFilesAreBoundedAndNeverOverflow)
{
    const int kMax = std::numeric_limits<int>::max();
    const int kMin = std::numeric_limits<int>::min();
    struct Row {
        const char* what;
        std::string count;
        std::string plain;
        int letterStart;
        int pages;
        PageRecord first;
    } rows[] = {
        {"a count far beyond the records", "2000000000", "1  a#  0  5  b@  3  9\n", 10, 1, Rec(1, "a", 0, 15, "b", 3, 19)},
        {"a count beyond the int range", "99999999999", "1  a#  0  5  b@  3  9\n", 0, 1, Rec(1, "a", 0, 5, "b", 3, 9)},
        {"a negative count (the spare record is read)", "-2147483648", "1  a#  0  5  b@  3  9\n", 0, 0,
         Rec(1, "a", 0, 5, "b", 3, 9)},
        {"offsets that overflow with the letter's start", "1",
         "1  a#  0  2147483647  b@  3  -2147483648\n", 100, 1, Rec(1, "a", 0, kMax, "b", 3, kMin + 100)},
        {"figures beyond the int range", "1", "1  a#  99999999999  5  b@  -99999999999  9\n", 0, 1,
         Rec(1, "a", kMax, 5, "b", kMin, 9)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        folder.Write(kPageCountFileName, r.count + " \n");
        WriteScrambled(0, r.plain);
        PageIndex loaded;
        loaded.m_strDataFolder = folder.Path();
        loaded.LoadPageCounts();
        loaded.m_anLetterStart[0] = r.letterStart;
        loaded.BuildPageIndex();
        EXPECT_EQ(loaded.m_anPageCount[0], r.pages);
        ASSERT_EQ(loaded.m_apPages[0].size(), static_cast<std::size_t>(r.pages) + 1);
        EXPECT_EQ(loaded.m_apPages[0][0], r.first);
        for (int idx : {kMin, -1, 0, 1, kMax}) {
            loaded.CheckEmptyLastPage(0, idx);
            EXPECT_EQ(loaded.m_bEmptyLastPage, 0) << idx;
        }
    }
}

TEST(LetterOffsets, OnlyAWholeBlankSeparatedKeyCounts)
{
    BuildFontDecodeTables();
    BuildGlyphTable();
    const std::string key(LetterRowKeyTab(2));
    struct Row {
        const char* what;
        std::string index;
        int start;
    } rows[] = {
        {"at the very start, without a blank before it", key + " 11 " + key + " 22", 22},
        {"inside a longer word", "\xDC" + key + " 33 \xDC " + key + " 44", 44},
        {"at the very end, without a blank after it", "\xDC 1 " + key, 0},
        {"after two blanks", "\xDC 1  " + key + "  55 " + key + " 66", 55},
        {"the first of several", "\xDC 1 " + key + " 77 " + key + " 88", 77},
    };
    for (const Row& r : rows) {
        PageIndex index;
        index.m_strHeadwordIndex = r.index;
        index.ParseLetterOffsets();
        EXPECT_EQ(index.m_anLetterStart[2], r.start) << r.what;
    }
}

TEST(LetterEnds, ALetterEndsWhereTheNextFoundLetterInStoreOrderBegins)
{
    PageIndex index;
    for (int i = 0; i < kLetterRowCount; ++i)
        index.m_anLetterStart[kLetterRowStoreOrder[i]] = 100 * (i + 1);
    const int storeLength = 100 * (kLetterRowCount + 1);
    EXPECT_EQ(LetterTextEnd(index, 0, storeLength), index.m_anLetterStart[1]);
    EXPECT_EQ(LetterTextEnd(index, 22, storeLength), storeLength) << "the last row in the store";
    // Row 17 is followed by row 20 in the store; without row 20's key the bound is row 23's start.
    index.m_anLetterStart[20] = 0;
    EXPECT_EQ(LetterTextEnd(index, 17, storeLength), index.m_anLetterStart[23]);
    // Without any key after it, the letter runs to the end of the store.
    for (int r : {20, 23, 19, 18, 21, 22})
        index.m_anLetterStart[r] = 0;
    EXPECT_EQ(LetterTextEnd(index, 17, storeLength), storeLength);
}
