// The main window's own path at real size: start-up and the searches run through the window as a reader
// runs them (input box, SEARCH or EXTENDEDSEARCH, results list, its rewrite into TAM font text, the
// progress pump), side by side with cat and grep -F -c over the same data in the same run.
//
// Built twice: bench_window on the headless platform, bench_qtwindow on the Qt backend (offscreen),
// where every progress step goes through the Qt event pump and the windows are painted.
//
// The data folder comes from TAMILDICT_BENCH_DATA (scripts/bench.sh makes one per store size): the
// dictionary files, the page files, the word lists and "File90.txt".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <malloc.h>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/CDictionaryApp.h"
#include "datafiles/CSettings.h"
#include "datafiles/HeadwordIndex.h"
#include "datafiles/TextStore.h"
#include "dictionary/CDictionaryDlg.h"
#include "dictionary/CPhoneticVariants.h"
#include "platform/System.h"
#include "tamiltext/Codec.h"

#ifdef TAMILDICT_BENCH_QT
#include "qt/QtScriptedSession.h"
#else
#include "platform/HeadlessDriver.h"
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

const std::string& DataFolder()
{
    static const std::string folder = [] {
        const char* env = std::getenv("TAMILDICT_BENCH_DATA");
        if (!env || !fs::is_directory(env)) {
            std::fprintf(stderr, "TAMILDICT_BENCH_DATA must name a data folder (scripts/bench.sh makes them)\n");
            std::exit(2);
        }
        return fs::absolute(env).string();
    }();
    return folder;
}

// The files the text store and the headword index are decoded from.
std::vector<std::string> DictionaryFiles()
{
    std::vector<std::string> files;
    for (const int number : kDictionaryFileReadOrder)
        files.push_back(DataFolder() + "/" + DictionaryFileName(number));
    files.push_back(DataFolder() + "/" + std::string(kHeadwordIndexFileName));
    return files;
}

std::uintmax_t DictionaryBytes()
{
    std::uintmax_t bytes = 0;
    for (const std::string& file : DictionaryFiles())
        bytes += fs::file_size(file);
    return bytes;
}

double PeakMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Each program life starts as a fresh process would: what an earlier life left (its text store and
// index, which a process would never free, and memory not given back) goes before the next life's
// clock starts, and each life counts its own peak.
void ForgetStoreAndIndex()
{
    platform::RichEditControl empty;
    g_dlgMain.m_ctlTextStore.TakeStateFrom(empty);
    std::string().swap(g_dlgMain.m_strHeadwordIndex);
    malloc_trim(0);
}

void ForgetEarlierLife()
{
    ForgetStoreAndIndex();
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Runs the program's start-up; body runs when the main window first waits for input (its start is
// over and, on Qt, its windows are drawn). Notices that open during body end at once.
void RunProgram(const std::function<void()>& body)
{
    static const bool fresh = (ForgetEarlierLife(), true);
    (void)fresh;
    const fs::path previous = fs::current_path();
    fs::current_path(DataFolder());
    {
#ifdef TAMILDICT_BENCH_QT
        platform::qt::ScriptedSession session;
#else
        platform::HeadlessDriver session;
#endif
        session.Then(body);
        RunDictionaryApplication();
    }
    fs::current_path(previous);
    ForgetEarlierLife();
}

// Work the window has queued for Qt (paints) is part of a search.
void AfterWindowWork()
{
#ifdef TAMILDICT_BENCH_QT
    platform::qt::ScriptedSession::ProcessEvents();
#endif
}

void SetOptions(bool whole, bool partial)
{
    g_settings.m_bWholeWord = whole;
    g_settings.m_bPartialWord = partial;
    g_settings.m_bRootWord = 0;
}

// The decoded store, written once for grep.
const std::string& StoreFile()
{
    static std::string file;
    if (file.empty()) {
        file = (fs::temp_directory_path() / ("window-bench-store-" + std::to_string(::getpid()))).string();
        RunProgram([] {
            std::ofstream(file, std::ios::binary) << g_dlgMain.TextStore().GetText();
        });
        std::atexit([] { fs::remove(StoreFile()); });
    }
    return file;
}

// Keys taken from the store itself, once.
struct Keys {
    std::string pairTab;      // the most frequent pair of glyph bytes that a reader can type
    std::string headwordTab;  // a headword from the middle of the index
    std::string missingTab;   // a word found nowhere, with many sound-alike variants
    int variants = 0;
};

std::string TamOf(const std::string& tab) { return CodesToTamFontText(FontTextToCodes(tab)); }

const Keys& TheKeys()
{
    static Keys keys;
    static bool made = false;
    if (made)
        return keys;
    made = true;
    RunProgram([] {
        const std::string_view text = g_dlgMain.TextStore().GetText();
        std::map<std::string, int> counts;
        for (std::size_t i = 0; i + 1 < std::min<std::size_t>(text.size(), 4u << 20); ++i)
            if (static_cast<unsigned char>(text[i]) >= 128 && static_cast<unsigned char>(text[i + 1]) >= 128)
                ++counts[std::string(text.substr(i, 2))];
        std::vector<std::pair<int, std::string>> ranked;
        for (const auto& [pair, n] : counts)
            ranked.emplace_back(-n, pair);
        std::sort(ranked.begin(), ranked.end());
        for (const auto& [n, pair] : ranked)
            if (g_dlgMain.ToTabFontText(TamOf(pair)) == pair) {
                keys.pairTab = pair;
                break;
            }

        // Items alternate a headword and its position: the headword of the middle pair.
        const std::string& index = g_dlgMain.m_strHeadwordIndex;
        std::size_t at = index.find_first_not_of(' ');
        while (at < index.size() / 2)
            at = index.find(' ', index.find(' ', at) + 1) + 1;
        keys.headwordTab = index.substr(at, index.find(' ', at) - at);

        // Letters of the three sound-alike groups, each with a vowel; the first one found nowhere.
        const char* vowels = "abcdefghijkl";
        const char groups[] = {'Q', 'R', 'M', 'L', 'F', 'P', 'H', 'O'};
        for (int attempt = 0; attempt < 2000 && keys.missingTab.empty(); ++attempt) {
            std::string codes;
            for (int letter = 0; letter < 5; ++letter) {
                codes += groups[(attempt * 7 + letter * 3) % 8];
                codes += vowels[(attempt * 5 + letter) % 12];
            }
            const std::string tab = CodesToTabFontText(codes);
            if (tab.empty() || g_dlgMain.ToTabFontText(TamOf(tab)) != tab || text.find(tab) != std::string_view::npos)
                continue;
            char rows[kVariantRows][kVariantRowSize] = {};
            CPhoneticVariants variants;
            keys.variants = variants.Generate(codes.c_str(), rows);
            keys.missingTab = tab;
        }
    });
    return keys;
}

// One search through the window, timed; the counters tell what it found.
void WindowSearch(benchmark::State& state, bool english, bool extended, bool whole, bool partial,
                  const std::function<std::string()>& input)
{
    const std::string typed = input();
    RunProgram([&] {
        std::vector<double> times;
        for (auto _ : state) {
            if (english)
                g_dlgMain.OnEnglish();
            else
                g_dlgMain.OnTamil();
            SetOptions(whole, partial);
            g_dlgMain.m_ctlInput.SetWindowText(typed);
            AfterWindowWork();
            const Clock::time_point start = Clock::now();
            if (extended)
                g_dlgMain.OnExtendedSearch();
            else
                g_dlgMain.OnSearch();
            AfterWindowWork();
            times.push_back(MsSince(start));
            state.SetIterationTime(times.back() / 1000);
        }
        state.counters["listed"] = g_dlgMain.m_lstResults.GetCount();
        state.counters["entries"] = g_nFoundEntries;
        state.counters["median_ms"] = Median(times);
        state.counters["peak_MiB"] = PeakMiB();
        state.counters["store_MiB"] = static_cast<double>(g_dlgMain.TextStore().GetTextLength()) / (1 << 20);
    });
}

// The 37 files and the index decoded into the window's text store and headword index.
void Window_DecodeStoreAndIndex(benchmark::State& state)
{
    RunProgram([&] {
        std::vector<double> times;
        for (auto _ : state) {
            // The load fills an empty store, as at start-up; freeing the last round's store is not part of it.
            ForgetStoreAndIndex();
            const Clock::time_point start = Clock::now();
            g_dlgMain.LoadDictionaryText();
            g_dlgMain.m_strHeadwordIndex = g_dlgMain.LoadHeadwordIndex();
            times.push_back(MsSince(start));
            state.SetIterationTime(times.back() / 1000);
        }
        state.counters["median_ms"] = Median(times);
        state.counters["store_MiB"] = static_cast<double>(g_dlgMain.TextStore().GetTextLength()) / (1 << 20);
        state.counters["index_MiB"] = static_cast<double>(g_dlgMain.m_strHeadwordIndex.size()) / (1 << 20);
        state.counters["peak_MiB"] = PeakMiB();
    });
}
BENCHMARK(Window_DecodeStoreAndIndex)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the start of the program to the main window's first wait for input. The counters give the
// median time of each start-up step of the main window, spaces in its name as '_' ("base" counts from
// the program's start: the word tables, the resources and the window made; "shown": from the last step
// to the first wait, which on Qt includes drawing). Every life after the first runs in a process that
// has run one before.
void Window_StartToIdle(benchmark::State& state)
{
    std::vector<double> times;
    std::map<std::string, std::vector<double>> steps;
    double peak = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        Clock::time_point last = start;
        g_fnStartStep = [&](const char* step) {
            const Clock::time_point now = Clock::now();
            steps[step].push_back(std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        };
        RunProgram([&] {
            times.push_back(MsSince(start));
            steps["shown"].push_back(std::chrono::duration<double, std::milli>(Clock::now() - last).count());
            peak = std::max(peak, PeakMiB());
        });
        g_fnStartStep = nullptr;
        state.SetIterationTime(times.back() / 1000);
    }
    state.counters["median_ms"] = Median(times);
    // The process's first life also pays what Qt and the C library set up once (the font database).
    state.counters["first_ms"] = times.empty() ? 0 : times.front();
    state.counters["peak_MiB"] = peak;
    for (const auto& [step, ms] : steps) {
        std::string name = "ms_" + step;
        std::replace(name.begin(), name.end(), ' ', '_');
        state.counters[name] = Median(ms);
    }
}
BENCHMARK(Window_StartToIdle)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void Window_EnglishTheWhole(benchmark::State& state)
{
    WindowSearch(state, true, false, true, false, [] { return std::string("the"); });
}
BENCHMARK(Window_EnglishTheWhole)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void Window_EnglishThePartial(benchmark::State& state)
{
    WindowSearch(state, true, false, false, true, [] { return std::string("the"); });
}
BENCHMARK(Window_EnglishThePartial)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// One program life: start-up, then both "the" searches; the peak memory of the whole life.
void Window_TheSearchesPeakMemory(benchmark::State& state)
{
    RunProgram([&] {
        for (auto _ : state) {
            for (const bool whole : {true, false}) {
                g_dlgMain.OnEnglish();
                SetOptions(whole, !whole);
                g_dlgMain.m_ctlInput.SetWindowText("the");
                g_dlgMain.OnSearch();
                AfterWindowWork();
            }
            state.SetIterationTime(1e-3);
        }
        state.counters["listed"] = g_dlgMain.m_lstResults.GetCount();
        state.counters["peak_MiB"] = PeakMiB();
        state.counters["store_MiB"] = static_cast<double>(g_dlgMain.TextStore().GetTextLength()) / (1 << 20);
    });
}
BENCHMARK(Window_TheSearchesPeakMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// EXTENDEDSEARCH under the Partial option: the headword look-up and the part-word full-text search.
void Window_TamilPair(benchmark::State& state)
{
    WindowSearch(state, false, true, false, true, [] { return TamOf(TheKeys().pairTab); });
}
BENCHMARK(Window_TamilPair)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// A word found nowhere: headword look-up, part-word full-text search, then every sound-alike variant.
void Window_MissingWord(benchmark::State& state)
{
    WindowSearch(state, false, false, false, false, [] { return TamOf(TheKeys().missingTab); });
    state.counters["variants"] = TheKeys().variants;
}
BENCHMARK(Window_MissingWord)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

// A whole headword under the Whole option.
void Window_HeadwordLookUp(benchmark::State& state)
{
    WindowSearch(state, false, false, true, false, [] { return TamOf(TheKeys().headwordTab); });
}
BENCHMARK(Window_HeadwordLookUp)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

// The anchors, over the same files in the same run; the process start is part of their time.
void RunCommand(benchmark::State& state, const std::string& command)
{
    std::vector<double> times;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("command failed");
        times.push_back(MsSince(start));
        state.SetIterationTime(times.back() / 1000);
    }
    state.counters["median_ms"] = Median(times);
}

void Anchor_Cat(benchmark::State& state)
{
    std::string command = "cat";
    for (const std::string& file : DictionaryFiles())
        command += " '" + file + "'";
    RunCommand(state, command + " > /dev/null");
    state.counters["MiB"] = static_cast<double>(DictionaryBytes()) / (1 << 20);
}
BENCHMARK(Anchor_Cat)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

void Grep(benchmark::State& state, const std::string& key, const char* flags)
{
    const std::string keyFile = StoreFile() + ".key";
    std::ofstream(keyFile, std::ios::binary) << key;
    const std::string out = keyFile + ".out";
    RunCommand(state, std::string("LC_ALL=C grep -F -c ") + flags + " -f '" + keyFile + "' '" + StoreFile() + "' > '" +
                          out + "'");
    std::ifstream counted(out);
    int lines = 0;
    if (counted >> lines)
        state.counters["lines"] = lines;
    fs::remove(out);
    fs::remove(keyFile);
}

void Anchor_GrepTheWhole(benchmark::State& state) { Grep(state, "the", "-i -w"); }
BENCHMARK(Anchor_GrepTheWhole)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

void Anchor_GrepThePartial(benchmark::State& state) { Grep(state, "the", ""); }
BENCHMARK(Anchor_GrepThePartial)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

void Anchor_GrepTamilPair(benchmark::State& state) { Grep(state, TheKeys().pairTab, ""); }
BENCHMARK(Anchor_GrepTamilPair)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
#ifdef TAMILDICT_BENCH_QT
    platform::qt::ScriptedApplication application(argc, argv);
#endif
    // Fonts would be installed into the user's font folder: keep that inside the data folder.
    setenv("XDG_DATA_HOME", (DataFolder() + "/xdg").c_str(), 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

