// The full-text and English searches over a 30 MB synthetic text store, side by side with grep -F -c
// over the same decoded text (one line per entry), in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <unordered_set>

#include "dictionary/CharTests.h"
#include "dictionary/FullText.h"
#include "platform/RichEditModel.h"
#include "tools/DictionaryEncoderSynthetic.h"

namespace {

namespace fs = std::filesystem;

struct Corpus {
    std::string text;
    platform::RichEditModel store;
    std::string storeFile;
    std::string tamilKey;   // a word with a thousand hits or so
    std::string tamilPair;  // two glyph bytes with a great many hits: the per-hit work dominates
    std::string englishKey = "water";

    const std::string& TamilKey(int which) const { return which == 0 ? tamilKey : tamilPair; }
};

// The most frequent pair of glyph bytes from 128 on in the first megabyte.
std::string FrequentGlyphPair(const std::string& text) {
    std::map<std::string, int> counts;
    for (std::size_t i = 0; i + 1 < std::min<std::size_t>(text.size(), 1 << 20); ++i)
        if (static_cast<unsigned char>(text[i]) >= 128 && static_cast<unsigned char>(text[i + 1]) >= 128)
            ++counts[text.substr(i, 2)];
    std::string best;
    int most = 0;
    for (const auto& [w, n] : counts)
        if (n > most) most = n, best = w;
    return best;
}

// The most frequent Tamil word of at least four bytes in the first megabyte: a key with many hits.
std::string FrequentTamilWord(const std::string& text) {
    std::map<std::string, int> counts;
    std::string word;
    for (std::size_t i = 0; i < std::min<std::size_t>(text.size(), 1 << 20); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 128) {
            word += static_cast<char>(c);
            continue;
        }
        if (word.size() >= 4) ++counts[word];
        word.clear();
    }
    std::string best;
    int most = 0;
    for (const auto& [w, n] : counts)
        if (n > most) most = n, best = w;
    return best;
}

Corpus& TheCorpus() {
    static Corpus* corpus = [] {
        auto* c = new Corpus;
        c->text = dictbuild::GenerateSyntheticStore(30u << 20, 1);
        c->store.SetText(c->text);
        c->storeFile = (fs::temp_directory_path() / ("fulltext-bench-" + std::to_string(::getpid()))).string();
        std::FILE* f = std::fopen(c->storeFile.c_str(), "wb");
        std::fwrite(c->text.data(), 1, c->text.size(), f);
        std::fclose(f);
        std::atexit([] { fs::remove(TheCorpus().storeFile); fs::remove(TheCorpus().storeFile + ".key"); });
        c->tamilKey = FrequentTamilWord(c->text);
        c->tamilPair = FrequentGlyphPair(c->text);
        return c;
    }();
    return *corpus;
}

// A window without a window: the entry look-back and the results list as the main window keeps them
// (a bounded look-back, a listed-headword set), everything shown or pumped does nothing.
class BenchHost final : public FullTextHost {
public:
    class Progress final : public SearchProgress {
    public:
        bool CreateModeless() override { return true; }
        void SetProgress(int percent) override { benchmark::DoNotOptimize(percent); }
        void OnCancel() override {}
    };

    explicit BenchHost(platform::RichEditModel& store) : m_store(store) {}
    platform::RichEditModel& TextStore() override { return m_store; }
    bool IsMeaningViewEmpty() override { return !m_shown; }
    std::string InputText() override { return input; }
    int FindEntryStart(int position) override {
        const int from = std::max(0, position - 5000);
        const std::string_view window = m_store.GetText().substr(from, position - from);
        const std::size_t hash = window.rfind('#');
        m_pending = hash == std::string_view::npos ? -1 : from + static_cast<int>(hash);
        return m_pending;
    }
    const std::string& AddHeadwordToResults(std::string_view entryHead) override {
        m_head.assign(entryHead.substr(0, entryHead.find('/')));
        if (m_entries.insert(m_pending).second) ++entries;
        return m_head;
    }
    std::string GetEntryText(int position) override {
        const auto next = m_store.FindText(platform::kFindMatchCase, {position + 1, -1}, "#").min;
        return m_store.GetTextRange(position, next);
    }
    int FirstFoundEntry() override { return -1; }
    void ShowEntry(const std::string&) override { m_shown = true; }
    void HighlightMatches() override {}
    void ShowMatchCount(int) override {}
    void ShowFirstResult() override { m_shown = true; }
    void AddRecentEnglish(const std::string&) override {}
    void OnClear() override {}
    void ShowWordNotFound() override {}
    void SetWaitCursor(bool) override {}
    void SetBusy(bool) override {}
    bool IsCancelRequested() override { return false; }
    void ClearCancelRequest() override {}
    void ClearFoundEntries() override {}
    bool WholeWordOption() override { return whole; }
    bool PartialWordOption() override { return !whole; }
    bool RootWordOption() override { return false; }
    std::unique_ptr<SearchProgress> MakeProgress() override { return std::make_unique<Progress>(); }

    std::string input;
    bool whole = true;
    int entries = 0;

private:
    platform::RichEditModel& m_store;
    std::unordered_set<int> m_entries;
    int m_pending = -1;
    std::string m_head;
    bool m_shown = false;
};

// hits < 0: the search does not tell its accepted hits.
void Report(benchmark::State& state, int hits, int entries) {
    if (hits >= 0) state.counters["hits"] = hits;
    state.counters["entries"] = entries;
    state.SetBytesProcessed(static_cast<int64_t>(TheCorpus().text.size()) * state.iterations());
}

void BM_SearchFullText(benchmark::State& state) {
    Corpus& c = TheCorpus();
    int entries = 0;
    for (auto _ : state) {
        BenchHost host(c.store);
        g_nFullTextHits = 0;
        SearchFullText(host, c.TamilKey(static_cast<int>(state.range(0))));
        entries = host.entries;
    }
    Report(state, g_nFullTextHits, entries);
}
BENCHMARK(BM_SearchFullText)->Arg(0)->Arg(1)->ArgNames({"pair"})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SearchTamilPartial(benchmark::State& state) {
    Corpus& c = TheCorpus();
    int entries = 0;
    for (auto _ : state) {
        BenchHost host(c.store);
        g_nFullTextHits = 0;
        SearchTamilPartial(host, c.TamilKey(static_cast<int>(state.range(0))));
        entries = host.entries;
    }
    Report(state, g_nFullTextHits, entries);
}
BENCHMARK(BM_SearchTamilPartial)->Arg(0)->Arg(1)->ArgNames({"pair"})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SearchEnglish(benchmark::State& state) {
    Corpus& c = TheCorpus();
    int entries = 0;
    for (auto _ : state) {
        BenchHost host(c.store);
        host.input = c.englishKey;
        host.whole = state.range(0) == 1;
        SearchEnglish(host);
        entries = host.entries;
    }
    Report(state, -1, entries);
}
BENCHMARK(BM_SearchEnglish)->Arg(1)->Arg(0)->ArgNames({"whole"})->Unit(benchmark::kMillisecond)->UseRealTime();

// grep over the same text: -F -c for the Tamil key and for a case-sensitive English key, -i -w added
// for the whole-word English search. The process start is part of its time, as it is small.
void RunGrep(benchmark::State& state, const std::string& key, const char* flags) {
    Corpus& c = TheCorpus();
    const std::string keyFile = c.storeFile + ".key";
    std::FILE* f = std::fopen(keyFile.c_str(), "wb");
    std::fwrite(key.data(), 1, key.size(), f);
    std::fclose(f);
    const std::string command =
        std::string("LC_ALL=C grep -F -c ") + flags + " -f " + keyFile + " " + c.storeFile + " > " + keyFile + ".out";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("grep failed");
    std::FILE* out = std::fopen((keyFile + ".out").c_str(), "rb");
    int lines = 0;
    if (out && std::fscanf(out, "%d", &lines) == 1) state.counters["lines"] = lines;
    if (out) std::fclose(out);
    fs::remove(keyFile + ".out");
    state.SetBytesProcessed(static_cast<int64_t>(c.text.size()) * state.iterations());
}

void BM_GrepTamil(benchmark::State& state) {
    RunGrep(state, TheCorpus().TamilKey(static_cast<int>(state.range(0))), "");
}
BENCHMARK(BM_GrepTamil)->Arg(0)->Arg(1)->ArgNames({"pair"})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GrepEnglish(benchmark::State& state) {
    RunGrep(state, TheCorpus().englishKey, state.range(0) == 1 ? "-i -w" : "");
}
BENCHMARK(BM_GrepEnglish)->Arg(1)->Arg(0)->ArgNames({"whole"})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
