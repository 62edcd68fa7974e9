// A recent-word file: its words hold no blank, and the file written from a list reads back as the
// list's first 25 words (or the default word of an empty list).
#include "datafiles/DataFile.h"
#include "datafiles/RecentWords.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view raw = fuzz::Bytes(data, size);
    std::vector<std::string> words;
    fuzz::MemoryFile file(raw);
    if (!file.Ok() || !ReadRecentFile(file.Path(), words))
        return 0;
    FUZZ_CHECK(words == ParseRecentWords(ApplyTextModeRules(raw)));
    for (const std::string& word : words) {
        FUZZ_CHECK(!word.empty());
        FUZZ_CHECK(word.find_first_of(" \t\n\r\v\f") == std::string::npos);
    }
    for (const bool english : {false, true}) {
        const std::vector<std::string> back = ParseRecentWords(FormatRecentWords(words, english));
        if (words.empty()) {
            FUZZ_CHECK(back.size() == 1);
            continue;
        }
        const std::size_t kept = words.size() < kRecentCapacity ? words.size() : kRecentCapacity;
        FUZZ_CHECK(back == std::vector<std::string>(words.begin(), words.begin() + static_cast<long>(kept)));
        // A new word goes to the top; a list loaded longer than 25 words keeps the words it has.
        std::vector<std::string> list = words;
        const std::string fresh = words.back() + "\x01";
        if (AddRecentWord(list, fresh, english))
            FUZZ_CHECK(list.front() == fresh && list.size() <= words.size() + 1);
    }
    return 0;
}
