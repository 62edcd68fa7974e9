// The index look-ups against the plain scan: the first occurrence by std::string::find, occurrence by
// occurrence, and whether a key occurs at all. Random indexes of glyph bytes, blanks and numbers, keys
// cut from them (at every place, padded or not) and altered ones.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "datafiles/DataFile.h"
#include "datafiles/HeadwordIndex.h"
#include "datafiles/TextStoreTables.h"

namespace {

// The look-up as first written: std::string::find, and the letter test on every occurrence past the start.
IndexMatch PlainFindInIndexMatch(const std::string& index, const std::string& key, bool partial)
{
    IndexMatch match;
    std::size_t pos = index.find(key);
    auto cuts = [&](std::size_t p) {
        auto at = [&](std::size_t i) { return static_cast<unsigned char>(index[i]); };
        if (p > 0 && (at(p - 1) == 0xAA || at(p - 1) == 0xAB || at(p - 1) == 0xAC))
            return true;
        const std::size_t end = p + key.size();
        if (end < index.size()) {
            const unsigned char after = at(end);
            if (after == 0xA2 || after == 0xA3 || after == 0xA4 || after == 0xA6)
                return true;
            if (after == 0xF7 && end >= 2 && at(end - 2) == 0xAA)
                return true;
        }
        return false;
    };
    if (pos == std::string::npos)
        return match;
    if (partial && pos > 0) {
        while (pos != std::string::npos && cuts(pos))
            pos = index.find(key, pos + 1);
        if (pos == std::string::npos)
            return match;
    }
    std::size_t end = pos + key.size();
    if (key.empty() || key.back() != ' ') {
        end = index.find(' ', end);
        end = end == std::string::npos ? index.size() : end + 1;
    }
    int value = 0;
    for (std::size_t i = end; i < index.size() && index[i] >= '0' && index[i] <= '9'; ++i)
        value = value * 10 + (index[i] - '0');
    match.nOccurrence = pos;
    match.nNumberStart = end;
    match.nPosition = value;
    return match;
}

// Bytes of few kinds, so that keys recur and letter signs stand beside them.
std::string RandomIndex(std::mt19937& rng, int pairs)
{
    const unsigned char glyphs[] = {0xE8, 0xE9, 0xEC, 0xAA, 0xAB, 0xA2, 0xA3, 0xA4, 0xF7, 0xB0};
    std::string index = rng() % 2 ? " " : "";
    for (int p = 0; p < pairs; ++p) {
        const int letters = 1 + static_cast<int>(rng() % 4);
        for (int l = 0; l < letters; ++l)
            index += static_cast<char>(glyphs[rng() % std::size(glyphs)]);
        index += ' ';
        index += std::to_string(rng() % 5000);
        if (p + 1 < pairs || rng() % 2)
            index += ' ';
    }
    return index;
}

std::vector<std::string> KeysOf(std::mt19937& rng, const std::string& index, int count)
{
    std::vector<std::string> keys;
    for (int k = 0; k < count; ++k) {
        const std::size_t at = rng() % index.size();
        std::string key = index.substr(at, 1 + rng() % 7);
        if (rng() % 3 == 0)
            key[rng() % key.size()] = static_cast<char>(0xE8 + rng() % 3); // often found nowhere
        if (rng() % 4 == 0)
            key = " " + key + " ";
        keys.push_back(key);
    }
    keys.push_back(index.substr(index.size() - std::min<std::size_t>(index.size(), 5))); // at the very end
    keys.push_back(keys.front());                                                      // twice
    return keys;
}

TEST(IndexScan, FindInIndexMatchFindsWhatThePlainScanFinds)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        const std::string index = RandomIndex(rng, 1 + static_cast<int>(rng() % 40));
        for (const std::string& key : KeysOf(rng, index, 20)) {
            for (const bool partial : {false, true}) {
                const IndexMatch fast = FindInIndexMatch(index, key, partial);
                const IndexMatch plain = PlainFindInIndexMatch(index, key, partial);
                ASSERT_EQ(fast.nPosition, plain.nPosition) << "round " << round << " partial " << partial;
                if (plain.nPosition >= 0) {
                    ASSERT_EQ(fast.nOccurrence, plain.nOccurrence);
                    ASSERT_EQ(fast.nNumberStart, plain.nNumberStart);
                }
            }
        }
    }
}

TEST(IndexScan, KeysOccurInTellsWhichKeysFindSomething)
{
    std::mt19937 rng(11);
    for (int round = 0; round < 300; ++round) {
        const std::string index = RandomIndex(rng, 1 + static_cast<int>(rng() % 40));
        const std::vector<std::string> keys = KeysOf(rng, index, 1 + static_cast<int>(rng() % 60));
        const std::vector<bool> found = KeysOccurIn(index, keys);
        ASSERT_EQ(found.size(), keys.size());
        for (std::size_t k = 0; k < keys.size(); ++k)
            ASSERT_EQ(found[k], index.find(keys[k]) != std::string::npos) << "round " << round << " key " << k;
    }
}

TEST(IndexScan, KeysOccurInAtTheEdges)
{
    const std::string index = "\xE8\xE9\xEC\xAA 12 \xE9\xEC 7";
    const std::vector<std::string> keys = {
        "\xE8\xE9\xEC\xAA", // the first four bytes
        "\xEC 7",           // the last three (shorter than a prefix)
        "\xE9\xEC 7",       // the last four
        "\xE9\xEC 7 ",      // one byte past the end
        index,              // the whole index
        index + " ",        // longer than the index
        "",                 // empty: found at the start, as find finds it
    };
    const std::vector<bool> expected = {true, true, true, false, true, false, true};
    EXPECT_EQ(KeysOccurIn(index, keys), expected);
    EXPECT_EQ(KeysOccurIn("", {"\xE8", "\xE8\xE9\xEC\xAA"}), (std::vector<bool>{false, false}));
}

// The index decoder as first written: one byte at a time into a growing string.
std::string PlainDecodeHeadwordIndex(std::string_view plain)
{
    std::string out;
    std::size_t wordStart = 0;
    std::string remembered;
    auto take = [&](std::size_t n) {
        if (n < remembered.size())
            remembered.resize(n);
        out.append(remembered);
    };
    for (const char ch : plain) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 128 || (c >= '0' && c <= '9'))
            out.push_back(ch);
        else if (c >= '!' && c <= '&')
            take(c - 33u);
        else if (c >= '<' && c <= '?')
            take(c - 54u);
        else if (const int cluster = GlyphClusterOfLetter(c); cluster >= 0)
            out.append(reinterpret_cast<const char*>(g_aGlyphClusters[cluster]), 3);
        else if (c == ' ') {
            if (wordStart == out.size() || out[wordStart] < '0' || out[wordStart] > '9')
                remembered.assign(out, wordStart, out.size() - wordStart);
            out.push_back(' ');
            wordStart = out.size();
        } else
            out.push_back(ch);
    }
    return out;
}

// Arbitrary bytes, rich in blanks, back-references and cluster letters, some longer than a work block.
TEST(IndexScan, DecodeHeadwordIndexDecodesAsTheBytewiseDecoder)
{
    std::mt19937 rng(13);
    const std::string special = " !\"#$%&<=>?AZam0123456789";
    for (int trial = 0; trial < 60; ++trial) {
        std::string plain;
        const int length = trial % 10 == 9 ? 40000 + static_cast<int>(rng() % 30000) : static_cast<int>(rng() % 2000);
        for (int k = 0; k < length; ++k)
            plain += rng() % 3 ? special[rng() % special.size()] : static_cast<char>(rng() % 256);
        const std::string expected = PlainDecodeHeadwordIndex(plain);
        ASSERT_EQ(DecodeHeadwordIndex(plain), expected) << "trial " << trial;
        ASSERT_EQ(DecodeScrambledHeadwordIndex(ScrambleBytes(plain)), expected) << "trial " << trial;
    }
    // Long runs of copied bytes and clusters, ended by a blank or a back-reference at every offset of a
    // work block's edge.
    const std::string copies = "AZam09\xE8\xFF";
    for (int shift = -5; shift <= 5; ++shift) {
        std::string plain;
        while (plain.size() < (1u << 15) + 40)
            plain += rng() % 400 ? copies[rng() % copies.size()] : special[rng() % 7];
        plain[static_cast<std::size_t>((1 << 14) + shift)] = special[rng() % 7];
        const std::string expected = PlainDecodeHeadwordIndex(plain);
        ASSERT_EQ(DecodeHeadwordIndex(plain), expected) << "shift " << shift;
        ASSERT_EQ(DecodeScrambledHeadwordIndex(ScrambleBytes(plain)), expected) << "shift " << shift;
    }
}

} // namespace
