// Case-blind finds over a folded window of the text find what a find over a folded copy of the whole
// text finds: across chunk and window edges, for keys met at any distance, and after edits.
#include <gtest/gtest.h>

#include <random>
#include <string>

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
