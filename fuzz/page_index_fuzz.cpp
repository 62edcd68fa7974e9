// A scrambled page-index file as the browser reads it: its records parse without leaving the text, and
// the records written back in the plain index format parse to the same records.
#include "browser/PageIndex.h"
#include "datafiles/DataFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string plain = ApplyTextModeRules(fuzz::Bytes(data, size));
    DescrambleInPlace(plain);
    for (const std::string& text : {plain, std::string(fuzz::Bytes(data, size))}) {
        const std::vector<PageRecord> records = ParsePageRecords(text, 4000);
        std::string written;
        for (const PageRecord& record : records)
            written += FormatPageRecord(record);
        FUZZ_CHECK(ParsePageRecords(written, records.size() + 1) == records);
    }
    return 0;
}
