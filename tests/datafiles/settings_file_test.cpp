// The settings file: exact bytes written, tolerant reading, safe replacement.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "datafiles/SettingsFile.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line-end translation from hiding extra bytes. A file that can't be opened
// gives an empty string, so a missing file shows up as a mismatch in the caller's comparison.
std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& p, const std::string& bytes)
{
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before the caller goes on.
    std::ofstream(p, std::ios::binary) << bytes;
}

// Gives each test its own folder, named by process id and test name so that parallel runs stay
// apart. `file` is only a path: a test that needs the file to exist must write it first.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("settings_test_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an interrupted run under the same name would upset the tests that count
        // folder entries.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "File90.txt";
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    fs::path file;
};

// Fills the stored values with 7, which the parsed texts here never contain, so a slot that still
// holds 7 was not touched.
CSettings Preset()
{
    CSettings s;
    for (int i = 0; i < CSettings::kStoredValues; ++i)
        *s.StoredValue(i) = 7;
    return s;
}

} // namespace

TEST_F(SettingsFileTest, WritesEightValuesOnOneLineWithoutLineEnd)
{
    CSettings s;
    // The four kept flags land at places 1, 4, 6 and 8 of the line; the zeros between them come
    // from a fresh CSettings.
    s.m_bWholeWord = 1;
    s.m_bTamilInterface = 1;
    s.m_bTamil99Keyboard = 1;
    s.m_bFontsInstalled = 1;
    s.m_bCancelRequested = 1; // not kept
    s.m_bReopenBrowser = 1;   // not kept
    ASSERT_TRUE(WriteSettingsFile(file.string(), s));
    EXPECT_EQ(ReadAll(file), "1 0 0 1 0 1 0 1");
    // Nothing left behind but the settings file itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(SettingsFileTest, ReadsTheExampleOfOneOptionPerGroup)
{
    WriteAll(file, "1 0 0 1 0 1 0 1");
    CSettings s;
    ASSERT_TRUE(ReadSettingsFile(file.string(), s));
    // Checking by field name pins which place belongs to which field. A round trip alone would
    // pass even if writer and reader shared a wrong order.
    EXPECT_EQ(s.m_bWholeWord, 1);
    EXPECT_EQ(s.m_bPartialWord, 0);
    EXPECT_EQ(s.m_bRootWord, 0);
    EXPECT_EQ(s.m_bTamilInterface, 1);
    EXPECT_EQ(s.m_bEnglishInterface, 0);
    EXPECT_EQ(s.m_bTamil99Keyboard, 1);
    EXPECT_EQ(s.m_bRomanizedKeyboard, 0);
    EXPECT_EQ(s.m_bFontsInstalled, 1);
}

TEST_F(SettingsFileTest, RoundTripKeepsOtherValues)
{
    CSettings s = Preset();
    // A negative value, beside the 7s, shows that numbers are kept as they are and not reduced to
    // 0 or 1.
    s.m_bPartialWord = -3;
    ASSERT_TRUE(WriteSettingsFile(file.string(), s));
    CSettings back;
    ASSERT_TRUE(ReadSettingsFile(file.string(), back));
    for (int i = 0; i < CSettings::kStoredValues; ++i)
        EXPECT_EQ(*back.StoredValue(i), *s.StoredValue(i)) << i;
}

TEST_F(SettingsFileTest, MissingFileLeavesValues)
{
    CSettings s = Preset();
    EXPECT_FALSE(ReadSettingsFile(file.string(), s));
    EXPECT_EQ(s.m_bFontsInstalled, 7);
}

// Parsing stops at the first unreadable value and returns how many were stored before it: "1 0 1 x
// 1 1 1 1" gives 3, and the readable ones after x are ignored.
TEST(SettingsParse, UnreadableValuesKeepWhatTheyHad)
{
    struct Row {
        const char* name;
        const char* text;
        int read;
        int values[8];
    };
    // The lowest int is spelled -2147483647 - 1 because 2147483648 does not fit an int before the
    // minus applies.
    const Row rows[] = {
        {"empty", "", 0, {7, 7, 7, 7, 7, 7, 7, 7}},
        {"fewer than eight", "1 2 3", 3, {1, 2, 3, 7, 7, 7, 7, 7}},
        {"garbage after three", "1 0 1 x 1 1 1 1", 3, {1, 0, 1, 7, 7, 7, 7, 7}},
        {"garbage first", "abc", 0, {7, 7, 7, 7, 7, 7, 7, 7}},
        {"huge number", "1 99999999999999999999 1 1 1 1 1 1", 1, {1, 7, 7, 7, 7, 7, 7, 7}},
        {"just past int", "2147483648", 0, {7, 7, 7, 7, 7, 7, 7, 7}},
        {"int limits", "2147483647 -2147483648", 2, {2147483647, -2147483647 - 1, 7, 7, 7, 7, 7, 7}},
        {"line ends and tabs", "1\n0\t1\r\n0 1 0 1 0\n", 8, {1, 0, 1, 0, 1, 0, 1, 0}},
        {"more than eight", "1 1 1 1 1 1 1 1 5", 8, {1, 1, 1, 1, 1, 1, 1, 1}},
        {"lone sign", "1 - 1", 1, {1, 7, 7, 7, 7, 7, 7, 7}},
    };
    for (const Row& row : rows) {
        CSettings s = Preset();
        EXPECT_EQ(ParseSettingsValues(row.text, s), row.read) << row.name;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(*s.StoredValue(i), row.values[i]) << row.name << " value " << i;
    }
}

TEST_F(SettingsFileTest, FailedWriteLeavesOldFileWhole)
{
    WriteAll(file, "1 1 1 1 1 1 1 1");
    // A folder in place of the target: the rename must fail, the temporary file must go.
    const fs::path blocked = dir / "blocked";
    fs::create_directories(blocked / "File90.txt" / "inside");
    CSettings s;
    EXPECT_FALSE(WriteSettingsFile((blocked / "File90.txt").string(), s));
    // The one entry is the blocking folder itself; a second would be a temporary file left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(blocked), fs::directory_iterator()), 1);
    // An unwritable folder: nothing is written.
    EXPECT_FALSE(WriteSettingsFile((dir / "no-such-folder" / "File90.txt").string(), s));
    EXPECT_EQ(ReadAll(file), "1 1 1 1 1 1 1 1");
}
