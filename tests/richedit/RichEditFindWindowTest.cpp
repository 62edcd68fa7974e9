// Case-blind finds over a folded window of the text find what a find over a folded copy of the whole
// text finds: across chunk and window edges, for keys met at any distance, and after edits.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "platform/RichEditFind.h"

namespace {

unsigned char Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

bool WordChar(unsigned char c) { return platform::RichEditFind::IsWordChar(c); }

std::string Folded(std::string text)
{
    char* p = text.data();
    for (std::size_t i = 0; i < text.size(); ++i)
        p[i] = static_cast<char>(Fold(static_cast<unsigned char>(p[i])));
    return text;
}

// The plain find: over the whole text folded, the first acceptable occurrence from min.
int PlainFind(const std::string& text, const std::string& folded, int min, int max, const std::string& what,
              bool wholeWord)
{
    std::string key = what;
    for (char& c : key)
        c = static_cast<char>(Fold(static_cast<unsigned char>(c)));
    const std::string_view window = std::string_view(folded).substr(0, static_cast<std::size_t>(max));
    for (std::size_t at = window.find(key, static_cast<std::size_t>(min)); at != std::string_view::npos;
         at = window.find(key, at + 1)) {
        const int p = static_cast<int>(at);
        const bool before = p > 0 && WordChar(static_cast<unsigned char>(text[p - 1]));
        const bool after = p + static_cast<int>(key.size()) < static_cast<int>(text.size()) &&
                           WordChar(static_cast<unsigned char>(text[p + key.size()]));
        if (!wholeWord || (!before && !after))
            return p;
    }
    return -1;
}

TEST(RichEditFindWindow, CaseBlindFindsAsOverTheWholeFoldedText)
{
    std::mt19937 rng(17);
    // A megabyte and a quarter of rare letters, so that hits lie far apart, some across the chunk edges.
    std::string text((5u << 20) / 4, ' ');
    char* const p = text.data();
    for (std::size_t i = 0; i < text.size(); ++i)
        p[i] = "xyz .\xE8"[rng() % 6];
    const std::string keys[] = {"Water", "wAter ", "ab", "Q"};
    for (int k = 0; k < 60; ++k) {
        const std::string& key = keys[rng() % std::size(keys)];
        std::string placed = key;
        if (rng() % 2)
            placed[0] = static_cast<char>(placed[0] ^ 0x20); // the other case
        text.replace(rng() % (text.size() - placed.size()), placed.size(), placed);
    }
    // A hit straddling each of the first chunk edges and the first window edge.
    for (const std::size_t edge : {std::size_t{1} << 16, std::size_t{3} << 16, std::size_t{1} << 20})
        text.replace(edge - 2, 5, "WATER");
    platform::RichEditFind find;
    std::string folded = Folded(text);
    for (int round = 0; round < 120; ++round) {
        if (round % 40 == 39) {
            text[rng() % text.size()] = 'W'; // an edit: the window goes
            find.Invalidate();
            folded = Folded(text);
        }
        const std::string& key = keys[rng() % std::size(keys)];
        const int min = round % 3 == 0 ? 0 : static_cast<int>(rng() % text.size());
        const int max = round % 4 == 0 ? -1 : static_cast<int>(min + rng() % (text.size() - min + 1));
        const bool whole = rng() % 2;
        const int expected = PlainFind(text, folded, min, max < 0 ? static_cast<int>(text.size()) : max, key, whole);
        ASSERT_EQ(find.Find(text, min, max, key, false, whole), expected) << "round " << round;
    }
}

// A lone hit at every place around the first chunk edge and the first window edge, found from the
// start of the text.
TEST(RichEditFindWindow, ALoneHitAcrossAnEdgeIsFound)
{
    for (const int edge : {1 << 16, 1 << 20}) {
        std::string text(static_cast<std::size_t>(edge) + 64, 'x');
        for (int d = -6; d <= 1; ++d) {
            std::string t = text;
            t.replace(static_cast<std::size_t>(edge + d), 5, "WATER");
            platform::RichEditFind find;
            EXPECT_EQ(find.Find(t, 0, -1, "water", false, false), edge + d) << "edge " << edge << " d " << d;
        }
    }
}

} // namespace

namespace {

// The plain byte find: the first place of needle in hay[from, to), or -1.
int PlainBytes(const std::string& hay, std::size_t from, std::size_t to, const std::string& needle)
{
    const std::size_t at = std::string_view(hay).substr(0, to).find(needle, from);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int FastBytes(const std::string& hay, std::size_t from, std::size_t to, const std::string& needle)
{
    const char* hit = platform::RichEditFind::FindBytes(hay.data() + from, to - from, needle.data(), needle.size());
    return hit == nullptr ? -1 : static_cast<int>(hit - hay.data());
}

} // namespace

// The byte find against string_view::find: small alphabets (many places whose first, second and last
// bytes match), needles cut from the text or altered, every start and end around the 16- and 32-byte
// steps.
TEST(RichEditFindWindow, ByteFindAsThePlainFind)
{
    std::mt19937 rng(29);
    const std::string alphabets[] = {"ab", "the ", "aT\xE8\xAA", "xyz .\xE8\x80"};
    for (int round = 0; round < 6000; ++round) {
        const std::string& letters = alphabets[round % std::size(alphabets)];
        std::string hay(rng() % (round % 2 ? 300 : 90), ' ');
        for (char& c : hay)
            c = letters[rng() % letters.size()];
        std::string needle;
        if (!hay.empty() && rng() % 3 != 0) {
            const std::size_t at = rng() % hay.size();
            needle = hay.substr(at, 1 + rng() % 12);
            if (rng() % 4 == 0)
                needle[rng() % needle.size()] ^= 1;
        } else {
            needle.resize(1 + rng() % 5);
            for (char& c : needle)
                c = letters[rng() % letters.size()];
        }
        const std::size_t from = hay.empty() ? 0 : rng() % (hay.size() + 1);
        const std::size_t to = from + rng() % (hay.size() - from + 1);
        ASSERT_EQ(FastBytes(hay, from, to, needle), PlainBytes(hay, from, to, needle))
            << "round " << round << " needle " << needle << " hay " << hay;
    }
}

// Keys that meet near-misses at every place (repetitive text and key), and hits found one after
// another as the searches restart after each hit.
TEST(RichEditFindWindow, ByteFindOnRepetitiveTextAndRestartedFinds)
{
    std::string hay(200000, 'a');
    const std::string needles[] = {std::string(40, 'a') + "b", "a" + std::string(30, 'b') + "a", "aa", "ab"};
    for (const std::size_t at : {std::size_t{0}, std::size_t{17}, std::size_t{4095}, std::size_t{150000},
                                 hay.size() - 41}) {
        std::string h = hay;
        h.replace(at, 41, std::string(40, 'a') + "b");
        for (const std::string& needle : needles)
            EXPECT_EQ(FastBytes(h, 0, h.size(), needle), PlainBytes(h, 0, h.size(), needle))
                << "at " << at << " needle " << needle.size();
    }
    std::mt19937 rng(31);
    std::string text(300000, ' ');
    for (char& c : text)
        c = "the rat\xE8\n"[rng() % 9];
    for (const std::string needle : {"the", "th", "t", "e the", "\xE8\xE8"}) {
        std::size_t from = 0;
        int found = 0;
        while (true) {
            const int fast = FastBytes(text, from, text.size(), needle);
            ASSERT_EQ(fast, PlainBytes(text, from, text.size(), needle)) << needle << " from " << from;
            if (fast < 0)
                break;
            ++found;
            from = static_cast<std::size_t>(fast) + 1;
        }
        EXPECT_GT(found, 0) << needle;
    }
}
