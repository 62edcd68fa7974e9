// The headword of an entry's text by the plain rule, for tests that check the fast paths against it.
#pragma once

#include <algorithm>
#include <string>

// The head by the plain rule: the first "/" and the first "~" anywhere in the text.
inline std::string PlainHeadword(const std::string& text)
{
    const size_t slash = text.find('/');
    const size_t tilde = text.find('~');
    if (slash == std::string::npos && tilde == std::string::npos)
        return {};
    const long s = slash == std::string::npos ? -1 : static_cast<long>(slash);
    const long t = tilde == std::string::npos ? -1 : static_cast<long>(tilde);
    std::string head;
    if (tilde == std::string::npos || t - s >= 3) {
        head = s > 0 ? text.substr(0, static_cast<size_t>(s)) : std::string();
        std::erase_if(head, [](char c) { return c == '#' || c == '/'; });
        return head;
    }
    const size_t after = static_cast<size_t>(t) + 2;
    const bool twoDigits = after < text.size() && ((text[after] >= '0' && text[after] <= '9') || text[after] == ',');
    head = text.substr(0, std::min(text.size(), static_cast<size_t>(t) + (twoDigits ? 3 : 2)));
    std::erase_if(head, [](char c) { return c == '#' || c == '~' || c == '/' || c == '@'; });
    return head;
}
