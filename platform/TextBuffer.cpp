// The large-text buffer: heap room for small texts, mapped room with huge pages for large ones.
#include "platform/TextBuffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include <sys/mman.h>

namespace platform {

namespace {

constexpr std::size_t kHugePage = kHugePageBytes;
// From this size on the room is mapped, so that it goes back to the system when freed.
constexpr std::size_t kMapFrom = std::size_t{1} << 20;
// From this size on huge pages are advised: fresh pages cost a fault each, and huge ones fault 512
// times less often, while a part of one unwritten still counts as memory in use.
constexpr std::size_t kHugePagesFrom = std::size_t{16} << 20;

// Mapped room of at least n bytes, for large rooms starting on a huge-page boundary; nullptr when the
// system refuses.
char* MapRoom(std::size_t n, std::size_t& mapped)
{
    if (n < kHugePagesFrom) {
        void* p = ::mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            return nullptr;
        mapped = n;
        return static_cast<char*>(p);
    }
    const std::size_t length = (n + kHugePage - 1) / kHugePage * kHugePage;
    void* p = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return nullptr;
    auto* base = static_cast<char*>(p);
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(base);
    char* aligned = base + ((kHugePage - address % kHugePage) % kHugePage);
    if (aligned > base)
        ::munmap(base, static_cast<std::size_t>(aligned - base));
    const std::size_t after = static_cast<std::size_t>((base + length + kHugePage) - (aligned + length));
    if (after > 0)
        ::munmap(aligned + length, after);
    AdviseHugePages(aligned, length);
    mapped = length;
    return aligned;
}

} // namespace

TextBuffer::~TextBuffer() { Release(); }

bool TextBuffer::InHugePages() const { return mapped_ >= kHugePagesFrom; }

TextBuffer::TextBuffer(TextBuffer&& other) noexcept { swap(other); }

TextBuffer& TextBuffer::operator=(TextBuffer&& other) noexcept
{
    if (this != &other) {
        Release();
        swap(other);
    }
    return *this;
}

void TextBuffer::swap(TextBuffer& other) noexcept
{
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    std::swap(mapped_, other.mapped_);
}

void TextBuffer::Release() noexcept
{
    if (mapped_)
        ::munmap(data_, mapped_);
    else
        std::free(data_);
    data_ = nullptr;
    size_ = capacity_ = mapped_ = 0;
}

void TextBuffer::reserve(std::size_t n)
{
    if (n <= capacity_)
        return;
    // Growth by at least half again, so that appends one after another stay linear.
    const std::size_t want = std::max(n, capacity_ + capacity_ / 2);
    std::size_t mapped = 0;
    char* room = nullptr;
    if (want >= kMapFrom)
        room = MapRoom(want, mapped);
    if (!room) {
        room = static_cast<char*>(std::malloc(want));
        if (!room)
            throw std::bad_alloc();
    }
    if (size_)
        std::memcpy(room, data_, size_);
    const std::size_t size = size_;
    Release();
    data_ = room;
    size_ = size;
    capacity_ = mapped ? mapped : want;
    mapped_ = mapped;
}

void TextBuffer::ResizeUnwritten(std::size_t n)
{
    reserve(n);
    size_ = n;
}

void TextBuffer::append(std::string_view text)
{
    if (text.empty())
        return;
    reserve(size_ + text.size());
    std::memcpy(data_ + size_, text.data(), text.size());
    size_ += text.size();
}

void TextBuffer::replace(std::size_t pos, std::size_t count, std::string_view text)
{
    const std::size_t tail = size_ - pos - count;
    const std::size_t newSize = size_ - count + text.size();
    if (newSize > capacity_) {
        // Into fresh room, so that text may lie inside the old bytes.
        TextBuffer grown;
        grown.reserve(std::max(newSize, capacity_ + capacity_ / 2));
        if (pos)
            std::memcpy(grown.data_, data_, pos);
        if (!text.empty())
            std::memcpy(grown.data_ + pos, text.data(), text.size());
        if (tail)
            std::memcpy(grown.data_ + pos + text.size(), data_ + pos + count, tail);
        grown.size_ = newSize;
        swap(grown);
        return;
    }
    // text may lie inside this buffer: keep a copy of it before moving the tail.
    const char* source = text.data();
    TextBuffer copy;
    if (!text.empty() && data_ && source >= data_ && source < data_ + size_) {
        copy.append(text);
        source = copy.data();
    }
    if (tail && text.size() != count)
        std::memmove(data_ + pos + text.size(), data_ + pos + count, tail);
    if (!text.empty())
        std::memcpy(data_ + pos, source, text.size());
    size_ = newSize;
}

void AdviseHugePages(void* data, std::size_t bytes)
{
    const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (from + kHugePage - 1) / kHugePage * kHugePage;
    const std::uintptr_t last = (from + bytes) / kHugePage * kHugePage;
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

} // namespace platform
