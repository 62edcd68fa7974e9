// Synthetic dictionary generator.
#include "tools/DictionaryEncoderSynthetic.h"

#include <algorithm>
#include <array>
#include <random>
#include <string_view>
#include <vector>

#include "browser/LetterRows.h"
#include "tamiltext/Codec.h"

namespace dictbuild {
namespace {

constexpr std::string_view kEnglishWords[] = {
    "water", "house", "to go", "mother", "river", "light", "sound", "king", "tree", "flower",
    "to give", "small", "great", "word", "the sea", "a road", "village", "rain", "gold", "song",
    "to eat", "to see", "black", "white", "hand", "head", "eye", "fire", "earth", "sky",
    "which is", "of the", "on a", "for the", "in the", "one who", "that", "being", "making", "action",
    "heart", "mind", "grain", "temple", "teacher", "learning", "country", "battle", "name", "form",
};

// Relative sizes of the letter rows (the first consonants and vowels hold most words).
constexpr std::array<int, kLetterRowCount> kRowWeight = {
    12, 2, 8, 1, 4, 9, 1, 5, 4, 1, 6, 1, 10, 4, 2, 3, 3, 2, // consonant classes A..R
    1, 1, 1, 1, 1, 1,                                     // V U S W X T
    8, 4, 6, 2, 6, 2, 4, 3, 3, 4, 3, 1, 1,                // vowels
};

class Generator {
public:
    explicit Generator(std::uint32_t seed) : m_rng(seed) {}

    std::string Store(std::size_t minBytes)
    {
        int total = 0;
        for (int w : kRowWeight)
            total += w;
        std::string store;
        store.reserve(minBytes + minBytes / 16);
        // Budgets rounded up, so that together they reach minBytes.
        for (const int row : kLetterRowStoreOrder) {
            const std::size_t budget = (minBytes * kRowWeight[row] + total - 1) / total + 1;
            AppendRow(row, budget, store);
        }
        return store;
    }

private:
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool Chance(int percent) { return Pick(0, 99) < percent; }

    // One Tamil letter: a consonant with a vowel part, by rough frequencies of running text, written
    // as the program writes that letter code (a random glyph sequence need not convert back to itself).
    void Letter(std::string& out)
    {
        // Weights of '`' (no vowel), then 'a'..'l'.
        static constexpr std::array<int, 13> kVowelWeight = {20, 36, 8, 9, 2, 9, 2, 4, 3, 4, 1, 1, 1};
        const char consonant = Chance(3) ? "VUSWX"[Pick(0, 4)] : static_cast<char>('A' + Pick(0, 17));
        int roll = Pick(0, 99);
        int vowel = 0;
        while (roll >= kVowelWeight[static_cast<std::size_t>(vowel)])
            roll -= kVowelWeight[static_cast<std::size_t>(vowel++)];
        WriteLetter(consonant, vowel == 0 ? '`' : static_cast<char>('a' + vowel - 1), out);
    }

    static void WriteLetter(char first, char second, std::string& out)
    {
        out += CodesToTabFontText(std::string{first, second});
    }

    void TamilWord(std::string& out)
    {
        const int n = Pick(2, 5);
        for (int i = 0; i < n; ++i)
            Letter(out);
    }

    void TamilText(std::string& out)
    {
        const int words = Pick(1, 5);
        for (int i = 0; i < words; ++i) {
            if (i)
                out += Chance(20) ? ", " : " ";
            TamilWord(out);
        }
    }

    void EnglishText(std::string& out)
    {
        const int words = Pick(1, 6);
        for (int i = 0; i < words; ++i) {
            out += i ? (Chance(15) ? ", " : " ") : "";
            out += kEnglishWords[Pick(0, std::size(kEnglishWords) - 1)];
        }
    }

    // A head of the row: its first letter, then a few more.
    std::string Head(int row)
    {
        for (;;) {
            std::string head;
            if (row < 18) {
                WriteLetter(static_cast<char>('A' + row), Chance(40) ? (Pick(0, 1) ? 'b' : 'c') : 'a', head);
            } else if (row < 23) {
                WriteLetter("VUSWX"[row - 18], 'a', head);
            } else {
                head += LetterRowKeyTab(row);
            }
            const int more = Pick(1, 4);
            for (int i = 0; i < more; ++i)
                Letter(head);
            if (LetterRowOfTabText(head) == row)
                return head;
        }
    }

    void Entry(const std::string& head, int homonym, std::string& out)
    {
        out += '#';
        out += head;
        out += '/';
        if (homonym) {
            out += '~';
            out += std::to_string(homonym);
        }
        if (Chance(70))
            out += static_cast<char>(Chance(80) ? Pick('A', 'Z') : Pick('b', 'z'));
        const int senses = Pick(1, 4);
        for (int s = 0; s < senses; ++s) {
            out += '@';
            TamilText(out);
            out += '$';
            EnglishText(out);
            out += Chance(50) ? "." : ";";
        }
        if (Chance(40)) {
            out += "@[";
            TamilText(out);
            if (Chance(30)) {
                out += '~';
                out += static_cast<char>('0' + Pick(1, 3));
                out += ' ';
            }
            TamilText(out);
            out += "]";
        }
        if (Chance(20)) {
            out += "@%";
            TamilWord(out);
            out += "^";
        }
        out += '\n';
    }

    void AppendRow(int row, std::size_t budget, std::string& store)
    {
        const std::size_t start = store.size();
        // Heads enough for the budget at a cautious size per entry; when the entries still fall short,
        // the row is made again from twice as many heads, so that every head stays a short, sorted one.
        for (std::size_t count = budget / 100 + 1;; count *= 2) {
            store.resize(start);
            std::vector<std::string> heads;
            for (std::size_t i = 0; i < count; ++i)
                heads.push_back(Head(row));
            std::sort(heads.begin(), heads.end());
            heads.insert(heads.begin(), std::string(LetterRowKeyTab(row)));
            for (std::size_t i = 0; i < heads.size() && store.size() - start < budget; ++i) {
                if (i > 0 && heads[i] == heads[i - 1])
                    continue;
                if (i > 0 && Chance(8)) {
                    const int n = Pick(2, 3);
                    for (int h = 1; h <= n; ++h)
                        Entry(heads[i], h, store);
                } else {
                    Entry(heads[i], 0, store);
                }
            }
            if (store.size() - start >= budget)
                return;
        }
    }

    std::mt19937 m_rng;
};

} // namespace

std::string GenerateSyntheticStore(std::size_t minBytes, std::uint32_t seed) { return Generator(seed).Store(minBytes); }

} // namespace dictbuild
