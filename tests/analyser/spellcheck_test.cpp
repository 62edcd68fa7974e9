// The spell checker: single words, words in a sentence, suggestions, the ending list and the dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "analyser/AnalyserFunctions.h"
#include "analyser/SpellCheck.h"
#include "tamiltext/Codec.h"
#include "tests/analyser/MainTable.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> g_messages;
void RecordMessage(const char* text) { g_messages.emplace_back(text); }

class SpellCheck : public ::testing::Test {
protected:
    void SetUp() override {
        Load({{"KaLaM`", 0, 1}, {"KaLa", 0, 2}, {"JaLa", 0, 2}, {"AaLa", 0, 2}, {"NaJa", 11, 0}, {"Gb", 0, 3}});
        dir_ = fs::temp_directory_path() / ("spellcheck_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override {
        g_MainWordTable.Clear();
        ClearCorrections();
        ResetRunState();
        g_bSuggestMode = 1;
        g_WordAnalyser.m_szCheckedWord.clear();
        g_WordAnalyser.m_nExpectedClass = 0;
        g_WordAnalyser.m_nFirstClass = 0;
        g_WordAnalyser.m_nLastClass = 0;
        g_bPrevWordFailed = 1;
        g_apszEndingList.clear();
        g_nEndingList = 0;
        g_szEndingListFolder.clear();
        SetWordListMessageSink(nullptr);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    static void Load(std::vector<std::tuple<std::string, int, int>> entries) {
        UseMainTable(std::move(entries));
        ClearCorrections();
        g_bSuggestMode = 1;
        ResetRunState();
    }
    static int Check(const std::string& word) {
        std::string w = word;
        return g_WordAnalyser.CheckWord(w);
    }
    static int InSentence(const std::string& word) {
        std::string w = word;
        return g_WordAnalyser.CheckWordInSentence(w);
    }
    void WriteFile(const std::string& name, const std::string& content) {
        std::ofstream(dir_ / name, std::ios::binary) << content;
    }
    fs::path dir_;
};

TEST_F(SpellCheck, SingleWords) {
    struct Row {
        const char* name;
        std::string word;
        int result;
    };
    const std::vector<Row> rows = {
        {"empty", "", 1},
        {"too long", std::string(100, 'a'), 0},
        {"listed one-letter word", "Gb", 1},
        {"unlisted one-letter word", "Ga", 0},
        {"the refused two-letter word", "NaLe", 0},
        {"vowel and boundary consonant", "@aA`", 1},
        {"listed word", "KaLaM`", 1},
        {"listed only as kind 11", "NaJa", 0},
        {"doubled boundary consonant cut", "KaLaA`", 1},
        {"final dead Q read as M", "KaLaQ`", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Check(r.word), r.result);
    }
    EXPECT_EQ(Check("@aA`"), 1);
    EXPECT_EQ(g_WordAnalyser.m_nLastClass, 1);
    EXPECT_EQ(Check("KaLaM`"), 1);
    EXPECT_EQ(g_SavedAnalysis.szResultRoot, "KaLaM`");
    EXPECT_EQ(g_SavedAnalysis.nResultKind, 0);
    EXPECT_EQ(g_SavedAnalysis.nResultCategory, 1);
}

TEST_F(SpellCheck, FaultyWordGetsCheckedSuggestions) {
    // "KaLaN`" differs from the listed "KaLaM`" in one half of its last letter.
    EXPECT_EQ(Check("KaLaN`"), 0);
    ASSERT_EQ(g_nSuggestions, 1);
    EXPECT_EQ(g_apszSuggestions[0], CodesToTamFontTextBuf("KaLaM`"));
    // The check's own records survive the re-checks of the proposals.
    EXPECT_EQ(g_WordAnalyser.m_szCheckedWord, "KaLaN`");
    EXPECT_EQ(g_bSuggestMode, 1);
    EXPECT_EQ(g_WordAnalyser.m_bOriginalWord, 1);

    // Without suggestion mode nothing is proposed.
    g_bSuggestMode = 0;
    EXPECT_EQ(Check("KaLaN`"), 0);
    EXPECT_EQ(g_nSuggestions, 0);
}

// A noun whose final consonant must be doubled before a vowel: the recorded correction is
// completed from the checked word into the right form.
TEST_F(SpellCheck, SuggestionAddsTheDoubledConsonant) {
    struct Row {
        const char* noun;
        const char* checked;
        const char* suggestion;
    };
    const std::vector<Row> rows = {
        {"KaKaEe", "KaKaEcM`", "KaKaE`EcM`"},  // a stem in "Ee": "E`E" then the checked word's vowel
        {"KaM`", "KaMcM`", "KaM`McM`"},        // a short root: "M`M" then the vowel
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.checked);
        Load({{r.noun, 0, 0}});
        EXPECT_EQ(Check(r.checked), 0);
        std::vector<std::string> suggestions(g_apszSuggestions.begin(), g_apszSuggestions.begin() + g_nSuggestions);
        EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), CodesToTamFontTextBuf(r.suggestion)),
                  suggestions.end());
    }
}

TEST_F(SpellCheck, SentenceJunction) {
    EXPECT_EQ(InSentence("KaLaN`"), 0);  // a failed word: the next one ignores the junction
    EXPECT_EQ(g_bPrevWordFailed, 1);
    EXPECT_EQ(InSentence("KaLaA`"), 1);  // asks the next word to begin with A
    EXPECT_EQ(g_bPrevWordFailed, 0);
    EXPECT_EQ(g_WordAnalyser.m_nExpectedClass, 1);
    EXPECT_EQ(InSentence("JaLa"), 1);    // but it begins with J: a doubling error
    EXPECT_EQ(g_WordAnalyser.m_nJunctionState, 2);
    EXPECT_EQ(g_PrevAnalysis.szWord, "KaLaA`");

    g_bPrevWordFailed = 1;
    EXPECT_EQ(InSentence("KaLaA`"), 1);
    EXPECT_EQ(InSentence("AaLa"), 1);    // begins with the asked consonant
    EXPECT_EQ(g_WordAnalyser.m_nJunctionState, 0);
}

TEST_F(SpellCheck, LastDifferenceIndex) {
    EXPECT_EQ(GetLastDifferenceIndex("KaLa", "KaLe"), 3);
    EXPECT_EQ(GetLastDifferenceIndex("KaLa", "JaLa"), 0);
    EXPECT_EQ(GetLastDifferenceIndex("KaLa", "KaLa"), -1);
    EXPECT_EQ(GetLastDifferenceIndex("KaLa", "KaLaM`"), 100);
}

TEST_F(SpellCheck, EndingList) {
    SetWordListMessageSink(RecordMessage);
    g_messages.clear();
    g_szEndingListFolder = dir_.string();
    LoadEndingList();
    EXPECT_EQ(g_nEndingList, 0);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], "File  not found Please! Install Tervanil Correctly\n");

    // A folder in the file's place is reported as a missing file, not thrown out of the reader.
    std::filesystem::create_directory(dir_ / "Data80.txt");
    g_messages.clear();
    LoadEndingList();
    EXPECT_EQ(g_nEndingList, 0);
    EXPECT_EQ(g_messages.size(), 1u);
    std::filesystem::remove(dir_ / "Data80.txt");

    // Empty tokens are skipped; a last token without its comma is not counted.
    WriteFile("Data80.txt", "@bAa,,AaP`,KaLaJ`JaLa,Jb");
    LoadEndingList();
    EXPECT_EQ(g_apszEndingList, (std::vector<std::string>{"@bAa", "AaP`", "KaLaJ`JaLa"}));
    EXPECT_EQ(g_nEndingList, 3);

    // Front-coded, substituted tokens; a count past the previous token takes all of it.
    auto encode = [](const std::string& plain) {
        std::string out;
        for (char c : plain) {
            for (int b = 0; b < 256; ++b) {
                if (DecodeEndingListChar(static_cast<char>(b)) == c) {
                    out += static_cast<char>(b);
                    break;
                }
            }
        }
        return out;
    };
    WriteFile("Data80.txt", encode("Z@bAa") + "," + encode("D`") + "," + encode("ZAaP`") + "," + encode("Ix") + ",");
    LoadAndDecodeEndingList();
    EXPECT_EQ(g_apszEndingList, (std::vector<std::string>{"@bAa", "@bAa`", "AaP`", "AaP`x"}));

    // Endings differing from the word's end in at most one place replace it.
    g_apszEndingList = {"@bAa", "AaP`", "KaLaJ`JaLa"};
    g_nEndingList = 3;
    ClearCorrections();
    SuggestEndingCorrections("KaLbAe");
    ASSERT_EQ(g_nCorrections, 1);
    EXPECT_EQ(g_aCorrections[0].text, "KaLbAa");
    EXPECT_EQ(g_aCorrections[0].nKind, kCorrectionReplaceEnding);
    g_bSuggestMode = 0;
    SuggestEndingCorrections("KaLbAe");
    EXPECT_EQ(g_nCorrections, 1);
}

TEST_F(SpellCheck, DumpOfGeneratedForms) {
    const fs::path cwd = fs::current_path();
    fs::current_path(dir_);
    DumpGeneratedForms();
    fs::current_path(cwd);
    std::ifstream in(dir_ / "C:\\A.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 9u * static_cast<size_t>(g_nMainEndings));
    EXPECT_EQ(lines[0], std::string("GaAeH`GaGe+") + g_aMainEndings[0]);
    // A dead final consonant takes the vowel of a vowel-initial ending.
    const size_t bStem = 2 * static_cast<size_t>(g_nMainEndings);
    EXPECT_NE(std::find(lines.begin() + static_cast<long>(bStem), lines.end(), "@bNcEcRb"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "@bNcEcR`GbR`"), lines.end());
}

}  // namespace
