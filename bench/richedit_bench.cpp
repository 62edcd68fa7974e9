// A 30 MB text store in the rich-edit model: appending it and finding in it, against memmem and memchr.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/RichEditModel.h"

namespace {

constexpr std::size_t kStoreBytes = 30u << 20;
constexpr int kFiles = 37;

// Dictionary-like text: entries of Tamil glyph bytes and English words with markup, LFs now and then.
const std::string& StoreText() {
    static const std::string text = [] {
        std::mt19937 rng(3);
        const char* english[] = {"of", "the", "water", "river", "house", "to", "run", "a", "light", "small"};
        std::string t;
        t.reserve(kStoreBytes + 64);
        while (t.size() < kStoreBytes) {
            t.push_back('#');
            // Three to eight bytes from 0xA2 to 0xFB. They all lie above ASCII, so a glyph run
            // cannot hold a marker, a line feed or a letter of the needle.
            for (int i = 3 + static_cast<int>(rng() % 6); i > 0; --i) t.push_back(static_cast<char>(0xA2 + rng() % 90));
            t.append("/@", 2);
            for (int i = static_cast<int>(rng() % 12); i > 0; --i) t.push_back(static_cast<char>(0xA2 + rng() % 90));
            t.append(" $", 2);
            for (int i = 2 + static_cast<int>(rng() % 10); i > 0; --i) {
                t.append(english[rng() % 10]);
                t.push_back(' ');
            }
            if (rng() % 4 == 0) t.push_back('\n');
        }
        // The last entry can overshoot; cutting to the exact size makes the byte counts in
        // SetBytes true. The needle then overwrites the last ten bytes, so the length stays, and
        // its leading space gives whole-word searches a word border. Its capital Z falls at offset
        // 31457271.
        t.resize(kStoreBytes);
        // One needle at the very end, so every find scans the whole store.
        std::memcpy(t.data() + t.size() - 10, " Zebrafish", 10);
        return t;
    }();
    return text;
}

const platform::RichEditModel& Store() {
    // Built once, on first use, and shared by the finding and range benchmarks through a const
    // reference; it is never deleted, so it lasts until the process ends.
    static platform::RichEditModel* model = [] {
        auto* m = new platform::RichEditModel;
        const std::string& t = StoreText();
        // Rounding up keeps the number of appends at kFiles: 31457280 / 37 gives 850196 with a
        // remainder, so chunks are 850197 bytes and the last is 850188. Without the added one, a
        // 38th append would carry the 28 bytes left over.
        const std::size_t chunk = t.size() / kFiles + 1;
        for (std::size_t at = 0; at < t.size(); at += chunk) {
            // An empty selection at the end makes ReplaceSel insert there instead of overwriting
            // text.
            m->SetSel(m->GetTextLength(), m->GetTextLength());
            m->ReplaceSel(std::string_view(t).substr(at, chunk));
        }
        return m;
    }();
    return *model;
}

void SetBytes(benchmark::State& state) {
    // Counts the whole store once per iteration, which fits only benchmarks that pass over all of
    // it.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kStoreBytes));
}

void BM_AppendStore(benchmark::State& state) {
    const std::string& t = StoreText();
    const std::size_t chunk = t.size() / kFiles + 1;
    for (auto _ : state) {
        platform::RichEditModel m;
        for (std::size_t at = 0; at < t.size(); at += chunk) {
            m.SetSel(m.GetTextLength(), m.GetTextLength());
            m.ReplaceSel(std::string_view(t).substr(at, chunk));
        }
        benchmark::DoNotOptimize(m.GetTextLength());
    }
    SetBytes(state);
}
BENCHMARK(BM_AppendStore)->Unit(benchmark::kMillisecond);

void BM_ReadWholeStoreMemchr(benchmark::State& state) {
    const std::string& t = StoreText();
    // The byte 0x01 occurs nowhere in the text, so memchr has to go through to the end; this is
    // the baseline for one pass over the memory.
    for (auto _ : state) benchmark::DoNotOptimize(std::memchr(t.data(), 0x01, t.size()));
    SetBytes(state);
}
BENCHMARK(BM_ReadWholeStoreMemchr)->Unit(benchmark::kMillisecond);

void BM_Memmem(benchmark::State& state) {
    const std::string& t = StoreText();
    for (auto _ : state) benchmark::DoNotOptimize(memmem(t.data(), t.size(), "Zebrafish", 9));
    SetBytes(state);
}
BENCHMARK(BM_Memmem)->Unit(benchmark::kMillisecond);

void BM_FindMatchCase(benchmark::State& state) {
    const platform::RichEditModel& m = Store();
    for (auto _ : state) benchmark::DoNotOptimize(m.FindText(platform::kFindMatchCase, {0, -1}, "Zebrafish"));
    SetBytes(state);
}
BENCHMARK(BM_FindMatchCase)->Unit(benchmark::kMillisecond);

void BM_FindIgnoreCase(benchmark::State& state) {
    const platform::RichEditModel& m = Store();
    for (auto _ : state) benchmark::DoNotOptimize(m.FindText(0, {0, -1}, "zebrafish"));
    SetBytes(state);
}
BENCHMARK(BM_FindIgnoreCase)->Unit(benchmark::kMillisecond);

void BM_FindWholeWord(benchmark::State& state) {
    const platform::RichEditModel& m = Store();
    for (auto _ : state) benchmark::DoNotOptimize(m.FindText(platform::kFindWholeWord, {0, -1}, "zebrafish"));
    SetBytes(state);
}
BENCHMARK(BM_FindWholeWord)->Unit(benchmark::kMillisecond);

// A search loop as the English search runs it: every whole-word hit of a common word, to the end.
void BM_FindEveryHit(benchmark::State& state) {
    const platform::RichEditModel& m = Store();
    std::int64_t hits = 0;
    for (auto _ : state) {
        int start = 0;
        for (;;) {
            const platform::CharRange r = m.FindText(platform::kFindWholeWord, {start, -1}, "river");
            if (r.min < 0) break;
            ++hits;
            // Going on from the end of the hit keeps it from being found again, so start grows
            // with each round until a negative min ends the loop.
            start = r.max;
        }
    }
    // hits runs on over all iterations; kAvgIterations divides it, so the counter shows the hits
    // of one pass.
    state.counters["hits"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
    SetBytes(state);
}
BENCHMARK(BM_FindEveryHit)->Unit(benchmark::kMillisecond);

// The page renderer's pattern over a whole letter: runs inserted at the end in changing formats, the
// line count asked after every headword, so each insertion re-lays only the last paragraph.
void BM_RenderLetterWithLineCounts(benchmark::State& state) {
    const std::string& t = StoreText();
    const std::size_t letterBytes = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        platform::RichEditModel m;
        m.SetWrapWidth(470);
        platform::CharFormat head, body;
        head.mask = body.mask = platform::kCharMaskAll;
        head.faceName = body.faceName = "TAM_VILARO_Marvidu";
        head.height = body.height = 200;
        head.effects = platform::kCharEffectBold;
        head.color = 0x3300CC;
        std::size_t at = 0;
        int lines = 0;
        // Each round takes 312 bytes, 12 as head and 300 as body, so 64 KB takes 211 rounds and
        // reads 296 bytes past letterBytes, well inside the store.
        while (at < letterBytes) {
            m.ReplaceSel("\n");
            // With nothing selected, the format applies to the text inserted next, so it has to be
            // set ahead of its run.
            m.SetSelectionCharFormat(head);
            m.ReplaceSel(std::string_view(t).substr(at, 12));
            lines = m.GetLineCount();
            m.SetSelectionCharFormat(body);
            m.ReplaceSel(std::string_view(t).substr(at + 12, 300));
            at += 312;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_RenderLetterWithLineCounts)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_ReadRanges(benchmark::State& state) {
    const platform::RichEditModel& m = Store();
    std::mt19937 rng(5);
    for (auto _ : state) {
        // The modulus keeps at + 4000 inside the store: the largest at is 31453279, whose range
        // ends one byte short of the end.
        const int at = static_cast<int>(rng() % (kStoreBytes - 4000));
        benchmark::DoNotOptimize(m.GetTextRange(at, at + 4000));
    }
}
BENCHMARK(BM_ReadRanges);

} // namespace
