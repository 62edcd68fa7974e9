// Word-list files and their loader: tokens, markers, abbreviations, front coding, file rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analyser/WordTable.h"

namespace fs = std::filesystem;

namespace {

class WordListFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder for each test, named after it, so that tests do not see each other's word
        // lists. It is wiped at the start and not at the end, so the files of the last run stay to
        // be looked at.
        dir_ = fs::path(TAMILDICT_BINARY_DIR) / "tests" / "analyser-wordlists" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    // Every file gets one token unless given, so only the file under test matters.
    void WriteAll(int position, const std::string& bytes) {
        // The other files are created with no bytes at all: they exist but hold no token.
        for (int i = 0; i < kWordListFiles; ++i) Write(g_apszWordListFiles[i], i == position ? bytes : "");
    }
    // The words decoded from the file at one position, the others left empty.
    std::vector<WordEntry> Decode(int position, const std::string& bytes) {
        WriteAll(position, bytes);
        CWordTable table(0);
        // The result is ignored on purpose here: files without a token count as missing, so the
        // call reports true even when the file under test was read well.
        table.LoadWordListFiles(dir_);
        std::vector<WordEntry> entries;
        for (int i = 0; i < table.Count(); ++i) entries.push_back(table.Entry(i));
        return entries;
    }
    fs::path dir_;
};

std::vector<std::string> Words(const std::vector<WordEntry>& entries) {
    std::vector<std::string> words;
    for (const WordEntry& e : entries) words.push_back(e.pszWord);
    return words;
}

// A token is a letter for the characters kept from the previous one, new text, and a marker. 'Z'
// keeps none: "AAK" becomes "AaK" by the case rule, is reversed to "KaA" and gets this file's
// ending "`". 'B' keeps two: "AA" + "KIK" = "AAKIK", which gives "KiKaA`".
TEST_F(WordListFiles, FrontCodedTokensOfTheFirstFile) {
    auto entries = Decode(0, "ZAAK0,BKIK4,");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].pszWord, "KaA`");
    EXPECT_EQ(entries[0].nKind, 0);
    EXPECT_EQ(entries[0].nCategory, 0);
    EXPECT_EQ(entries[1].pszWord, "KiKaA`");
    EXPECT_EQ(entries[1].nKind, 1);
    EXPECT_EQ(entries[1].nCategory, 4);
}

TEST_F(WordListFiles, EveryMarkerGivesItsKindAndCategory) {
    struct Row {
        char marker;
        int kind;
        int category;
    };
    // The last three markers, 'a', 'L' and 'O', have no meaning of their own and fall back to kind
    // 0, category 0, the same as '0'.
    const std::vector<Row> rows = {
        {'!', 2, 9},  {'&', 1, 44}, {')', 1, 50}, {'*', 1, 25}, {'+', 0, 3},  {'.', 1, 55}, {'/', 9, 0},
        {'0', 0, 0},  {'1', 1, 1},  {'5', 1, 5},  {'9', 1, 9},  {':', 0, 2},  {';', 0, 1},  {'<', 0, 6},
        {'>', 0, 7},  {'?', 11, 5}, {'A', 1, 10}, {'B', 1, 11}, {'C', 1, 12}, {'D', 1, 14}, {'E', 1, 15},
        {'F', 1, 16}, {'G', 1, 21}, {'H', 1, 22}, {'I', 1, 23}, {'J', 1, 24}, {'K', 1, 31}, {'M', 2, 0},
        {'N', 2, 1},  {'P', 2, 99}, {'Q', 3, 0},  {'R', 3, 1},  {'S', 4, 0},  {'T', 4, 1},  {'U', 4, 2},
        {'V', 5, 0},  {'W', 5, 1},  {'X', 5, 2},  {'Y', 0, 99}, {'Z', 1, 32}, {'[', 1, 66}, {']', 1, 88},
        {'{', 1, 77}, {'}', 1, 99}, {'a', 0, 0},  {'L', 0, 0},  {'O', 0, 0},
    };
    std::string file;
    // Every token starts with 'Z' and has the same text, so the entries can differ only through
    // their markers.
    for (const Row& r : rows) file += std::string("ZAAK") + r.marker + ",";
    auto entries = Decode(0, file);
    ASSERT_EQ(entries.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(std::string("marker ") + rows[i].marker);
        EXPECT_EQ(entries[i].pszWord, "KaA`");
        EXPECT_EQ(entries[i].nKind, rows[i].kind);
        EXPECT_EQ(entries[i].nCategory, rows[i].category);
    }
}

TEST_F(WordListFiles, EveryAbbreviationStandsForItsLetters) {
    // The final "`" in each word is the ending of the first file and not part of the abbreviation:
    // '!' supplies only the letters "aE".
    const std::vector<std::pair<char, std::string>> rows = {
        {'?', "G`G`"}, {'!', "aE`"}, {'#', "gC`"}, {'~', "A`A`"}, {'%', "jE`"}, {'&', "lE`"}, {'|', "I`I`"},
        {'(', "lC`"},  {'*', "iC`"}, {'+', "E`E`"}, {'-', "iE`"}, {'=', "gE`"}, {'$', "H`H`"}, {'^', "aC`"},
    };
    std::string file;
    for (const auto& [c, word] : rows) file += std::string("Z") + c + "0,";
    auto words = Words(Decode(0, file));
    ASSERT_EQ(words.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(words[i], rows[i].second) << "abbreviation " << rows[i].first;
}

TEST_F(WordListFiles, EachFilePositionHasItsEndingAndCaseRule) {
    // The core "AKAJ" with odd positions lowered is "AkAj", with even ones "aKaJ"; then reversed.
    const std::vector<std::string> expected = {
        "jAkA`", "jAkAaJ`", "jAkA`", "jAkAaM`", "jAkA`", "jAkAcR`", "jAkA`",
        "jAkAa", "jAkAb",   "jAkAc", "JaKa",    "jAkAe", "JaKa",
    };
    for (int i = 0; i < kWordListFiles; ++i) Write(g_apszWordListFiles[i], "ZAKAJ0,");
    CWordTable table(0);
    // False is the good result: it means that no file was missing.
    EXPECT_FALSE(table.LoadWordListFiles(dir_));
    ASSERT_EQ(table.Count(), kWordListFiles);
    EXPECT_EQ(table.FilesLoaded(), kWordListFiles);
    for (int i = 0; i < kWordListFiles; ++i) {
        EXPECT_EQ(table.Entry(i).pszWord, expected[static_cast<size_t>(i)]) << g_apszWordListFiles[i];
    }
}

std::vector<std::string> g_messages;
void RecordMessage(const char* text) { g_messages.emplace_back(text); }

TEST_F(WordListFiles, MissingFileShowsOneMessageAndKeepsPositions) {
    for (int i = 0; i < kWordListFiles; ++i) {
        // Two gaps, one early and one late, so that a loader that closed up the positions would
        // give wrong endings after either.
        if (i != 3 && i != 8) Write(g_apszWordListFiles[i], "ZAKAJ0,");
    }
    SetWordListMessageSink(RecordMessage);  // takes any message of the global tables first
    g_messages.clear();
    const fs::path old = fs::current_path();
    fs::current_path(dir_);
    // The default constructor loads the lists itself from the current folder, which is why the
    // folder is changed around this one line.
    CWordTable table;
    fs::current_path(old);
    SetWordListMessageSink(nullptr);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], "Required File(s) Missing. SpellCheck may not work properly");
    ASSERT_EQ(table.Count(), kWordListFiles - 2);
    // Counts the positions gone through, so the two missing files are included.
    EXPECT_EQ(table.FilesLoaded(), kWordListFiles);
    // Entries close up but positions do not: with file 3 absent, entry 3 comes from file 4.
    // Treated as position 3, the same token would have ended in "aM`"; likewise entry 8 would read
    // "jAkAb" at position 8.
    EXPECT_EQ(table.Entry(3).pszWord, "jAkA`");    // position 4
    EXPECT_EQ(table.Entry(8).pszWord, "JaKa");     // position 10
}

TEST_F(WordListFiles, MessageWaitsForTheSink) {
    SetWordListMessageSink(RecordMessage);
    // Setting and removing the sink delivers whatever was already waiting, so that only the
    // message reported below is counted.
    SetWordListMessageSink(nullptr);
    g_messages.clear();
    ReportWordListMessage(kMissingWordListMessage);
    EXPECT_TRUE(g_messages.empty());
    SetWordListMessageSink(RecordMessage);
    // The second call checks that a held message is handed over once and then forgotten.
    SetWordListMessageSink(RecordMessage);
    SetWordListMessageSink(nullptr);
    EXPECT_EQ(g_messages.size(), 1u);
}

TEST_F(WordListFiles, AFileWithoutACompleteTokenCountsAsMissing) {
    // The comma is what completes a token, so this text yields no entry although it has a marker.
    WriteAll(0, "ZAAK0");
    CWordTable table(0);
    EXPECT_TRUE(table.LoadWordListFiles(dir_));
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.FilesLoaded(), kWordListFiles);
}

TEST_F(WordListFiles, AllFilesMissingLeaveAnEmptyTable) {
    CWordTable table(0);
    EXPECT_TRUE(table.LoadWordListFiles(dir_ / "nowhere"));
    EXPECT_EQ(table.Count(), 0);
    // Look-ups must cope with a table that has no entries and simply answer 0.
    EXPECT_EQ(table.Contains("KaA`"), 0);
    EXPECT_EQ(table.IsKind1Word("KaA`"), 0);
}

TEST_F(WordListFiles, DoubledBfWordIsDroppedButCodesTheNext) {
    // Position 12: even positions lowered, no ending, so "ABFBFB" is the word "BfBfBa".
    auto words = Words(Decode(12, "ZABFBFB0,DAA0,ZFBFB0,"));
    // 'D' keeps four characters of the dropped token: "ABFB" + "AA" = "ABFBAA", lowered to
    // "aBfBaA" and reversed to "AaBfBa". Had the dropped word not been remembered, this entry
    // would come out wrong. "BfBf" on its own is kept.
    EXPECT_EQ(words, (std::vector<std::string>{"AaBfBa", "BfBf"}));
}

TEST_F(WordListFiles, EmptyTokensAreSkipped) {
    EXPECT_EQ(Words(Decode(0, ",ZAAK0,,,BKIK4,")), (std::vector<std::string>{"KaA`", "KiKaA`"}));
}

TEST_F(WordListFiles, TextModeRules) {
    // A CR LF pair becomes a single LF inside the token, while a lone CR stays. Both count as a
    // character for the case rule, which is why the 'K' after them is lowered.
    EXPECT_EQ(Words(Decode(0, "ZAA\r\nK0,ZAA\rK0,\r\n")), (std::vector<std::string>{"k\naA`", "k\raA`"}));
    // 0x1A ends the file, so the second token is not read. The literal is split because 'B' would
    // otherwise be taken as another hex digit of the escape.
    EXPECT_EQ(Words(Decode(0, "ZAAK0,\x1a" "BKIK4,")), (std::vector<std::string>{"KaA`"}));
}

TEST_F(WordListFiles, LongTokensAndFrontCodingPastThePreviousText) {
    std::string longCore(60, 'A');
    // 'I' asks for nine characters, but the previous text "AK" has only two.
    auto words = Words(Decode(12, "Z" + longCore + "0,ZAK0,IXY0,"));
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].size(), 60u);
    EXPECT_EQ(words[2], "YxKa");  // all of "AK" and then "XY"
}

TEST_F(WordListFiles, AppendedFormFile) {
    // These tokens have no marker and are not reversed: 'C' keeps "AAJ" and adds "KA", and the
    // case rule makes "AaJkA". The text after the last comma is ignored.
    Write("Data38.txt", "ZAAJ`,CKA,junk");
    CWordTable table(0);
    table.LoadAppendedForms(dir_ / "Data38.txt");
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Entry(0).pszWord, "AaJ`");
    EXPECT_EQ(table.Entry(1).pszWord, "AaJkA");
    EXPECT_EQ(table.Entry(1).nKind, 0);
    table.LoadAppendedForms(dir_ / "missing.txt");
    // A missing file still empties the table; the two forms loaded before must not survive.
    EXPECT_EQ(table.Count(), 0);
}

}  // namespace
