// The sound-alike generator: group order, fastest-changing first position, the 250-row limit.
#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

#include "dictionary/CPhoneticVariants.h"

namespace {

std::vector<std::string> Variants(const std::string& word, int* count = nullptr)
{
    static char rows[kVariantRows][kVariantRowSize];
    std::memset(rows, 0, sizeof rows);
    CPhoneticVariants generator;
    const int n = generator.Generate(word.c_str(), rows);
    if (count)
        *count = n;
    std::vector<std::string> out;
    for (int i = 0; i < n && i < kVariantRows; ++i)
        out.emplace_back(rows[i]);
    return out;
}

} // namespace

TEST(PhoneticVariants, OneMarkedLetter)
{
    EXPECT_EQ(Variants("@aQa"), (std::vector<std::string>{"@aQa", "@aLa"}));
}

TEST(PhoneticVariants, FirstPositionChangesFastest)
{
    EXPECT_EQ(Variants("RaMa"), (std::vector<std::string>{"RaMa", "FaMa", "HaMa", "RaPa", "FaPa", "HaPa", "RaOa",
                                                          "FaOa", "HaOa"}));
}

TEST(PhoneticVariants, NothingToVary)
{
    EXPECT_TRUE(Variants("@aJa").empty());
    EXPECT_TRUE(Variants(std::string(50, 'Q')).empty());
    int n = -1;
    Variants("", &n);
    EXPECT_EQ(n, 0);
}

TEST(PhoneticVariants, StaysWithinTheTable)
{
    // Eight three-member positions would make 6561 forms; the table takes at most 250.
    int n = 0;
    const auto rows = Variants("RaRaRaRaRaRaRaRa", &n);
    EXPECT_EQ(n, 249);
    EXPECT_EQ(rows.front(), "RaRaRaRaRaRaRaRa");
    // A 49-character word is accepted.
    Variants(std::string(49, 'Q'), &n);
    EXPECT_GT(n, 0);
    EXPECT_LE(n, kVariantRows);
}

// Every combination of the marked positions, counted with the first position fastest and each
// position taking its group's members in order; written out independently of the generator.
std::vector<std::string> AllCombinations(const std::string& word, const std::vector<std::string>& groups)
{
    std::vector<size_t> marked;
    for (size_t i = 0; i < word.size(); i += 2)
        marked.push_back(i);
    std::vector<size_t> digit(marked.size(), 0);
    std::vector<std::string> out;
    for (;;) {
        std::string w = word;
        for (size_t m = 0; m < marked.size(); ++m)
            w[marked[m]] = groups[m][digit[m]];
        out.push_back(w);
        size_t m = 0;
        while (m < marked.size() && ++digit[m] == groups[m].size())
            digit[m++] = 0;
        if (m == marked.size())
            return out;
    }
}

TEST(PhoneticVariants, SixThreeMemberPositionsGiveTheFirst249InOrder)
{
    struct Row {
        const char* name;
        std::string word;                 // letter codes; every consonant is marked
        std::vector<std::string> groups;  // the group of each marked position, in order
    };
    const Row rows[] = {
        {"six of group 1", "RaFaHaRaFaHa", {"RFH", "RFH", "RFH", "RFH", "RFH", "RFH"}},
        {"groups 1 and 2 mixed", "MaRaPaFaOaHa", {"MPO", "RFH", "MPO", "RFH", "MPO", "RFH"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<std::string> all = AllCombinations(row.word, row.groups);
        ASSERT_EQ(all.size(), 729u);
        int n = 0;
        const std::vector<std::string> rowsWritten = Variants(row.word, &n);
        EXPECT_EQ(n, 249);
        EXPECT_EQ(rowsWritten, std::vector<std::string>(all.begin(), all.begin() + 249));
    }
}

TEST(PhoneticVariants, MixedGroupsCountAsTheProductOfTheirSizes)
{
    // 2 x 3 x 3 = 18 forms, the first position fastest.
    const std::vector<std::string> all = AllCombinations("QaRaMa", {"QL", "RFH", "MPO"});
    int n = 0;
    EXPECT_EQ(Variants("QaRaMa", &n), all);
    EXPECT_EQ(n, 18);
}
