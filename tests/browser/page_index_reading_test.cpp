// The page-index reader and the letter starts against their plain forms on generated inputs: records
// read as the C library's formatted input reads them, and each letter's key found with a plain find.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "browser/LetterRows.h"
#include "browser/PageIndex.h"
#include "tamiltext/Codec.h"

// A record as the failure messages show it, bytes outside printable ASCII in hex.
static void PrintTo(const PageRecord& r, std::ostream* out)
{
    const auto word = [out](const std::string& w) {
        *out << '\'';
        for (const unsigned char c : w) {
            if (c >= 0x21 && c < 0x7F) {
                *out << c;
            } else {
                static const char kHex[] = "0123456789ABCDEF";
                *out << '<' << kHex[c >> 4] << kHex[c & 15] << '>';
            }
        }
        *out << '\'';
    };
    *out << "{" << r.nPage << " ";
    word(r.strFirstWord);
    *out << " " << r.nFirstLine << " " << r.nStart << " ";
    word(r.strLastWord);
    *out << " " << r.nLastLine << " " << r.nEnd << "}";
}

namespace {

// The loader's line format read with sscanf, record after record, until a line does not match
// completely, the text ends or `limit` records are read. The word buffers hold any word of the text
// (the loader takes words of any length).
std::vector<PageRecord> ReadWithTheFormat(const std::string& plain, std::size_t limit)
{
    std::vector<PageRecord> records;
    const std::string width = std::to_string(plain.size() + 1);
    const std::string format = "%d  %" + width + "[^#]#  %d  %d  %" + width + "[^@]@  %d  %d\n%n";
    std::vector<char> first(plain.size() + 2), last(plain.size() + 2);
    const char* p = plain.c_str();
    while (records.size() < limit) {
        PageRecord r;
        int used = -1;
        if (std::sscanf(p, format.c_str(), &r.nPage, first.data(), &r.nFirstLine, &r.nStart, last.data(), &r.nLastLine,
                        &r.nEnd, &used) != 7 ||
            used < 0)
            break;
        r.strFirstWord = first.data();
        r.strLastWord = last.data();
        records.push_back(r);
        p += used;
    }
    return records;
}

const char kBlanks[] = {' ', '\t', '\n', '\v', '\f', '\r'};

std::string Blanks(std::mt19937& rng, int least)
{
    std::string s;
    const int n = least + static_cast<int>(rng() % 3);
    for (int k = 0; k < n; ++k)
        s += rng() % 4 ? ' ' : kBlanks[rng() % sizeof kBlanks];
    return s;
}

// A word of bytes 1..255 without the stop byte; blanks of every kind inside it, none first.
std::string Word(std::mt19937& rng, char stop)
{
    std::string w;
    const int n = 1 + static_cast<int>(rng() % (rng() % 8 ? 12 : 99));
    while (static_cast<int>(w.size()) < n) {
        char c = static_cast<char>(1 + rng() % 255);
        if (c == stop || (w.empty() && (c == ' ' || (c >= '\t' && c <= '\r'))))
            continue;
        w += c;
    }
    return w;
}

std::string Figure(std::mt19937& rng)
{
    const int kind = static_cast<int>(rng() % 10);
    if (kind == 0)
        return "-" + std::to_string(rng() % 100000);
    if (kind == 1)
        return "+" + std::to_string(rng() % 1000);
    if (kind == 2)
        return std::to_string(INT_MAX - static_cast<int>(rng() % 3));
    if (kind == 3)
        return "00" + std::to_string(rng() % 50);
    return std::to_string(rng() % 2000000);
}

// Whether every run of digits in the text, with a sign before it, is within the int range (the
// C library leaves a figure beyond it undefined; the loader's own answer is tested elsewhere).
bool FiguresFitAnInt(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        if (i - start > 10)
            return false;
        const long long value = std::stoll(text.substr(start, i - start));
        if (value > (start > 0 && text[start - 1] == '-' ? -static_cast<long long>(INT_MIN) : INT_MAX))
            return false;
    }
    return true;
}

std::string Line(std::mt19937& rng)
{
    return Figure(rng) + Blanks(rng, 0) + Word(rng, '#') + "#" + Blanks(rng, 0) + Figure(rng) + Blanks(rng, 1) +
           Figure(rng) + Blanks(rng, 0) + Word(rng, '@') + "@" + Blanks(rng, 0) + Figure(rng) + Blanks(rng, 1) +
           Figure(rng) + Blanks(rng, 1);
}

} // namespace

TEST(PageRecordReading, SameAsTheFormattedInputOnGeneratedIndexes)
{
    std::mt19937 rng(20261219);
    for (int round = 0; round < 3000; ++round) {
        std::string plain;
        const int lines = static_cast<int>(rng() % 12);
        for (int k = 0; k < lines; ++k)
            plain += Line(rng);
        // Damage: a byte replaced, a byte dropped, or the text cut short.
        const int damage = static_cast<int>(rng() % 4);
        if (!plain.empty() && damage == 1)
            plain[rng() % plain.size()] = static_cast<char>(1 + rng() % 255);
        if (!plain.empty() && damage == 2)
            plain.erase(rng() % plain.size(), 1);
        if (!plain.empty() && damage == 3)
            plain.resize(rng() % plain.size());
        if (!FiguresFitAnInt(plain))
            continue;
        const std::size_t limit = rng() % 3 ? 1000 : rng() % 6;
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(ParsePageRecords(plain, limit), ReadWithTheFormat(plain, limit));
    }
}

namespace {

// Each row's start the plain way: the first occurrence of " key " found in the whole index, then the
// figure from the first digit after it up to the next blank, converted as strtoll does.
std::array<int, kLetterRowCount> StartsByFinding(const std::string& index)
{
    std::array<int, kLetterRowCount> starts{};
    for (int r = 0; r < kLetterRowCount; ++r) {
        const std::string key = CodesToTabFontText(FontTextToCodes(" " + std::string(LetterRowKeyTam(r)) + " "));
        const std::size_t at = index.find(key);
        if (at == std::string::npos)
            continue;
        const std::size_t digit = index.find_first_of("0123456789", at);
        if (digit == std::string::npos)
            continue;
        const std::size_t blank = index.find(' ', digit);
        const std::string number = index.substr(digit, blank == std::string::npos ? std::string::npos : blank - digit);
        starts[r] = static_cast<int>(std::clamp<long long>(std::strtoll(number.c_str(), nullptr, 10), INT_MIN, INT_MAX));
    }
    return starts;
}

} // namespace

TEST(LetterStartReading, SameAsFindingEachKeyOnGeneratedIndexes)
{
    BuildGlyphTable();
    BuildFontDecodeTables();
    std::mt19937 rng(1912);
    const auto key = [](int r) { return std::string(LetterRowKeyTab(r)); };
    struct WidestFilterAfter {
        ~WidestFilterAfter() { UseLetterKeyFilterWidth(64); }
    } widestAfter;
    for (int round = 0; round < 1500; ++round) {
        // Headwords and figures: letter keys, words that start or end like a key or hold one, glyph
        // words, figures of every size; one or more blanks between, sometimes none at either end.
        std::string index = rng() % 4 ? "" : " ";
        const int tokens = static_cast<int>(rng() % 120);
        for (int t = 0; t < tokens; ++t) {
            const int r = static_cast<int>(rng() % kLetterRowCount);
            switch (rng() % 8) {
            case 0:
            case 1: index += key(r); break;
            case 2: index += key(r) + static_cast<char>(0x80 + rng() % 128); break;
            case 3: index += static_cast<char>(0x80 + rng() % 128) + key(r); break;
            case 4: index += key(r).substr(0, std::max<std::size_t>(1, key(r).size() - 1)); break;
            case 5: {
                std::string word;
                for (int n = 1 + static_cast<int>(rng() % 9); n > 0; --n)
                    word += static_cast<char>(0xA0 + rng() % 96);
                index += word;
                break;
            }
            default:
                index += rng() % 20 ? std::to_string(rng() % 200000000) : "99999999999";
                break;
            }
            index += std::string(1 + (rng() % 6 == 0), ' ');
        }
        if (rng() % 3 == 0 && !index.empty())
            index.pop_back();
        const std::array<int, kLetterRowCount> expected = StartsByFinding(index);
        // Whole, and (every third round) cut into pieces scanned on threads; through each filter width
        // the processor has.
        for (const unsigned width : {16u, 32u, 64u}) {
            if (UseLetterKeyFilterWidth(width) != width)
                continue;
            for (const unsigned pieces : {1u, 2u, 3u, 5u}) {
                if (pieces > 1 && round % 3 != 0)
                    continue;
                PageIndex pages;
                pages.ParseLetterOffsets(index, pieces);
                for (int r = 0; r < kLetterRowCount; ++r)
                    ASSERT_EQ(pages.m_anLetterStart[r], expected[r])
                        << "round " << round << " row " << r << " pieces " << pieces << " width " << width;
            }
        }
    }
}
