// The shipped sample dictionary: it compiles, loads through the program's own loaders without a message,
// every entry is found by its headword, every row opens with its key entry, the content covers the
// markup the renderer handles, and every entry renders without showing markup.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "browser/LetterRows.h"
#include "dictionary/EntryRenderer.h"
#include "datafiles/HeadwordIndex.h"
#include "datafiles/RecentWords.h"
#include "datafiles/SettingsFile.h"
#include "datafiles/TextStore.h"
#include "platform/RichEditModel.h"
#include "tools/DictionaryEncoder.h"
#include "tools/SampleSource.h"

namespace {

namespace fs = std::filesystem;

// Holds the dictionary source in its dict subfolder, and the settings and recent-word sources
// directly.
const std::string kSampleFolder = std::string(TAMILDICT_SOURCE_DIR) + "/data/sample";

// The sample compiled, encoded and written to a temporary folder once for all tests.
class SampleData : public ::testing::Test {
protected:
    // gtest runs this once before the first test of the suite. A failing step only leaves s_ok
    // false and its message in s_errors; SetUp then turns that into a failure of each test.
    static void SetUpTestSuite()
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        s_folder = fs::temp_directory_path() / ("sampledata-" + std::to_string(::getpid()));
        fs::create_directories(s_folder);
        std::vector<std::string> errors;
        s_ok = samplesource::CompileSourceFolder(kSampleFolder + "/dict", s_entries, errors);
        for (const std::string& e : errors)
            s_errors += e + "\n";
        // Without compiled entries there is nothing to encode, and the collected messages, one to
        // a line, are what SetUp prints.
        if (!s_ok)
            return;
        std::string error;
        // The && keeps a failed encoding from being written, so one error string serves both
        // steps: at most one of them fails.
        s_ok = dictbuild::EncodeDictionary(samplesource::ToEncoderEntries(s_entries), s_dict, error) &&
               dictbuild::WriteDictionaryFolder(s_dict, s_folder.string(), error);
        s_errors += error;
    }
    static void TearDownTestSuite() { fs::remove_all(s_folder); }

    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the entries
    // and the folder without asking whether the build worked.
    void SetUp() override { ASSERT_TRUE(s_ok) << s_errors; }

    // Static because gtest makes a new fixture object for each test, while the compiled sample has
    // to outlive them all.
    static inline fs::path s_folder;
    static inline bool s_ok = false;
    static inline std::string s_errors;
    static inline std::vector<samplesource::CompiledEntry> s_entries;
    static inline dictbuild::EncodedDictionary s_dict;
};

TEST_F(SampleData, LoadsThroughTheProgramsLoadersWithoutAMessage)
{
    std::vector<std::string> messages;
    const LoadMessageFn report = [&](const std::string& m) { messages.push_back(m); };
    StringTextStore store;
    EXPECT_EQ(LoadDictionaryText(store, report, s_folder.string()), kDictionaryFileCount);
    const std::string index = LoadHeadwordIndex(s_folder.string(), report);
    // The message after << is evaluated only when the check fails, so messages[0] is not read from
    // an empty vector.
    EXPECT_TRUE(messages.empty()) << messages[0];

    // The store is the arranged entries one after the other.
    std::string expected;
    // Nothing stands between two entries, so an entry's offset in the store is the sum of the
    // markup sizes before it. The headword test counts its positions by the same rule.
    for (const auto& e : s_entries)
        expected += e.strMarkup;
    EXPECT_EQ(store.Text(), expected);
    // Compares the index read back from the folder with the one the encoder held in memory, so a
    // loss in writing or loading shows here.
    EXPECT_EQ(index, s_dict.strHeadwordIndex);
}

TEST_F(SampleData, EveryEntryIsFoundByItsHeadwordAndEveryRowOpensWithItsKey)
{
    StringTextStore store;
    LoadDictionaryText(store, {}, s_folder.string());
    const std::string index = LoadHeadwordIndex(s_folder.string(), {});
    const std::string& text = store.Text();

    // Running byte offset of the current entry: after entries of 10 and 20 bytes the third stands
    // at 30.
    std::size_t position = 0;
    std::map<int, std::size_t> rowStart;
    for (const auto& entry : s_entries) {
        // emplace leaves an existing key alone, so each row keeps the offset of its first entry.
        rowStart.emplace(entry.nRow, position);
        // Whole-headword look-up as the headword search walks the index: each match, then behind it.
        const std::string key = " " + entry.strHead + " ";
        // A set, because homonyms share one headword and the look-up then gives several positions;
        // the entry's own must be among them.
        std::set<int> found;
        std::string rest = index;
        for (IndexMatch m; (m = FindInIndexMatch(rest, key, false)).nPosition >= 0;) {
            found.insert(m.nPosition);
            // Cutting the index behind the matched headword makes the next search go on from there
            // and lets the loop end. The positions found are offsets into the store, so the cut
            // does not shift them.
            rest = rest.substr(m.nNumberStart);
        }
        EXPECT_TRUE(found.count(static_cast<int>(position))) << entry.strLabel;
        EXPECT_EQ(text.compare(position, entry.strMarkup.size(), entry.strMarkup), 0) << entry.strLabel;
        position += entry.strMarkup.size();
    }
    // A row without entries would be missing from the map and the loop below would pass over it,
    // so the count is checked first.
    ASSERT_EQ(rowStart.size(), static_cast<std::size_t>(kLetterRowCount));
    for (const auto& [row, start] : rowStart) {
        // The slash directly behind the key rejects a longer word that merely begins with the key,
        // and a key entry with other text before its slash.
        const std::string head = "#" + std::string(LetterRowKeyTab(row)) + "/";
        EXPECT_EQ(text.compare(start, head.size(), head), 0) << "row " << row;
        // The browser finds the row's start through its padded key.
        EXPECT_EQ(FindInIndex(index, " " + std::string(LetterRowKeyTab(row)) + " ", false), static_cast<int>(start))
            << "row " << row;
    }
}

// Each flag is gathered with |= over all entries and checked after the loop, so one entry showing
// a feature is enough.
TEST_F(SampleData, ContentCoversTheRowsAndTheMarkup)
{
    EXPECT_GE(s_entries.size(), 400u);
    std::set<int> rows;
    std::set<char> upperCodes, lowerCodes;
    std::size_t longest = 0, longEntries = 0;
    bool twoDigitHomonym = false, tamilItalic = false, englishItalic = false, crossReference = false;
    bool englishBracket = false, bar = false, symbol = false, labelPair = false;
    for (const auto& e : s_entries) {
        rows.insert(e.nRow);
        twoDigitHomonym |= e.nHomonym >= 10;
        const std::string& m = e.strMarkup;
        longest = std::max(longest, m.size());
        longEntries += m.size() > 1000;
        // Steps over the head. For "#X/~12FM$a" this gives the index of "~", the loop below passes
        // "12", and the sense codes then run from "F" up to "$".
        std::size_t i = m.find('/') + 1;
        if (i < m.size() && m[i] == '~')
            for (++i; i < m.size() && m[i] >= '0' && m[i] <= '9'; ++i) {
            }
        const std::size_t codesStart = i;
        // The cast is needed because font text has bytes above 127, which may be negative as char,
        // and isalpha is undefined for those.
        for (; i < m.size() && std::isalpha(static_cast<unsigned char>(m[i])); ++i)
            (std::isupper(static_cast<unsigned char>(m[i])) ? upperCodes : lowerCodes).insert(m[i]);
        // Writing the bound as k + 1 < i keeps both letters inside the codes and gives no pair for
        // a run of none or one. "FM" counts as a pair, "AF" and "Fc" do not.
        for (std::size_t k = codesStart; k + 1 < i; ++k)
            labelPair |= m[k] >= 'B' && m[k] <= 'Z' && m[k + 1] >= 'B' && m[k + 1] <= 'Z';
        tamilItalic |= m.find("@%") != std::string::npos;
        englishItalic |= m.find("$%") != std::string::npos;
        // Looks at the first "@[" only. In "@[XX~2]" the "~" is at 4 and the "]" at 6, so it
        // counts; in "@[XX]$a~" the "~" comes after the "]". With no "~" at all find gives npos,
        // the largest value, and the test is false.
        crossReference |= m.find("@[") != std::string::npos && m.find("~", m.find("@[")) < m.find(']', m.find("@["));
        englishBracket |= m.find("$[") != std::string::npos;
        bar |= m.find('|') != std::string::npos;
        symbol |= m.find("(\\)") != std::string::npos;
    }
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(kLetterRowCount));
    EXPECT_GT(longest, 5000u);
    EXPECT_GE(longEntries, 3u);
    EXPECT_TRUE(twoDigitHomonym);
    EXPECT_TRUE(upperCodes.count('A'));
    EXPECT_GE(upperCodes.size(), 6u);
    EXPECT_GE(lowerCodes.size(), 6u);
    EXPECT_TRUE(labelPair) << "two verb classes in a row make the \").M(\" the view tidies";
    EXPECT_TRUE(lowerCodes.count('c') && lowerCodes.count('f'));
    EXPECT_TRUE(tamilItalic);
    EXPECT_TRUE(englishItalic);
    EXPECT_TRUE(crossReference);
    EXPECT_TRUE(englishBracket);
    EXPECT_TRUE(bar);
    EXPECT_TRUE(symbol);
}

TEST_F(SampleData, EveryEntryRendersWithoutShowingMarkup)
{
    platform::RichEditModel view;
    // One view and one renderer serve all entries, so text or state left over from one entry would
    // show up in the checks of the next.
    EntryRenderer renderer(view);
    renderer.InitParaFormat();
    for (const auto& e : s_entries) {
        renderer.ShowEntry(e.strMarkup);
        const std::string shown(view.GetText());
        EXPECT_EQ(shown.find_first_of("#@$%^[]~|\\"), std::string::npos) << e.strLabel << ": " << shown;
        // An empty view would pass the markup check above, so some text is asked for as well.
        EXPECT_GT(shown.size(), 2u) << e.strLabel;
    }
}

TEST_F(SampleData, SettingsAndRecentWordFilesReadBackThroughTheirLoaders)
{
    const fs::path out = s_folder / "small";
    fs::create_directories(out);
    struct Source {
        const char* source;
        const char* target;
    };
    for (const Source& s : {Source{"settings.txt", "File90.txt"}, Source{"recent-tamil.txt", "File42.txt"},
                            Source{"recent-english.txt", "File43.txt"}}) {
        std::string text;
        {
            std::FILE* f = std::fopen((kSampleFolder + "/" + s.source).c_str(), "rb");
            ASSERT_NE(f, nullptr) << s.source;
            char buf[4096];
            for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
                text.append(buf, n);
            std::fclose(f);
        }
        std::string bytes, error;
        // The target name chooses the compiler, and for the recent words also whether they are
        // converted as Tamil.
        const bool ok = std::string(s.target) == "File90.txt"
                            ? samplesource::CompileSettings(text, s.source, bytes, error)
                            : samplesource::CompileRecentWords(text, s.source, std::string(s.target) == "File42.txt",
                                                               bytes, error);
        ASSERT_TRUE(ok) << error;
        std::FILE* f = std::fopen((out / s.target).string().c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        // Closing flushes the bytes to disk before the loaders below open the same file.
        std::fclose(f);
    }
    CSettings settings;
    ASSERT_TRUE(ReadSettingsFile((out / "File90.txt").string(), settings));
    EXPECT_EQ(FormatSettingsValues(settings), "1 0 0 0 1 0 1 0");
    EXPECT_EQ(settings.m_bFontsInstalled, 0); // the first start installs the fonts

    std::vector<std::string> tamil, english;
    ASSERT_TRUE(ReadRecentFile((out / "File42.txt").string(), tamil));
    ASSERT_TRUE(ReadRecentFile((out / "File43.txt").string(), english));
    EXPECT_EQ(tamil, std::vector<std::string>{"\xDC\x8B\xF1\xA3"}); // அம்மா, as the program writes it
    EXPECT_EQ(english, std::vector<std::string>{"Dictionary"});
}

} // namespace

namespace {

// Gives at most n bytes: fewer if the file is shorter, and an empty string if it cannot be opened,
// so a missing file fails the caller's comparison.
std::string FirstBytes(const std::filesystem::path& path, std::size_t n)
{
    std::string bytes(n, '\0');
    std::FILE* f = std::fopen(path.string().c_str(), "rb");
    if (!f)
        return {};
    bytes.resize(std::fread(bytes.data(), 1, n, f));
    std::fclose(f);
    return bytes;
}

// The build's data folder (made by the default build target) holds every file the program opens.
TEST(BuiltDataFolder, HoldsTheDictionaryTheSmallFilesTheFontsAndTheSounds)
{
    const std::filesystem::path data = std::filesystem::path(TAMILDICT_BINARY_DIR) / "data";
    std::vector<std::string> names = {"File44.txt", "File90.txt", "File42.txt", "File43.txt"};
    for (int n = 1; n <= 37; ++n)
        names.push_back("File" + std::to_string(n) + ".txt");
    // EXPECT rather than ASSERT, so one run lists every missing file.
    for (const std::string& name : names)
        EXPECT_TRUE(std::filesystem::is_regular_file(data / name)) << name;
    // The length 4 is needed because the literal begins with a zero byte; without it the string
    // would be empty and would equal the result for a missing font.
    for (const char* font : {"Tam_mvdn.ttf", "Tam_mvdb.TTF", "TREV.TTF"})
        EXPECT_EQ(FirstBytes(data / "TamFont" / font, 4), std::string("\0\1\0\0", 4)) << font;
    for (const char* licence : {"LICENCE-Tam_mvdn-Tam_mvdb.txt", "LICENCE-TREV.txt"})
        EXPECT_GT(FirstBytes(data / "TamFont" / licence, 100).size(), 50u) << licence;
    for (const char* sound : {"b.wav", "quit.wav"}) {
        // A WAVE file opens with "RIFF" in bytes 0 to 3, a size in bytes 4 to 7 and "WAVE" in
        // bytes 8 to 11; the size is not checked.
        const std::string header = FirstBytes(data / sound, 12);
        EXPECT_EQ(header.substr(0, 4), "RIFF") << sound;
        EXPECT_EQ(header.substr(8, 4), "WAVE") << sound;
    }
}

} // namespace
