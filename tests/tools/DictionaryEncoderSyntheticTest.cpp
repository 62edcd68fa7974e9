// The synthetic dictionary: representable, in store order, each row opened by its key headword.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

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

// Heads stay within what the text store and the index hold (99 and 51 bytes) and keep their order
// within each letter row, however much the store must be filled up.
TEST(SyntheticStore, HeadsAreShortAndSortedWithinTheirRow)
{
    for (const std::size_t size : {std::size_t{20000}, std::size_t{6} << 20}) {
        const std::string store = dictbuild::GenerateSyntheticStore(size, 3);
        EXPECT_GE(store.size(), size);
        EXPECT_LT(store.size(), size + size / 4);
        std::string previous;
        int previousRow = -1;
        std::size_t longest = 0;
        for (std::size_t at = store.find('#'); at != std::string::npos; at = store.find('#', at + 1)) {
            const std::size_t slash = store.find('/', at);
            ASSERT_NE(slash, std::string::npos);
            const std::string head = store.substr(at + 1, slash - at - 1);
            longest = std::max(longest, head.size());
            // Each row opens with its key headword; the heads after it are in order.
            const int row = LetterRowOfTabText(head);
            if (row != previousRow) {
                previous.clear();
            } else {
                EXPECT_LE(previous, head) << "size " << size;
            }
            if (head != LetterRowKeyTab(row))
                previous = head;
            previousRow = row;
        }
        EXPECT_LE(longest, 51u) << "size " << size;
    }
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
