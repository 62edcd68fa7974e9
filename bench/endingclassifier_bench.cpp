// The ending classifier: one classification per analysed word, over long and short words.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analyser/AnalyserFunctions.h"

namespace {

const std::vector<std::string>& Words() {
    static const std::vector<std::string> words = {
        "KaLaG`GkJ`", "IkMbAcR`QbK`", "KaLcRaGe", "KaQ`QaRaP`", "KaLaM`", "NaLaA`AcR`QbL`AaP`",
        "JaLa",       "@aR`IjLeE`Ee", "KaLeJ`",   "GaAeH`GaGe", "Jb",     "KaLaJ`JaLaNaLaKaLaJ`",
    };
    return words;
}

void BM_ClassifyEnding(benchmark::State& state) {
    std::string scratch;
    std::string code;
    // The room is taken before timing, so copying even the longest word, twenty bytes, needs no
    // allocation inside the loop.
    scratch.reserve(100);
    code.reserve(20);
    for (auto _ : state) {
        for (const std::string& w : Words()) {
            // A fresh copy for each call keeps whatever the call leaves in scratch out of the next
            // one.
            scratch.assign(w);
            benchmark::DoNotOptimize(ClassifyEnding(scratch, code));
        }
    }
    // One item is one word, so a pass counts twelve.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Words().size()));
}
BENCHMARK(BM_ClassifyEnding);

}  // namespace
