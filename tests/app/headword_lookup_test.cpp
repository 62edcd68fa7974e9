// The headword look-up searches the index where it stands: what it finds and lists is what a search
// over the index with a blank put before it finds, and the one-pass test of the sound-alike variants
// never passes over a variant that the look-up would find. Random small dictionaries.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app_support.h"
#include "datafiles/CSettings.h"
#include "dictionary/CDictionaryDlg.h"

namespace {

class HeadwordLookUpTest : public ::testing::Test {
protected:
    // The first three values are the whole-word, partial and root-word options. They start at 0
    // here, and SetOptions replaces them before each look-up.
    void SetUp() override { folder.Write("File90.txt", "0 0 0 0 1 0 1 1"); }
    ScopedFolder folder{"headword_lookup"};
    platform::HeadlessDriver driver;
};

// A text store with its matching index of "head position" pairs; heads keeps entry order and
// repeats, so heads.front() is the first headword of the index.
struct Dictionary {
    std::string store;
    std::string index;
    std::vector<std::string> heads;
};

// Entries of few letters, so that heads repeat and contain one another; the index starts with a
// blank or not.
Dictionary RandomDictionary(std::mt19937& rng)
{
    // The one-byte letters also occur inside the two-byte ones, so a short head can match in the
    // middle of another.
    const char* letters[] = {"\xE8", "\xE9", "\xEC", "\xAA\xE8", "\xE8\xA2", "\xE9\xA4"};
    Dictionary d;
    d.index = rng() % 2 ? " " : "";
    const int entries = 1 + static_cast<int>(rng() % 12);
    for (int e = 0; e < entries; ++e) {
        std::string head;
        for (int l = 1 + static_cast<int>(rng() % 3); l > 0; --l)
            head += letters[rng() % std::size(letters)];
        d.heads.push_back(head);
        // Taken before the entry is appended, so the position is that of its "#". With a one-byte
        // first head, entry 0 takes 15 bytes and the index reads head, 0, next head, 15.
        const int at = static_cast<int>(d.store.size());
        d.store += "#" + head + "/$ meaning " + std::to_string(e) + "\n";
        // No blank follows the last position, so the end of the index is tested without a
        // separator too.
        d.index += head + " " + std::to_string(at) + (e + 1 < entries ? " " : "");
    }
    return d;
}

struct Outcome {
    int count;
    std::vector<std::string> listed;
    std::vector<int> entries;
    bool operator==(const Outcome&) const = default;
};

// Runs one look-up from a cleared list, meaning and entry count, so that two outcomes can be
// compared. The caller must already have set the text store that the index positions refer to, and
// the options.
Outcome LookUp(const std::string& index, const std::string& key)
{
    g_dlgMain.m_strHeadwordIndex = index;
    g_dlgMain.m_lstResults.ResetContent();
    g_dlgMain.MeaningView().SetText("");
    g_nFoundEntries = 0;
    Outcome outcome;
    outcome.count = g_dlgMain.SearchTamil(key);
    outcome.listed = g_dlgMain.m_lstResults.Items();
    // Only the first g_nFoundEntries slots belong to this look-up; later ones may hold older
    // positions.
    outcome.entries.assign(g_aFoundEntryPos.begin(), g_aFoundEntryPos.begin() + g_nFoundEntries);
    return outcome;
}

void SetOptions(int whole, int partial)
{
    g_settings.m_bWholeWord = whole;
    g_settings.m_bPartialWord = partial;
    g_settings.m_bRootWord = 0;
}

TEST_F(HeadwordLookUpTest, InPlaceFindsWhatAnIndexBehindABlankFinds)
{
    RunApplication(driver, {[&] {
        // The fixed seed makes the round number in a failure message enough to find the same
        // dictionary again.
        std::mt19937 rng(3);
        int firstHeadwordFound = 0;
        for (int round = 0; round < 150; ++round) {
            const Dictionary d = RandomDictionary(rng);
            g_dlgMain.TextStore().SetText(d.store);
            // RandomDictionary may have put a blank in front; it is dropped so that the two
            // look-ups differ by exactly one blank.
            const std::string index = d.index.substr(d.index.starts_with(" ") ? 1 : 0);
            for (const std::string& key : d.heads) {
                for (const int whole : {0, 1}) {
                    for (const int partial : {0, 1}) {
                        SetOptions(whole, partial);
                        g_bVariantSearch = 1; // no progress dialog
                        const Outcome inPlace = LookUp(index, key);
                        const Outcome behindBlank = LookUp(" " + index, key);
                        if (whole) {
                            // A padded key sees the index as if a blank stood before it.
                            ASSERT_EQ(inPlace, behindBlank) << "round " << round;
                            // In the stripped index the first head has no blank before it, which
                            // is the case under test; the count proves that it came up.
                            firstHeadwordFound += key == d.heads.front() && inPlace.count > 0;
                        }
                        ASSERT_GT(inPlace.count, 0) << "every head is found";
                    }
                }
            }
        }
        g_bVariantSearch = 0;
        EXPECT_GT(firstHeadwordFound, 0);
    }});
}

TEST_F(HeadwordLookUpTest, VariantsOutsideTheIndexFindNothing)
{
    RunApplication(driver, {[&] {
        std::mt19937 rng(5);
        int present = 0;
        int absent = 0;
        for (int round = 0; round < 100; ++round) {
            const Dictionary d = RandomDictionary(rng);
            g_dlgMain.TextStore().SetText(d.store);
            std::vector<std::string> keys = d.heads;
            for (const std::string& head : d.heads) {
                // The length runs from 1 to the whole head, so a key may equal its head or end in
                // the middle of a two-byte letter.
                keys.push_back(head.substr(0, 1 + rng() % head.size()));
                keys.push_back(head + "\xE9");
                // These four letters in a row fit in no head, since a head has at most three.
                keys.push_back("\xE8\xE9\xEC\xE8" + head);
            }
            for (const int whole : {0, 1}) {
                for (const int partial : {0, 1}) {
                    SetOptions(whole, partial);
                    g_dlgMain.m_strHeadwordIndex = d.index;
                    // Asked under the same options and index as the look-ups below, with one
                    // answer for each key in the order of keys.
                    const std::vector<bool> inIndex = g_dlgMain.VariantsInIndex(keys);
                    ASSERT_EQ(inIndex.size(), keys.size());
                    for (std::size_t k = 0; k < keys.size(); ++k) {
                        g_bVariantSearch = 1;
                        const int found = LookUp(d.index, keys[k]).count;
                        // Only this direction is required: a key reported as present may still
                        // find nothing, but one reported as absent must not be findable.
                        if (!inIndex[k]) {
                            ASSERT_EQ(found, 0) << "round " << round << " key " << k;
                        }
                        present += inIndex[k];
                        absent += !inIndex[k];
                    }
                }
            }
        }
        g_bVariantSearch = 0;
        // Without keys of both kinds the check above would prove nothing.
        EXPECT_GT(present, 0);
        EXPECT_GT(absent, 0);
    }});
}

} // namespace
