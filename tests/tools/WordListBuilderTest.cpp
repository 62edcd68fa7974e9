// The word-list builder: lexicon errors, the loader round trip, and the sample lexicon in use.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "analyser/AnalyserFunctions.h"
#include "analyser/RootFinder.h"
#include "tamiltext/Codec.h"
#include "tamiltext/UnicodeTamil.h"
#include "tools/WordListBuilder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSampleLexicon = fs::path(TAMILDICT_SOURCE_DIR) / "data" / "sample" / "lexicon.txt";

fs::path TempFolder(const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("wordlists-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

std::string Codes(const char* unicode) { return UnicodeToCodes(unicode).codes; }

// One word for every file, so the files are all there, plus what a case adds.
std::string Filler() {
    return "கண் 0 0\nமரம் 0 0\nவயல் 0 0\nகடல் 0 0\nவாய் 0 0\nபின் 2 1\nநீர் 0 0\n"
           "நாள் 0 0\nமீன் 0 0\nஅந்த 2 0\nமழை 0 0\nநிலா 0 0\nசனி 0 0\nதீ 0 0\nகாடு 0 0\nபூ 0 0\n";
}

TEST(WordListBuilder, LexiconErrorsNameTheLine) {
    const std::string filler = Filler();
    const std::string kNext = std::to_string(std::count(filler.begin(), filler.end(), '\n') + 1);
    struct Row {
        const char* name;
        std::string text;
        std::string error;  // the start of the message
    };
    const std::vector<Row> rows = {
        {"no kind", "மரம்\n", "lex:1: kind missing"},
        {"not a number", "# notes\nமரம் noun 0\n", "lex:2: expected"},
        {"extra field", "மரம் 0 0 0\n", "lex:1: unexpected"},
        {"no marker", Filler() + "மரம் 0 5\n", "lex:" + kNext + ": no word-list marker"},
        {"duplicate", Filler() + "மரம் 0 0\n", "lex:" + kNext + ": repeats line 2"},
        {"passed-through character", "மரம்1 0 0\n", "lex:1: \""},
        {"not Tamil", "tree 0 0\n", "lex:1: unconvertible"},
        {"a file left empty", "மரம் 0 0\n", "lex: no word for Data06.txt"},
    };
    for (const Row& r : rows) {
        std::vector<LexiconEntry> entries;
        WordListFileSet files;
        std::string error;
        bool ok = ParseLexicon(r.text, "lex", entries, error) && BuildWordListFiles(entries, "lex", files, error);
        EXPECT_FALSE(ok) << r.name;
        EXPECT_EQ(error.substr(0, r.error.size()), r.error) << r.name << ": " << error;
    }
}

TEST(WordListBuilder, ALexiconThatCannotBeReadIsReported) {
    // A folder, and a file whose read fails (the process's own memory file at offset 0): a message,
    // never an exception out of the tool.
    fs::path dir = TempFolder("unreadable");
    fs::create_directory(dir / "folder.txt");
    fs::create_symlink("/proc/self/mem", dir / "failing.txt");
    for (const char* name : {"folder.txt", "failing.txt"}) {
        std::string error;
        EXPECT_FALSE(BuildWordListsFromLexicon(dir / name, dir / "out", error)) << name;
        EXPECT_EQ(error, (dir / name).string() + ": cannot be read") << name;
    }
}

TEST(WordListBuilder, RoundTripThroughTheLoader) {
    // Long shared prefixes (front coding stops at nine), abbreviated sequences, the same word
    // with two kinds, and an appended form.
    const std::string text = Filler() +
                             "பக்கத்தில் 0 0\nபக்கத்திலிருந்து 2 1\nதட்டு 0 0\nதட்டு 1 3\n"
                             "சொல்லிக்கொடுத்தான் 0 0\nஅவன் appended\nஅவன் 0 1\n";
    fs::path dir = TempFolder("roundtrip");
    std::ofstream(dir / "lexicon.txt") << text;
    std::string error;
    ASSERT_TRUE(BuildWordListsFromLexicon(dir / "lexicon.txt", dir / "out", error)) << error;
    CWordTable table(0);
    EXPECT_FALSE(table.LoadWordListFiles(dir / "out"));
    EXPECT_EQ(table.Count(), 22);
    EXPECT_EQ(table.CollectEntries(Codes("தட்டு")).size(), 2u);
    EXPECT_EQ(table.IsKind2Word(Codes("பக்கத்திலிருந்து")), 1);
    CWordTable forms(0);
    forms.LoadAppendedForms(dir / "out" / "Data38.txt");
    ASSERT_EQ(forms.Count(), 1);
    EXPECT_EQ(forms.Entry(0).pszWord, Codes("அவன்"));
    fs::remove_all(dir);
}

// The sample lexicon loaded as the program loads it.
class SampleLexicon : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = TempFolder("sample");
        std::string error;
        built_ = BuildWordListsFromLexicon(kSampleLexicon, dir_, error);
        error_ = error;
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    void SetUp() override {
        ASSERT_TRUE(built_) << error_;
        EXPECT_FALSE(g_MainWordTable.LoadWordListFiles(dir_));
        g_AppendedFormTable.LoadAppendedForms(dir_ / "Data38.txt");
        g_pWordTable = &g_MainWordTable;
    }
    void TearDown() override {
        g_MainWordTable.Clear();
        g_AppendedFormTable.Clear();
    }
    static inline fs::path dir_;
    static inline bool built_ = false;
    static inline std::string error_;
};

TEST_F(SampleLexicon, EveryVerbStemHasItsDictionaryForm) {
    // A stem that the form maker's rules do not reach; the root finder then lists it raw.
    const std::vector<std::string> refused = {Codes("காய")};
    int stems = 0;
    for (int i = 0; i < g_MainWordTable.Count(); ++i) {
        const WordEntry& e = g_MainWordTable.Entry(i);
        if (e.nKind != 1 || (e.nCategory != 55 && e.nCategory != 66 && e.nCategory != 77)) continue;
        ++stems;
        std::string form;
        if (std::find(refused.begin(), refused.end(), e.pszWord) != refused.end()) {
            EXPECT_EQ(MakeDictionaryForm(e.pszWord, form), 0);
            continue;
        }
        EXPECT_EQ(MakeDictionaryForm(e.pszWord, form), 1) << CodesToUnicode(e.pszWord);
        EXPECT_EQ(g_MainWordTable.IsKind1Word(form), 1) << CodesToUnicode(e.pszWord);
        int category = g_MainWordTable.GetFoundCategory();
        EXPECT_TRUE((category >= 1 && category <= 12) || (category >= 21 && category <= 25))
            << CodesToUnicode(e.pszWord) << " -> " << CodesToUnicode(form);
    }
    EXPECT_GT(stems, 150);
}

TEST_F(SampleLexicon, FindRootsOnTheSampleWords) {
    struct Row {
        const char* word;
        std::vector<const char*> roots;
    };
    const std::vector<Row> rows = {
        {"மர", {"மரம்"}},               // a noun with its final consonant re-appended
        {"அவ", {"அவன்"}},               // "ன்" re-appended: a person noun
        {"உண்", {"உண்", "உண்மை"}},      // a verb root as it stands, and "மை" re-appended: a quality noun
        {"மரமாக", {"மரம்"}},            // a noun + "ஆக"
        {"மரத்தில்", {"மரம்"}},          // case endings on the oblique stem
        {"மரத்தை", {"மரம்"}},
        {"மரங்கள்", {"மரம்"}},           // the plural
        {"கடலில்", {"கடல்"}},
        {"வீட்டுக்கு", {"வீடு"}},
        {"கதையை", {"கதை"}},
        {"படித்து", {"படி"}},            // a verb's participle stem to its dictionary form
        {"படித்தான்", {"படி"}},          // verbs by the class of their ending
        {"படிக்கிறான்", {"படி"}},
        {"பேசினான்", {"பேசு"}},
        {"செய்தான்", {"செய்"}},
        {"போனான்", {"போ"}},
        {"சொன்னான்", {"சொல்"}},
        {"வந்தான்", {"வா"}},
        {"வருகிறான்", {"வா"}},
        {"கட", {}},
    };
    for (const Row& r : rows) {
        std::vector<std::string> expected;
        for (const char* root : r.roots) expected.push_back(Codes(root));
        EXPECT_EQ(FindRootCandidates(Codes(r.word)), expected) << r.word;
    }
}

// A typed word reaches the analyser as the program reads its font text, so the lists hold that reading:
// "ஔ" before a prefix sign reads as "ஒ" and "ய" (the same two glyphs).
TEST_F(SampleLexicon, WordsAreListedAsTheirFontTextReads) {
    const auto read = [](const char* unicode) { return FontTextToCodes(CodesToTamFontText(Codes(unicode))); };
    ASSERT_NE(read("ஔவை"), Codes("ஔவை"));
    EXPECT_EQ(FindRootCandidates(read("ஔவையின்")), std::vector<std::string>{read("ஔவை")});
    EXPECT_EQ(FindRootCandidates(read("ஔடதம்")), std::vector<std::string>{Codes("ஔடதம்")});
}

// The analyser's state left by one word does not change the roots of the next.
TEST_F(SampleLexicon, RootsDoNotDependOnTheWordBefore) {
    const std::vector<const char*> words = {
        "மரங்கள்", "மரத்தில்", "மரமாக", "வீட்டுக்கு", "கதையை", "கடலில்", "படித்து", "படித்தான்",
        "படிக்கிறான்", "பேசினான்", "செய்தான்", "போனான்", "சொன்னான்", "வந்தான்", "வருகிறான்", "அவனை",
        "உண்மையாக", "அவன்தான்", "மரமே", "படிக்க", "கட", "மரத்தைப்"};
    std::vector<std::vector<std::string>> alone;
    for (const char* w : words) {
        FindRootCandidates(Codes("கடலில்"));  // some state from another word
        alone.push_back(FindRootCandidates(Codes(w)));
    }
    for (const char* before : words) {
        for (size_t i = 0; i < words.size(); ++i) {
            FindRootCandidates(Codes(before));
            EXPECT_EQ(FindRootCandidates(Codes(words[i])), alone[i]) << words[i] << " after " << before;
        }
    }
}

// Any word of valid letter codes is analysed without a fault and gives sorted, distinct roots.
TEST_F(SampleLexicon, RandomWordsAreAnalysedSafely) {
    std::mt19937 random(20261218);
    const std::string classes = "ABCDEFGHIJKLMNOPQRSUVWX";
    const std::string vowels = "`abcdefghijkl";
    for (int n = 0; n < 600; ++n) {
        std::string word;
        const int letters = 1 + static_cast<int>(random() % 14);
        for (int k = 0; k < letters; ++k) {
            if (k == 0 && random() % 4 == 0) {
                word += '@';
                word += static_cast<char>('a' + random() % 12);
            } else {
                word += classes[random() % classes.size()];
                word += vowels[random() % vowels.size()];
            }
        }
        const std::vector<std::string> roots = FindRootCandidates(word);
        EXPECT_TRUE(std::is_sorted(roots.begin(), roots.end())) << word;
        EXPECT_EQ(std::adjacent_find(roots.begin(), roots.end()), roots.end()) << word;
        EXPECT_LE(roots.size(), 30u);
    }
}

}  // namespace
