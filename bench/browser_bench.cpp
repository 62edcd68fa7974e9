// The page browser at dictionary size: a page turn on the worst page of the largest letter, the
// start-up load of the page data, and authoring the page index of a whole store, at 2, 30 and 120 MB.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "browser/PageDisplay.h"
#include "browser/PageIndex.h"
#include "datafiles/HeadwordIndex.h"
#include "datafiles/TextStore.h"
#include "platform/RichEditModel.h"
#include "tamiltext/Codec.h"
#include "tools/DictionaryEncoder.h"
#include "tools/DictionaryEncoderSynthetic.h"
#include "tools/PageIndexBuilder.h"

namespace {

namespace fs = std::filesystem;

fs::path Root() { return fs::temp_directory_path() / ("browser-bench-" + std::to_string(::getpid())); }

// A data folder of a generated store of the given size with its dictionary files (no page index yet).
const std::string& Folder(int megabytes)
{
    static std::map<int, std::string> folders;
    auto it = folders.find(megabytes);
    if (it != folders.end())
        return it->second;
    BuildFontDecodeTables();
    BuildGlyphTable();
    const fs::path path = Root() / std::to_string(megabytes);
    fs::create_directories(path);
    dictbuild::EncodedDictionary dict;
    std::string error;
    if (!dictbuild::EncodeTextStore(dictbuild::GenerateSyntheticStore(static_cast<std::size_t>(megabytes) << 20, 1),
                                    "synthetic", dict, error) ||
        !dictbuild::WriteDictionaryFolder(dict, path.string(), error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }
    static const bool cleanup = [] {
        std::atexit([] { fs::remove_all(Root()); });
        return true;
    }();
    (void)cleanup;
    return folders.emplace(megabytes, path.string()).first->second;
}

// The folder with its page index written once.
const std::string& AuthoredFolder(int megabytes)
{
    static std::map<int, bool> authored;
    const std::string& folder = Folder(megabytes);
    if (!authored[megabytes]) {
        std::string error;
        if (!BuildPageIndexFiles(folder, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        authored[megabytes] = true;
    }
    return folder;
}

// The browser's data as the main window loads it.
struct Loaded {
    std::string store;
    PageIndex index;
};

std::unique_ptr<Loaded> Load(const std::string& folder)
{
    auto loaded = std::make_unique<Loaded>();
    StringTextStore whole;
    LoadDictionaryText(whole, nullptr, folder);
    loaded->store = whole.Text();
    loaded->index.m_strDataFolder = folder;
    loaded->index.LoadPageCounts();
    loaded->index.m_strHeadwordIndex = LoadHeadwordIndex(folder, nullptr);
    loaded->index.ParseLetterOffsets();
    loaded->index.BuildPageIndex();
    return loaded;
}

void AuthorWholeStore(benchmark::State& state)
{
    const std::string& folder = Folder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string error;
        if (!BuildPageIndexFiles(folder, error))
            state.SkipWithError(error.c_str());
    }
    state.SetLabel(std::to_string(state.range(0)) + " MB");
}
BENCHMARK(AuthorWholeStore)->Arg(2)->Arg(30)->Arg(120)->Iterations(1)->Unit(benchmark::kMillisecond);

void LoadPageData(benchmark::State& state)
{
    const std::string& folder = AuthoredFolder(static_cast<int>(state.range(0)));
    const std::string headwordIndex = LoadHeadwordIndex(folder, nullptr);
    for (auto _ : state) {
        PageIndex index;
        index.m_strDataFolder = folder;
        index.LoadPageCounts();
        index.ParseLetterOffsets(headwordIndex);
        index.BuildPageIndex();
        benchmark::DoNotOptimize(index.m_apPages[0].data());
    }
    state.SetLabel(std::to_string(state.range(0)) + " MB");
}
BENCHMARK(LoadPageData)->Arg(2)->Arg(30)->Arg(120)->Unit(benchmark::kMillisecond);

// Every page of the largest letter once, then the slowest of them over and over.
void ShowWorstPage(benchmark::State& state)
{
    const std::unique_ptr<Loaded> loaded = Load(AuthoredFolder(static_cast<int>(state.range(0))));
    PageIndex& index = loaded->index;
    platform::RichEditModel store, view;
    store.SetText(loaded->store);
    ConfigurePageView(view);
    PageDisplay display(index, view, store);
    int row = 0, longest = -1;
    for (int r = 0; r < kLetterRowCount; ++r) {
        const int length = LetterTextEnd(index, r, store.GetTextLength()) - index.m_anLetterStart[r];
        if (length > longest) {
            longest = length;
            row = r;
        }
    }
    // The worst page: the one whose range (from the entry at its top to the next page with a headword,
    // or the letter's end) is longest; and the time of every page of the letter shown once.
    const std::vector<PageRecord>& R = index.m_apPages[row];
    const int n = index.m_anPageCount[row];
    int worst = 0;
    long long worstRange = -1;
    for (int idx = 0; idx < n; ++idx) {
        int top = idx;
        while (top > 0 && (R[top].strFirstWord == kNoPageWord || R[top].nFirstLine % kPageLines != 0))
            --top;
        const int start = top == idx ? R[idx].nStart : R[top].nEnd;
        int next = idx + 1;
        while (next < n && R[next].strFirstWord == kNoPageWord)
            ++next;
        const int end = next < n ? R[next].nStart : LetterTextEnd(index, row, store.GetTextLength());
        if (end - start > worstRange) {
            worstRange = end - start;
            worst = idx;
        }
    }
    const auto t0 = std::chrono::steady_clock::now();
    for (int idx = 0; idx < n; ++idx) {
        index.CheckEmptyLastPage(row, idx);
        display.ShowPage(row, idx, index.m_bEmptyLastPage);
    }
    const double allMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    for (auto _ : state) {
        index.CheckEmptyLastPage(row, worst);
        display.ShowPage(row, worst, index.m_bEmptyLastPage);
    }
    state.SetLabel(std::to_string(state.range(0)) + " MB, row " + std::to_string(row) + " (" +
                   std::to_string(longest >> 10) + " KB, " + std::to_string(index.m_anPageCount[row]) +
                   " pages, all shown once " + std::to_string(static_cast<int>(allMs)) + " ms), page " +
                   std::to_string(worst + 1) + " (range " + std::to_string(worstRange >> 10) + " KB)");
}
BENCHMARK(ShowWorstPage)->Arg(2)->Arg(30)->Arg(120)->Unit(benchmark::kMillisecond);

} // namespace
