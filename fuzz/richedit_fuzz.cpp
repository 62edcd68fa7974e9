// The rich-edit model's find and line layout over any text: a find gives the first occurrence a plain
// byte-by-byte search gives (ASCII case folded unless matching case, word edges tested for a whole
// word), and the lines cover the text in order.
#include <algorithm>
#include <cctype>

#include "fuzz/FuzzSupport.h"
#include "platform/RichEditFind.h"
#include "platform/RichEditModel.h"

namespace {

// The reference answer for FindText: tries each start in turn and returns the first match lying
// wholly between min and max, or -1. The caller must keep max within the text, as the bytes are
// read unchecked. A key longer than max makes last negative, so the loop never runs.
int PlainFind(std::string_view text, int min, int max, std::string_view what, bool matchCase, bool wholeWord)
{
    auto same = [&](char a, char b) {
        return matchCase ? a == b
                         : std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    auto word = [&](std::size_t i) { return platform::RichEditFind::IsWordChar(static_cast<unsigned char>(text[i])); };
    const int last = max - static_cast<int>(what.size());
    for (int p = std::max(min, 0); p <= last; ++p) {
        const auto at = static_cast<std::size_t>(p);
        bool match = true;
        for (std::size_t k = 0; match && k < what.size(); ++k)
            match = same(text[at + k], what[k]);
        if (!match)
            continue;
        // Neighbours are read from the whole text, even before min, and either end of the text
        // counts as a word edge. A rejected match only moves the search on by one byte: "cat" in
        // "cats cat" fails at 0 if 's' is a word character, and is found at 5.
        if (wholeWord && ((at > 0 && word(at - 1)) || (at + what.size() < text.size() && word(at + what.size()))))
            continue;
        return p;
    }
    return -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Two control bytes and at least one more, so that the key is never empty.
    if (size < 3)
        return 0;
    // The first byte serves twice: 0x85 is 133, 133 % 12 is 1, so the key has 2 bytes, and its
    // high bit picks the first font below.
    const std::size_t keyLength = 1 + data[0] % 12;
    const int wrap = data[1] * 4; // 0: no wrapping
    const std::string_view rest = fuzz::Bytes(data + 2, size - 2);
    const std::string_view key = rest.substr(0, std::min(keyLength, rest.size()));
    // Empty when the key uses up the input, so empty texts are tried too.
    const std::string_view text = rest.substr(key.size(), 2048);

    platform::RichEditModel edit;
    edit.SetMultiLine(true);
    edit.SetFont(data[0] & 0x80 ? "TAB_VILARO_Marvidu" : "Times New Roman", 240);
    edit.SetWrapWidth(wrap);
    edit.SetText(text);
    const int length = edit.GetTextLength();
    // Positions must be byte offsets for PlainFind's results to be comparable, so the model may
    // not add or drop bytes.
    FUZZ_CHECK(length == static_cast<int>(text.size()));

    for (const unsigned flags : {0u, platform::kFindMatchCase, platform::kFindWholeWord,
                                 platform::kFindMatchCase | platform::kFindWholeWord}) {
        for (const int min : {0, length / 3, length / 2}) {
            // A max of -1 stands for the end of the text, which PlainFind is given as length.
            const platform::CharRange found = edit.FindText(flags, {min, -1}, key);
            const int expected = PlainFind(text, min, length, key, flags & platform::kFindMatchCase,
                                           flags & platform::kFindWholeWord);
            FUZZ_CHECK(found.min == expected);
            if (expected >= 0)
                FUZZ_CHECK(found.max == expected + static_cast<int>(key.size()));
        }
    }

    const int lines = edit.GetLineCount();
    FUZZ_CHECK(lines >= 1);
    int previous = -1;
    for (int line = 0; line < lines && line < 400; ++line) {
        const int start = edit.LineIndex(line);
        // Starts must rise strictly; one equal to length is an empty last line.
        FUZZ_CHECK(start > previous && start <= length);
        FUZZ_CHECK(edit.LineFromChar(start) == line);
        FUZZ_CHECK(edit.LineLength(start) >= 0);
        // These results are not compared; the calls only have to run without a fault.
        edit.GetLineCharX(line);
        edit.CharFromPos(edit.PosFromChar(start));
        previous = start;
    }
    return 0;
}
