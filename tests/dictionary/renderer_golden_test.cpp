// Golden tests of the entry renderer: entry markup to the view's text with its per-character format.
#include <gtest/gtest.h>

#include <string>

#include "dictionary/EntryRenderer.h"
#include "tests/dictionary/renderer_support.h"

namespace {

// TAB font text of a few words (the store form), named for what they read.
#define KADAL "\xe8\xec\xf4\xa2"  // a dead consonant at the end: TAB base + dot sign
#define MARAM "\xf1\xf3\xf1\xa2"
#define KI "\xe8\xa4"             // consonant + sign 164

struct GoldenCase {
    const char* name;
    std::string markup;
};

const GoldenCase kCases[] = {
    {"head_only", "#" KADAL "/"},
    {"head_homonym", "#" KADAL "/~1@" MARAM},
    {"at_before_bracket", "#" KADAL "/@[" MARAM "~2 " KI "]$house"},
    {"bracket_number_without_tail", "#" KADAL "/@[" MARAM "~3]"},
    {"bracket_without_split", "#" KADAL "/@[" MARAM "]@" KI},
    {"bracket_tilde_first", "#" KADAL "/@[~4 " MARAM "]"},
    {"bracket_english", "#" KADAL "/$see[the sea]@" MARAM},
    {"caret_tamil_after_head", "#" KADAL "/^" MARAM},
    {"colour_of_dollar_and_percent", "#" KADAL "/$ocean%the deep^@" MARAM "$salt"},
    {"percent_tamil", "#" KADAL "/~1%" MARAM "^" KI},
    {"caret_english", "#" KADAL "/$x%y^z"},
    {"close_bracket_both_modes", "#" KADAL "/@[" MARAM "]" KI "$w[v]u"},
    {"labels_upper", "#" KADAL "/ABMZ@" MARAM},
    {"labels_lower", "#" KADAL "/bcdefgh@" MARAM "izq@" KI},
    {"replace_symbol", "#" KADAL "/$sign (\\) here"},
    {"replace_comma", "#" KADAL "/$one).M(two"},
    // The last character of an entry is never read, so a final "$" lets all three pairs be shown.
    {"replace_label_blank_thrice", "#" KADAL "/cfcfcf$"},
    {"replace_bar", "#" KADAL "/$either|or"},
    {"replace_a3_run", "#" KADAL "/$x\xa3\xa3\xa3y"},
    {"percent_holding_at_unclosed", "#" KADAL "/$x%ab@cd"},
    {"percent_holding_at_leftover_marker", "#" KADAL "/$x%a@b$c"},
    {"unhandled_ampersand", "#" KADAL "/$x& 12 @" MARAM},
    {"unhandled_star", "#" KADAL "/$x* 3 4$y"},
    {"unhandled_underscore", "#" KADAL "/@" MARAM "_" KI "@" MARAM},
    {"unhandled_braces", "#" KADAL "/$x{ 5 }$y"},
    {"unhandled_slash", "#" KADAL "/$x/ 12"},
    {"unhandled_hash_without_slash", "#" KADAL "/@" MARAM "#" KI},
    {"head_unclosed", "#" KADAL},
    {"marker_at_end", "#" KADAL "/@" MARAM "$"},
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class RendererGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(RendererGolden, MatchesGoldenFile) {
    platform::RichEditModel view;
    EntryRenderer renderer(view);
    renderer.InitParaFormat();
    renderer.ShowEntry(GetParam().markup);
    const std::string actual = "# " + renderer_test::Escape(GetParam().markup) + "\n" +
                               renderer_test::DumpView(view);
    const std::string failure = renderer_test::CompareWithGolden(GetParam().name, actual);
    EXPECT_TRUE(failure.empty()) << failure;
}

INSTANTIATE_TEST_SUITE_P(Entries, RendererGolden, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
