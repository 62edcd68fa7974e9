// A dictionary text file as the loader reads it: the reading routine gives what the text-mode rules
// give, whole or piece by piece, and the one-pass decoding equals descrambling, expansion and heads
// one step after another.
#include "datafiles/DataFile.h"
#include "datafiles/TextStore.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view raw = fuzz::Bytes(data, size);
    const std::string ruled = ApplyTextModeRules(raw);

    fuzz::MemoryFile file(raw);
    if (file.Ok()) {
        std::string read;
        FUZZ_CHECK(ReadTextModeFile(file.Path(), read));
        FUZZ_CHECK(read == ruled);
        std::string pieces;
        FUZZ_CHECK(ReadTextModeFileWhile(file.Path(), [&](std::string_view piece) {
            pieces.append(piece);
            return true;
        }));
        FUZZ_CHECK(pieces == ruled);
    }

    // The expansion state left by the files before this one.
    for (const bool english : {false, true}) {
        for (const bool literal : {false, true}) {
            TextExpansionState onePass{english, literal};
            std::string decoded;
            DecodeDictionaryFile(ruled, onePass, decoded);

            TextExpansionState steps{english, literal};
            std::string plain = ruled;
            DescrambleInPlace(plain);
            std::string expanded;
            ExpandDictionaryBytes(plain, steps, expanded);
            FUZZ_CHECK(decoded == ExpandFrontCodedHeads(expanded));
            FUZZ_CHECK(onePass.bEnglish == steps.bEnglish && onePass.bLiteral == steps.bLiteral);
        }
    }
    return 0;
}
