// Page cutting on a generated dictionary of real proportions: every page the browser shows is its 26
// lines of the whole letter's layout, from the page index the data builder wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "browser/PageAuthoring.h"
#include "browser/PageDisplay.h"
#include "browser/PageIndex.h"
#include "browser/PageRenderer.h"
#include "datafiles/HeadwordIndex.h"
#include "datafiles/TextStore.h"
#include "platform/RichEditModel.h"
#include "tamiltext/Codec.h"
#include "tools/DictionaryEncoder.h"
#include "tools/DictionaryEncoderSynthetic.h"
#include "tools/PageIndexBuilder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const platform::RichEditModel& view)
{
    std::vector<std::string> lines;
    for (int i = 0; i < view.GetLineCount(); ++i) {
        const int s = view.LineIndex(i);
        lines.emplace_back(view.GetTextRange(s, s + view.LineLength(s)));
    }
    return lines;
}

// A generated store of about 2 MB, built into a data folder with its page index, loaded as the main
// window loads it for the browser.
struct GeneratedBook {
    static const GeneratedBook& Get()
    {
        static const GeneratedBook book;
        return book;
    }
    GeneratedBook()
    {
        BuildFontDecodeTables();
        BuildGlyphTable();
        folder = fs::temp_directory_path() / ("pagecutting-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        dictbuild::EncodedDictionary dict;
        std::string error;
        if (!dictbuild::EncodeTextStore(dictbuild::GenerateSyntheticStore(2u << 20, 7), "generated", dict, error) ||
            !dictbuild::WriteDictionaryFolder(dict, folder.string(), error) ||
            !BuildPageIndexFiles(folder.string(), error))
            built = error;
        StringTextStore whole;
        LoadDictionaryText(whole, nullptr, folder.string());
        store = whole.Text();
        index.m_strDataFolder = folder.string();
        index.LoadPageCounts();
        index.m_strHeadwordIndex = LoadHeadwordIndex(folder.string(), nullptr);
        index.ParseLetterOffsets();
        index.BuildPageIndex();
    }
    ~GeneratedBook() { fs::remove_all(folder); }

    fs::path folder;
    std::string built;
    std::string store;
    PageIndex index;
};

// The letter rendered in one pass and then finished over its whole text, the plain reading of the
// layout, without the builder's entry-by-entry finishing.
std::vector<std::string> OnePassLines(const std::string& letter)
{
    platform::RichEditModel view;
    ConfigurePageView(view);
    ClearPageView(view);
    PageRenderer renderer(view);
    renderer.InitParaFormat();
    renderer.RenderEntryText(letter);
    ApplyPageReplacements(renderer);
    PadBlankLines(view);
    if (view.GetTextLength() > 0 && view.CharAt(0) == '\n') {
        view.SetSel(0, 1);
        view.ReplaceSel("");
    }
    return Lines(view);
}

} // namespace

TEST(PageCutting, EveryPageOfAGeneratedStoreIsItsLinesOfTheLetterLayout)
{
    const GeneratedBook& book = GeneratedBook::Get();
    ASSERT_EQ(book.built, "");
    ASSERT_GT(book.store.size(), 2u << 20);
    PageIndex index = book.index;
    platform::RichEditModel store, view, letter, letterStore;
    store.SetText(book.store);
    ConfigurePageView(view);
    ConfigurePageView(letter);
    PageDisplay display(index, view, store);
    int pages = 0, repeated = 0;
    std::map<std::string, int> heads;
    for (std::size_t at = book.store.find('#'); at != std::string::npos; at = book.store.find('#', at + 1))
        ++heads[book.store.substr(at, book.store.find('/', at) - at)];
    for (int row = 0; row < kLetterRowCount; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const int start = index.m_anLetterStart[row];
        const int end = LetterTextEnd(index, row, static_cast<int>(book.store.size()));
        letterStore.SetText(std::string_view(book.store).substr(start, end - start));
        PageIndex scratch;
        PageAuthoring authoring(scratch, letter, letterStore);
        authoring.RenderLetter(std::string(letterStore.GetText()));
        std::vector<std::string> whole = Lines(letter);
        ASSERT_EQ(whole, OnePassLines(std::string(letterStore.GetText())));
        // The empty line after the closing line end is no line of any page.
        if (whole.size() > 1 && whole.back().empty())
            whole.pop_back();
        const int n = index.m_anPageCount[row];
        // Every word's record points at that word's own entry, found by position (headwords that stand
        // more than once included).
        for (int idx = 0; idx < n; ++idx) {
            const PageRecord& r = index.m_apPages[row][idx];
            for (const auto& [word, offset] : {std::pair{r.strFirstWord, r.nStart}, std::pair{r.strLastWord, r.nEnd}}) {
                if (word == kNoPageWord)
                    continue;
                ASSERT_TRUE(offset >= 0 && book.store[offset] == '#') << "page " << idx + 1;
                const std::string head = book.store.substr(offset + 1, book.store.find('/', offset) - offset - 1);
                EXPECT_EQ(PageReplacedText(CodesToTamFontText(FontTextToCodes(head))), word) << "page " << idx + 1;
                repeated += heads["#" + head] > 1;
            }
        }
        ASSERT_EQ(n, (static_cast<int>(whole.size()) + kPageLines - 1) / kPageLines);
        std::vector<std::string> shown;
        for (int idx = 0; idx < n; ++idx) {
            index.CheckEmptyLastPage(row, idx);
            display.ShowPage(row, idx, index.m_bEmptyLastPage);
            std::vector<std::string> page = Lines(view);
            if (idx + 1 == n && page.size() > 1 && page.back().empty())
                page.pop_back();
            ASSERT_EQ(page.size(), idx + 1 < n ? static_cast<std::size_t>(kPageLines)
                                               : whole.size() - static_cast<std::size_t>(kPageLines) * idx)
                << "page " << idx + 1;
            shown.insert(shown.end(), page.begin(), page.end());
            ++pages;
        }
        // Nothing lost, nothing doubled, nothing out of place.
        ASSERT_EQ(shown.size(), whole.size());
        for (std::size_t i = 0; i < whole.size(); ++i)
            ASSERT_EQ(shown[i], whole[i]) << "line " << i << " (page " << i / kPageLines + 1 << ")";
    }
    EXPECT_GT(pages, 1000);
    EXPECT_GT(repeated, 0) << "no headword that stands twice";
}
