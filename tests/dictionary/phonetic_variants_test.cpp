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
    EXPECT_GE(n, 248);
    EXPECT_LE(n, kVariantRows);
    EXPECT_EQ(rows.front(), "RaRaRaRaRaRaRaRa");
    // A 49-character word is accepted.
    Variants(std::string(49, 'Q'), &n);
    EXPECT_GT(n, 0);
    EXPECT_LE(n, kVariantRows);
}
