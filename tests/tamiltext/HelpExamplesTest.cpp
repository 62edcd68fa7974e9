// The main help text teaches the romanised scheme by examples "KEYS gives LETTERS": typed in a Tamil
// face, every example gives what the help says; so does its Backspace example.
#include "tamiltext/Codec.h"
#include "tamiltext/UnicodeTamil.h"
#include "tests/tamiltext/TypingHarness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

using namespace typingtest;

namespace {

std::string MainHelpText()
{
    std::ifstream in(std::string(TAMILDICT_SOURCE_DIR) + "/data/sample/help/main-help.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Typed(const std::string& keys)
{
    Typist typist(Engine::Phonetic);
    typist.Type(keys);
    return FontTextToUnicode(typist.Text());
}

TEST(HelpExamples, RomanisedExamplesTypeWhatTheHelpSays)
{
    BuildGlyphTable();
    BuildFontDecodeTables();
    const std::string help = MainHelpText();
    ASSERT_FALSE(help.empty());
    // Keys in Latin letters, then the Tamil up to the next blank or punctuation.
    const std::regex example("([a-zA-Z0-9]+) gives ([^ ,.;:\\n]+)");
    int examples = 0;
    for (auto it = std::sregex_iterator(help.begin(), help.end(), example); it != std::sregex_iterator(); ++it) {
        const std::string keys = (*it)[1];
        const std::string letters = (*it)[2];
        if (letters.rfind("\xE0\xAE", 0) != 0 && letters.rfind("\xE0\xAF", 0) != 0)
            continue;   // not Tamil: plain words of the text
        EXPECT_EQ(Typed(keys), letters) << "the help says " << keys << " gives " << letters;
        ++examples;
    }
    EXPECT_GE(examples, 10);
}

TEST(HelpExamples, BackspaceTakesBackTheLastSign)
{
    BuildGlyphTable();
    BuildFontDecodeTables();
    const std::string help = MainHelpText();
    ASSERT_NE(help.find("Backspace takes back the last sign typed: after கா it leaves க, and a second Backspace removes க."),
              std::string::npos);
    EXPECT_EQ(Typed("kaa"), "கா");
    EXPECT_EQ(Typed(std::string("kaa") + kBack), "க");
    EXPECT_EQ(Typed(std::string("kaa") + kBack + kBack), "");
}

} // namespace
