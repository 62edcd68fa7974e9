// The results list's rewriter gives the bytes of the two-step codec conversion, item after item with
// one rewriter (its glyph table made as it goes), on random bytes and on TAB font text of random codes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "dictionary/TamListText.h"
#include "tamiltext/Codec.h"

namespace {

std::string TwoSteps(const std::string& text) { return CodesToTamFontText(FontTextToCodes(text)); }

TEST(TamListRewriter, GivesTheTwoStepConversionsBytes)
{
    std::mt19937 rng(41);
    // The signs, the prefix signs, the closing glyph, '@', a line feed and NUL come often; any byte may.
    const std::string frequent = std::string("\xA2\xA3\xA4\xA6\xA7\xA8\xAA\xAB\xAC\xF7@\n ", 13) + std::string(1, '\0');
    TamListRewriter rewriter;
    for (int round = 0; round < 20000; ++round) {
        std::string text(rng() % 14, ' ');
        for (char& c : text)
            c = rng() % 3 == 0 ? frequent[rng() % frequent.size()] : static_cast<char>(rng() % 256);
        std::string item = text;
        rewriter.Rewrite(item);
        ASSERT_EQ(item, TwoSteps(text)) << "round " << round;
        ASSERT_EQ(rewriter.Converted(text), TwoSteps(text)) << "round " << round;
    }
}

TEST(TamListRewriter, GivesTheTwoStepConversionsBytesOnWrittenWords)
{
    std::mt19937 rng(43);
    const std::string firsts = "ABCDEFGHIJKLMNOPQRSTUVWX@0";
    const std::string seconds = "`abcdefghijkl";
    std::vector<std::string> items;
    for (int word = 0; word < 5000; ++word) {
        std::string codes;
        for (int letter = static_cast<int>(rng() % 6); letter >= 0; --letter) {
            codes += firsts[rng() % firsts.size()];
            codes += seconds[rng() % seconds.size()];
        }
        items.push_back(CodesToTabFontText(codes));
    }
    std::vector<std::string> rewritten = items;
    TamListRewriter rewriter;
    for (std::string& item : rewritten)
        rewriter.Rewrite(item);
    for (std::size_t i = 0; i < items.size(); ++i)
        ASSERT_EQ(rewritten[i], TwoSteps(items[i])) << "item " << i;
}

} // namespace
