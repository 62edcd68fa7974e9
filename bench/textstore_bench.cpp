// Loading a 30 MB dictionary against reading its files: the decoder should cost little beyond the read.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <unistd.h>
#include <vector>

#include "datafiles/DataFile.h"
#include "datafiles/HeadwordIndex.h"
#include "datafiles/TextStore.h"
#include "platform/RichEditModel.h"
#include "tools/DictionaryEncoder.h"
#include "tools/DictionaryEncoderSynthetic.h"

namespace {

namespace fs = std::filesystem;

// The data folder of a 30 MB synthetic dictionary, made once per run.
const std::string& DataFolder()
{
    // The benchmarks below share this folder, so the slow generation and encoding run once, at the
    // first call and ahead of the timed loops. Nothing is written when encoding fails; either
    // failure prints its message and aborts, so no benchmark measures an incomplete folder.
    static const std::string folder = [] {
        const fs::path path = fs::temp_directory_path() / ("textstore-bench-" + std::to_string(::getpid()));
        fs::create_directories(path);
        dictbuild::EncodedDictionary dict;
        std::string error;
        if (!dictbuild::EncodeTextStore(dictbuild::GenerateSyntheticStore(30u << 20, 1), "synthetic", dict, error) ||
            !dictbuild::WriteDictionaryFolder(dict, path.string(), error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        // atexit takes a plain function, so the lambda captures nothing and builds the path again
        // from the same process id.
        std::atexit([] { fs::remove_all(fs::temp_directory_path() / ("textstore-bench-" + std::to_string(::getpid()))); });
        return path.string();
    }();
    return folder;
}

void ReadFilesOnly(benchmark::State& state)
{
    const std::string& folder = DataFolder();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Starting from zero in each pass leaves the size of one pass after the loop, which is
        // then multiplied by the iterations.
        bytes = 0;
        std::string raw;
        char buffer[1 << 16];
        for (const int number : kDictionaryFileReadOrder) {
            std::FILE* f = std::fopen((folder + "/" + DictionaryFileName(number)).c_str(), "rb");
            raw.clear();
            for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
                raw.append(buffer, got);
            std::fclose(f);
            bytes += raw.size();
            benchmark::DoNotOptimize(raw.data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}
BENCHMARK(ReadFilesOnly)->Unit(benchmark::kMillisecond);

// Reading as the original loop reads: 256-byte chunks, each byte through the descramble table.
void ReadFilesInChunksDescrambled(benchmark::State& state)
{
    const std::string& folder = DataFolder();
    // Fetched before the loop, so any work to make the table is not timed.
    const auto& descramble = DescrambleTable();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        std::string out;
        char chunk[256];
        for (const int number : kDictionaryFileReadOrder) {
            std::FILE* f = std::fopen((folder + "/" + DictionaryFileName(number)).c_str(), "rb");
            out.clear();
            // Each byte is made unsigned before it indexes the table; where char is signed, 0xA2
            // would otherwise become index -94.
            for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
                for (std::size_t i = 0; i < got; ++i)
                    out.push_back(static_cast<char>(descramble[static_cast<unsigned char>(chunk[i])]));
            std::fclose(f);
            bytes += out.size();
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}
BENCHMARK(ReadFilesInChunksDescrambled)->Unit(benchmark::kMillisecond);

void LoadDictionaryTextIntoStore(benchmark::State& state)
{
    const std::string& folder = DataFolder();
    std::size_t stored = 0;
    for (auto _ : state) {
        StringTextStore store;
        LoadDictionaryText(store, {}, folder);
        // The rate rests on the length of the decoded text, not on the file bytes as in
        // ReadFilesOnly, so compare the two by time and not by bytes per second.
        stored = store.Text().size();
        benchmark::DoNotOptimize(store.Text().data());
    }
    state.counters["store_MB"] = static_cast<double>(stored) / (1 << 20);
    state.SetBytesProcessed(static_cast<int64_t>(stored) * state.iterations());
}
BENCHMARK(LoadDictionaryTextIntoStore)->Unit(benchmark::kMillisecond);

// The same into a rich-edit model, appended the way the main window appends (select the end, replace).
class RichEditSink final : public TextStoreSink {
public:
    // Only a reference is held, so the model must outlive the sink; declaring the model first, as
    // the benchmarks do, ensures that.
    explicit RichEditSink(platform::RichEditModel& model) : m_model(model) {}
    void AppendText(std::string_view text) override
    {
        // The end is asked for on each call because an append moves it; the empty selection there
        // makes ReplaceSel insert.
        const int end = m_model.GetTextLength();
        m_model.SetSel(end, end);
        m_model.ReplaceSel(text);
    }
    // Hands the buffer on by move, without setting the selection first; the caller must not count
    // on its contents afterwards. A named rvalue reference is an lvalue, so std::move is needed to
    // pass it on as an rvalue.
    void AppendBuffer(platform::TextBuffer&& text) override { m_model.AppendText(std::move(text)); }

private:
    platform::RichEditModel& m_model;
};

void LoadDictionaryTextIntoRichEdit(benchmark::State& state)
{
    const std::string& folder = DataFolder();
    std::size_t stored = 0;
    for (auto _ : state) {
        platform::RichEditModel model;
        RichEditSink sink(model);
        LoadDictionaryText(sink, {}, folder);
        stored = static_cast<std::size_t>(model.GetTextLength());
    }
    state.SetBytesProcessed(static_cast<int64_t>(stored) * state.iterations());
}
BENCHMARK(LoadDictionaryTextIntoRichEdit)->Unit(benchmark::kMillisecond);

// The load on a given number of threads, wall-clock time: how the decoding of the pieces scales.
void LoadDictionaryTextOnThreads(benchmark::State& state)
{
    const std::string& folder = DataFolder();
    DictionaryLoadOptions options;
    options.threads = static_cast<unsigned>(state.range(0));
    std::size_t stored = 0;
    for (auto _ : state) {
        platform::RichEditModel model;
        RichEditSink sink(model);
        LoadDictionaryText(sink, {}, folder, options);
        stored = static_cast<std::size_t>(model.GetTextLength());
    }
    state.SetBytesProcessed(static_cast<int64_t>(stored) * state.iterations());
}
// Real time is used because the CPU time measured by default is that of the benchmark's own thread
// and would miss work done on others.
BENCHMARK(LoadDictionaryTextOnThreads)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

void LoadHeadwordIndexFile(benchmark::State& state)
{
    const std::string& folder = DataFolder();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadHeadwordIndex(folder, {}));
}
BENCHMARK(LoadHeadwordIndexFile)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The decoder alone, on descrambled bytes already in memory.
void ExpandInMemory(benchmark::State& state)
{
    const std::string& folder = DataFolder();
    std::vector<std::string> files;
    std::size_t bytes = 0;
    for (const int number : kDictionaryFileReadOrder) {
        files.emplace_back();
        // Reading and descrambling happen here, ahead of the loop, so only the expansion is timed.
        ReadScrambledFile(folder + "/" + DictionaryFileName(number), files.back());
        bytes += files.back().size();
    }
    std::string expanded;
    for (auto _ : state) {
        // One state goes through all files of a pass in read order, so the files must not be
        // reordered or given separate states. A new one for each pass keeps what the last pass
        // left from reaching the next.
        TextExpansionState expansion;
        std::size_t total = 0;
        for (const std::string& file : files) {
            expanded.clear();
            ExpandDictionaryBytes(file, expansion, expanded);
            total += ExpandFrontCodedHeads(expanded).size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}
BENCHMARK(ExpandInMemory)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The one-pass decoder alone, on the scrambled bytes already in memory, a whole file at a time, with the
// inner loop the program uses (the wide one where the processor has it).
void DecodeFilesInMemory(benchmark::State& state)
{
    const std::string& folder = DataFolder();
    std::vector<std::string> files;
    std::size_t bytes = 0;
    for (const int number : kDictionaryFileReadOrder) {
        files.emplace_back();
        // The bytes stay scrambled here, so unlike in ExpandInMemory the descrambling is part of
        // the timed decoding.
        ReadTextModeFile(folder + "/" + DictionaryFileName(number), files.back());
        bytes += files.back().size();
    }
    std::string decoded;
    for (auto _ : state) {
        TextExpansionState expansion;
        std::size_t total = 0;
        for (const std::string& file : files) {
            // Emptied for each file so that total adds the size of that file alone; the capacity
            // stays for the next one.
            decoded.clear();
            DecodeDictionaryFile(file, expansion, decoded);
            total += decoded.size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}

void DecodeInMemory(benchmark::State& state)
{
    // The label reports what the processor supports and switches nothing, so it relies on
    // DecodeInMemoryByteLoop restoring the setting.
    state.SetLabel(WideDecodingSupported() ? "wide loop" : "byte loop");
    DecodeFilesInMemory(state);
}
BENCHMARK(DecodeInMemory)->Unit(benchmark::kMillisecond);

// The same with the byte loop, for comparison on a processor that has the wide one.
void DecodeInMemoryByteLoop(benchmark::State& state)
{
    // The switch outlives this call, so it is set back afterwards; otherwise a later
    // DecodeInMemory would run the byte loop under the label "wide loop". The restored value comes
    // from the processor check, not from the setting before the call.
    UseWideDecoding(false);
    DecodeFilesInMemory(state);
    UseWideDecoding(WideDecodingSupported());
}
BENCHMARK(DecodeInMemoryByteLoop)->Unit(benchmark::kMillisecond);

} // namespace
