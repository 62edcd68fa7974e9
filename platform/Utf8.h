// UTF-8 read one character at a time, the same way in every layer.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// Byte length of the UTF-8 character at s[i] and its code point; 0 when it is not well formed
// (a cut or stray byte, an overlong form, a surrogate, a value past U+10FFFF).
std::size_t Utf8Length(std::string_view s, std::size_t i, unsigned& cp);

} // namespace platform
