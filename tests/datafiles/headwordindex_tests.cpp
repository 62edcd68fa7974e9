// The headword index: decoding "File44.txt" and FindInIndex.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "datafiles/DataFile.h"
#include "datafiles/HeadwordIndex.h"
#include "datafiles/TextStoreTables.h"

namespace {

namespace fs = std::filesystem;

// The length 3 is given outright, so the copy needs no zero byte after the cluster.
std::string Cluster(int i) { return std::string(reinterpret_cast<const char*>(g_aGlyphClusters[i]), 3); }

// A folder of its own for each object, removed with its content when the object goes. The process
// id in the name keeps test programs running side by side apart; the counter does the same for
// objects within one program.
class IndexFolder {
public:
    IndexFolder()
    {
        static int counter = 0;
        m_path = fs::temp_directory_path() / ("hwindex-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(m_path);
    }
    ~IndexFolder() { fs::remove_all(m_path); }
    // ASSERT_NE returns from this function only: after a failed open the calling test goes on
    // without the file. Binary mode keeps CR and LF bytes as given.
    void Write(const std::string& name, std::string_view bytes)
    {
        std::FILE* f = std::fopen((m_path / name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    std::string Path() const { return m_path.string(); }

private:
    fs::path m_path;
};

TEST(DecodeHeadwordIndex, Rules)
{
    struct Row {
        const char* name;
        std::string plain;
        std::string index;
    };
    // The signs '!' to '&' take their code minus 33 bytes of the remembered word, '<' to '?' their
    // code minus 54. So '$' (36) takes 3, and '&' (38) asks for 5 but gets the one byte there is.
    // A take also shortens the remembered word: after '#' has cut it to two bytes, '"' takes one
    // of those. In the '<' row the six bytes taken and 89 form a new word of seven, and '?',
    // asking for 9, takes all seven.
    const Row rows[] = {
        {"glyphs and digits copied", " \xE8\xE9 12 ", " \xE8\xE9 12 "},
        {"'!' adds nothing", "\xE8!\xE9 ", "\xE8\xE9 "},
        {"back-reference takes a prefix", "\xE8\xE9\xEA 1 $\xEB 2 ", "\xE8\xE9\xEA 1 \xE8\xE9\xEA\xEB 2 "},
        {"back-reference longer than the word takes all", "\xE8 1 &\xE9 ", "\xE8 1 \xE8\xE9 "},
        {"a second back-reference takes from the cut word", "\xE8\xE9\xEA 1 #\" ", "\xE8\xE9\xEA 1 \xE8\xE9\xE8 "},
        {"'<' to '?' take 6 to 9", "\x80\x81\x82\x83\x84\x85\x86\x87\x88 9 <\x89 ?\x8A ",
         "\x80\x81\x82\x83\x84\x85\x86\x87\x88 9 \x80\x81\x82\x83\x84\x85\x89 \x80\x81\x82\x83\x84\x85\x89\x8A "},
        {"positions are never remembered", "\xE8\xE9 12 \"x ", "\xE8\xE9 12 \xE8x "},
        {"cluster letters", "Am 3", Cluster(0) + Cluster(38) + " 3"},
        {"other bytes copied", "(qz~ ", "(qz~ "},
    };
    for (const Row& row : rows)
        EXPECT_EQ(DecodeHeadwordIndex(row.plain), row.index) << row.name;
}

TEST(LoadHeadwordIndex, ReadsScrambledFileOfStartFolder)
{
    IndexFolder folder;
    // The '"' takes one byte, E8, from the word before the number: the "0" in between is not
    // remembered as a word.
    folder.Write("File44.txt", ScrambleBytes(" \xE8\xE9 0 \"\xEA 17 "));
    std::vector<std::string> messages;
    auto report = [&](const std::string& m) { messages.push_back(m); };
    EXPECT_EQ(LoadHeadwordIndex(folder.Path() + "/", report), " \xE8\xE9 0 \xE8\xEA 17 ");
    EXPECT_TRUE(messages.empty());
}

TEST(LoadHeadwordIndex, MissingFileGivesEmptyIndexAndMessage)
{
    IndexFolder folder;
    std::vector<std::string> messages;
    EXPECT_EQ(LoadHeadwordIndex(folder.Path(), [&](const std::string& m) { messages.push_back(m); }), "");
    // Comparing the whole list also checks that the message comes exactly once.
    EXPECT_EQ(messages, std::vector<std::string>{"File not Found"});
}

// The index decoded piece by piece as the file is read gives what decoding the whole file read at once
// gives: back-references across the pieces, raw CR LF, lone CRs and a 0x1A among the scrambled bytes.
TEST(ReadHeadwordIndex, EqualsDecodingTheWholeFile)
{
    // The fixed seed repeats the same trials on each run with one standard library. The standard
    // leaves the distribution's algorithm open, so another library may give other bytes.
    std::mt19937 rng(8);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int trial = 0; trial < 8; ++trial) {
        std::string plain;
        while (plain.size() < static_cast<std::size_t>(trial < 4 ? 200000 : 3000)) {
            // Three words in four open with a back-reference, so a wrong word remembered at the
            // break between two pieces spreads into the words after it.
            if (pick(0, 3) > 0)
                plain += static_cast<char>(pick(0, 1) ? pick('!', '&') : pick('<', '?'));
            // k may start at 0, which leaves a word empty or made of a back-reference alone.
            for (int k = pick(0, 5); k > 0; --k)
                plain += pick(0, 1) ? static_cast<char>(pick(0x80, 0xFF)) : static_cast<char>(pick('A', 'm'));
            plain += ' ' + std::to_string(pick(0, 999999)) + ' ';
            if (pick(0, 50) == 0)
                plain += static_cast<char>(pick(0, 255));
        }
        std::string bytes = ScrambleBytes(plain);
        // The line ends go in after scrambling, so they stand raw in the file. The upper bound is
        // the size itself, so one may also land at the very end.
        for (int k = 0; k < 30; ++k)
            bytes.insert(static_cast<std::size_t>(pick(0, static_cast<int>(bytes.size()))), pick(0, 1) ? "\r\n" : "\r");
        // This holds for trials 2 and 5: one long file and one short one.
        if (trial % 3 == 2)
            bytes.insert(static_cast<std::size_t>(pick(0, static_cast<int>(bytes.size()))), "\x1A");
        IndexFolder folder;
        folder.Write("File44.txt", bytes);
        std::string whole;
        ASSERT_TRUE(ReadTextModeFile(folder.Path() + "/File44.txt", whole));
        // The old content shows that the index is replaced, not added to.
        std::string index = "left over";
        ASSERT_TRUE(ReadHeadwordIndex(folder.Path(), index));
        // Comparing inside EXPECT_TRUE makes a failure print the trial number instead of two very
        // long strings.
        EXPECT_TRUE(index == DecodeScrambledHeadwordIndex(whole)) << "trial " << trial;
    }
    // A failed read must empty the index too, so that no old content passes for a loaded one.
    std::string index = "left over";
    EXPECT_FALSE(ReadHeadwordIndex("/nonexistent-folder", index));
    EXPECT_EQ(index, "");
}

TEST(ReadHeadWordPos, ReadsPlainFileOfCurrentFolder)
{
    IndexFolder folder;
    // The file is looked up in the current folder, which belongs to the whole process. It is put
    // back before the expectations and before the scratch folder is removed, so later tests do not
    // start in a deleted folder.
    const fs::path old = fs::current_path();
    fs::current_path(folder.Path());
    const std::string missing = ReadHeadWordPos();
    folder.Write("HeadWordPos.txt", "ab 12\r\ncd 40\n");
    const std::string text = ReadHeadWordPos();
    fs::current_path(old);
    EXPECT_EQ(missing, "");
    EXPECT_EQ(text, "ab 12\ncd 40\n");
}

TEST(FindInIndex, Table)
{
    // With the partial option, "E8" is passed over before A2 (120), after AA (300) and before A3
    // (450); the one before E9 is accepted and gives 77.
    const std::string mixed = " \xE8\xA2 120 \xAA\xE8 300 \xE9\xE8\xA3 450 \xE8\xE9 77";
    struct Row {
        const char* name;
        std::string index;
        std::string key;
        bool partial;
        int position;
    };
    // A key ending in a blank has its number right behind it; for other keys the rest of the
    // headword up to the next blank is skipped first, so "E8" before "12 345" gives 345. A match
    // without digits gives 0, and -1 is left for no match. The literals are split after \xE8
    // because a hex escape would swallow the digits that follow.
    const Row rows[] = {
        {"padded key", mixed, " \xE8\xA2 ", false, 120},
        {"padded key of the last item without a blank after it", mixed, " \xE8\xE9 ", false, 77},
        {"key inside a headword", mixed, "\xE9\xE8", false, 450},
        {"first occurrence without the partial option", mixed, "\xE8", false, 120},
        {"partial skips cut letters up to the last item", mixed, "\xE8", true, 77},
        {"not found", mixed, "\xEB", false, -1},
        {"not found with the partial option", mixed, "\xEB", true, -1},
        {"position 0 taken without the test", "\xE8\xA2 5 \xE8 6 ", "\xE8", true, 5},
        {"only after prefix signs", " \xAA\xE8 1 \xAB\xE8 2 \xAC\xE8 3 ", "\xE8", true, -1},
        {"prefix signs ignored without the option", " \xAA\xE8 1 \xAB\xE8 2 \xAC\xE8 3 ", "\xE8", false, 1},
        {"before A2", " \xE8\xA2 1 \xE8 2 ", "\xE8", true, 2},
        {"before A3", " \xE8\xA3 1 \xE8 2 ", "\xE8", true, 2},
        {"before A4", " \xE8\xA4 1 \xE8 2 ", "\xE8", true, 2},
        {"before A6", " \xE8\xA6 1 \xE8 2 ", "\xE8", true, 2},
        {"before A7 accepted", " \xE8\xA7 1 \xE8 2 ", "\xE8", true, 1},
        {"ends inside AA-G-F7", " \xAA\xE8\xF7 60 \xAA\xE8 61 ", "\xAA\xE8", true, 61},
        {"F7 after a plain letter accepted", " \xE9\xE8\xF7 60 ", "\xE9\xE8", true, 60},
        {"digits in the headword are not its number", " \xE8" "12 345 \xE9 6 ", " \xE8" "12 ", false, 345},
        {"unpadded key before digits of the headword", " \xE8" "12 345 ", "\xE8", false, 345},
        {"empty number reads as 0", " \xE8 x ", " \xE8 ", false, 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FindInIndex(row.index, row.key, row.partial), row.position) << row.name;
}

TEST(FindInIndex, MatchTellsWhereTheNumberStarts)
{
    // Offsets: blank 0, E8 1, E9 2, blank 3, so the number starts at 4.
    const std::string index = " \xE8\xE9 1234 \xEA 5 ";
    const IndexMatch m = FindInIndexMatch(index, "\xE9", false);
    EXPECT_EQ(m.nOccurrence, 2u);
    EXPECT_EQ(m.nNumberStart, 4u);
    EXPECT_EQ(m.nPosition, 1234);
    EXPECT_EQ(index.substr(m.nNumberStart, 4), "1234");
}

} // namespace
