/*
 * Decodes and validates one character in a single pass: the lead byte fixes the length, each
 * continuation byte adds six bits, and range checks come last; i must be below s.size().
 */
#include "platform/Utf8.h"

namespace platform {

std::size_t Utf8Length(std::string_view s, std::size_t i, unsigned& cp)
{
    const unsigned char b = static_cast<unsigned char>(s[i]);
    std::size_t n;
    if (b < 0x80) { cp = b; return 1; }
    if ((b & 0xE0) == 0xC0) { n = 2; cp = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { n = 3; cp = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { n = 4; cp = b & 0x07; }
    else return 0;
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const unsigned char c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (c & 0x3F);
    }
    // Smallest code point that needs n bytes, indexed by n: C0 80 decodes to 0, below 0x80, and is
    // refused.
    static constexpr unsigned kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

} // namespace platform
