// The word table's loaders that no window reaches: gloss files and custom dictionaries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "analyser/WordTable.h"
#include "datafiles/DataFile.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> g_messages;
void RecordMessage(const char* text) { g_messages.emplace_back(text); }

class WordTableLoaders : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(TAMILDICT_BINARY_DIR) / "tests" / "analyser-loaders" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        SetWordListMessageSink(RecordMessage);  // takes any message of the global tables first
        // Has to come after the sink is set: a message held until then is delivered at that
        // moment, and clearing earlier would leave it in the list and fail the tests that expect
        // no messages.
        g_messages.clear();
    }
    // Without this, messages from later tests would still be written to this file's list.
    void TearDown() override { SetWordListMessageSink(nullptr); }
    void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
    // A file that does not exist also reads as an empty string, so a test that needs to tell empty
    // from missing must check for existence as well.
    std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path dir_;
};

// "key|text|text" for each gloss record, "word kind category" for each entry.
std::vector<std::string> Glosses(const CWordTable& table) {
    std::vector<std::string> out;
    for (int i = 0; i < table.GlossCount(); ++i)
        out.push_back(table.Gloss(i).pszWord + "|" + table.Gloss(i).pszGloss1 + "|" + table.Gloss(i).pszGloss2);
    return out;
}

// Keeps the table's own order, so comparing the result checks the sorting along with the contents.
std::vector<std::string> Entries(const CWordTable& table) {
    std::vector<std::string> out;
    for (int i = 0; i < table.Count(); ++i) {
        const WordEntry& e = table.Entry(i);
        out.push_back(e.pszWord + " " + std::to_string(e.nKind) + " " + std::to_string(e.nCategory));
    }
    return out;
}

// Keys stand back to front in a gloss file: "aJaA" there is the word "AaJa" in the table.
std::string Reversed(const std::string& s) { return {s.rbegin(), s.rend()}; }

// One byte in a gloss file stands for a whole letter group; this gives the byte for
// g_apszGlossGroups[i].
std::string Group(int i) { return std::string(1, static_cast<char>(kFirstGlossGroupByte + i)); }

TEST_F(WordTableLoaders, GlossFiles) {
    struct Row {
        const char* name;
        std::string plain;    // the gloss file before scrambling
        std::string rawTail;  // raw bytes after the scrambled ones
        std::vector<std::string> records;
    };
    // A leading digit says how many characters to take from the front of the previous key, in its
    // stored, reversed and already completed form. After "`aK", "2bM" becomes "`a" + "bM" =
    // "`abM", which is turned round to "Mba`". After "aK", "9`T" takes all there is and gives
    // "aK`T", and "7aP" then builds on that whole key, giving "aK`TaP" and the word "PaT`Ka".
    const std::vector<Row> rows = {
        {"keys turned round, blanks before fields skipped", "aJaA~ tree~ a tree#\n `aK ~second~ the other# rest", "",
         {"AaJa|tree|a tree", "Ka`|second|the other"}},
        {"digit takes the previous key's first characters", "`aK~ a~ b#2bM~ c~ d#", "", {"Ka`|a|b", "Mba`|c|d"}},
        {"reference longer than the previous key takes all of it", "aK~ a~ b#9`T~ c~ d#7aP~ e~ f#", "",
         {"Ka|a|b", "T`Ka|c|d", "PaT`Ka|e|f"}},
        {"reference without a previous key", "3aK~ a~ b#", "", {"Ka|a|b"}},
        {"group bytes expand in keys and texts", Group(3) + Group(0) + "~ x" + Group(5) + "~ " + Group(15) + "#", "",
         {Reversed(std::string(g_apszGlossGroups[3]) + g_apszGlossGroups[0]) + "|x" + g_apszGlossGroups[5] + "|" +
          g_apszGlossGroups[15]}},
        {"empty field ends the records", "aK~ ~ b#aT~ c~ d#", "", {}},
        {"missing terminator ends the records", "aK~ a~ b#aT~ c~ d", "", {"Ka|a|b"}},
        {"0x1A in the scrambled bytes ends the file", "aK~ a~ b#", "\x1A" + ScrambleBytes("aT~ c~ d#"), {"Ka|a|b"}},
    };
    for (const Row& row : rows) {
        // The tail is added after scrambling, so its 0x1A stands as such in the file. The record
        // behind it is well formed and scrambled, which shows that the byte itself ends the
        // reading.
        Write(dir_ / "gloss.dat", ScrambleBytes(row.plain) + row.rawTail);
        CWordTable table(0);
        EXPECT_TRUE(table.LoadGlossTable(dir_ / "gloss.dat", dir_)) << row.name;
        EXPECT_EQ(Glosses(table), row.records) << row.name;
        EXPECT_EQ(Read(dir_ / kDecodedGlossFile), "") << row.name;
        EXPECT_EQ(Read(dir_ / kExpandedGlossFile), "") << row.name;
        // Needed because Read also gives "" for a missing file: the load empties the expanded file
        // but leaves it in place.
        EXPECT_TRUE(fs::exists(dir_ / kExpandedGlossFile)) << row.name;
    }
    EXPECT_TRUE(g_messages.empty());
}

// Runs the two steps behind LoadGlossTable singly, to see the files they hand on. Decoding undoes
// the scrambling and expands the group bytes but keeps keys reversed and digits unresolved;
// expanding then resolves the digits, turns the keys round and puts each record on its own line.
TEST_F(WordTableLoaders, GlossStepsAndMissingFiles) {
    Write(dir_ / "gloss.dat", ScrambleBytes(Group(0) + "~ x~ y#2" + Group(1) + "~ z~ w#"));
    CWordTable table(0);
    ASSERT_TRUE(table.DecodeGlossFile(dir_ / "gloss.dat", dir_));
    const std::string k0 = g_apszGlossGroups[0];
    const std::string k1 = g_apszGlossGroups[1];
    EXPECT_EQ(Read(dir_ / kDecodedGlossFile), k0 + "~ x~ y#2" + k1 + "~ z~ w#");
    ASSERT_TRUE(table.ExpandGlossFile(dir_));
    // The second key is expected to contain all of k0 although its digit is 2, so this line holds
    // only while the first group has at most two characters.
    EXPECT_EQ(Read(dir_ / kExpandedGlossFile), Reversed(k0) + "~ x~ y#\n" + Reversed(k0 + k1) + "~ z~ w#\n");
    // The single steps write files only; records come with LoadGlossTable.
    EXPECT_EQ(table.GlossCount(), 0);
    EXPECT_TRUE(g_messages.empty());

    // A missing gloss file: the message, no records, false; a missing decoded file likewise.
    ASSERT_TRUE(table.LoadGlossTable(dir_ / "gloss.dat", dir_));
    // Makes sure there is something to lose, so that the zero after the failed load proves the old
    // records were dropped.
    ASSERT_EQ(table.GlossCount(), 2);
    EXPECT_FALSE(table.LoadGlossTable(dir_ / "missing.dat", dir_));
    EXPECT_EQ(table.GlossCount(), 0);
    // ExpandGlossFile starts from the decoded file, so it fails without it even though gloss.dat
    // is still there.
    fs::remove(dir_ / kDecodedGlossFile);
    EXPECT_FALSE(table.ExpandGlossFile(dir_));
    EXPECT_EQ(g_messages, (std::vector<std::string>{"File Not Found", "File Not Found"}));
}

TEST_F(WordTableLoaders, CustomDictionaries) {
    struct Row {
        const char* name;
        std::map<std::string, std::string> files;
        const char* path;
        int flag;
        int result;
        std::vector<std::string> entries;  // sorted from the end
        std::vector<std::string> messages;
    };
    // The same number can mean different things: 2 gives category 2 in a file named by the caller
    // but category 0 in "Data.txt". The order of the entries compares words from their last
    // character: "KaA`" and "TaA`" come before "Ma`" because 'A' sorts before 'a', and "La" is
    // last because '`' sorts before 'a'.
    const std::vector<Row> rows = {
        {"given file: each number's kind and category, sorted",
         {{"mine.txt", "Pa` 4\nTaA` 2\nMa` 3\nKaA` 1\nLa 5"}}, "mine.txt", 0, 1,
         {"KaA` 9 0", "TaA` 0 2", "Ma` 0 1", "Pa` 0 0", "La 0 0"}, {}},
        {"given file under the text-mode rules", {{"mine.txt", "Ka 1\r\nTa 3\r\n\x1AMa 2"}}, "mine.txt", 0, 1,
         {"Ka 9 0", "Ta 0 1"}, {}},
        {"a record without its number ends the file", {{"mine.txt", "Ka 1 Ta x Ma 3"}}, "mine.txt", 0, 1,
         {"Ka 9 0"}, {}},
        {"given file missing", {}, "none.txt", 0, 0, {}, {"Required File Missing !"}},
        {"flag set, no list: \"Data.txt\", where 2 gives category 0", {{"Data.txt", "Ta 2\nKa 3"}}, "", 1, 1,
         {"Ka 0 1", "Ta 0 0"}, {}},
        {"flag set, neither list nor \"Data.txt\"", {}, "", 1, 0, {}, {"Required File Missing !"}},
        {"the enabled files of the list, \"Data.txt\" unread",
         {{"DictInfo.txt", "[a.txt][First one] 1\n[b.txt][Second] 0\n  [c.txt][Third] 1\n"},
          {"a.txt", "Ka 2"}, {"b.txt", "Ta 1"}, {"c.txt", "Ma 3"}, {"Data.txt", "Pa 1"}},
         "", 1, 1, {"Ka 0 0", "Ma 0 1"}, {}},
        {"a listed file missing", {{"DictInfo.txt", "[gone.txt][A] 1\n[a.txt][B] 1"}, {"a.txt", "Ka 2"}}, "", 1, 1,
         {"Ka 0 0"}, {"Custom Dictionary Missing !"}},
        {"a malformed record ends the list",
         {{"DictInfo.txt", "[a.txt][A] 1\n[b.txt][] 1\n[c.txt][C] 1\n"}, {"a.txt", "Ka 2"}, {"c.txt", "Ma 3"}}, "",
         1, 1, {"Ka 0 0"}, {}},
    };
    // The current folder belongs to the whole process, so it is saved here and put back after each
    // load.
    const fs::path before = fs::current_path();
    for (const Row& row : rows) {
        // Each row starts from an empty folder; the rows about missing files would otherwise find
        // those of an earlier row.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const auto& [name, bytes] : row.files) Write(dir_ / name, bytes);
        // The paths in the rows are relative, and "DictInfo.txt" and "Data.txt" are not passed at
        // all, so the load finds them only through the current folder.
        fs::current_path(dir_);
        g_messages.clear();
        CWordTable table(0);
        table.AppendEntry("Xx", 5, 5);  // emptied by the load
        EXPECT_EQ(table.LoadCustomDictionaries(row.path, row.flag), row.result) << row.name;
        fs::current_path(before);
        EXPECT_EQ(Entries(table), row.entries) << row.name;
        EXPECT_EQ(g_messages, row.messages) << row.name;
    }
}

}  // namespace
