// Data-file reading: text-mode rules, the descramble table and start-folder paths.
#include "datafiles/DataFile.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/stat.h>

namespace {

bool IsReserved(unsigned a)
{
    for (unsigned char r : kDataFileReservedBytes)
        if (a == r)
            return true;
    return false;
}

// The 253 non-reserved bytes are permuted by an affine map over their list positions; the reserved
// bytes stay fixed, so no plain byte the encoder emits can turn into CR or 0x1A.
struct Tables {
    std::array<unsigned char, 256> scramble{};
    std::array<unsigned char, 256> descramble{};
    Tables()
    {
        std::array<unsigned char, 256> free{};
        unsigned n = 0;
        for (unsigned b = 0; b < 256; ++b) {
            if (IsReserved(b))
                scramble[b] = static_cast<unsigned char>(b);
            else
                free[n++] = static_cast<unsigned char>(b);
        }
        // 253 = 11 * 23; 100 is prime to it, so the map is a permutation.
        for (unsigned i = 0; i < n; ++i)
            scramble[free[i]] = free[(i * 100 + 77) % n];
        for (unsigned b = 0; b < 256; ++b)
            descramble[scramble[b]] = static_cast<unsigned char>(b);
    }
};

const Tables& GetTables()
{
    static const Tables tables;
    return tables;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

const std::array<unsigned char, 256>& DescrambleTable() { return GetTables().descramble; }
const std::array<unsigned char, 256>& ScrambleTable() { return GetTables().scramble; }

namespace {

// Text-mode rules in place: cut at the first 0x1A, then drop each CR that stands before an LF.
void ApplyTextModeRulesInPlace(std::string& bytes)
{
    if (const void* eof = std::memchr(bytes.data(), 0x1A, bytes.size()))
        bytes.resize(static_cast<std::size_t>(static_cast<const char*>(eof) - bytes.data()));
    char* const begin = bytes.data();
    const std::size_t n = bytes.size();
    const void* cr = std::memchr(begin, '\r', n);
    if (!cr)
        return;
    std::size_t write = static_cast<std::size_t>(static_cast<const char*>(cr) - begin);
    for (std::size_t read = write; read < n; ++read) {
        if (begin[read] == '\r' && read + 1 < n && begin[read + 1] == '\n')
            continue;
        begin[write++] = begin[read];
    }
    bytes.resize(write);
}

} // namespace

std::string ApplyTextModeRules(std::string_view raw)
{
    std::string out(raw);
    ApplyTextModeRulesInPlace(out);
    return out;
}

bool ReadTextModeFile(const std::string& path, std::string& out)
{
    out.clear();
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    // Only a regular file's size is a size: the end offset of a folder or a device can be anything.
    std::size_t expected = 0;
    struct stat info {};
    if (::fstat(::fileno(file.get()), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        expected = static_cast<std::size_t>(info.st_size);
    // Read the expected size in one go, then on in blocks in case the file grew; a short read ends the
    // file, whether at its end or on an error.
    std::size_t length = 0;
    std::size_t want = expected + 1;
    for (;;) {
        out.resize(length + want);
        const std::size_t got = std::fread(out.data() + length, 1, want, file.get());
        length += got;
        if (got < want)
            break;
        want = 1 << 16;
    }
    out.resize(length);
    ApplyTextModeRulesInPlace(out);
    return true;
}

void DescrambleInPlace(std::string& bytes)
{
    const auto& table = DescrambleTable();
    for (char& c : bytes)
        c = static_cast<char>(table[static_cast<unsigned char>(c)]);
}

bool ReadScrambledFile(const std::string& path, std::string& out)
{
    if (!ReadTextModeFile(path, out))
        return false;
    DescrambleInPlace(out);
    return true;
}

std::string ScrambleBytes(std::string_view plain)
{
    const auto& table = ScrambleTable();
    std::string out(plain.size(), '\0');
    for (std::size_t i = 0; i < plain.size(); ++i)
        out[i] = static_cast<char>(table[static_cast<unsigned char>(plain[i])]);
    return out;
}

std::string MakeStartFolderPath(std::string_view startFolder, std::string_view name)
{
    if (startFolder.empty() || startFolder.size() > kMaxStartFolderLength)
        return std::string(name);
    std::string path(startFolder);
    if (path.back() != '/')
        path.push_back('/');
    path.append(name);
    return path;
}
