// Data files that cannot be read: a folder, a pipe, a device or a read error in a data file's place is
// reported as a missing file, never thrown, never waited on, never read without end.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "datafiles/DataFile.h"
#include "datafiles/HeadwordIndex.h"
#include "datafiles/RecentWords.h"
#include "datafiles/SettingsFile.h"
#include "file_fixtures.h"

namespace {

using fixtures::ScratchFolder;
namespace fs = std::filesystem;

struct Damage {
    const char* name;
    void (*make)(const std::string& path);
};

// Each way a data file can stand there and still not be readable (or not be there at all).
const Damage kDamages[] = {
    {"missing", [](const std::string&) {}},
    {"folder", [](const std::string& p) { fs::create_directory(p); }},
    {"pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0666); }},
    {"endless device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
    {"read error", [](const std::string& p) { fs::create_symlink("/proc/self/mem", p); }},
    {"link loop", [](const std::string& p) { fs::create_symlink(fs::path(p).filename(), p); }},
};

CSettings Preset()
{
    CSettings s;
    for (int i = 0; i < CSettings::kStoredValues; ++i)
        *s.StoredValue(i) = 7;
    return s;
}

} // namespace

TEST(DamagedDataFile, EveryReaderReportsItAsMissing)
{
    for (const Damage& damage : kDamages) {
        ScratchFolder folder("damaged");
        const std::string path = folder / "File90.txt";
        damage.make(path);
        damage.make(folder / "File44.txt");

        std::string bytes = "left over";
        EXPECT_FALSE(ReadTextModeFile(path, bytes)) << damage.name;
        EXPECT_EQ(bytes, "") << damage.name;
        int pieces = 0;
        EXPECT_FALSE(ReadTextModeFileWhile(path, [&](std::string_view) { return ++pieces < 4; })) << damage.name;
        EXPECT_EQ(pieces, 0) << damage.name;
        EXPECT_FALSE(ReadScrambledFile(path, bytes)) << damage.name;

        CSettings settings = Preset();
        EXPECT_FALSE(ReadSettingsFile(path, settings)) << damage.name;
        EXPECT_EQ(settings.m_bFontsInstalled, 7) << damage.name;

        std::vector<std::string> words = {"kept"};
        EXPECT_FALSE(ReadRecentFile(path, words)) << damage.name;

        std::vector<std::string> messages;
        EXPECT_EQ(LoadHeadwordIndex(folder.Path().string(), [&](const std::string& m) { messages.push_back(m); }), "")
            << damage.name;
        EXPECT_EQ(messages, std::vector<std::string>{"File not Found"}) << damage.name;
    }
}

TEST(DamagedDataFile, AFileWithoutReadPermissionIsUnreadable)
{
    ScratchFolder folder("damaged");
    const std::string path = folder / "File42.txt";
    fixtures::WriteBytes(path, " tree");
    fs::permissions(path, fs::perms::none);
    const int result = fixtures::RunUnprivileged([&] {
        std::vector<std::string> words;
        std::string bytes;
        return !ReadRecentFile(path, words) && !ReadTextModeFile(path, bytes);
    });
    ASSERT_NE(result, -1) << "could not run the unprivileged check";
    EXPECT_EQ(result, 1);
}

TEST(PieceReading, TextModeRulesHoldAcrossPiecesAndTheReadStopsWhenAsked)
{
    ScratchFolder folder("pieces");
    struct Row {
        const char* name;
        std::string raw;
        std::string read;
    };
    const std::string run(65535, 'a'); // a CR right at the end of the first piece of 64 KiB
    const Row rows[] = {
        {"cr lf split by a piece end", run + "\r\nb", run + "\nb"},
        {"lone cr at a piece end", run + "\rb", run + "\rb"},
        {"cr last byte of the file", run + "\r", run + "\r"},
        {"0x1a in the second piece", run + "bc\x1A" "de", run + "bc"},
        {"empty", "", ""},
    };
    for (const Row& row : rows) {
        const std::string path = folder / "f.txt";
        fixtures::WriteBytes(path, row.raw);
        std::string joined;
        EXPECT_TRUE(ReadTextModeFileWhile(path, [&](std::string_view piece) {
            joined.append(piece);
            return true;
        })) << row.name;
        EXPECT_EQ(joined.size(), row.read.size()) << row.name;
        EXPECT_TRUE(joined == row.read) << row.name;
        std::string whole;
        EXPECT_TRUE(ReadTextModeFile(path, whole)) << row.name;
        EXPECT_TRUE(whole == row.read) << row.name;
    }
    // A reader that has what it needs stops the read: one piece of a long file, and success.
    const std::string path = folder / "long.txt";
    fixtures::WriteBytes(path, std::string(1 << 20, 'x'));
    int pieces = 0;
    std::size_t seen = 0;
    EXPECT_TRUE(ReadTextModeFileWhile(path, [&](std::string_view piece) {
        ++pieces;
        seen += piece.size();
        return false;
    }));
    EXPECT_EQ(pieces, 1);
    EXPECT_LT(seen, std::size_t{1} << 20);
}

TEST(SettingsReading, StopsAfterTheEighthValue)
{
    ScratchFolder folder("settings");
    const std::string path = folder / "File90.txt";
    // Eight values, then more than a piece of text that the eight conversions never reach.
    fixtures::WriteBytes(path, "1 0 0 1 0 1 0 1 " + std::string(3 << 16, '9'));
    CSettings s = Preset();
    ASSERT_TRUE(ReadSettingsFile(path, s));
    EXPECT_EQ(FormatSettingsValues(s), "1 0 0 1 0 1 0 1");
    // Text-mode reading: 0x1A ends the file before the fourth value.
    fixtures::WriteBytes(path, "1\r\n2\r\n3\x1A 4 5 6 7 8");
    s = Preset();
    ASSERT_TRUE(ReadSettingsFile(path, s));
    EXPECT_EQ(FormatSettingsValues(s), "1 2 3 7 7 7 7 7");
}
