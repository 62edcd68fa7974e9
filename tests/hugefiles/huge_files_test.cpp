// Data files too large to hold (sparse files of a terabyte): reported as files that cannot be read,
// with the files before them kept, never thrown. A binary of its own, since it makes the allocator
// refuse what a machine without that much memory would refuse, whatever the system's settings.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "datafiles/DataFile.h"
#include "datafiles/HeadwordIndex.h"
#include "datafiles/TextStore.h"
#include "../datafiles/file_fixtures.h"

// Allocations from this size on are refused here, as on a machine without the memory.
constexpr std::size_t kRefusedFrom = std::size_t{1} << 36;

void* operator new(std::size_t n)
{
    if (n >= kRefusedFrom)
        throw std::bad_alloc();
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    return n >= kRefusedFrom ? nullptr : std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return ::operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

// Under the address sanitizer a refused malloc gives null, as the C library's does.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

namespace {

using fixtures::ScratchFolder;
namespace fs = std::filesystem;

constexpr std::uintmax_t kHugeSize = std::uintmax_t{1} << 40;

// The system may grant any mapping when it never refuses memory; the room asked for then is not
// refused and the case cannot be shown.
bool SystemRefusesHugeRoom()
{
    std::ifstream in("/proc/sys/vm/overcommit_memory");
    int mode = 0;
    return !(in >> mode) || mode != 1;
}

void MakeSparse(const std::string& path)
{
    { std::ofstream(path, std::ios::binary); }
    fs::resize_file(path, kHugeSize);
}

// A small dictionary folder: every file one entry.
void WriteDictionaryFiles(const ScratchFolder& folder)
{
    const auto& scramble = ScrambleTable();
    for (const int number : kDictionaryFileReadOrder) {
        std::string bytes;
        for (const char c : "#ab/" + std::to_string(number) + " x")
            bytes.push_back(static_cast<char>(scramble[static_cast<unsigned char>(c)]));
        fixtures::WriteBytes(folder / DictionaryFileName(number), bytes);
    }
}

TEST(HugeDataFiles, AreReportedAsFilesThatCannotBeRead)
{
    if (!SystemRefusesHugeRoom())
        GTEST_SKIP() << "the system grants any room asked for";
    // Which file is too large, by its place in the read order.
    for (const std::size_t place : {std::size_t{0}, std::size_t{1}, std::size_t{20}, kDictionaryFileReadOrder.size() - 1}) {
        for (const unsigned threads : {1u, 4u}) {
            SCOPED_TRACE("place " + std::to_string(place) + ", threads " + std::to_string(threads));
            ScratchFolder folder("huge-files");
            WriteDictionaryFiles(folder);
            StringTextStore before;
            int expectedCount = 0;
            {
                TextExpansionState state;
                std::string raw;
                for (std::size_t i = 0; i < place; ++i) {
                    ASSERT_TRUE(ReadTextModeFile(folder / DictionaryFileName(kDictionaryFileReadOrder[i]), raw));
                    std::string decoded;
                    DecodeDictionaryFile(raw, state, decoded);
                    before.AppendText(decoded);
                    ++expectedCount;
                }
            }
            MakeSparse(folder / DictionaryFileName(kDictionaryFileReadOrder[place]));
            StringTextStore store;
            std::vector<std::string> messages;
            bool besideRan = false;
            DictionaryLoadOptions options;
            options.threads = threads;
            options.beside = [&] { besideRan = true; };
            int taskRuns = 0;
            options.tasks = {[&] { ++taskRuns; }, [&] { taskRuns += 10; }};
            int count = -1;
            EXPECT_NO_THROW(count = LoadDictionaryText(store, [&](const std::string& m) { messages.push_back(m); },
                                                       folder.Path().string(), options));
            EXPECT_EQ(count, expectedCount);
            EXPECT_EQ(store.Text(), before.Text());
            EXPECT_EQ(messages, std::vector<std::string>{"File not Found"});
            EXPECT_TRUE(besideRan);
            EXPECT_EQ(taskRuns, 11);
        }
    }
}

TEST(HugeDataFiles, AHeadwordIndexTooLargeIsNotRead)
{
    ScratchFolder folder("huge-index");
    MakeSparse(folder / "File44.txt");
    std::string index = "left over";
    bool found = true;
    EXPECT_NO_THROW(found = ReadHeadwordIndex(folder.Path().string(), index));
    EXPECT_FALSE(found);
    EXPECT_EQ(index, "");
    std::vector<std::string> messages;
    EXPECT_NO_THROW(index = LoadHeadwordIndex(folder.Path().string(), [&](const std::string& m) { messages.push_back(m); }));
    EXPECT_EQ(index, "");
    EXPECT_EQ(messages, std::vector<std::string>{"File not Found"});
}

} // namespace
