// The font copy's temporary: unique and created exclusively, so a link planted at a predictable name
// beside the target is never written through, and nothing is left behind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Services.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(FontCopy, APlantedLinkBesideTheTargetIsNotFollowed)
{
    const fs::path dir = fs::temp_directory_path() / ("font-copy-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "fonts");
    std::ofstream(dir / "victim", std::ios::binary) << "keep";
    std::ofstream(dir / "source.ttf", std::ios::binary) << "font bytes";
    fs::create_symlink(dir / "victim", dir / "fonts" / "Tam_mvdn.ttf.part");
    platform::DirectoryFontRegistry fonts((dir / "fonts").string());
    ASSERT_TRUE(fonts.CopyFile((dir / "source.ttf").string(), (dir / "fonts" / "Tam_mvdn.ttf").string()));
    EXPECT_EQ(ReadAll(dir / "victim"), "keep");
    EXPECT_EQ(ReadAll(dir / "fonts" / "Tam_mvdn.ttf"), "font bytes");
    // A failed copy (a folder in the target's place) leaves no temporary.
    fs::create_directories(dir / "fonts" / "TREV.TTF" / "inside");
    EXPECT_FALSE(fonts.CopyFile((dir / "source.ttf").string(), (dir / "fonts" / "TREV.TTF").string()));
    int entries = 0;
    for (auto it = fs::directory_iterator(dir / "fonts"); it != fs::directory_iterator(); ++it)
        ++entries;
    EXPECT_EQ(entries, 3); // the copied font, the planted link, the folder
    fs::remove_all(dir);
}
