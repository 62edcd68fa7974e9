// The data builder's store reader and encoder: a dictionary file's decoded text, taken as a text store,
// and the raw bytes themselves, either cannot be represented (a message says why) or encode into files
// that the program's decoders give back as the encoder's store and index.
#include "datafiles/DataFile.h"
#include "datafiles/TextStore.h"
#include "fuzz/FuzzSupport.h"
#include "tools/DictionaryEncoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TextExpansionState state;
    std::string store;
    DecodeDictionaryFile(ApplyTextModeRules(fuzz::Bytes(data, size)), state, store);
    for (const std::string_view text : {std::string_view(store), fuzz::Bytes(data, size)}) {
        dictbuild::EncodedDictionary dict;
        std::string error;
        if (!dictbuild::EncodeTextStore(text, "fuzz", dict, error)) {
            FUZZ_CHECK(!error.empty());
            continue;
        }
        FUZZ_CHECK(dictbuild::VerifyEncodedDictionary(dict, error));
    }
    return 0;
}
