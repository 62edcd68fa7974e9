// The dictionary text loader: text-mode reading, descrambling, expansion and front-coded heads.
#include <gtest/gtest.h>
#include <atomic>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "datafiles/DataFile.h"
#include "datafiles/TextStore.h"
#include "datafiles/TextStoreTables.h"

namespace {

namespace fs = std::filesystem;

// A folder holding the 37 text files, each the scrambled form of the given plain bytes (empty when not
// given), plus raw bytes appended unscrambled.
class TextFolder {
public:
    TextFolder()
    {
        static int counter = 0;
        m_path = fs::temp_directory_path() / ("textstore-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(m_path);
        for (int n = 1; n <= kDictionaryFileCount; ++n)
            Write(n, "");
    }
    ~TextFolder() { fs::remove_all(m_path); }

    void Write(int number, std::string_view plain, std::string_view rawTail = {})
    {
        const std::string bytes = ScrambleBytes(plain) + std::string(rawTail);
        std::FILE* f = std::fopen(File(number).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    void Remove(int number) { fs::remove(File(number)); }
    std::string File(int number) const { return (m_path / DictionaryFileName(number)).string(); }
    std::string Path() const { return m_path.string(); }

    std::string Load(std::vector<std::string>* messages = nullptr, int* files = nullptr)
    {
        StringTextStore store;
        const int n = LoadDictionaryText(store, [&](const std::string& m) { if (messages) messages->push_back(m); }, Path());
        if (files)
            *files = n;
        return store.Text();
    }

private:
    fs::path m_path;
};

std::string Cluster(int i) { return std::string(reinterpret_cast<const char*>(g_aGlyphClusters[i]), 3); }

TEST(TextModeRules, ActOnRawBytes)
{
    struct Row {
        const char* name;
        std::string raw;
        std::string read;
    };
    const Row rows[] = {
        {"cr lf reads as lf", "a\r\nb", "a\nb"},
        {"lone cr kept", "a\rb\r", "a\rb\r"},
        {"cr cr lf keeps first cr", "a\r\r\n", "a\r\n"},
        {"lf cr kept", "\n\r", "\n\r"},
        {"0x1a ends the file", std::string("ab\x1A\r\ncd", 7), "ab"},
        {"0x1a first gives nothing", std::string("\x1A" "abc", 4), ""},
        {"nul is text", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ApplyTextModeRules(row.raw), row.read) << row.name;
}

TEST(TextModeRules, ApplyBeforeDescrambling)
{
    TextFolder folder;
    // Raw CR LF and 0x1A after the scrambled bytes: the CR goes, the LF is descrambled, 0x1A ends it.
    folder.Write(25, "#\xE8/", std::string("\r\n\x1A" "zz", 5));
    std::string read;
    ASSERT_TRUE(ReadScrambledFile(folder.File(25), read));
    EXPECT_EQ(read, std::string("#\xE8/") + static_cast<char>(DescrambleTable()['\n']));
}

TEST(Descramble, IsInverseOfScramble)
{
    const auto& s = ScrambleTable();
    const auto& d = DescrambleTable();
    int moved = 0;
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(d[s[b]], b);
        moved += s[b] != b;
    }
    EXPECT_GT(moved, 200); // a real substitution, not the identity
}

TEST(LoadDictionaryText, DecoderEdgeCases)
{
    struct Row {
        const char* name;
        std::map<int, std::string> files; // plain bytes by file number
        std::string store;
    };
    const std::string e8 = "\xE8", e9 = "\xE9", ea = "\xEA", eb = "\xEB";
    const Row rows[] = {
        {"cluster letters in a Tamil run", {{25, "@Am"}}, "@" + Cluster(0) + Cluster(38)},
        {"n to z and phrase bytes copied in Tamil mode", {{25, "@nz\xA1\xDE"}}, "@nz\xA1\xDE"},
        {"letters after a head's slash are literal", {{25, "#A/NB@B"}}, "#" + Cluster(0) + "/NB@" + Cluster(1)},
        {"phrases in English mode", {{25, "$\xA1x\xDE\xA0\xDF"}}, "$ of an xun\xA0\xDF"},
        {"English mode ends at # and @", {{25, "$A#A/@A"}}, "$A#" + Cluster(0) + "/@" + Cluster(0)},
        {"English mode carries to the next file", {{25, "#A/$x"}, {26, "\xA1"}}, "#" + Cluster(0) + "/$x of an "},
        {"literal flag survives $...#", {{25, "/$x#A/"}}, "/$x#A/"},
        {"literal flag carries to the next file", {{25, "#B/X"}, {26, "#A/"}}, "#" + Cluster(1) + "/X#A/"},
        {"count takes a prefix of the remembered head",
         {{25, "#" + e8 + e9 + ea + "/#2" + eb + eb + eb + "/"}},
         "#" + e8 + e9 + ea + "/#" + e8 + e9 + eb + eb + eb + "/"},
        {"count 0 is no count", {{25, "#" + e8 + "/#0" + e9 + "/#" + e9 + "/"}}, "#" + e8 + "/#" + e9 + "/#" + e9 + "/"},
        {"count longer than the remembered head takes all of it",
         {{25, "#" + e8 + "/#5" + e9 + "/"}}, "#" + e8 + "/#" + e8 + e9 + "/"},
        {"slash in a body empties the remembered head",
         {{25, "#" + e8 + e9 + "/x/y#2" + ea + "/"}}, "#" + e8 + e9 + "/x/y#" + ea + "/"},
        {"a count empties the remembered head",
         {{25, "#" + e8 + e9 + "/#2" + ea + "3/"}}, "#" + e8 + e9 + "/#/"},
        {"remembered head starts afresh in each file",
         {{25, "#" + e8 + e9 + "/"}, {26, "#2" + ea + "/"}}, "#" + e8 + e9 + "/#" + ea + "/"},
        {"head without slash keeps its bytes",
         {{25, "#" + e8 + e9 + "#" + ea + "/"}, {26, "#" + eb}}, "#" + e8 + e9 + "#" + ea + "/#" + eb},
        {"files appended in read order", {{1, "1"}, {25, "25"}, {37, "37"}, {18, "18"}, {21, "21"}, {23, "23"}},
         "2537" "1" "18" "21" "23"},
        {"a file of 512 bytes", {{25, std::string(512, '\x80')}}, std::string(512, '\x80')},
        {"a file of 255 bytes", {{25, std::string(255, '\x81')}}, std::string(255, '\x81')},
    };
    for (const Row& row : rows) {
        TextFolder folder;
        for (const auto& [number, plain] : row.files)
            folder.Write(number, plain);
        std::vector<std::string> messages;
        EXPECT_EQ(folder.Load(&messages), row.store) << row.name;
        EXPECT_TRUE(messages.empty()) << row.name;
    }
}

// The decoder has two inner loops, a wide one (where the processor has its instructions) and a byte
// loop; the tests of a suite on this fixture run once with each.
class OnEachDecoderLoop : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (!UseWideDecoding(GetParam()))
            GTEST_SKIP() << "this processor lacks the wide loop's instructions";
    }
    void TearDown() override { UseWideDecoding(WideDecodingSupported()); }
};

std::string LoopName(const ::testing::TestParamInfo<bool>& info) { return info.param ? "Wide" : "ByteLoop"; }

class DecodeDictionaryFileTest : public OnEachDecoderLoop {};
INSTANTIATE_TEST_SUITE_P(Loops, DecodeDictionaryFileTest, ::testing::Bool(), LoopName);

// The one-pass decoder against the three steps it stands for, on arbitrary bytes (not only what the
// encoder writes), with the state carried from file to file and heads longer than its work blocks.
TEST_P(DecodeDictionaryFileTest, EqualsDescrambleExpandAndHeads)
{
    std::mt19937 rng(11);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const std::string special = "#/@$0123456789AZamnz ";
    for (int trial = 0; trial < 40; ++trial) {
        TextExpansionState stepwise;
        TextExpansionState fused;
        for (int file = 0; file < 4; ++file) {
            std::string plain;
            const int length = trial % 10 == 9 ? pick(20000, 70000) : pick(0, 3000);
            const bool longHeads = trial % 5 == 4;
            for (int k = 0; k < length; ++k) {
                const int kind = pick(0, 99);
                if (kind < (longHeads ? 1 : 15))
                    plain += special[pick(0, static_cast<int>(special.size()) - 1)];
                else if (kind < 30)
                    plain += static_cast<char>(pick(161, 222));
                else
                    plain += static_cast<char>(pick(0, 255));
            }
            std::string expanded;
            ExpandDictionaryBytes(plain, stepwise, expanded);
            const std::string expected = ExpandFrontCodedHeads(expanded);
            std::string got = "kept"; // decoding appends
            DecodeDictionaryFile(ScrambleBytes(plain), fused, got);
            ASSERT_EQ(got, "kept" + expected) << "trial " << trial << " file " << file;
            ASSERT_EQ(fused.bEnglish, stepwise.bEnglish);
            ASSERT_EQ(fused.bLiteral, stepwise.bLiteral);
        }
    }
}

// The decoding of one file byte by byte, written from the rules alone: the expansion state machine,
// then the head machine over what it writes.
struct ReferenceDecoder {
    bool english = false;
    bool literal = false;

    std::string DecodeFile(std::string_view plain)
    {
        std::string expanded;
        for (const char ch : plain) {
            const auto c = static_cast<unsigned char>(ch);
            if (english) {
                if (c == '@' || c == '#') {
                    english = false;
                    expanded += ch;
                } else if (c >= 161 && c <= 222) {
                    expanded += g_aEnglishPhrases[c - 161];
                } else {
                    expanded += ch;
                }
            } else if (c >= 128) {
                expanded += ch;
            } else if (c == '$') {
                english = true;
                expanded += ch;
            } else if (c == '/') {
                literal = true;
                expanded += ch;
            } else if (c == '@') {
                literal = false;
                expanded += ch;
            } else if (!literal && c >= 'A' && c <= 'Z') {
                expanded += Cluster((c & 31) - 1);
            } else if (!literal && c >= 'a' && c <= 'm') {
                expanded += Cluster(26 + (c & 31) - 1);
            } else {
                expanded += ch;
            }
        }
        std::string out;
        bool inHead = false;
        std::string head, remembered;
        for (const char c : expanded) {
            if (c == '#') {
                if (inHead)
                    out += head;
                out += '#';
                inHead = true;
                head.clear();
            } else if (c == '/') {
                inHead = false;
                out += head + "/";
                remembered = head;
                head.clear();
            } else if (!inHead) {
                out += c;
            } else if (c >= '1' && c <= '9') {
                head = remembered.substr(0, static_cast<std::size_t>(c - '0'));
                remembered.clear();
            } else if (c != '0') {
                head += c;
            }
        }
        if (inHead)
            out += head;
        return out;
    }
};

// Decodes each input in turn, from the state the one before left, against the byte-wise reference.
void ExpectReferenceDecoding(const std::vector<std::pair<std::string, std::string>>& inputs)
{
    ReferenceDecoder reference;
    TextExpansionState state;
    for (const auto& [name, plain] : inputs) {
        std::string got;
        DecodeDictionaryFile(ScrambleBytes(plain), state, got);
        ASSERT_EQ(got, reference.DecodeFile(plain)) << name;
        ASSERT_EQ(state.bEnglish, reference.english) << name;
        ASSERT_EQ(state.bLiteral, reference.literal) << name;
    }
}

// The loader's decoder against the byte-wise one on inputs made to hit its fast paths: long runs with no
// byte that stops them, stopping and mode bytes at every offset of a run, runs ending at the edges of
// its work blocks, and stopping bytes back to back.
TEST_P(DecodeDictionaryFileTest, EqualsByteWiseReference)
{
    std::mt19937 rng(23);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const std::string stops = "#/@$0123456789";
    // Bytes that expand, or stand for themselves, in one mode or the other.
    auto filler = [&] {
        switch (pick(0, 4)) {
        case 0: return static_cast<char>(pick(161, 222)); // phrases in English mode
        case 1: return static_cast<char>(pick('A', 'z')); // clusters in Tamil mode
        case 2: return static_cast<char>(pick(128, 255));
        default: return static_cast<char>(pick(0, 255));
        }
    };
    std::vector<std::string> inputs;
    for (int offset = 0; offset < 40; ++offset)
        for (const char stop : stops) {
            std::string plain;
            for (int k = 0; k < 3; ++k) {
                for (int j = 0; j < offset; ++j)
                    plain += filler();
                plain += stop;
            }
            inputs.push_back(plain);
        }
    for (const std::size_t edge : {std::size_t{1} << 14, std::size_t{2} << 14}) {
        for (int shift = -6; shift <= 6; ++shift) {
            std::string plain;
            while (plain.size() < edge + 64)
                plain += pick(0, 9) == 0 ? stops[pick(0, static_cast<int>(stops.size()) - 1)] : filler();
            // A head open across the edge, then a stopping byte just before, at or after it.
            plain[edge - 20] = '#';
            plain[static_cast<std::size_t>(static_cast<long>(edge) + shift)] = stops[pick(0, static_cast<int>(stops.size()) - 1)];
            inputs.push_back(plain);
        }
    }
    for (int trial = 0; trial < 30; ++trial) {
        std::string plain;
        const int runs = pick(1, 40);
        for (int r = 0; r < runs; ++r) {
            const int length = pick(0, 3) == 0 ? pick(1000, 20000) : pick(0, 9);
            for (int j = 0; j < length; ++j)
                plain += filler();
            for (int j = pick(1, 4); j > 0; --j)
                plain += stops[pick(0, static_cast<int>(stops.size()) - 1)];
        }
        inputs.push_back(plain);
    }
    std::vector<std::pair<std::string, std::string>> named;
    for (std::size_t n = 0; n < inputs.size(); ++n)
        named.emplace_back("input " + std::to_string(n), std::move(inputs[n]));
    ExpectReferenceDecoding(named);
}

// The same on inputs made for the wide loop's steps of 64 bytes: every byte value in every mode, runs of
// each kind of byte of every length to past a few steps (so at every offset of a step), mode bytes at
// every offset, expansions long and short side by side, and stops around the work blocks' edges.
TEST_P(DecodeDictionaryFileTest, EqualsByteWiseReferenceAcrossWideSteps)
{
    std::mt19937 rng(31);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Suffixes that put the decoder in each of the four modes, whatever mode it is in.
    const std::string modes[] = {"@@", "@/", "@@$", "@/$"};
    std::string everything, noStops, ascii, longPhrases, shortPhrases, letters, glyphs;
    for (int c = 0; c < 256; ++c) {
        everything += static_cast<char>(c);
        if (c != '#' && c != '/')
            noStops += static_cast<char>(c);
        if (c >= ' ' && c <= '~' && c != '#' && c != '/' && c != '@' && c != '$')
            ascii += static_cast<char>(c);
        if (c >= 128)
            glyphs += static_cast<char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'm'))
            letters += static_cast<char>(c);
    }
    for (int p = 0; p < kEnglishPhraseCount; ++p)
        (g_aEnglishPhrases[p].size() > 4 ? longPhrases : shortPhrases) += static_cast<char>(161 + p);
    const std::string mixedPhrases = longPhrases + shortPhrases + ascii;
    struct Row {
        const char* name;
        const std::string& alphabet;
    };
    const Row rows[] = {
        {"glyph bytes", glyphs},         {"ASCII without stops or mode bytes", ascii},
        {"long phrase bytes", longPhrases}, {"short phrase bytes", shortPhrases},
        {"phrases among ASCII", mixedPhrases}, {"cluster letters", letters},
        {"all but stops", noStops},       {"every byte", everything},
    };
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const Row& row : rows) {
        for (const std::string& mode : modes) {
            std::string plain;
            for (int length = 0; length <= 200; length += length < 70 ? 1 : 7) {
                plain += mode;
                for (int k = 0; k < length; ++k)
                    plain += row.alphabet[static_cast<std::size_t>(pick(0, static_cast<int>(row.alphabet.size()) - 1))];
                // An entry after the run, with a count in its head.
                plain += "#";
                plain += static_cast<char>('0' + pick(0, 9));
                plain += letters[static_cast<std::size_t>(pick(0, static_cast<int>(letters.size()) - 1))];
                plain += "/";
            }
            inputs.emplace_back(std::string(row.name) + " after " + mode, plain);
        }
    }
    // Every byte value right after each mode is set, at offsets moving through the steps.
    {
        std::string plain;
        for (int c = 0; c < 256; ++c)
            for (const std::string& mode : modes) {
                plain += mode;
                plain += static_cast<char>(c);
                plain.append(static_cast<std::size_t>(pick(0, 70)), static_cast<char>(pick(128, 255)));
            }
        inputs.emplace_back("every byte in every mode", plain);
    }
    // A mode byte at every offset of a long run: "$" and "@" standing alone or side by side.
    for (const char* marks : {"$", "@", "$@", "@$", "/", "$$"}) {
        std::string plain;
        for (int offset = 0; offset < 130; ++offset) {
            std::string run;
            for (int k = 0; k < 200; ++k)
                run += mixedPhrases[static_cast<std::size_t>(pick(0, static_cast<int>(mixedPhrases.size()) - 1))];
            run.replace(static_cast<std::size_t>(offset), std::strlen(marks), marks);
            plain += run;
        }
        inputs.emplace_back(std::string("mode bytes ") + marks + " at every offset", plain);
    }
    // A run without stops across the first two work blocks, a stop just before, at or after an edge.
    for (const std::size_t edge : {std::size_t{1} << 14, std::size_t{2} << 14})
        for (const int shift : {-65, -64, -63, -9, -1, 0, 1, 7, 63, 64, 65}) {
            std::string plain = pick(0, 1) ? "$" : "@";
            while (plain.size() < edge + 200)
                plain += noStops[static_cast<std::size_t>(pick(0, static_cast<int>(noStops.size()) - 1))];
            plain[static_cast<std::size_t>(static_cast<long>(edge) + shift)] = pick(0, 1) ? '#' : '/';
            inputs.emplace_back("stop at block edge " + std::to_string(edge) + " + " + std::to_string(shift), plain);
        }
    ExpectReferenceDecoding(inputs);
}

// The same on entries whose heads the wide loop takes within its steps: heads of the shape the
// dictionary writes (a count or none, then bytes that stand for themselves) and of the shapes it leaves
// to the byte loop, after bodies of every length (so with "#" at every offset of a step, and up to
// several heads in one step) in each mode; counts longer than the remembered head, remembered heads
// longer than a slot, zero bytes taken by a count, heads that never meet their "/", heads across the
// work blocks' edges.
TEST_P(DecodeDictionaryFileTest, EqualsByteWiseReferenceThroughHeads)
{
    std::mt19937 rng(47);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::string glyphs, letters, ascii, phrases, bodyBytes;
    for (int c = 0; c < 256; ++c) {
        if (c >= 128)
            glyphs += static_cast<char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'm'))
            letters += static_cast<char>(c);
        if (c >= ' ' && c <= '~' && c != '#' && c != '/' && c != '@' && c != '$' && (c < '0' || c > '9'))
            ascii += static_cast<char>(c);
        if (c >= 161 && c <= 222)
            phrases += static_cast<char>(c);
        if (c != '#' && c != '/')
            bodyBytes += static_cast<char>(c);
    }
    auto some = [&](const std::string& alphabet, int lo, int hi) {
        std::string s;
        for (int k = pick(lo, hi); k > 0; --k)
            s += alphabet[static_cast<std::size_t>(pick(0, static_cast<int>(alphabet.size()) - 1))];
        return s;
    };
    auto digit = [&] { return std::string(1, static_cast<char>('0' + pick(0, 9))); };
    struct HeadKind {
        const char* name;
        std::function<std::string()> make; // the bytes between "#" and "/"
    };
    const HeadKind heads[] = {
        {"a count, then glyph bytes", [&] { return digit() + some(glyphs, 0, 12); }},
        {"glyph bytes without a count", [&] { return some(glyphs, 0, 12); }},
        {"a count alone, or nothing", [&] { return pick(0, 1) ? digit() : std::string(); }},
        {"a count, then zero bytes among glyph bytes",
         [&] { return digit() + some(glyphs + std::string(8, '\0'), 0, 10); }},
        {"a count, then more bytes than a slot holds", [&] { return digit() + some(glyphs, 9, 40); }},
        {"a count, then ASCII and phrase bytes", [&] { return digit() + some(ascii + phrases, 0, 8); }},
        {"a count after the head's first byte", [&] { return some(glyphs, 1, 3) + digit() + some(glyphs, 0, 5); }},
        {"two counts", [&] { return digit() + some(glyphs, 0, 4) + digit() + some(glyphs, 0, 4); }},
        {"a count, then cluster letters", [&] { return digit() + some(glyphs + letters, 1, 6); }},
        {"a count, then mode bytes", [&] { return digit() + some(glyphs, 0, 2) + "$" + some(phrases + ascii, 0, 3) + "@" + some(glyphs, 0, 2); }},
    };
    // What follows a head's "/": nothing, or a literal letter, and a mode byte; then the body.
    const std::string afterSlash[] = {"", "@", "$", "X@", "X$", "@$", "~3@"};
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const HeadKind& kind : heads) {
        std::string plain;
        for (int length = 0; length <= 160; length += length < 80 ? 1 : 3) {
            plain += "#" + kind.make() + "/";
            plain += afterSlash[static_cast<std::size_t>(pick(0, 6))];
            plain += some(bodyBytes, length, length);
        }
        inputs.emplace_back(kind.name, plain);
    }
    // Short entries only: several heads in one step, each taking from the one before.
    for (const HeadKind& kind : heads) {
        std::string plain;
        for (int entry = 0; entry < 400; ++entry)
            plain += "#" + kind.make() + "/" + afterSlash[static_cast<std::size_t>(pick(0, 6))] + some(glyphs, 0, 12);
        inputs.emplace_back(std::string("short entries, ") + kind.name, plain);
    }
    // One entry at every offset of a long run, so that "#" and "/" fall at each byte of a step.
    for (const char* head : {"3\xE8\xE9", "", "9", "0\xE8", "5\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0\xF1"}) {
        std::string plain;
        for (int offset = 0; offset < 130; ++offset)
            plain += some(glyphs, offset, offset) + "#" + head + "/";
        inputs.emplace_back(std::string("a head at every offset: ") + head, plain);
    }
    // A "/" in a body empties the remembered head; a head that never meets its "/" keeps its bytes.
    {
        std::string plain;
        for (int entry = 0; entry < 300; ++entry) {
            plain += "#" + digit() + some(glyphs, 0, 6);
            switch (pick(0, 3)) {
            case 0: plain += "/" + some(glyphs, 0, 40) + "/" + some(glyphs, 0, 40); break;
            case 1: plain += some(glyphs, 0, 90); break; // cut short by the next "#"
            default: plain += "/" + some(bodyBytes, 0, 60); break;
            }
        }
        plain += "#4" + some(glyphs, 70, 70); // the file ends in a head
        inputs.emplace_back("slashes in bodies, heads without a slash", plain);
    }
    // A head at and around the edges of the work blocks.
    for (const std::size_t edge : {std::size_t{1} << 14, std::size_t{2} << 14}) {
        const std::string run = "#" + some(glyphs, 5, 5) + "/" + some(glyphs, static_cast<int>(edge) + 200, static_cast<int>(edge) + 200);
        for (int shift = -70; shift <= 5; ++shift) {
            std::string plain = run;
            plain.replace(static_cast<std::size_t>(static_cast<long>(edge) + shift), 6, "#4\xE8\xE9\xEA/");
            inputs.emplace_back("a head at block edge " + std::to_string(edge) + " + " + std::to_string(shift), plain);
        }
    }
    ExpectReferenceDecoding(inputs);
}

TEST(LoadDictionaryText, MissingFileReportsAndStops)
{
    TextFolder folder;
    folder.Write(25, "#" + Cluster(0).substr(0, 1) + "/a");
    folder.Write(26, "b");
    folder.Write(28, "d"); // after the missing file: never read
    folder.Remove(27);
    std::vector<std::string> messages;
    int files = 0;
    EXPECT_EQ(folder.Load(&messages, &files), "#\xE8/ab");
    EXPECT_EQ(files, 2);
    EXPECT_EQ(messages, std::vector<std::string>{"File not Found"});
}

// A file that opens but cannot be read (here a folder under the file's name) gives a read error, not an
// end of file: the read ends there and the load goes on with the next file.
// A file that stands there but cannot be read (a folder, a read error) is reported as a missing one and
// ends the load there: the files after it would otherwise sit at the wrong positions of the text store.
TEST(LoadDictionaryText, AnUnreadableFileIsReportedAsMissing)
{
    struct Row {
        const char* name;
        void (*make)(const std::string& path);
    };
    const Row rows[] = {
        {"folder", [](const std::string& p) { fs::create_directory(p); }},
        {"read error", [](const std::string& p) { fs::create_symlink("/proc/self/mem", p); }},
    };
    for (const Row& row : rows) {
        TextFolder folder;
        folder.Write(25, "x");
        folder.Remove(26);
        row.make(folder.File(26));
        folder.Write(27, "z");
        std::string bytes = "left over";
        EXPECT_FALSE(ReadTextModeFile(folder.File(26), bytes)) << row.name;
        EXPECT_EQ(bytes, "") << row.name;
        std::vector<std::string> messages;
        int files = 0;
        EXPECT_EQ(folder.Load(&messages, &files), "x") << row.name;
        EXPECT_EQ(files, 1) << row.name;
        EXPECT_EQ(messages, std::vector<std::string>{"File not Found"}) << row.name;
    }
}

TEST(LoadDictionaryText, NoFolderMeansCurrentFolder)
{
    TextFolder folder;
    folder.Write(25, "x");
    const fs::path old = fs::current_path();
    fs::current_path(folder.Path());
    StringTextStore store;
    std::vector<std::string> messages;
    LoadDictionaryText(store, [&](const std::string& m) { messages.push_back(m); });
    fs::current_path(old);
    EXPECT_EQ(store.Text(), "x");
    EXPECT_TRUE(messages.empty());
}

TEST(StartFolderPath, Rules)
{
    struct Row {
        const char* name;
        std::string folder;
        std::string path;
    };
    const Row rows[] = {
        {"separator added", "/data/dict", "/data/dict/File44.txt"},
        {"separator kept", "/data/dict/", "/data/dict/File44.txt"},
        {"root folder", "/", "/File44.txt"},
        {"empty folder is the current folder", "", "File44.txt"},
        {"overlong folder is the current folder", "/" + std::string(300, 'd'), "File44.txt"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MakeStartFolderPath(row.folder, "File44.txt"), row.path) << row.name;
}

} // namespace

namespace {

// The load file by file, as the rules read: each file read whole under the text-mode rules and decoded
// with the state carried on; the first file that cannot be read is reported and ends the load.
struct SerialLoad {
    std::string text;
    int files = 0;
    std::vector<std::string> messages;
};

// Always by the byte loop, so that the wide loop's notes for pieces are checked against it; the loop
// the load under test uses is chosen again after.
SerialLoad LoadFileByFile(const std::string& folder, bool wideAfter)
{
    UseWideDecoding(false);
    SerialLoad load;
    TextExpansionState state;
    for (const int number : kDictionaryFileReadOrder) {
        std::string raw;
        if (!ReadTextModeFile(folder + "/" + DictionaryFileName(number), raw)) {
            load.messages.push_back("File not Found");
            break;
        }
        DecodeDictionaryFile(raw, state, load.text);
        ++load.files;
    }
    UseWideDecoding(wideAfter);
    return load;
}

// Plain dictionary bytes made to meet the parallel load's guesses: entries whose heads take from the
// remembered head (sometimes more than it holds), runs long enough that the mode before a piece cannot
// be told from the bytes just before it, phrase bytes that expand eightfold, and stray markers.
std::string GeneratedFile(std::mt19937& rng, std::size_t length)
{
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::string plain;
    while (plain.size() < length) {
        const int kind = pick(0, 19);
        if (kind < 12) {
            plain += '#';
            if (pick(0, 3) > 0)
                plain += static_cast<char>('0' + pick(0, 9));
            for (int k = pick(0, 6); k > 0; --k)
                plain += pick(0, 1) ? static_cast<char>(pick(0xE8, 0xFA)) : static_cast<char>(pick('A', 'm'));
            if (pick(0, 9) == 0)
                plain += static_cast<char>('1' + pick(0, 8)); // a second count in the same head
            plain += '/';
            if (pick(0, 2) == 0)
                plain += "~" + std::to_string(pick(1, 12));
            plain += pick(0, 1) ? "@" : "$";
            for (int k = pick(0, 30); k > 0; --k)
                plain += static_cast<char>(pick(0, 3) ? pick(0x80, 0xFF) : pick(' ', 'z'));
        } else if (kind < 14) {
            // A long run of glyph bytes: no mode byte in it.
            plain.append(static_cast<std::size_t>(pick(100, 3000)), static_cast<char>(pick(0x80, 0xA0)));
        } else if (kind < 16) {
            plain += '$';
            plain.append(static_cast<std::size_t>(pick(1, 200)), static_cast<char>(pick(161, 222)));
        } else {
            plain += static_cast<char>(pick(0, 255));
        }
    }
    return plain;
}

// Suffixes that leave each of the four modes at the end of a file, whatever mode it was in before.
const char* const kModeEndings[] = {"@@", "@/", "@@$", "@/$"};

class LoadDictionaryTextInParallelTest : public OnEachDecoderLoop {};
INSTANTIATE_TEST_SUITE_P(Loops, LoadDictionaryTextInParallelTest, ::testing::Bool(), LoopName);

TEST_P(LoadDictionaryTextInParallelTest, EqualsTheFileByFileLoad)
{
    struct Row {
        const char* name;
        unsigned threads;
        std::size_t pieceBytes;
        int missing;      // file number removed, 0 for none
        bool rawBytes;    // CR, LF and 0x1A put among the scrambled bytes
    };
    const Row rows[] = {
        {"one thread, whole files", 1, 0, 0, false},
        {"many threads, whole files", 7, 0, 0, false},
        {"one thread, small pieces", 1, 97, 0, false},
        {"many threads, small pieces", 7, 97, 0, false},
        {"two threads, tiny pieces", 2, 5, 0, false},
        {"many threads, pieces of a few entries", 5, 700, 0, false},
        {"a missing file in the middle", 6, 150, 3, false},
        {"the first file missing", 3, 150, 25, false},
        {"the last file missing", 4, 150, 23, false},
        {"text-mode bytes as read, one thread", 1, 61, 0, true},
        {"text-mode bytes as read, many threads", 7, 61, 0, true},
    };
    for (const Row& row : rows) {
        for (int seed = 0; seed < 3; ++seed) {
            std::mt19937 rng(static_cast<unsigned>(1000 * seed + row.threads * 31 + row.pieceBytes));
            TextFolder folder;
            int n = 0;
            for (const int number : kDictionaryFileReadOrder) {
                std::string plain = GeneratedFile(rng, static_cast<std::size_t>(std::uniform_int_distribution<int>(0, 6000)(rng)));
                plain += kModeEndings[n++ % 4];
                std::string bytes = ScrambleBytes(plain);
                if (row.rawBytes) {
                    // CR LF, lone CRs, a CR at a file's end, and now and then a 0x1A ending the text.
                    for (int k = 0; k < 40 && !bytes.empty(); ++k) {
                        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, bytes.size())(rng);
                        const int what = std::uniform_int_distribution<int>(0, 9)(rng);
                        bytes.insert(at, what < 5 ? "\r\n" : what < 9 ? "\r" : (number % 5 == 0 ? "\x1A" : "\r\r\n"));
                    }
                    if (number % 3 == 0)
                        bytes += '\r';
                }
                std::FILE* f = std::fopen(folder.File(number).c_str(), "wb");
                ASSERT_NE(f, nullptr);
                std::fwrite(bytes.data(), 1, bytes.size(), f);
                std::fclose(f);
            }
            if (row.missing)
                folder.Remove(row.missing);
            const SerialLoad expected = LoadFileByFile(folder.Path(), GetParam());
            StringTextStore store;
            std::vector<std::string> messages;
            DictionaryLoadOptions options;
            options.threads = row.threads;
            options.pieceBytes = row.pieceBytes;
            const int files = LoadDictionaryText(store, [&](const std::string& m) { messages.push_back(m); }, folder.Path(), options);
            ASSERT_EQ(store.Text().size(), expected.text.size()) << row.name << " seed " << seed;
            ASSERT_TRUE(store.Text() == expected.text) << row.name << " seed " << seed;
            EXPECT_EQ(files, expected.files) << row.name;
            EXPECT_EQ(messages, expected.messages) << row.name;
        }
    }
}

// A store far longer than the files (phrase bytes expand eightfold) outgrows the room first made for it.
TEST_P(LoadDictionaryTextInParallelTest, GrowsPastTheRoomFirstMade)
{
    TextFolder folder;
    std::string plain = "$";
    for (int k = 0; k < 40000; ++k)
        plain += static_cast<char>(161 + k % 62);
    for (const int number : {25, 26, 27, 1, 23})
        folder.Write(number, plain);
    const SerialLoad expected = LoadFileByFile(folder.Path(), GetParam());
    for (const unsigned threads : {1u, 6u}) {
        StringTextStore store;
        DictionaryLoadOptions options;
        options.threads = threads;
        options.pieceBytes = 3000;
        EXPECT_EQ(LoadDictionaryText(store, {}, folder.Path(), options), kDictionaryFileCount);
        EXPECT_GT(store.Text().size(), 3 * 5 * plain.size()); // over twice the files
        EXPECT_TRUE(store.Text() == expected.text) << threads << " threads";
    }
}

// The work given beside the load, and each of its tasks, runs once on one of its threads and is done
// when the load returns.
TEST_P(LoadDictionaryTextInParallelTest, RunsTheWorkBesideIt)
{
    TextFolder folder;
    folder.Write(25, "#\xE8/x");
    for (const unsigned threads : {1u, 4u}) {
        for (const std::size_t taskCount : {std::size_t{0}, std::size_t{1}, std::size_t{9}}) {
            int runs = 0;
            std::vector<std::atomic<int>> taskRuns(taskCount);
            DictionaryLoadOptions options;
            options.threads = threads;
            options.beside = [&] { ++runs; };
            for (std::atomic<int>& count : taskRuns)
                options.tasks.push_back([&count] { ++count; });
            StringTextStore store;
            LoadDictionaryText(store, {}, folder.Path(), options);
            EXPECT_EQ(runs, 1) << threads;
            for (const std::atomic<int>& count : taskRuns)
                EXPECT_EQ(count.load(), 1) << threads << " threads, " << taskCount << " tasks";
            EXPECT_EQ(store.Text(), "#\xE8/x") << threads;
        }
    }
}

// A store of many megabytes, whose pages are made ahead of the pieces copied into it, and one that then
// outgrows its first room (phrase bytes eightfold), come out as the file-by-file load gives them.
TEST_P(LoadDictionaryTextInParallelTest, LargeStoresEqualTheFileByFileLoad)
{
    std::mt19937 rng(77);
    TextFolder folder;
    for (const int number : kDictionaryFileReadOrder)
        folder.Write(number, GeneratedFile(rng, (std::size_t{9} << 20) / kDictionaryFileCount));
    std::string phrases = "$";
    phrases.append(std::size_t{6} << 20, '\xA5');
    folder.Write(23, phrases);
    const SerialLoad expected = LoadFileByFile(folder.Path(), GetParam());
    std::uintmax_t fileBytes = 0;
    for (const int number : kDictionaryFileReadOrder)
        fileBytes += fs::file_size(folder.File(number));
    ASSERT_GT(expected.text.size(), 2 * fileBytes + (1 << 16)); // past the room first made
    for (const unsigned threads : {3u, 8u}) {
        StringTextStore store;
        DictionaryLoadOptions options;
        options.threads = threads;
        EXPECT_EQ(LoadDictionaryText(store, {}, folder.Path(), options), kDictionaryFileCount);
        ASSERT_EQ(store.Text().size(), expected.text.size()) << threads;
        EXPECT_TRUE(store.Text() == expected.text) << threads << " threads";
    }
}

} // namespace
