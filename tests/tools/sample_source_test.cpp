// The sample source compiler: its message for every kind of bad source, the conversion of good entries,
// the letter-row order, and the settings and recent-word sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "browser/LetterRows.h"
#include "tools/SampleSource.h"

namespace {

using samplesource::CompiledEntry;

// TAB font text of the words used below.
#define KAL "\xE8\xF4\xA2"                 // கல்
// Macros, not constants, so that the compiler can join them with the literals beside them, as in
// "#" KAL "/A". Escapes are read before the joining, so a following "A" or "2" is not taken as a
// further hex digit.
#define KATRRAAN "\xE8\xF8\xA2\xF8\xA3\xF9\xA2" // கற்றான்
#define PADI "\xF0\xAE"                    // படி (class E with the vowel part c is one glyph)
#define MARAM "\xF1\xF3\xF1\xA2"           // மரம்

// Compiles one source text under the fixed name "src.txt", which is why the expected messages and
// labels begin with it. The messages are returned; the entries are handed over only to a caller
// that passes a pointer.
std::vector<std::string> Compile(const std::string& text, std::vector<CompiledEntry>* entries = nullptr)
{
    std::vector<CompiledEntry> compiled;
    std::vector<std::string> errors;
    samplesource::CompileSourceText(text, "src.txt", compiled, errors);
    if (entries)
        *entries = compiled;
    return errors;
}

struct BadSource {
    // Becomes part of the gtest test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* text;
    const char* message; // the whole message must hold this
};

// Each text must give exactly one message, since the test counts them. Rows whose message starts
// with "src.txt:1:" pin the line too; the others pin only the wording.
const BadSource kBadSources[] = {
    {"head_without_slash", "#கல்@கல்$stone", "src.txt:1: a head without \"/\""},
    {"head_without_slash_at_end", "#கல்", "src.txt:1: a head without \"/\""},
    {"empty_head", "#/@கல்", "src.txt:1: an empty head"},
    {"head_with_blank", "#கல் மலை/$rock", "src.txt:1: the head holds ' '"},
    {"head_with_digit", "#கல்2/$rock", "src.txt:1: the head holds '2'"},
    {"head_with_latin", "#கal/$rock", "sense-code letter 'a' where the head was meant"},
    {"unconvertible_in_head", "#கé/$x", "unconvertible character U+00E9 'é' in the head"},
    {"unconvertible_in_tamil_run", "#கல்/@கல் क$stone", "src.txt:1: unconvertible character U+0915 'क' in a Tamil run"},
    {"non_ascii_in_english_run", "#கல்/@கல்$stone கல்", "unconvertible character U+0B95 'க' in an English run"},
    {"letter_ends_tamil_run", "#கல்/@கல்B@மலை", "src.txt:1: sense-code letter 'B' where a run was meant"},
    {"letter_right_after_at", "#கல்/@A$stone", "sense-code letter 'A' where a run was meant"},
    {"letter_in_tamil_italic", "#கல்/@கல்%Bமலை^", "sense-code letter 'B' where a Tamil \"%...^\" run was meant"},
    {"a_is_no_code", "#கல்/Aa@கல்", "src.txt:1: 'a' is not a sense code"},
    {"blank_after_codes", "#கல்/A @கல்", "must open with a marker"},
    {"unknown_marker", "#கல்/@கல்&$stone", "src.txt:1: unknown marker \"&\""},
    {"unknown_marker_brace", "#கல்/$stone{x}", "unknown marker \"{\""},
    {"misplaced_slash", "#கல்/@கல்$stone/rock", "misplaced \"/\""},
    {"misplaced_tilde", "#கல்/@கல்$stone~2", "misplaced \"~\""},
    {"misplaced_hash", "#கல்/@கல்$stone#மலை/", "misplaced \"#\""},
    {"caret_without_percent", "#கல்/$stone^rock", "\"^\" without an opening \"%\""},
    {"percent_without_caret", "#கல்/$%rare stone", "\"%\" run without its closing \"^\""},
    {"marker_inside_percent", "#கல்/$%rare$stone^", "marker \"$\" inside a \"%...^\" run"},
    {"bracket_without_close", "#கல்/@[மலை~2", "\"[\" run without its closing \"]\""},
    {"close_without_bracket", "#கல்/$stone]", "\"]\" without an opening \"[\""},
    {"bracket_tilde_without_word", "#கல்/@[~2 மலை]", "\"[~N]\" without the word it refers to"},
    {"bracket_tilde_without_number", "#கல்/@[மலை~ பார்]", "needs a homonym number"},
    {"bracket_number_then_text", "#கல்/@[மலை~2பார்]", "a blank or \"]\" must follow the homonym number"},
    {"english_bracket_tilde", "#கல்/$[see~2]", "marker \"~\" inside a \"[...]\" run"},
    {"homonym_without_number", "#கல்/~@கல்", "\"~\" after the head needs a homonym number"},
    {"homonym_three_digits", "#கல்/~123@கல்", "\"~\" after the head needs a homonym number of one or two digits"},
    {"homonym_zero", "#கல்/~0@கல்", "homonym numbers start at 1"},
    {"text_outside_entry", "; note\nstone", "src.txt:2: text outside an entry"},
    {"continuation_first", "  $stone", "src.txt:1: a continuation line with no entry before it"},
    // The message names the line of the character at fault, not the entry's first line.
    {"fault_on_continuation_line", "#கல்/A$stone\n @கல்\n $rock&", "src.txt:3: unknown marker \"&\""},
};

class BadSourceTest : public ::testing::TestWithParam<BadSource> {};

TEST_P(BadSourceTest, IsRejectedWithItsMessage)
{
    const std::vector<std::string> errors = Compile(GetParam().text);
    // Asserted, not just expected, because errors[0] is read next. It also requires that one fault
    // does not bring further messages after it.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(GetParam().message), std::string::npos) << errors[0];
}

// Naming each instance after its row makes a failure show the bad source by name instead of by its
// index.
INSTANTIATE_TEST_SUITE_P(Sources, BadSourceTest, ::testing::ValuesIn(kBadSources),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the Tamil words change, to font bytes; markers, homonym numbers, sense codes, blanks and
// English stay as written. So "@[படி~2 மரம்]" becomes "@[", the bytes of படி, "~2 ", the bytes of
// மரம் and "]".
TEST(SampleSource, GoodEntriesConvertTheirTamilAndKeepTheMarkup)
{
    struct Case {
        const char* name;
        const char* source;
        std::string markup;
    };
    const Case cases[] = {
        {"verb_with_codes", "#கல்/~2F@கற்றான்$to learn", "#" KAL "/~2F@" KATRRAAN "$to learn"},
        {"two_digit_homonym", "#கல்/~12A$x", "#" KAL "/~12A$x"},
        {"cross_reference_tail", "#கல்/@[படி~2 மரம்]$y", "#" KAL "/@[" PADI "~2 " MARAM "]$y"},
        {"cross_reference_plain", "#கல்/$see@[படி~3]", "#" KAL "/$see@[" PADI "~3]"},
        {"italic_both_modes", "#கல்/@%படி^மரம்$%rare^stone", "#" KAL "/@%" PADI "^" MARAM "$%rare^stone"},
        {"english_bracket", "#கல்/$[1] stone (\\) rock|pebble", "#" KAL "/$[1] stone (\\) rock|pebble"},
        {"punctuation_in_tamil", "#கல்/@படி, மரம்?", "#" KAL "/@" PADI ", " MARAM "?"},
        {"head_only", "#கல்/", "#" KAL "/"},
    };
    for (const Case& c : cases) {
        std::vector<CompiledEntry> entries;
        const std::vector<std::string> errors = Compile(c.source, &entries);
        ASSERT_TRUE(errors.empty()) << c.name << ": " << errors[0];
        ASSERT_EQ(entries.size(), 1u) << c.name;
        EXPECT_EQ(entries[0].strMarkup, c.markup) << c.name;
        // The head is held without its "#", its slash and the homonym number, so it is the same
        // for every case, "~2" and "~12" included.
        EXPECT_EQ(entries[0].strHead, KAL) << c.name;
        EXPECT_EQ(entries[0].nRow, 0) << c.name;
    }
}

TEST(SampleSource, ContinuationLinesJoinWithABlankUnlessTheyOpenWithAMarker)
{
    std::vector<CompiledEntry> entries;
    const std::vector<std::string> errors = Compile("#கல்/A$stone,\n   rock   \n\t@மரம்\n; comment\n#படி/$x\n", &entries);
    ASSERT_TRUE(errors.empty()) << errors[0];
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].strMarkup, "#" KAL "/A$stone, rock@" MARAM);
    EXPECT_EQ(entries[0].strLabel, "src.txt:1");
    EXPECT_EQ(entries[1].strLabel, "src.txt:5");
}

TEST(SampleSource, OneBadEntryDoesNotHideTheOthers)
{
    std::vector<CompiledEntry> entries;
    const std::vector<std::string> errors = Compile("#கல்/$stone\n#மரம்@x\n#படி/$step&\n#படி/~2$x", &entries);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("src.txt:2:"), std::string::npos);
    EXPECT_NE(errors[1].find("src.txt:3:"), std::string::npos);
    EXPECT_EQ(entries.size(), 2u);
}

TEST(SampleSource, ASourceFileThatFailsToReadIsReportedAndTheOthersCompiled)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("sample-source-" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would make create_symlink throw, as the
    // link would exist already.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before the folder is compiled.
    std::ofstream(folder / "a.txt") << "#கல்/$stone\n";
    // The process's own memory file: a regular file whose first read fails.
    std::filesystem::create_symlink("/proc/self/mem", folder / "b.txt");
    std::vector<CompiledEntry> entries;
    std::vector<std::string> errors;
    EXPECT_FALSE(samplesource::CompileSourceFolder(folder.string(), entries, errors));
    // Only the first message is pinned, and the number of messages is left open: this tiny folder
    // also lacks the rows' key entries.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0], (folder / "b.txt").string() + ": cannot be read");
    // The entry of a.txt is kept although the call as a whole returned false.
    EXPECT_EQ(entries.size(), 1u);
    std::filesystem::remove_all(folder);
}

// Entries of every row's key, so that arranging reports nothing about missing keys.
std::vector<CompiledEntry> KeyEntries()
{
    // Built by hand in row order, without going through Compile, so the element at index n is the
    // key of row n; the missing-key test relies on that.
    std::vector<CompiledEntry> keys;
    for (int row = 0; row < kLetterRowCount; ++row) {
        CompiledEntry key;
        key.strHead = std::string(LetterRowKeyTab(row));
        key.strMarkup = "#" + key.strHead + "/";
        key.nRow = row;
        key.strLabel = "keys:" + std::to_string(row);
        keys.push_back(key);
    }
    return keys;
}

// The source is out of order on purpose: படி~2 stands before படி~1, and the key ப் comes after
// both. The other keys are appended behind all the words, so arranging has to move them to the
// front of their rows.
TEST(SampleSource, ArrangePutsRowsInStoreOrderKeysFirstAndHomonymsByNumber)
{
    std::vector<CompiledEntry> entries;
    ASSERT_TRUE(Compile("#மரம்/$tree\n#படி/~2$step\n#அம்மா/$mother\n#படி/~1$read\n#ப்/$p\n#பல்/$tooth", &entries).empty());
    for (const CompiledEntry& key : KeyEntries())
        if (key.nRow != 8) // the source holds the key of row 8 (ப்) itself
            entries.push_back(key);
    std::vector<std::string> errors;
    ASSERT_TRUE(samplesource::ArrangeEntries(entries, errors)) << errors[0];

    std::vector<int> rows;
    // Notes a row only where it changes, so 24, 24, 0, 0 gives 24, 0. A row split into two pieces
    // would be noted twice and fail the comparison below.
    for (const CompiledEntry& e : entries)
        if (rows.empty() || rows.back() != e.nRow)
            rows.push_back(e.nRow);
    // The store order is a table of its own, not the row numbers counted upwards: the check
    // further down finds row 24 first.
    EXPECT_EQ(rows, std::vector<int>(kLetterRowStoreOrder.begin(), kLetterRowStoreOrder.end()));

    std::vector<std::string> row8;
    // Cuts each entry before its English text. A key entry has no "$", so find gives npos and
    // substr keeps it whole.
    for (const CompiledEntry& e : entries)
        if (e.nRow == 8)
            row8.push_back(e.strMarkup.substr(0, e.strMarkup.find('$')));
    // The key ப் comes first, then படி with number 1 before number 2, although the source had them
    // the other way round, then பல்.
    EXPECT_EQ(row8, (std::vector<std::string>{"#\xF0\xA2/", "#" PADI "/~1", "#" PADI "/~2", "#\xF0\xF4\xA2/"}));
    // The row of அ opens with its key, then அம்மா.
    EXPECT_EQ(entries[0].strHead, std::string(LetterRowKeyTab(24)));
    // In TAB font text ம் is two bytes, F1 A2. The recent-word files below use TAM font text,
    // where it is the single byte 8B, so the same word has different bytes there.
    EXPECT_EQ(entries[1].strMarkup, "#\xDC\xF1\xA2\xF1\xA3/$mother");
}

TEST(SampleSource, ArrangeReportsMissingKeysAndDoubledHeads)
{
    std::vector<CompiledEntry> entries;
    // Two faults in four lines: படி uses number 1 twice, and மரம் stands in two entries of which
    // the first has no number.
    ASSERT_TRUE(Compile("#படி/~1$read\n#படி/~1$step\n#மரம்/$tree\n#மரம்/~2$wood", &entries).empty());
    std::vector<CompiledEntry> keys = KeyEntries();
    keys.erase(keys.begin() + 5); // row 5 loses its key
    entries.insert(entries.end(), keys.begin(), keys.end());
    std::vector<std::string> errors;
    EXPECT_FALSE(samplesource::ArrangeEntries(entries, errors));
    // One message for each fault: the number used twice, reported at its second use and naming the
    // first; the doubled head, reported at the entry without a number; and the missing key, which
    // has no source line and is named by row and file, row 5 being File6.txt.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("src.txt:2: homonym number 1 of this head is used already at src.txt:1"),
              std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("src.txt:3: the head stands in 2 entries"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("letter row 5 (file \"File6.txt\") has no entry of its key headword"), std::string::npos)
        << errors[2];
}

TEST(SampleSource, SettingsSourceGivesTheEightValuesOnOneLine)
{
    std::string file;
    std::string error;
    // The comment line is skipped, and the blanks at the ends and the doubled one inside go, so
    // the result is single-spaced and has no line end.
    ASSERT_TRUE(samplesource::CompileSettings("; options\n 1 0  0 0 1 0 1 0 \n", "settings.txt", file, error)) << error;
    EXPECT_EQ(file, "1 0 0 0 1 0 1 0");

    // These messages are compared whole. 2147483648 is one more than the largest 32-bit int. A
    // source with no values has no line to blame, so that message gives only the file name.
    const struct {
        const char* name;
        const char* text;
        const char* message;
    } bad[] = {
        {"seven_values", "1 0 0 0 1 0 1", "settings.txt:1: the settings are eight integers, not 7"},
        {"not_a_number", "1 0 0 x 1 0 1 0", "settings.txt:1: the settings are eight integers separated by blanks"},
        {"two_lines", "1 0 0 0 1 0 1 0\n1 0 0 0 1 0 1 0", "settings.txt:2: a second line of values"},
        {"no_values", "; nothing\n", "settings.txt: holds no line of values"},
        {"beyond_int", "1 0 0 2147483648 1 0 1 0", "settings.txt:1: a settings value does not fit an int"},
    };
    // The same file and error strings serve every row, so the comparison also shows that a new
    // message replaces the old one and is not added to it.
    for (const auto& b : bad) {
        EXPECT_FALSE(samplesource::CompileSettings(b.text, "settings.txt", file, error)) << b.name;
        EXPECT_EQ(error, b.message) << b.name;
    }
}

TEST(SampleSource, RecentWordSourcesGiveBlankSeparatedWords)
{
    std::string file;
    std::string error;
    ASSERT_TRUE(samplesource::CompileRecentWords("; newest first\nஅம்மா\nமரம்\n", "t.txt", true, file, error)) << error;
    // Tamil words are stored as TAM font text: அம்மா is the program's own default word DC 8B F1 A3.
    EXPECT_EQ(file, " \xDC\x8B\xF1\xA3 \xF1\xF3\x8B");
    ASSERT_TRUE(samplesource::CompileRecentWords("Dictionary\nwater\n", "e.txt", false, file, error)) << error;
    // Each word has a blank before it, the first one too, and the words keep their source order.
    // English words are stored unchanged.
    EXPECT_EQ(file, " Dictionary water");

    EXPECT_FALSE(samplesource::CompileRecentWords("two words\n", "e.txt", false, file, error));
    EXPECT_EQ(error, "e.txt:1: one word per line: a recent word holds no blank");
    // With the Tamil flag set, "stone" fails at its first letter, U+0073, and the message names
    // its line, 2.
    EXPECT_FALSE(samplesource::CompileRecentWords("மரம்\nstone\n", "t.txt", true, file, error));
    EXPECT_NE(error.find("t.txt:2: unconvertible character U+0073 's'"), std::string::npos) << error;
    std::string many;
    for (int k = 0; k < 26; ++k)
        many += "w" + std::to_string(k) + "\n";
    EXPECT_FALSE(samplesource::CompileRecentWords(many, "e.txt", false, file, error));
    EXPECT_EQ(error, "e.txt:26: more than 25 recent words");
}

} // namespace
