// Replacing a file through a unique temporary: other files beside it are never touched.
#include "datafiles/SafeWrite.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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
