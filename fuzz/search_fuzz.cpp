// The full-text and English searches over a text store decoded from the input as a dictionary file,
// for a word taken from that store: every entry found holds the word, and a part-word English search
// finds an entry exactly when a plain case-sensitive search finds the word.
#include <algorithm>
#include <cctype>

#include "datafiles/DataFile.h"
#include "datafiles/TextStore.h"
#include "dictionary/FullText.h"
#include "fuzz/FuzzSupport.h"
#include "tests/dictionary/fulltext_support.h"

namespace {

// The first run of bytes that pass the test, at least two long, from offset on (wrapping round).
std::string RunOf(const std::string& store, std::size_t offset, bool (*test)(unsigned char), std::size_t most)
{
    for (std::size_t k = 0; k < store.size(); ++k) {
        const std::size_t at = (offset + k) % store.size();
        if (!test(static_cast<unsigned char>(store[at])) || (at > 0 && test(static_cast<unsigned char>(store[at - 1]))))
            continue;
        std::size_t end = at;
        while (end < store.size() && end - at < most && test(static_cast<unsigned char>(store[end])))
            ++end;
        if (end - at >= 2)
            return store.substr(at, end - at);
    }
    return {};
}

bool IsAsciiLetter(unsigned char c) { return std::isalpha(c) != 0 && c < 128; }
bool IsTamilByte(unsigned char c) { return c >= 128; }

bool HoldsIgnoringCase(std::string text, std::string word)
{
    for (std::string* s : {&text, &word})
        for (char& c : *s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text.find(word) != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    TextExpansionState state;
    std::string store;
    DecodeDictionaryFile(ApplyTextModeRules(fuzz::Bytes(data + 1, size - 1)), state, store);
    if (store.size() > 20000)
        store.resize(20000);
    if (store.empty())
        return 0;
    const std::size_t offset = static_cast<std::size_t>(data[0]) * store.size() / 256;

    const std::string english = RunOf(store, offset, IsAsciiLetter, 12);
    if (!english.empty()) {
        for (const bool partial : {false, true}) {
            g_nFullTextHits = 0;
            RecordingHost host(store);
            host.input = english;
            host.whole = !partial;
            host.partial = partial;
            SearchEnglish(host);
            for (const int entry : host.found)
                FUZZ_CHECK(HoldsIgnoringCase(host.GetEntryText(std::max(entry, 0)), english));
            if (partial)
                FUZZ_CHECK(host.found.empty() == (store.find(english) == std::string::npos));
            FUZZ_CHECK(!host.busy);
        }
    }

    const std::string tamil = RunOf(store, offset, IsTamilByte, 9);
    if (!tamil.empty()) {
        g_nFullTextHits = 0;
        RecordingHost host(store);
        SearchFullText(host, tamil);
        for (const int entry : host.found)
            FUZZ_CHECK(store.find(tamil, static_cast<std::size_t>(std::max(entry, 0))) != std::string::npos);
        RecordingHost partialHost(store);
        partialHost.partial = true;
        const bool found = SearchTamilPartial(partialHost, tamil);
        FUZZ_CHECK(found == !partialHost.found.empty());
    }
    return 0;
}
