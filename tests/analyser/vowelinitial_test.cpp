// The vowel-initial ending analyser.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "analyser/AnalyserFunctions.h"

namespace {

class VowelInitial : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::tuple<std::string, int, int>> entries = {
            {"KaLa", 5, 2}, {"GaLa", 5, 1}, {"JaLa", 1, 55}, {"IaEa", 1, 77},
        };
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return CompareFromEnd(std::get<0>(a), std::get<0>(b), 0) < 0;
        });
        g_MainWordTable.Clear();
        for (const auto& [w, k, c] : entries) g_MainWordTable.AppendEntry(w, k, c);
        g_pWordTable = &g_MainWordTable;
        ClearCorrections();
        ResetRunState();
    }
    void TearDown() override {
        g_MainWordTable.Clear();
        ClearCorrections();
        ResetRunState();
    }
};

TEST_F(VowelInitial, Cases) {
    struct Row {
        const char* name;
        const char* word;
        int result;
        const char* root;  // g_szResultRoot when given
        int listed;        // g_bListedVowelEnding afterwards
    };
    const std::vector<Row> rows = {
        {"an ending alone", "@aNaR`", kAccepted, "@aNaR`", 0},
        {"\"@aRa\" alone is not accepted", "@aRa", kNotApplicable, "", 0},
        {"a kind-5 stem of category 1", "GaLaNaR`", kAccepted, "GaLa", 0},
        {"category 2 only after a listed ending", "KaLaNaR`", kNotApplicable, "", 0},
        {"category 2 after a listed ending", "KaLaGe", kAccepted, "KaLa", 1},
        {"\"bJi\": the category-55 test alone", "JaLbJi", kAccepted, "JaLa", 0},
        {"\"bJi\" without it", "KaLbJi", kNotApplicable, "", 0},
        {"a category-77 stem", "IaEaNaR`", kAccepted, "IaEa", 0},
        {"nothing known", "AaAaNaR`", kNotApplicable, "", 0},
    };
    for (const Row& r : rows) {
        ResetRunState();
        g_szResultRoot = kEmptyResult;
        g_bListedVowelEnding = 0;
        EXPECT_EQ(AnalyseVowelInitialEnding(r.word), r.result) << r.name;
        if (*r.root) {
            EXPECT_EQ(g_szResultRoot, r.root) << r.name;
        }
        EXPECT_EQ(g_bListedVowelEnding, r.listed) << r.name;
        if (r.result != kAccepted) {
            EXPECT_EQ(g_bPartRootFound, 0) << r.name;
        }
    }
}

TEST_F(VowelInitial, RecordsTheEndingAsPartRoot) {
    EXPECT_EQ(AnalyseVowelInitialEnding("GaLaNaR`"), kAccepted);
    EXPECT_EQ(g_bPartRootFound, 1);
    EXPECT_EQ(g_szPartRoot, "@aNaR`");
    EXPECT_EQ(g_nPartRootCategory, 1);
}

}  // namespace
