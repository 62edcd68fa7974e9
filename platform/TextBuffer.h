// A growing byte buffer for large texts: its room is not cleared when it grows, so a text can be
// written straight into it, and large buffers come from the system with huge pages advised.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

class TextBuffer {
public:
    TextBuffer() noexcept = default;
    ~TextBuffer();
    TextBuffer(TextBuffer&& other) noexcept;
    TextBuffer& operator=(TextBuffer&& other) noexcept;
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::size_t capacity() const { return capacity_; }
    const char* data() const { return data_ ? data_ : ""; }
    char* data() { return data_; }
    std::string_view View() const { return {data(), size_}; }
    operator std::string_view() const { return View(); }
    char operator[](std::size_t i) const { return data_[i]; }
    // Whether the room is mapped from a huge-page boundary with huge pages advised.
    bool InHugePages() const;

    // Room for n bytes; the bytes held stay. Throws std::bad_alloc when the room cannot be had.
    void reserve(std::size_t n);
    // The size becomes n; bytes beyond the old size are left unwritten for the caller to fill.
    void ResizeUnwritten(std::size_t n);
    void append(std::string_view text);
    // Replaces count bytes at pos (both within the text) with text.
    void replace(std::size_t pos, std::size_t count, std::string_view text);
    void clear() { size_ = 0; }
    void swap(TextBuffer& other) noexcept;

private:
    void Release() noexcept;

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t mapped_ = 0; // bytes mapped from the system, 0 when the room came from the heap
};

// Asks for huge pages for the whole 2 MB pages within [data, data + bytes), room that is about to be
// filled: it then takes a page fault per 2 MB instead of one per 4 KB page.
void AdviseHugePages(void* data, std::size_t bytes);

} // namespace platform
