// The codec over any bytes: font text, and what the encoders write from its codes, decodes to valid
// letter codes only; codes map to Unicode that maps back without a fault; any UTF-8 is read without
// leaving its input. (Font text is ambiguous, so decoding what the encoders write may join letters
// or split an independent vowel: no round trip holds for every text.)
// The input is descrambled first (a one-to-one map), so the data files' bytes are Tamil font text.
#include "datafiles/DataFile.h"
#include "fuzz/FuzzSupport.h"
#include "tamiltext/Codec.h"
#include "tamiltext/UnicodeTamil.h"

namespace {

void CheckCodes(const std::string& codes)
{
    FUZZ_CHECK(codes.size() % 2 == 0);
    for (std::size_t i = 0; i + 1 < codes.size(); i += 2)
        FUZZ_CHECK(IsValidLetterCode(static_cast<unsigned char>(codes[i]), static_cast<unsigned char>(codes[i + 1])));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view raw = fuzz::Bytes(data, size);
    std::string text(raw.substr(0, 4096));
    DescrambleInPlace(text);

    const std::string codes = FontTextToCodes(text);
    CheckCodes(codes);
    CheckCodes(FontTextToCodes(CodesToTabFontText(codes)));
    CheckCodes(FontTextToCodes(CodesToTamFontText(codes)));
    AnalyseFontLetters(text.substr(0, 6), false);
    AnalyseFontLetters(text.substr(0, 6), true);
    FontTextToUnicode(text, false);
    FontTextToUnicode(text, true);

    const std::string unicode = CodesToUnicode(codes);
    const UnicodeToCodesResult back = UnicodeToCodes(unicode);
    FUZZ_CHECK(back.ok);
    CheckCodes(back.codes);

    const UnicodeToCodesResult fromInput = UnicodeToCodes(raw.substr(0, 4096));
    CheckCodes(fromInput.codes);
    FUZZ_CHECK(fromInput.ok || fromInput.errorOffset <= size);
    return 0;
}
