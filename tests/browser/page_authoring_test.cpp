// The authoring service: page counts of a layout, headword scans and the entry look-up of a headword.
#include <gtest/gtest.h>

#include "browser/PageAuthoring.h"
#include "browser/PageDisplay.h"
#include <filesystem>
#include "browser_support.h"
#include "tamiltext/Codec.h"

namespace {

std::string ConvertToTam(const std::string& s) { return CodesToTamFontText(FontTextToCodes(s)); }

class Authoring : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildFontDecodeTables();
        BuildGlyphTable();
        ConfigurePageView(view);
    }
    PageIndex index;
    platform::RichEditModel view, store;
    PageAuthoring authoring{index, view, store};
};

} // namespace

TEST_F(Authoring, CountsPagesOfTheLayout)
{
    std::string lines;
    for (int i = 0; i < 52; ++i)
        lines += "line\n";
    view.SetText(lines);  // 53 lines: the one after the last line end counts
    EXPECT_EQ(authoring.CountViewPages(), 3);
    EXPECT_EQ(authoring.CountFullViewPages(), 2);
    EXPECT_EQ(authoring.CountTextPages(), 2);
}

TEST_F(Authoring, HeadwordOffsetTable)
{
    // The store in TAB font text, as the text store holds it.
    const std::string head = CodesToTabFontText(FontTextToCodes("\xE8\xA3"));
    const std::string other = CodesToTabFontText(FontTextToCodes("\xE9"));
    const std::string text = "#" + other + "/A$x#" + head + "/~1A$y#" + head + "/~12A$z#" + other + "|" + other + "/A";
    store.SetText(text);
    struct Row {
        const char* name;
        std::string headword;
        int offset;
    } rows[] = {
        {"plain headword", "\xE9", 0},
        {"one-digit homonym", "\xE8\xA3" "1", static_cast<int>(text.find("#" + head + "/~1A"))},
        {"two-digit homonym", "\xE8\xA3" "12", static_cast<int>(text.find("#" + head + "/~12"))},
        {"slash shown for the bar", "\xE9/\xE9", static_cast<int>(text.rfind('#'))},
        {"absent", "\xEA", -1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(authoring.FindHeadwordOffset(r.headword), r.offset) << r.name;
}

TEST_F(Authoring, ScansFirstAndLastHeadwordsOfEveryPage)
{
    // Three short entries, a long one that fills more than a page, and one after it.
    std::string text;
    const std::vector<std::string> heads = {"\xE8", "\xE9", "\xEA", "\xEB", "\xEC"};
    std::vector<std::string> tabHeads;
    for (std::size_t i = 0; i < heads.size(); ++i) {
        tabHeads.push_back(CodesToTabFontText(FontTextToCodes(heads[i])));
        text += "#" + tabHeads.back() + (i == 1 ? "/~2" : "/") + "A$word";
        if (i == 3)
            for (int k = 0; k < 40; ++k)
                text += "@\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7$sentence number " +
                        std::to_string(k) + " of a long entry that runs on and on over several lines";
    }
    store.SetText(text);
    authoring.RenderLetter(text);
    const int pages = authoring.CountTextPages();
    ASSERT_GE(pages, 3);
    index.m_anPageCount[5] = pages;
    ScratchFolder folder;
    authoring.WritePageIndex(folder.File("plain.txt").c_str(), 5);
    const auto& R = index.m_apPages[5];
    EXPECT_EQ(R[0].nPage, 1);
    EXPECT_EQ(R[0].nFirstLine, 0);
    EXPECT_EQ(R[0].nStart, 0);
    EXPECT_EQ(R[0].strLastWord, ConvertToTam(heads[3]));
    EXPECT_EQ(R[0].nEnd, static_cast<int>(text.find("#" + tabHeads[3])));
    // A page inside the long entry has no headword.
    EXPECT_EQ(R[1].strFirstWord, kNoPageWord);
    EXPECT_EQ(R[1].nFirstLine, 0);
    EXPECT_EQ(R[1].strLastWord, kNoPageWord);
    EXPECT_EQ(R[1].nLastLine, 0);
    EXPECT_EQ(FormatPageRecord(R[1]), "2  -#  0  0  -@  0  0\n");
    // The homonym number is not part of the stored word.
    EXPECT_EQ(R[pages - 1].strLastWord, ConvertToTam(heads[4]));
    EXPECT_EQ(folder.Read("plain.txt").substr(0, 3), "1  ");
    // The last line of the view is never a first-headword line.
    EXPECT_LT(R[pages - 1].nFirstLine, view.GetLineCount() - 1);
}

TEST_F(Authoring, LetterOnDemandAppendsItsTextEveryTimeAndItsIndexOnce)
{
    ScratchFolder folder;
    for (const std::string& name : {std::string("File1.txt"), PageIndexFileName(0)})
        std::filesystem::copy_file(SampleDataFolder() + "/" + name, folder.File(name));
    index.m_strDataFolder = folder.Path();
    index.m_anPageCount[0] = SampleBook::Get().index.m_anPageCount[0];
    authoring.LoadLetterOnDemand(1);
    const std::string once(store.GetText());
    ASSERT_FALSE(once.empty());
    const SampleBook& book = SampleBook::Get();
    const int start = book.index.m_anLetterStart[0];
    EXPECT_EQ(once, book.store.substr(start, LetterTextEnd(book.index, 0, static_cast<int>(book.store.size())) - start))
        << "a letter loaded alone is its stretch of the whole store";
    ASSERT_EQ(index.m_apPages[0].size(), static_cast<std::size_t>(index.m_anPageCount[0]) + 1);
    EXPECT_EQ(index.m_apPages[0][0].strFirstWord, SampleBook::Get().index.m_apPages[0][0].strFirstWord);
    index.m_apPages[0][0].strFirstWord = "changed";
    authoring.LoadLetterOnDemand(1);
    EXPECT_EQ(std::string(store.GetText()), once + once);
    EXPECT_EQ(index.m_apPages[0][0].strFirstWord, "changed") << "the page index is loaded once";

    testing::internal::CaptureStdout();
    authoring.LoadTextFile("File2.txt");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "File not Found");
    EXPECT_EQ(std::string(store.GetText()), once + once);
}

namespace {

std::string Tab(const std::string& tam) { return CodesToTabFontText(FontTextToCodes(tam)); }

// An English sentence long enough to fill several lines of the page view.
std::string LongEnglish(int words)
{
    std::string s = "$";
    for (int i = 0; i < words; ++i)
        s += "word" + std::to_string(i) + " ";
    return s;
}

} // namespace

TEST_F(Authoring, RecordsPointAtEachPagesOwnEntry)
{
    // The letter laid out, then its records built: every word's offset must be its own entry's head.
    struct Row {
        const char* what;
        std::string letter;
        // Page (0-based) and the offset its first headword's record must hold.
        int page;
        std::size_t firstOffset;
        std::string firstWord;
        std::size_t lastOffset;
        std::string lastWord;
    };
    const std::string a = Tab("\xE8"), b = Tab("\xE9");
    // A Tamil "^" run after a headword takes the headword's look, over all the lines it wraps to.
    const std::string tamil(400, '\xEA');
    const std::string falseLook = "#" + a + "/@\xEB#" + b + "/^" + tamil;
    // The same headword twice: the second opens page 2 and its record points at it, not at the first.
    const std::string twice = "#" + a + "/" + LongEnglish(300) + "#" + a + "/" + LongEnglish(10);
    // டி written with its vowel sign as two bytes, which the encoder would write as one.
    const std::string other = "#\xEC\xA4/" + LongEnglish(5) + "#" + b + "/" + LongEnglish(5);
    const std::vector<Row> rows = {
        {"a run with the headword look", falseLook, 0, 0, ConvertToTam(a), falseLook.find("#" + b), ConvertToTam(b)},
        {"duplicate headwords", twice, 1, twice.rfind("#" + a), ConvertToTam(a), twice.rfind("#" + a), ConvertToTam(a)},
        {"another byte form of a letter", other, 0, 0, ConvertToTam("\xEC\xA4"), other.find("#" + b), ConvertToTam(b)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        store.SetText(r.letter);
        authoring.RenderLetter(r.letter);
        index.m_anPageCount[2] = authoring.CountTextPages();
        ASSERT_GT(index.m_anPageCount[2], r.page);
        std::string plain;
        ASSERT_TRUE(authoring.FormatPageIndex(2, plain)) << authoring.Error();
        const PageRecord& rec = index.m_apPages[2][r.page];
        EXPECT_EQ(rec.nStart, static_cast<int>(r.firstOffset));
        EXPECT_EQ(rec.strFirstWord, r.firstWord);
        EXPECT_EQ(rec.nEnd, static_cast<int>(r.lastOffset));
        EXPECT_EQ(rec.strLastWord, r.lastWord);
        for (int k = 0; k < index.m_anPageCount[2]; ++k) {
            const PageRecord& p = index.m_apPages[2][k];
            if (p.strFirstWord != kNoPageWord) {
                EXPECT_EQ(r.letter[p.nStart], '#') << "page " << k + 1;
            }
            if (p.strLastWord != kNoPageWord) {
                EXPECT_EQ(r.letter[p.nEnd], '#') << "page " << k + 1;
            }
        }
    }
}

TEST_F(Authoring, ARecordWhoseEntryIsNotFoundIsRefusedWithRowAndPage)
{
    // Laid out without the letter's headword positions (rendered straight into the view), a headword in
    // another byte form than the encoder's is searched for and not found.
    const std::string letter = "#\xEC\xA4/" + LongEnglish(5);
    store.SetText(letter);
    ClearPageView(view);
    PageRenderer renderer(view);
    renderer.InitParaFormat();
    renderer.RenderEntryText(letter);
    view.SetSel(0, 1);
    view.ReplaceSel("");
    index.m_anPageCount[5] = 1;
    ScratchFolder folder;
    EXPECT_FALSE(authoring.WritePageIndex(folder.File("plain.txt").c_str(), 5));
    EXPECT_NE(authoring.Error().find("row 5 page 1"), std::string::npos) << authoring.Error();
    EXPECT_FALSE(std::filesystem::exists(folder.File("plain.txt"))) << "nothing is written";
}

TEST_F(Authoring, AHeadwordLongerThanARecordHoldsIsRefused)
{
    // The reader takes at most 99 bytes of a word: a longer one would be cut or break the line.
    const struct {
        std::size_t bytes;
        bool written;
    } rows[] = {{kMaxPageWordBytes, true}, {kMaxPageWordBytes + 1, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.bytes);
        const std::string head = Tab(std::string(r.bytes, '\xE8'));
        ASSERT_EQ(ConvertToTam(head).size(), r.bytes);
        const std::string letter = "#" + head + "/" + LongEnglish(5);
        store.SetText(letter);
        authoring.RenderLetter(letter);
        index.m_anPageCount[2] = authoring.CountTextPages();
        std::string plain;
        EXPECT_EQ(authoring.FormatPageIndex(2, plain), r.written) << authoring.Error();
        if (r.written) {
            EXPECT_EQ(index.m_apPages[2][0].strFirstWord, ConvertToTam(head));
        } else {
            EXPECT_NE(authoring.Error().find("row 2 page 1"), std::string::npos) << authoring.Error();
            EXPECT_TRUE(plain.empty());
        }
    }
}
