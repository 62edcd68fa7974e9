// Synthetic dictionaries for benchmarks: realistic entry markup of any size, deterministic per seed.
//
// In a program or benchmark (links toolkit):
//   std::string store = dictbuild::GenerateSyntheticStore(30u << 20, 1);
// On the command line: gensynth STORE_FILE [MEGABYTES] [SEED], then dictbuild STORE_FILE FOLDER.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace dictbuild {

// A text store of at least minBytes: entries in TAB font markup, grouped by letter row in store order,
// heads sorted within a row and each row opened by its key headword, with homonyms, sense codes,
// Tamil and English runs and bracketed examples. Every entry is representable by the encoder, and every
// Tamil word is written as the program writes its letters (display text and back gives the same bytes).
std::string GenerateSyntheticStore(std::size_t minBytes, std::uint32_t seed = 1);

} // namespace dictbuild
