// The ending classifier: a paradigm of inflectional endings in classes, and the check that
// rebuilds a root from a word carrying one of them.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "analyser/AnalyserFunctions.h"
#include "analyser/EndingClassifier.h"
#include "analyser/RecogniserSupport.h"

using namespace recognisers;

namespace {

// The fourteen tails that follow a class head, T1 to T14.
constexpr std::array<const char*, 14> kTails = {"kJ`", "bK`",     "aRaL`", "bL`",  "dL`", "bL`AaP`", "dL`AaP`",
                                                "aRaP`", "bP`", "aRaR`", "bR`", "hR`",  "aRa", "aGe"};

// Tail sets, by tail number.
constexpr std::initializer_list<int> kTen = {1, 2, 4, 5, 6, 7, 9, 11, 12, 14};
// The same tails as kTen without 14, so these heads form no ending in "aGe".
constexpr std::initializer_list<int> kNine = {1, 2, 4, 5, 6, 7, 9, 11, 12};
constexpr std::initializer_list<int> kAll = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr std::initializer_list<int> kAllButT8 = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14};
// kTen with tail 3 added; tails 8, 10 and 13 are left out.
constexpr std::initializer_list<int> kClass22Tails = {1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 14};

// A code is the head followed by a tail: "AcQ" with tail 1, "kJ`", gives "AcQkJ`". The tails
// member does not own its numbers but points into a list that must live as long as the table, as
// the namespace constants do.
struct Head {
    int nClass;
    const char* head;
    std::initializer_list<int> tails;
};

// Class heads with the tails each takes.
const Head kHeads[] = {
    {1, "AcQ", kTen},       {2, "A`AcQ", kTen},      {3, "E`AcQ", kTen},  {4, "Q`AcQ", kTen},
    {26, "AcR`Q", kTen},    {27, "A`AcR`Q", kTen},   {28, "E`AcR`Q", kTen}, {29, "Q`AcR`Q", kTen},
    {5, "N", kNine},        {6, "I", kNine},         {7, "I`I", kNine},   {8, "E`I", kNine},
    {9, "Q`I", kNine},      {15, "cR", kNine},       {11, "G", kAll},     {14, "H`G", kAll},
    {21, "G`G", kAll},      {17, "E", kAll},         {16, "E`E", kAll},   {12, "F`E", kAll},
    {20, "Q`Q", kAll},      {13, "R`Q", kAll},       {18, "Q", kAllButT8}, {22, "R", kClass22Tails},
    {19, "R`R", kTen},
};

struct Further {
    int nClass;
    const char* code;
};

// Entries outside the head and tail scheme.
const Further kFurther[] = {
    {1, "AcR`QaRaL`"},   {1, "AcR`QaRa"},   {2, "A`AcR`QaRaL`"}, {2, "A`AcR`QaRa"}, {3, "E`AcR`QaRaL`"},
    {3, "E`AcR`QaRa"},   {4, "Q`AcR`QaRaL`"}, {4, "Q`AcR`QaRa"}, {7, "A`AeJ`"},     {8, "E`AeJ`"},
    {9, "Q`AeJ`"},       {15, "cRaL`"},     {15, "cRaP`"},       {15, "cRaR`"},     {15, "cRa"},
    {15, "cKaGe"},       {15, "cQ`Qe"},     {19, "M`McRaL`"},    {19, "M`McRaP`"},  {19, "M`McRaR`"},
    {19, "M`McRa"},      {22, "KcRaL`"},    {22, "KcRaP`"},      {22, "KcRaR`"},    {22, "KcRa"},
    {22, "KcRbR`"},      {22, "KcRhR`"},    {22, "QaRaP`"},
};

// The '@' in code stands for the carrying consonant, while after is the text that is compared. The
// two may differ in their letters, as "@cKaGe" and "cRaGe" do, but code must be one character
// longer than after, because CheckEndingClass cuts by the size of code.
struct Carrier {
    int nClass;
    const char* code;
    const char* after;  // what follows the carrier in the word
};

// Endings that begin with a vowel sign on whatever consonant carries it.
const Carrier kCarriers[] = {{5, "@eJ`", "eJ`"}, {15, "@cKaGe", "cRaGe"}};

struct Entry {
    int nClass;
    std::string code;
    std::string reversedMatch;  // what the reversed word must begin with
    size_t length;              // characters of the word the entry covers
};

// Tail numbers start at 1, hence the index t - 1. The order of heads, further codes and carriers
// matters for ties, since ClassifyEnding keeps the earlier of two equally long matches.
std::vector<Entry> BuildEntries() {
    std::vector<Entry> entries;
    auto add = [&](int c, std::string code, std::string_view match, size_t length) {
        std::string reversed(match.rbegin(), match.rend());
        entries.push_back({c, std::move(code), std::move(reversed), length});
    };
    for (const Head& h : kHeads) {
        for (int t : h.tails) {
            const std::string code = std::string(h.head) + kTails[static_cast<size_t>(t - 1)];
            add(h.nClass, code, code, code.size());
        }
    }
    for (const Further& f : kFurther) add(f.nClass, f.code, f.code, std::string_view(f.code).size());
    // The extra character is the consonant that '@' stands for, so "eJ`" covers four characters of
    // the word.
    for (const Carrier& c : kCarriers) add(c.nClass, c.code, c.after, std::string_view(c.after).size() + 1);
    return entries;
}

// Built on the first call and left unchanged afterwards, which keeps the entry pointers held by
// ClassifyEnding valid.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = BuildEntries();
    return entries;
}

// The stem passes the kind-1 test and the found stem has a kind-1 row in one of the categories.
bool Try(const std::string& candidate, std::initializer_list<int> categories) {
    return HasKind1Root(candidate, categories);
}

constexpr std::initializer_list<int> kClass1Categories = {1, 2, 3, 4, 5, 6, 7, 8, 21, 22, 23, 24, 31, 32};
constexpr std::initializer_list<int> kClass5Vowel = {1, 2, 3, 4, 5, 6, 21, 22, 23, 31, 32};
constexpr std::initializer_list<int> kClass5Doubled = {1, 2, 3, 4, 5, 6, 21, 22, 23, 31};
constexpr std::initializer_list<int> kClass5Glide = {1, 2, 3, 4, 5, 6, 21, 22, 23, 24, 31};

const char* const kPairedCodes[] = {"E`EbP`", "E`EhR`", "E`EbK`",     "E`EbR`",  "E`EkJ`",
                                    "E`EbL`", "E`EbL`AaP`", "E`EdL`", "E`EdL`AaP`"};

// Endings of class 5 share a consonant with the stem, so a root counts in one of three ways: the
// carrier belongs to the root, the junction consonant is doubled, or the consonant is a glide, 'N'
// in a listed code or 'K' as a carrier.
bool TryClass5(const std::string& word, const std::string& code, const std::string& stem) {
    const long l = static_cast<long>(word.size());
    const long n = static_cast<long>(code.size());
    if (code[0] == '@') {
        // Keeps the carrier and its vowel. In "NaKeJ`" with the code "@eJ`", 6 - 4 + 2 = 4
        // characters remain, "NaKe", and the next step tries the dead form "NaK`". That one also
        // needs a found stem that is no short consonant root.
        const std::string vowel = word.substr(0, static_cast<size_t>(l - n + 2));
        if (Try(vowel, kClass5Vowel)) return true;
        if (Try(WithLast(vowel, '`'), kClass5Vowel) && !IsShortConsonantRoot(g_szFoundStem)) return true;
    }
    // Compares the ending's own consonant with the one a letter earlier. In "NaK`KeJ`" both are
    // 'K', so the stem "NaK`" is tried with its doubling kept.
    const char first = At(word, l - n);
    if (first == At(word, l - n - 2) && Try(stem, kClass5Doubled)) return true;
    if (((first == 'N' && code[0] == 'N') || (first == 'K' && code[0] == '@')) && Try(stem, kClass5Glide)) return true;
    return false;
}

// Puts back what the junction changed and asks whether the root stands in a category that takes
// this class. Class 3 starts with a doubled "E`", so its stem "Na" is looked up as "NaP`"; class 4
// restores "M`" in the same way.
bool TryClass(int c, const std::string& word, const std::string& code, const std::string& stem) {
    switch (c) {
        case 1:
        case 26:
            if (Try(stem, kClass1Categories)) return true;
            if (stem.ends_with('b') && Try(stem + "Ae", {5})) return true;
            // The third character tells the heads apart: 'Q' in "AcQ", 'R' in "AcR`Q". The stem
            // goes on with one standard ending, so the recogniser need not know the tails.
            return RecogniseBAcQaEndings(stem + (At(code, 2) == 'Q' ? "AcQa" : "AcR`Qa")) == kAccepted;
        case 2:
        case 27:
        case 7:
            return Try(stem, {11, 12});
        case 3:
        case 8:
        case 28:
            return Try(stem + "P`", {9});
        case 4:
        case 9:
        case 29:
            return Try(stem + "M`", {10, 25});
        case 5:
            return TryClass5(word, code, stem);
        case 6:
            return Try(stem, {7, 8, 32});
        case 11:
            if (Try(stem, {1})) return true;
            return (code == "GdL`" || code == "GdL`AaP`") && CheckStemCategory(WithLast(stem, 'a'), 55) == kAccepted;
        case 12:
            return Try(stem + "P`", {2}) || Try(stem + "F`", {7, 16});
        case 13:
            return Try(stem + "M`", {3, 25}) || Try(stem + "R`", {8});
        case 14:
            return Try(stem, {4, 12, 14});
        case 15:
            // A code of the "cR" head starts at a vowel sign and leaves the stem on a bare
            // consonant. It needs a sign before lookup: "NaK" is tried as "NaKe" and "NaK`".
            return Try(stem + "e", {5, 22}) || Try(stem + "`", {22});
        case 16:
            if (Try(stem + "Ee", {6}) || Try(stem + "P`", {9})) return true;
            if (stem.ends_with("Jb") && std::find(std::begin(kPairedCodes), std::end(kPairedCodes), code) !=
                                            std::end(kPairedCodes)) {
                // With one of the paired codes "Jb" may stand alone, or follow a stem that passes
                // the category 55 check.
                return stem == "Jb" || CheckStemCategory(CutLast(stem, 2), 55) == kAccepted;
            }
            return false;
        case 17:
            return Try(stem, {7, 16});
        case 18:
            return Try(stem, {8});
        case 19:
            return Try(stem + "M`", {24});
        case 20:
            return Try(stem + "M`", {10, 23}) || Try(stem + "Qe", {23});
        case 21:
            return Try(stem, {11, 15});
        case 22:
            return Try(stem, {21});
        default:
            return false;
    }
}

}  // namespace

int EndingClassifierEntryCount() { return static_cast<int>(Entries().size()); }

std::vector<std::pair<std::string, int>> EndingClassifierEntries() {
    std::vector<std::pair<std::string, int>> out;
    for (const Entry& e : Entries()) out.emplace_back(e.code, e.nClass);
    return out;
}

// Reverses word in place and leaves it reversed, so callers pass a copy. The longest entry wins:
// "NaG`GaGe" fits "GaGe" of class 11 and "G`GaGe" of class 21, and 21 is returned. Without a match
// the result is 0 and code is untouched.
int ClassifyEnding(std::string& word, std::string& code) {
    std::reverse(word.begin(), word.end());
    const Entry* best = nullptr;
    for (const Entry& e : Entries()) {
        if (word.size() < e.length || (best && e.length <= best->length)) continue;
        if (std::string_view(word).starts_with(e.reversedMatch)) best = &e;
    }
    if (!best) return 0;
    code = best->code;
    return best->nClass;
}

// The record is taken before the flag is set, so a failed root check can put the former state
// back. On success the flag stays set. An ending without a fitting root is not applicable rather
// than faulty, which leaves the word open to other analysers.
int CheckEndingClass(const std::string& word) {
    std::string work = word;
    std::string code;
    const int c = ClassifyEnding(work, code);
    if (c == 0) return kNotApplicable;
    EndingRecord record;
    g_bEndingRecorded = 1;
    const std::string stem = CutLast(word, code.size());
    if (TryClass(c, word, code, stem)) return kAccepted;
    record.PutBack();
    return kNotApplicable;
}
