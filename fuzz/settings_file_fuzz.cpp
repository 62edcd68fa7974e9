// The settings file: reading it from a file piece by piece takes what parsing its whole text-mode text
// takes, and the eight values written come back as written.
#include "datafiles/DataFile.h"
#include "datafiles/SettingsFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view raw = fuzz::Bytes(data, size);
    CSettings parsed;
    const int count = ParseSettingsValues(ApplyTextModeRules(raw), parsed);
    FUZZ_CHECK(count >= 0 && count <= CSettings::kStoredValues);

    fuzz::MemoryFile file(raw);
    if (file.Ok()) {
        CSettings read;
        FUZZ_CHECK(ReadSettingsFile(file.Path(), read));
        FUZZ_CHECK(FormatSettingsValues(read) == FormatSettingsValues(parsed));
    }

    const std::string written = FormatSettingsValues(parsed);
    CSettings back;
    FUZZ_CHECK(ParseSettingsValues(written, back) == CSettings::kStoredValues);
    FUZZ_CHECK(FormatSettingsValues(back) == written);
    return 0;
}
