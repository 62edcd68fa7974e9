// The data builder's entry sources: any source text compiles into entries or messages, and arranged
// entries either cannot be represented (a message says why) or encode into files that the program's
// decoders give back.
#include "fuzz/FuzzSupport.h"
#include "tools/DictionaryEncoder.h"
#include "tools/SampleSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<samplesource::CompiledEntry> entries;
    std::vector<std::string> errors;
    samplesource::CompileSourceText(fuzz::Bytes(data, size), "fuzz.txt", entries, errors);
    for (const std::string& error : errors)
        FUZZ_CHECK(error.rfind("fuzz.txt:", 0) == 0);
    if (entries.empty() || !samplesource::ArrangeEntries(entries, errors))
        return 0;
    dictbuild::EncodedDictionary dict;
    std::string error;
    if (!dictbuild::EncodeDictionary(samplesource::ToEncoderEntries(entries), dict, error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(dictbuild::VerifyEncodedDictionary(dict, error));
    return 0;
}
