// The set over the results list's items answers as a scan of the list with the case-blind comparison
// does, while the list grows past every resize of the set and holds repeated items.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "datafiles/TextCompare.h"
#include "dictionary/FoldedItemSet.h"

#include <algorithm>
#include <set>

namespace {

bool InListByScan(const std::vector<std::string>& items, const std::string& word)
{
    for (const std::string& item : items)
        if (EqualsNoCase(item, word))
            return true;
    return false;
}

TEST(FoldedItemSet, AnswersAsAScanOfTheList)
{
    std::mt19937 rng(9);
    const std::string bytes = "aAbBzZ[@\xE8\xC8\xA2 1";  // '[' and '@' sit beside the letters; 0xC8 is not 0xE8 folded
    auto word = [&] {
        std::string w;
        for (int n = static_cast<int>(rng() % 5); n >= 0; --n)
            w += bytes[rng() % bytes.size()];
        return w;
    };
    std::vector<std::string> items;
    FoldedItemSet set;
    for (int step = 0; step < 3000; ++step) {
        const std::string w = word();
        ASSERT_EQ(set.Contains(items, w), InListByScan(items, w)) << "step " << step;
        if (rng() % 3 == 0 || !InListByScan(items, w)) {
            items.push_back(w);
            set.Add(items, items.size() - 1);
        }
    }
    EXPECT_EQ(set.Size(), items.size());
    set.Clear();
    EXPECT_FALSE(set.Contains(items, items.front()));
}

// The one-probe add decides as the scan does, for words of every length around the eight-byte steps
// of the hash, in any mix of capitals, beside looks-ups and plain adds.
TEST(FoldedItemSet, AddIfAbsentAddsWhatTheScanDoesNotFind)
{
    std::mt19937 rng(31);
    const std::string bytes = "aAzZ@[`{\xE8\xC8 ";  // '@', '[', '`' and '{' sit beside the letters
    std::vector<std::string> items;
    FoldedItemSet set;
    for (int step = 0; step < 20000; ++step) {
        std::string w;
        for (int n = static_cast<int>(rng() % (step % 3 == 0 ? 20 : 3)); n >= 0; --n)
            w += bytes[rng() % bytes.size()];
        const bool listed = InListByScan(items, w);
        if (rng() % 4 == 0) {
            ASSERT_EQ(set.Contains(items, w), listed) << "step " << step;
            continue;
        }
        ASSERT_EQ(set.AddIfAbsent(items, w, items.size()), !listed) << "step " << step << " word " << w;
        if (!listed)
            items.push_back(w);
        // The word again, in other capitals: present now.
        std::string other = w;
        for (char& c : other)
            if (rng() % 2 && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
                c = static_cast<char>(c ^ 0x20);
        ASSERT_TRUE(set.Contains(items, other)) << "step " << step << " word " << other;
        ASSERT_FALSE(set.AddIfAbsent(items, other, items.size())) << "step " << step;
    }
    EXPECT_EQ(set.Size(), items.size());
}

TEST(PositionSet, AnswersAsAnOrderedSet)
{
    std::mt19937 rng(19);
    std::set<int> plain;
    PositionSet set;
    for (int step = 0; step < 20000; ++step) {
        // Mostly new positions, some again, a few without an entry (negative).
        const int position = step % 97 == 0 ? -1 - static_cast<int>(rng() % 3) : static_cast<int>(rng() % 30000);
        if (rng() % 2) {
            ASSERT_EQ(set.Insert(position), plain.insert(position).second) << "step " << step;
        } else {
            ASSERT_EQ(set.Contains(position), plain.count(position) == 1) << "step " << step;
        }
    }
    EXPECT_EQ(set.Size(), plain.size());
    set.Clear();
    EXPECT_FALSE(set.Contains(*plain.begin()));
    EXPECT_FALSE(set.Contains(*plain.rbegin()));
}

// Positions met in rising order, as a search meets its entries, asked before and after each insert.
TEST(PositionSet, RisingPositionsAnswerAsAnOrderedSet)
{
    std::mt19937 rng(37);
    std::set<int> plain;
    PositionSet set;
    int position = 0;
    for (int step = 0; step < 20000; ++step) {
        position += static_cast<int>(rng() % 3);
        const int asked = rng() % 8 == 0 && !plain.empty() ? *plain.begin() + static_cast<int>(rng() % 50) : position;
        ASSERT_EQ(set.Contains(asked), plain.count(asked) == 1) << "step " << step;
        if (rng() % 2) {
            ASSERT_EQ(set.Insert(position), plain.insert(position).second) << "step " << step;
        }
        if (step % 5000 == 4999) {
            set.Clear();
            plain.clear();
            position = 0;
        }
    }
}

// As a search asks: each entry's hits ask for the same position and headword in a run, an entry is
// recorded between two asks, and the sets are emptied and filled again from another list.
TEST(FoldedItemSet, RunsOfTheSameAskAnswerAsTheScan)
{
    std::mt19937 rng(23);
    const std::string bytes = "aAbB\xE8 ";
    std::vector<std::string> items;
    FoldedItemSet set;
    PositionSet positions;
    std::set<int> plain;
    for (int entry = 0; entry < 4000; ++entry) {
        if (entry % 1000 == 999) {
            // Another list: the item last met no longer stands where it stood.
            std::reverse(items.begin(), items.end());
            items.resize(items.size() / 2);
            set.Clear();
            for (std::size_t i = 0; i < items.size(); ++i)
                set.Add(items, i);
            positions.Clear();
            plain.clear();
        }
        std::string w;
        for (int n = static_cast<int>(rng() % 4); n >= 0; --n)
            w += bytes[rng() % bytes.size()];
        const int position = static_cast<int>(rng() % 6000);
        for (int hit = static_cast<int>(rng() % 3); hit >= 0; --hit) {
            std::string asked = w;
            if (rng() % 2)
                for (char& c : asked)
                    c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
            ASSERT_EQ(set.Contains(items, asked), InListByScan(items, asked)) << "entry " << entry;
            ASSERT_EQ(positions.Contains(position), plain.count(position) == 1) << "entry " << entry;
            if (!InListByScan(items, asked)) {
                items.push_back(asked);
                set.Add(items, items.size() - 1);
            }
            if (rng() % 2) {
                ASSERT_EQ(positions.Insert(position), plain.insert(position).second) << "entry " << entry;
            }
        }
    }
}

} // namespace
