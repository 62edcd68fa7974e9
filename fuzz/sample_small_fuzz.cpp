// The data builder's small sources: a settings source gives a file of eight blank-separated values
// that the program reads back whole, a recent-word source a file of at most 25 words, and Unicode
// Tamil either converts to TAB font text or names the character it cannot convert.
#include <algorithm>

#include "datafiles/RecentWords.h"
#include "datafiles/SettingsFile.h"
#include "fuzz/FuzzSupport.h"
#include "tools/SampleSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::Bytes(data, size);
    std::string file;
    std::string error;
    if (samplesource::CompileSettings(text, "settings.txt", file, error)) {
        CSettings s;
        // Eight integers as the source wrote them (a "00" stays), single blanks between, no line end.
        FUZZ_CHECK(ParseSettingsValues(file, s) == CSettings::kStoredValues);
        FUZZ_CHECK(std::count(file.begin(), file.end(), ' ') == CSettings::kStoredValues - 1);
        FUZZ_CHECK(file.find_first_of("\r\n\t") == std::string::npos && file.find("  ") == std::string::npos);
    } else {
        FUZZ_CHECK(!error.empty());
    }
    for (const bool tamil : {false, true}) {
        error.clear();
        if (samplesource::CompileRecentWords(text, "recent.txt", tamil, file, error)) {
            const std::vector<std::string> words = ParseRecentWords(file);
            FUZZ_CHECK(words.size() <= static_cast<std::size_t>(kRecentCapacity));
        } else {
            FUZZ_CHECK(!error.empty());
        }
    }
    std::string tab;
    error.clear();
    if (!samplesource::UnicodeToTabFontText(text, tab, error))
        FUZZ_CHECK(!error.empty());
    return 0;
}
