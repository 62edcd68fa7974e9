// The dictionary encoder: what it rejects, what it compresses, and the scramble table's guarantee.
#include <gtest/gtest.h>

#include <string>

#include "browser/LetterRows.h"
#include "datafiles/DataFile.h"
#include "datafiles/TextStore.h"
#include "datafiles/TextStoreTables.h"
#include "tools/DictionaryEncoder.h"

namespace {

using dictbuild::EncodedDictionary;

// The length is given outright, so the table's bytes need no terminating zero.
std::string Cluster(int i) { return std::string(reinterpret_cast<const char*>(g_aGlyphClusters[i]), 3); }

// Takes a file number counted from 1 and descrambles a copy, leaving the dictionary as the encoder
// made it.
std::string PlainFile(const EncodedDictionary& dict, int number)
{
    std::string bytes = dict.aFiles[number - 1];
    DescrambleInPlace(bytes);
    return bytes;
}

TEST(DictionaryEncoder, RejectsWhatCannotBeRepresented)
{
    struct Row {
        const char* name;
        std::string store;
        std::string message; // part of the error
    };
    // A well-formed entry to put before a bad one, so the encoder must get past it first. Its "@"
    // ends the literal reading begun by "/".
    const std::string a = "#\xE8/ok@\xE8";
    // Some literals are split because a hex escape swallows following hex digits, as "B", "c" and
    // "1" are. The NUL row gives its length of 4, or the string would end before the zero. In the
    // row read literally, "/" sets the flag and "#" does not clear it, so "B" gets past the raw
    // letter check and fails on the index instead.
    const Row rows[] = {
        {"raw cluster letter in a Tamil run", a + "#\xE9/@\xE9" "B", "raw letter 'B' in a Tamil run"},
        {"raw cluster letter in a head", "#\xE9" "c/", "raw letter 'c'"},
        {"phrase byte in an English run", "#\xE8/$ab\xC0", "byte 192 in an English run"},
        {"digit in a head", "#\xE8" "1/", "digit in a head"},
        {"head without its slash", "#\xE8\xE9", "head without its \"/\""},
        {"NUL", std::string("#\xE8/\0", 4), "NUL"},
        {"CR", "#\xE8/a\r\n", "CR"},
        {"0x1A", "#\xE8/\x1A", "0x1A"},
        {"blank in a head", "#\xE8 \xE9/", "cannot stand in the headword index"},
        {"letter in a head read literally", "#\xE8/V$x#\xEA" "B/", "cannot stand in the headword index"},
        {"back-reference byte in a head", "#\xE8\"/", "cannot stand in the headword index"},
    };
    for (const Row& row : rows) {
        EncodedDictionary dict;
        std::string error;
        EXPECT_FALSE(dictbuild::EncodeTextStore(row.store, "src.txt", dict, error)) << row.name;
        EXPECT_NE(error.find(row.message), std::string::npos) << row.name << ": " << error;
        // The source name must be in the error too, whatever the reason for it.
        EXPECT_NE(error.find("src.txt:"), std::string::npos) << row.name << ": " << error;
    }
}

TEST(DictionaryEncoder, ErrorNamesTheEntryAndItsLine)
{
    EncodedDictionary dict;
    std::string error;
    EXPECT_FALSE(dictbuild::EncodeTextStore("#\xE8/a\n#\xE9/b\n#\xEA" "A/c\n", "entries.txt", dict, error));
    EXPECT_EQ(error.rfind("entries.txt:3: entry \"\\xEAA\": ", 0), 0u) << error;
}

TEST(DictionaryEncoder, AcceptsLettersWhereTheyAreLiteral)
{
    // Sense codes after "/" and in English text.
    const std::string store = "#\xE8/NB$Big@\xE8#\xE9/V$x@(x)";
    EncodedDictionary dict;
    std::string error;
    ASSERT_TRUE(dictbuild::EncodeTextStore(store, "s", dict, error)) << error;
    EXPECT_EQ(dict.strTextStore, store);
    EXPECT_TRUE(dictbuild::VerifyEncodedDictionary(dict, error)) << error;
}

TEST(DictionaryEncoder, UsesClustersPhrasesCountsAndBackReferences)
{
    // The two heads differ only in their fourth byte, so the second can refer back to three bytes
    // of the first.
    const std::string h1 = "\xE8\xE9\xEA\xEB";
    const std::string h2 = "\xE8\xE9\xEA\xEC";
    const std::string store = "#" + h1 + "/@" + Cluster(5) + "$x of the y\n#" + h2 + "/";
    EncodedDictionary dict;
    std::string error;
    ASSERT_TRUE(dictbuild::EncodeTextStore(store, "s", dict, error)) << error;
    // Row 0 (the consonant class 'A') is file 1.
    EXPECT_EQ(PlainFile(dict, 1), "#" + h1 + "/@F$x\xAAy\n#3\xEC/");
    // The second entry starts at 22: "#", four head bytes, "/", "@", three cluster bytes, "$" and
    // eleven bytes of text. Positions count in the expanded store, not in the shortened file.
    EXPECT_EQ(dict.strHeadwordIndex, " " + h1 + " 0 " + h2 + " 22 ");
    std::string index = dict.strIndexFile;
    DescrambleInPlace(index);
    // The index file marks the three shared bytes with "$", where the text file has "3".
    EXPECT_EQ(index, " " + h1 + " 0 $\xEC 22 ");
}

TEST(DictionaryEncoder, SplitsEntriesByLetterRowInStoreOrder)
{
    // A consonant entry, a vowel entry, and one without a Tamil first letter that stays with its
    // neighbour; the store comes out with the vowel row first.
    const std::string k = "#\xE8\xA2/k", v = "#\xDC/v", odd = "#(q/o";
    EncodedDictionary dict;
    std::string error;
    ASSERT_TRUE(dictbuild::EncodeTextStore(k + odd + v, "s", dict, error)) << error;
    EXPECT_EQ(dict.strTextStore, v + k + odd);
    // The entry without a row is counted with the consonant entry before it, so this file has two.
    // File numbers start at 1 and the array at 0.
    EXPECT_EQ(dict.aEntryCount[DictionaryFileOfRow(0) - 1], 2u);
    EXPECT_EQ(dict.aEntryCount[DictionaryFileOfRow(24) - 1], 1u);
    EXPECT_TRUE(dictbuild::VerifyEncodedDictionary(dict, error)) << error;
}

TEST(DictionaryEncoder, TextBeforeTheFirstEntryOpensTheStore)
{
    // It goes to the file read first; its "/" empties the remembered head there.
    const std::string store = "nop/ x\n#\xDC\xE8/a#\xDC\xE8\xE9/b";
    EncodedDictionary dict;
    std::string error;
    EXPECT_FALSE(dictbuild::EncodeTextStore("note", "s", dict, error));
    EXPECT_EQ(error, "s:1: text before the first entry: raw letter 'e' in a Tamil run (it stands for a glyph cluster there)");
    ASSERT_TRUE(dictbuild::EncodeTextStore(store, "s", dict, error)) << error;
    EXPECT_EQ(dict.strTextStore, store);
    EXPECT_EQ(dict.strHeadwordIndex, " \xDC\xE8 7 \xDC\xE8\xE9 12 ");
    EXPECT_TRUE(dictbuild::VerifyEncodedDictionary(dict, error)) << error;

    // Each source is a text with its own label, and the error must carry the label of the source
    // at fault.
    EXPECT_FALSE(dictbuild::EncodeDictionary({{"#\xDC/", "a:1"}, {"no hash", "a:2"}}, dict, error));
    EXPECT_NE(error.find("a:2: text before the first entry: does not begin with \"#\""), std::string::npos) << error;
}

// Every byte pair the encoder may emit scrambles to something text-mode reading leaves alone.
TEST(ScrambleTable, NoEmittablePairBecomesCrLfOrEndOfFile)
{
    const auto& s = ScrambleTable();
    for (int a = 0; a < 256; ++a) {
        if (!dictbuild::IsEmittableByte(static_cast<unsigned char>(a)))
            continue;
        // A single 0x1A would end the file in text mode, so it is ruled out for each byte before
        // the pairs are tried.
        EXPECT_NE(s[a], 0x1A) << a;
        for (int b = 0; b < 256; ++b) {
            if (!dictbuild::IsEmittableByte(static_cast<unsigned char>(b)))
                continue;
            // The table replaces each byte by itself, and CR LF is only two bytes long, so trying
            // every pair covers texts of any length.
            const std::string pair = {static_cast<char>(s[a]), static_cast<char>(s[b])};
            ASSERT_EQ(ApplyTextModeRules(pair), pair) << a << " " << b;
        }
    }
}

TEST(LetterRows, RowOfFirstLetter)
{
    struct Row {
        const char* name;
        std::string tab;
        int row;
    };
    // The first byte alone does not always decide: "\xE5\xE8" is row 33 but "\xE5\xF7" is row 35,
    // and a prefix sign such as "\xAA" leaves the row to the consonant after it.
    const Row rows[] = {
        {"dead consonant A", "\xE8\xA2", 0},
        {"consonant R with a vowel sign", "\xF9\xA3\xE8", 17},
        {"prefix sign before its consonant", "\xAA\xEA\xA3", 2},
        {"two prefix signs are not doubled", "\xAB\xFD", 21},
        {"class E with vowel c", "\xAE", 4},
        {"e series H", "\xB8", 7},
        {"f series M", "\xD6", 12},
        {"V U S W X", "\xFA", 18},
        {"X", "\xFE\xED", 22},
        {"T", "\xFF", 23},
        {"first vowel", "\xDC\xE8", 24},
        {"vowel k", "\xE6", 34},
        {"vowel l in two glyphs", "\xE5\xF7", 35},
        {"vowel j", "\xE5\xE8", 33},
        {"vowel m", "\xE7", 36},
        {"not a letter", "(q", kNoLetterRow},
        {"a sign alone", "\xA2", kNoLetterRow},
        {"empty", "", kNoLetterRow},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LetterRowOfTabText(row.tab), row.row) << row.name;
}

TEST(LetterRows, KeysStoreOrderAndSuccessionAgree)
{
    for (int r = 0; r < kLetterRowCount; ++r)
        EXPECT_EQ(LetterRowOfTabText(LetterRowKeyTab(r)), r) << "key of row " << r;
    for (int i = 0; i < kLetterRowCount; ++i) {
        // The file read at place i must hold the row at place i, or the files joined in reading
        // order would not give the store order.
        EXPECT_EQ(DictionaryFileOfRow(kLetterRowStoreOrder[i]), kDictionaryFileReadOrder[i]);
        // The last row has no successor in the order, so its entry in the table is not compared.
        if (i + 1 < kLetterRowCount) {
            EXPECT_EQ(g_aNextLetterRow[kLetterRowStoreOrder[i]], kLetterRowStoreOrder[i + 1]);
        }
    }
    EXPECT_EQ(kLetterRowStoreOrder.back(), 22);
}

} // namespace
