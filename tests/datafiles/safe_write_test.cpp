// Replacing a file through a unique temporary: other files beside it are never touched.
#include "datafiles/SafeWrite.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "file_fixtures.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(SafeWrite, ReplacesThroughAFreshTemporaryOnly)
{
    const fs::path dir = fs::temp_directory_path() / ("safe_write_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "File42.txt";
    std::ofstream(file) << "old content";
    // Files already holding the first temporary names, one of them a link: neither is written through.
    std::ofstream(dir / "File42.txt.tmp0") << "someone else's";
    std::ofstream(dir / "victim.txt") << "keep";
    fs::create_symlink(dir / "victim.txt", dir / "File42.txt.tmp1");
    ASSERT_TRUE(ReplaceFileContent(file.string(), "new"));
    EXPECT_EQ(ReadAll(file), "new");
    EXPECT_EQ(ReadAll(dir / "File42.txt.tmp0"), "someone else's");
    EXPECT_EQ(ReadAll(dir / "victim.txt"), "keep");
    EXPECT_FALSE(fs::exists(dir / "File42.txt.tmp2"));
    // A target that does not exist yet is created.
    ASSERT_TRUE(ReplaceFileContent((dir / "fresh.txt").string(), ""));
    EXPECT_TRUE(fs::exists(dir / "fresh.txt"));
    EXPECT_EQ(ReadAll(dir / "fresh.txt"), "");
    fs::remove_all(dir);
}

namespace {

using fixtures::ScratchFolder;

// Names of temporaries of this program beside a file.
int TemporariesBeside(const fs::path& folder)
{
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        n += entry.path().filename().string().find(kSaveTemporaryMarker) != std::string::npos;
    return n;
}

pid_t DeadProcessId()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

} // namespace

TEST(SafeWrite, TemporaryNamesNeverRunOut)
{
    ScratchFolder folder("safe_write");
    const std::string file = folder / "File90.txt";
    fixtures::WriteBytes(file, "old");
    for (int i = 0; i < 100; ++i)
        fixtures::WriteBytes(file + ".tmp" + std::to_string(i), "x");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(ReplaceFileContent(file, "new" + std::to_string(i)));
    EXPECT_EQ(fixtures::ReadBytes(file), "new2");
    EXPECT_EQ(fixtures::CountEntries(folder.Path()), 101);
}

TEST(SafeWrite, TemporariesOfKilledSavesAreRemovedOthersKept)
{
    ScratchFolder folder("safe_write");
    const std::string file = folder / "File42.txt";
    fixtures::WriteBytes(file, " old");
    const std::string marker(kSaveTemporaryMarker);
    const std::string stale = file + marker + std::to_string(DeadProcessId()) + "-Ab12Cd";
    const std::string running = file + marker + "1-Ab12Cd"; // process 1 runs
    const std::string otherFile = folder / ("File43.txt" + marker + std::to_string(DeadProcessId()) + "-Ab12Cd");
    const std::string notOurs = file + marker + "notapid";
    for (const std::string& p : {stale, running, otherFile, notOurs})
        fixtures::WriteBytes(p, "x");
    ASSERT_TRUE(ReplaceFileContent(file, " new"));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(otherFile)); // another file's temporaries wait for that file's save
    EXPECT_TRUE(fs::exists(notOurs));
    EXPECT_EQ(fixtures::ReadBytes(file), " new");
}

TEST(SafeWrite, LinksAreWrittenThroughAndModesKept)
{
    ScratchFolder folder("safe_write");
    fs::create_directory(folder.Path() / "real");
    const std::string target = folder / "real/settings.txt";
    fixtures::WriteBytes(target, "1 1 1 1 1 1 1 1");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    // A relative link to a relative link to the file.
    fs::create_symlink("real/settings.txt", folder.Path() / "middle");
    fs::create_symlink("middle", folder.Path() / "File90.txt");
    ASSERT_TRUE(ReplaceFileContent(folder / "File90.txt", "0 0 0 0 0 0 0 0"));
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "File90.txt"));
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "middle"));
    EXPECT_EQ(fixtures::ReadBytes(target), "0 0 0 0 0 0 0 0");
    EXPECT_EQ(fixtures::ModeOf(target), 0600u);
    EXPECT_EQ(TemporariesBeside(folder.Path() / "real"), 0);
    // A link whose target does not exist yet: the target is created, as an open for writing would.
    fs::create_symlink("real/new.txt", folder.Path() / "File42.txt");
    ASSERT_TRUE(ReplaceFileContent(folder / "File42.txt", " w"));
    EXPECT_EQ(fixtures::ReadBytes(folder / "real/new.txt"), " w");
    // A new file gets the usual mode of a created file.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_TRUE(ReplaceFileContent(folder / "fresh.txt", "x"));
    EXPECT_EQ(fixtures::ModeOf(folder / "fresh.txt"), 0666u & ~static_cast<unsigned>(mask));
    // A loop of links is no file to write.
    fs::create_symlink("loop", folder.Path() / "loop");
    EXPECT_FALSE(ReplaceFileContent(folder / "loop", "x"));
}

// A save that refuses links writes nothing anywhere a link at its path leads, whatever the link points
// at; a plain file there is replaced as usual.
TEST(SafeWrite, ARefusedLinkIsNeverWrittenThrough)
{
    ScratchFolder folder("safe_write");
    fixtures::WriteBytes(folder / "precious.txt", "keep me");
    fs::create_symlink("precious.txt", folder.Path() / "to-file");
    fs::create_symlink("missing.txt", folder.Path() / "dangling");
    fs::create_symlink("to-file", folder.Path() / "chain");
    for (const char* link : {"to-file", "dangling", "chain"}) {
        SCOPED_TRACE(link);
        EXPECT_FALSE(ReplaceFileContent(folder / link, "", LinkHandling::kRefuse));
        EXPECT_TRUE(fs::is_symlink(folder.Path() / link));
    }
    EXPECT_EQ(fixtures::ReadBytes(folder / "precious.txt"), "keep me");
    EXPECT_FALSE(fs::exists(folder.Path() / "missing.txt"));
    EXPECT_TRUE(ReplaceFileContent(folder / "precious.txt", "", LinkHandling::kRefuse));
    EXPECT_EQ(fixtures::ReadBytes(folder / "precious.txt"), "");
    EXPECT_EQ(TemporariesBeside(folder.Path()), 0);
}

// Without root: a read-only file is left alone; a read-only folder with a writable file is written in
// place; a read-only folder without the file fails; no case leaves a temporary.
TEST(SafeWrite, PermissionsDecideAsForAPlainWrite)
{
    ScratchFolder folder("safe_write");
    const std::string readOnlyFile = folder / "File90.txt";
    fixtures::WriteBytes(readOnlyFile, "1 1 1 1 1 1 1 1");
    fs::permissions(readOnlyFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const fs::path locked = folder.Path() / "locked";
    fs::create_directory(locked);
    const std::string writable = (locked / "File42.txt").string();
    fixtures::WriteBytes(writable, " a long list of old words that must vanish");
    fs::permissions(writable, fs::perms::all);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const int result = fixtures::RunUnprivileged([&] {
        return !ReplaceFileContent(readOnlyFile, "0 0 0 0 0 0 0 0") && ReplaceFileContent(writable, " tree") &&
               !ReplaceFileContent((locked / "File43.txt").string(), " x");
    });
    ASSERT_NE(result, -1) << "could not run the unprivileged check";
    EXPECT_EQ(result, 1);
    EXPECT_EQ(fixtures::ReadBytes(readOnlyFile), "1 1 1 1 1 1 1 1");
    EXPECT_EQ(fixtures::ReadBytes(writable), " tree");
    EXPECT_EQ(fixtures::ModeOf(writable), 0777u);
    EXPECT_EQ(fixtures::CountEntries(locked), 1);
    EXPECT_EQ(TemporariesBeside(folder.Path()), 0);
}
