// Word-list files that stand there but cannot be read count as missing: no exception, the other files
// still load at their positions.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "analyser/WordTable.h"

namespace fs = std::filesystem;

TEST(WordTableFiles, AnUnreadableFileCountsAsMissing)
{
    const fs::path dir = fs::temp_directory_path() / ("wordtable-damaged-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The first file is a folder, the second a read error, the third a good file.
    fs::create_directory(dir / g_apszWordListFiles[0]);
    fs::create_symlink("/proc/self/mem", dir / g_apszWordListFiles[1]);
    std::ofstream(dir / g_apszWordListFiles[2], std::ios::binary) << "ZAAK0,";
    CWordTable table(0);
    EXPECT_EQ(table.ReadTokens(dir / g_apszWordListFiles[0]), 0);
    EXPECT_EQ(table.ReadTokens(dir / g_apszWordListFiles[1]), 0);
    EXPECT_TRUE(table.LoadWordListFiles(dir));
    ASSERT_EQ(table.Count(), 1);
    EXPECT_EQ(table.Entry(0).pszWord, "KaA`"); // the third file's ending, as at its own position
    table.LoadAppendedForms(dir / g_apszWordListFiles[0]);
    EXPECT_EQ(table.Count(), 0);
    fs::remove_all(dir);
}
