// Predicates and rewrites of word ends, and the bare-stem judge.
#include <gtest/gtest.h>

#include <string>

#include "analyser/AnalyserFunctions.h"

namespace {

TEST(WordEndPredicates, Cases) {
    EXPECT_EQ(IsShortConsonantRoot("AaM`"), 1);
    EXPECT_EQ(IsShortConsonantRoot("KaJ`"), 1);
    EXPECT_EQ(IsShortConsonantRoot("AaL`"), 0);      // dead 'L' is not one of the classes
    EXPECT_EQ(IsShortConsonantRoot("AbM`"), 0);      // long vowel
    EXPECT_EQ(IsShortConsonantRoot("AaAaM`"), 0);    // three letters
    EXPECT_EQ(EndsWithAJ("JaLaJ`"), 1);
    EXPECT_EQ(EndsWithAJ("JaLcJ`"), 0);
    EXPECT_EQ(EndsWithEeOrQe("JaLaEe"), 1);
    EXPECT_EQ(EndsWithEeOrQe("JaE`Ee"), 0);          // after a dead consonant
    EXPECT_EQ(EndsWithEeOrQe("Ee"), 0);              // one letter
    EXPECT_EQ(EndsWithEeOrQe("AbQe"), 1);            // two letters, long first vowel
    EXPECT_EQ(EndsWithEeOrQe("AaQe"), 0);
}

TEST(WordEndRewrites, Cases) {
    std::string w = "JaLaG`Ge";
    EXPECT_EQ(RewriteGGeEnding(w), 1);
    EXPECT_EQ(w, "JaLaJ`");
    w = "JaLcG`Ge";
    EXPECT_EQ(RewriteGGeEnding(w), 0);
    EXPECT_EQ(w, "JaLcG`Ge");
    w = "JaLaE`Ee";
    EXPECT_EQ(UndoDoubledEConsonant(w), 1);
    EXPECT_EQ(w, "JaLaEe");
    w = "AaQ`Qe";  // undone it is "AaQe", which does not pass
    EXPECT_EQ(UndoDoubledEConsonant(w), 0);
    EXPECT_EQ(w, "AaQ`Qe");
}

TEST(CheckBareStemFlags, ByTheLastCharacter) {
    ResetRunState();
    EXPECT_EQ(CheckBareStemFlags("AaGa"), 1);
    EXPECT_EQ(CheckBareStemFlags("JaLaJ`"), 2);
    g_bCheckJStem = 1;
    EXPECT_EQ(CheckBareStemFlags("JaLaJ`"), 0);
    g_bInvertJStem = 1;
    EXPECT_EQ(CheckBareStemFlags("JaLaJ`"), 2);
    g_bCheckShortRoot = 1;
    EXPECT_EQ(CheckBareStemFlags("AaM`"), 0);
    g_bCheckEStem = 1;
    EXPECT_EQ(CheckBareStemFlags("JaLaEe"), 0);
    g_bInvertEStem = 1;
    EXPECT_EQ(CheckBareStemFlags("JaLaEe"), 2);
    ResetRunState();
}

}  // namespace
