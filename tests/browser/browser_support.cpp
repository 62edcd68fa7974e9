// Shared fixtures of the browser tests.
#include "browser_support.h"

#include <fstream>
#include <random>
#include <sstream>

#include "datafiles/HeadwordIndex.h"
#include "datafiles/TextStore.h"
#include "tamiltext/Codec.h"

// Gives the browser tests one loaded copy of the sample book, throwaway folders and a way to read
// a laid-out view as strings. The book is built on first use by the program's own loaders, and
// later callers in the process share the same constant object. Its page files are first copied
// into a scratch folder, so loading them leaves the build's data folder alone.
std::string SampleDataFolder() { return std::string(TAMILDICT_BINARY_DIR) + "/data"; }

ScratchFolder::ScratchFolder()
{
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto p = base / ("browser-test-" + std::to_string(rd()));
        // create_directory returns false when the name is already taken, and the loop then draws
        // another number. Other failures throw, so an unwritable temporary folder ends the loop.
        if (std::filesystem::create_directory(p)) {
            m_path = p.string();
            break;
        }
    }
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void ScratchFolder::Write(const std::string& name, const std::string& bytes) const
{
    std::ofstream(File(name), std::ios::binary | std::ios::trunc) << bytes;
}

std::string ScratchFolder::Read(const std::string& name) const
{
    std::ifstream in(File(name), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const SampleBook& SampleBook::Get()
{
    static const SampleBook book = [] {
        BuildFontDecodeTables();
        BuildGlyphTable();
        SampleBook b;
        StringTextStore store;
        LoadDictionaryText(store, nullptr, SampleDataFolder());
        b.store = store.Text();
        // The page files in a folder of this process: the loader writes its temporary file beside
        // them, and test processes run side by side.
        static const ScratchFolder pages;
        for (const std::string& name : {std::string(kPageCountFileName)})
            std::filesystem::copy_file(SampleDataFolder() + "/" + name, pages.File(name));
        for (int row = 0; row < kLetterRowCount; ++row)
            std::filesystem::copy_file(SampleDataFolder() + "/" + PageIndexFileName(row), pages.File(PageIndexFileName(row)));
        // The static folder outlives this lambda, so the path kept in the index stays valid. The
        // headword index must be set before ParseLetterOffsets reads it.
        b.index.m_strDataFolder = pages.Path();
        b.index.LoadPageCounts();
        b.index.m_strHeadwordIndex = LoadHeadwordIndex(SampleDataFolder(), nullptr);
        b.index.ParseLetterOffsets();
        b.index.BuildPageIndex();
        return b;
    }();
    return book;
}

std::vector<std::string> ViewLines(const platform::RichEditModel& view)
{
    std::vector<std::string> lines;
    for (int i = 0; i < view.GetLineCount(); ++i) {
        const int s = view.LineIndex(i);
        if (s < 0)
            break;
        // A negative start means there is no next line, and the range then runs to the end of the
        // text. For "ab\ncd" the ranges are "ab\n" and "cd", and the line end is dropped below.
        const int next = view.LineIndex(i + 1);
        std::string text = view.GetTextRange(s, next < 0 ? -1 : next);
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        lines.push_back(text);
    }
    return lines;
}
