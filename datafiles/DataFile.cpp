// Data-file reading: text-mode rules, the descramble table and start-folder paths.
#include "datafiles/DataFile.h"

#include <cerrno>
#include <cstring>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
};

// A regular file opened for reading, or -1. The open does not wait on a pipe (O_NONBLOCK, cleared
// again before reading); anything but a regular file is refused.
int OpenRegularFile(const std::string& path, off_t& size)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    size = info.st_size;
    return fd;
}

// One read(), retried when a signal interrupts it; -1 on an error.
ssize_t ReadSome(int fd, char* buffer, std::size_t n)
{
    for (;;) {
        const ssize_t got = ::read(fd, buffer, n);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

} // namespace

int OpenDataFile(const std::string& path, std::uint64_t& size)
{
    off_t length = 0;
    const int fd = OpenRegularFile(path, length);
    size = fd >= 0 && length > 0 ? static_cast<std::uint64_t>(length) : 0;
    return fd;
}

bool ReadWholeFile(const std::string& path, std::string& out)
{
    out.clear();
    try {
        off_t size = 0;
        const int fd = OpenRegularFile(path, size);
        if (fd < 0)
            return false;
        const FdCloser closer{fd};
        // Read the size fstat gave in one go, then on in blocks in case the file grew.
        std::size_t length = 0;
        std::size_t want = static_cast<std::size_t>(size > 0 ? size : 0) + 1;
        for (;;) {
            out.resize(length + want);
            const ssize_t got = ReadSome(fd, out.data() + length, want);
            if (got < 0) {
                out.clear();
                return false;
            }
            if (got == 0)
                break;
            length += static_cast<std::size_t>(got);
            want = static_cast<std::size_t>(got) < want ? want - static_cast<std::size_t>(got) : 1 << 16;
        }
        out.resize(length);
        return true;
    } catch (const std::bad_alloc&) {
        out.clear();
        out.shrink_to_fit();
        return false;
    }
}

bool ReadTextModeFile(const std::string& path, std::string& out)
{
    if (!ReadWholeFile(path, out))
        return false;
    ApplyTextModeRulesInPlace(out);
    return true;
}

bool ReadTextModeFileWhile(const std::string& path, const std::function<bool(std::string_view)>& take)
{
    try {
        off_t size = 0;
        const int fd = OpenRegularFile(path, size);
        if (fd < 0)
            return false;
        const FdCloser closer{fd};
        constexpr std::size_t kPiece = 1 << 16;
        std::string piece;
        bool heldCr = false; // a CR at the end of a piece waits to see whether an LF follows
        for (;;) {
            piece.resize(kPiece + 1);
            std::size_t at = 0;
            if (heldCr)
                piece[at++] = '\r';
            const ssize_t got = ReadSome(fd, piece.data() + at, kPiece);
            if (got < 0)
                return false;
            piece.resize(at + static_cast<std::size_t>(got));
            const bool ended = got == 0 || piece.find('\x1A') != std::string::npos;
            ApplyTextModeRulesInPlace(piece);
            heldCr = !ended && !piece.empty() && piece.back() == '\r';
            if (heldCr)
                piece.pop_back();
            if (!piece.empty() && !take(piece))
                return true;
            if (ended)
                return true;
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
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
