// Small tests on letter-code strings that the analyser's rules share.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace codes {

// c is one of the characters of set; NUL (a character outside the word) never is.
inline bool OneOf(char c, std::string_view set) { return c != '\0' && set.find(c) != std::string_view::npos; }

template <size_t N>
bool InList(std::string_view w, const std::array<const char*, N>& list)
{
    return std::any_of(list.begin(), list.end(), [&](const char* s) { return w == s; });
}

// The character at i, or NUL outside the string: short stems never match a rule by accident.
inline char At(std::string_view s, long i)
{
    if (i < 0 || static_cast<size_t>(i) >= s.size()) return '\0';
    return s[static_cast<size_t>(i)];
}

} // namespace codes
