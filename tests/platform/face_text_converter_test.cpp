// The default clipboard conversion (Latin-1 faces): clipboard text that is not well-formed UTF-8 pastes
// as nothing, never as the character an overlong or cut form seems to spell.
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

TEST(FaceTextConverter, PastesLatinOneAndNothingForWhatIsNotWellFormed)
{
    const struct {
        const char* name;
        std::string utf8;
        std::string fontText;
    } cases[] = {
        {"ASCII", "sea 1", "sea 1"},
        {"Latin-1", "caf\xC3\xA9", "caf\xE9"},
        {"past Latin-1", "\xE2\x82\xAC", ""},
        {"a stray byte", "a\xFF" "b", "ab"},
        {"a cut character", "a\xC3", "a"},
        {"an overlong form of A", "\xC1\x81", ""},
        {"an overlong form of e acute", "\xE0\x83\xA9", ""},
    };
    const platform::FaceTextConverter converter;
    for (const auto& c : cases) {
        const std::vector<std::string> pieces = converter.FromUnicode(c.utf8, "Arial");
        EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), std::string()), c.fontText) << c.name;
    }
    EXPECT_EQ(converter.ToUnicode("caf\xE9", "Arial"), "caf\xC3\xA9");
}

} // namespace
