// The recent-word lists: adding, capacity, the file format and its replacement.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "datafiles/RecentWords.h"
#include "tamiltext/Codec.h"
#include "tamiltext/UnicodeTamil.h"

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

TEST(RecentWords, AddingKeepsTheFirstPlaceOfAWord)
{
    Words list;
    AddRecentWord(list, "water", true);
    AddRecentWord(list, "tree", true);
    // English words are compared without regard to case. The repeat neither moves "water" to the
    // front nor changes its spelling, and false tells that nothing was added.
    EXPECT_FALSE(AddRecentWord(list, "Water", true));
    EXPECT_EQ(list, (Words{"tree", "water"}));
}

// The list file holds TAM font text and a search adds TAB font text: one word in two byte forms.
TEST(RecentWords, ATamilWordInEitherByteFormIsListedOnce)
{
    BuildGlyphTable();
    BuildFontDecodeTables();
    const std::string codes = UnicodeToCodes("அம்மா").codes;
    const std::string tam = CodesToTamFontText(codes);
    const std::string tab = CodesToTabFontText(codes);
    // Were both byte forms equal, the next check would pass without comparing across them.
    ASSERT_NE(tam, tab);
    Words list{tam};
    EXPECT_FALSE(AddRecentWord(list, tab, false));
    EXPECT_EQ(list, Words{tam});
    // This word lacks only the last vowel sign of the first one, so a match on the beginning alone
    // would wrongly refuse it.
    const std::string other = CodesToTabFontText(UnicodeToCodes("அம்ம").codes);
    EXPECT_TRUE(AddRecentWord(list, other, false));   // a different word is added
    EXPECT_EQ(list.size(), 2u);
}

TEST(RecentWords, TheTwentySixthWordPushesTheOldestOut)
{
    Words list;
    // New words go in front, so w0 is the oldest and the only one dropped when w25 arrives.
    for (int i = 0; i < 26; ++i)
        AddRecentWord(list, "w" + std::to_string(i), false);
    ASSERT_EQ(list.size(), 25u);
    EXPECT_EQ(list.front(), "w25");
    EXPECT_EQ(list.back(), "w1");
}

TEST(RecentWords, EnglishLooksOnlyAtTheFirstTwentyFive)
{
    // Filling the list directly gets round the limit of 25 that adding keeps. The item wN stands
    // at place N, so w27 lies past places 0 to 24, which the English look-up covers.
    Words loaded;
    for (int i = 0; i < 30; ++i)
        loaded.push_back("w" + std::to_string(i));
    Words english = loaded;
    EXPECT_TRUE(AddRecentWord(english, "w27", true));  // beyond the first 25: added again
    EXPECT_EQ(english.front(), "w27");
    Words tamil = loaded;
    EXPECT_FALSE(AddRecentWord(tamil, "w27", false));  // the Tamil list searches every item
}

TEST(RecentWords, FileFormat)
{
    EXPECT_EQ(FormatRecentWords({}, true), " Dictionary");
    EXPECT_EQ(FormatRecentWords({}, false), " \xDC\x8B\xF1\xA3");
    EXPECT_EQ(FormatRecentWords({"tree", "water"}, true), " tree water");
    Words many;
    for (int i = 0; i < 30; ++i)
        many.push_back("x");
    // Only 25 of the 30 items are written, each as a blank and one letter: 25 * 2 = 50 bytes.
    EXPECT_EQ(FormatRecentWords(many, true).size(), 50u);
    EXPECT_EQ(ParseRecentWords(" tree water \n"), (Words{"tree", "water"}));
    EXPECT_EQ(ParseRecentWords(" Dictionary"), (Words{"Dictionary"}));
    EXPECT_EQ(ParseRecentWords(""), Words{});
}

TEST(RecentWords, WritingReplacesAnExistingFileOnly)
{
    const fs::path dir = fs::temp_directory_path() / ("recent_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "File43.txt";
    // Unlike ReplaceFileContent, which creates a missing target, this call fails and leaves no
    // file behind.
    EXPECT_FALSE(WriteRecentFile(file.string(), {"tree"}, true));
    EXPECT_FALSE(fs::exists(file));
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the replacement. It is longer than the new content, so leftover bytes would show.
    std::ofstream(file) << " a very long list of old words that must vanish";
    ASSERT_TRUE(WriteRecentFile(file.string(), {"tree"}, true));
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), " tree");
    Words back;
    ASSERT_TRUE(ReadRecentFile(file.string(), back));
    EXPECT_EQ(back, Words{"tree"});
    EXPECT_FALSE(ReadRecentFile((dir / "none.txt").string(), back));
    fs::remove_all(dir);
}
