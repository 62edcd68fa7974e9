// The headword index file: decoding never reads outside its input, and a look-up finds the first plain
// occurrence of the key (or, with the Partial option, an occurrence that is one).
#include "datafiles/DataFile.h"
#include "datafiles/HeadwordIndex.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string plain = ApplyTextModeRules(fuzz::Bytes(data, size));
    DescrambleInPlace(plain);
    const std::string index = DecodeHeadwordIndex(plain);

    // Keys: the first items of the index, bare and padded as a whole-headword look-up pads them.
    std::size_t at = 0;
    for (int item = 0; item < 16 && at < index.size(); ++item) {
        std::size_t end = index.find(' ', at);
        if (end == std::string::npos)
            end = index.size();
        const std::string word = index.substr(at, end - at);
        at = end + 1;
        if (word.empty())
            continue;
        for (const std::string& key : {word, " " + word + " ", word.substr(0, word.size() / 2 + 1)}) {
            const std::size_t first = index.find(key);
            const IndexMatch plainMatch = FindInIndexMatch(index, key, false);
            if (first == std::string::npos) {
                FUZZ_CHECK(plainMatch.nPosition == -1);
            } else {
                FUZZ_CHECK(plainMatch.nOccurrence == first);
                FUZZ_CHECK(plainMatch.nPosition >= 0);
                FUZZ_CHECK(plainMatch.nNumberStart <= index.size());
            }
            const IndexMatch partial = FindInIndexMatch(index, key, true);
            if (partial.nPosition >= 0) {
                FUZZ_CHECK(index.compare(partial.nOccurrence, key.size(), key) == 0);
                FUZZ_CHECK(partial.nOccurrence >= first);
            }
            FUZZ_CHECK(FindInIndex(index, key, false) == plainMatch.nPosition);
        }
    }
    return 0;
}
