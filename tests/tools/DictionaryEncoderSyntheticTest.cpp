// The synthetic dictionary: representable, in store order, each row opened by its key headword.
#include <gtest/gtest.h>

#include <string>

#include "browser/LetterRows.h"
#include "datafiles/HeadwordIndex.h"
#include "tamiltext/Codec.h"
#include "tools/DictionaryEncoder.h"
#include "tools/DictionaryEncoderSynthetic.h"

TEST(SyntheticStore, EncodesBackToItselfWithEveryRowKeyed)
{
    const std::size_t size = 300000;
    const std::string store = dictbuild::GenerateSyntheticStore(size, 7);
    EXPECT_GE(store.size(), size);
    EXPECT_LT(store.size(), size + size / 4);
    EXPECT_EQ(store, dictbuild::GenerateSyntheticStore(size, 7));

    dictbuild::EncodedDictionary dict;
    std::string error;
    ASSERT_TRUE(dictbuild::EncodeTextStore(store, "synthetic", dict, error)) << error;
    EXPECT_EQ(dict.strTextStore, store); // already grouped by letter row in store order
    EXPECT_TRUE(dictbuild::VerifyEncodedDictionary(dict, error)) << error;

    // The page browser finds each row's start through its key headword, padded with blanks.
    for (int row = 0; row < kLetterRowCount; ++row) {
        const std::string key = " " + std::string(LetterRowKeyTab(row)) + " ";
        const int position = FindInIndex(dict.strHeadwordIndex, key, false);
        ASSERT_GE(position, 0) << "row " << row;
        EXPECT_EQ(store.compare(position, key.size(), "#" + key.substr(1, key.size() - 2) + "/"), 0) << "row " << row;
    }
    std::size_t plain = 0;
    for (const auto& file : dict.aFiles)
        plain += file.size();
    EXPECT_LT(plain, store.size() * 9 / 10); // clusters, phrases and counts do shorten it
}

// Every Tamil word (each run of bytes from 128 on), heads among them, is in the form the program writes:
// shown as display text and converted back it gives the same bytes, so a head taken from the results
// list finds its entry again.
TEST(SyntheticStore, EveryTamilWordSurvivesDisplayTextAndBack)
{
    const std::string store = dictbuild::GenerateSyntheticStore(300000, 3);
    const auto storeForm = [](const std::string& tab) { return CodesToTabFontText(FontTextToCodes(tab)); };
    const auto viaDisplay = [&](const std::string& tab) {
        return storeForm(CodesToTamFontText(FontTextToCodes(tab)));
    };
    std::size_t words = 0, heads = 0;
    for (std::size_t i = 0; i < store.size();) {
        if (static_cast<unsigned char>(store[i]) < 128) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < store.size() && static_cast<unsigned char>(store[end]) >= 128)
            ++end;
        const std::string word = store.substr(i, end - i);
        const bool head = i > 0 && store[i - 1] == '#';
        ASSERT_EQ(viaDisplay(word), word) << "at " << i << (head ? " (a head)" : "");
        ASSERT_EQ(storeForm(word), word) << "at " << i;
        ++words;
        heads += head;
        i = end;
    }
    EXPECT_GT(heads, 1000u);
    EXPECT_GT(words, 10 * heads);
}
