// gensynth: writes a synthetic text store for benchmarks.
// Usage: gensynth STORE_FILE [MEGABYTES (default 30)] [SEED (default 1)]; then dictbuild STORE_FILE FOLDER
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/DictionaryEncoderSynthetic.h"

// Generates a text store of the requested size from a seed and writes it to one file, after
// checking the argument count and the size range.
int main(int argc, char** argv)
{
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: gensynth STORE_FILE [MEGABYTES] [SEED]\n");
        return 2;
    }
    // Text that is not a number gives 0, which the range test below refuses.
    const long megabytes = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 30;
    const unsigned long seed = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 1;
    if (megabytes <= 0 || megabytes > 4096) {
        std::fprintf(stderr, "gensynth: MEGABYTES must be 1..4096\n");
        return 2;
    }
    // The cast precedes the shift because 2048 << 20 would not fit a 32-bit long; 30 gives
    // 31457280 bytes.
    const std::string store =
        dictbuild::GenerateSyntheticStore(static_cast<std::size_t>(megabytes) << 20, static_cast<std::uint32_t>(seed));
    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f || std::fwrite(store.data(), 1, store.size(), f) != store.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "gensynth: %s: cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
