// Random letter-code words through the recognisers, the chains and the spell checker: results
// stay in their ranges and nothing reads outside a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "analyser/AnalyserFunctions.h"
#include "analyser/EndingClassifier.h"
#include "analyser/SpellCheck.h"
#include "tests/analyser/MainTable.h"

namespace {

// A word of letters: a consonant with a vowel sign or dead, or an independent vowel.
std::string RandomWord(std::mt19937& rng, int maxLetters) {
    static const std::string kConsonants = "ABCDEFGHIJKLMNOPQR";
    static const std::string kVowels = "abcdefghijkl`";
    std::uniform_int_distribution<int> letters(0, maxLetters);
    std::string w;
    for (int i = letters(rng); i > 0; --i) {
        if (rng() % 8 == 0) {
            w += '@';
            w += kVowels[rng() % (kVowels.size() - 1)];
        } else {
            w += kConsonants[rng() % kConsonants.size()];
            w += kVowels[rng() % kVowels.size()];
        }
    }
    return w;
}

class RecognisersFuzz : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::tuple<std::string, int, int>> entries = {
            {"KaLa", 1, 55}, {"KaLe", 1, 66}, {"KaL`", 3, 0}, {"NaLa", 0, 1}, {"JbKc", 1, 3}, {"IkM`", 1, 10},
            {"AaLa", 1, 77}, {"GaLa", 5, 4}, {"KaLaM`", 0, 2}, {"JaLa", 2, 1}, {"NbOc", 3, 0}, {"Gb", 0, 3},
        };
        UseMainTable(std::move(entries));
        ClearCorrections();
        ResetRunState();
    }
    void TearDown() override {
        g_MainWordTable.Clear();
        ClearCorrections();
        ResetRunState();
        g_bSuggestMode = 1;
        g_bNextBeginsWithA = 0;
        g_bNextBeginsWithG = 0;
        g_WordAnalyser.m_szCheckedWord.clear();
        g_WordAnalyser.m_nExpectedClass = 0;
        g_bPrevWordFailed = 1;
    }
};

TEST_F(RecognisersFuzz, RandomWordsStayInRange) {
    std::mt19937 rng(20261218);
    const auto entries = EndingClassifierEntries();
    auto inRange = [](int r) { return r == kFaulty || r == kAccepted || r == kNotApplicable; };
    for (int i = 0; i < 800; ++i) {
        std::string word = RandomWord(rng, 6);
        // Half the words carry an ending of the classifier, so the deeper rules run too.
        if (i % 2) word += entries[rng() % entries.size()].first;
        if (!word.empty() && word.find('@', 1) != std::string::npos && rng() % 2) word.erase(word.find('@', 1), 1);
        SCOPED_TRACE(word);
        g_bSuggestMode = static_cast<int>(rng() % 2);
        g_bTailEndingMatched = static_cast<int>(rng() % 2);
        g_bNextBeginsWithA = static_cast<int>(rng() % 2);
        g_bMainEndingMatched = static_cast<int>(rng() % 2);
        g_bNextBeginsWithG = static_cast<int>(rng() % 2);
        g_bGCut = static_cast<int>(rng() % 2);

        const std::string saved = word;
        EXPECT_NE(IsAcceptedWordForm(word), kFaulty);
        EXPECT_EQ(word, saved);
        std::string s = word;
        EXPECT_NE(IsAcceptedWordFormShort(s), kFaulty);
        s = word;
        EXPECT_NE(IsAcceptedWordFormRestoring(s), kFaulty);
        EXPECT_NE(CheckEndingClass(word), kFaulty);
        EXPECT_TRUE(inRange(RecogniseTripleEndings(word)));
        EXPECT_TRUE(inRange(RecogniseEBAaPForms(word)));
        EXPECT_TRUE(inRange(RecogniseAQQeEnding(word)));
        EXPECT_TRUE(inRange(RecogniseCategory66Table(word)));
        EXPECT_TRUE(inRange(RecogniseCategory66TableB(word)));
        EXPECT_TRUE(inRange(RecogniseGRQEndings(word)));
        std::string checked = word;
        const int r = g_WordAnalyser.CheckWord(checked);
        EXPECT_TRUE(r >= 0 && r <= 5);
        checked = word;
        g_WordAnalyser.CheckWordInSentence(checked);
        EXPECT_EQ(g_pWordTable, &g_MainWordTable);
        ClearCorrections();
    }
}

}  // namespace
