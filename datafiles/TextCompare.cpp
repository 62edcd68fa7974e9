/*
 * Checks sizes first, then compares byte by byte with both sides folded, stopping at the first
 * difference.
 */
#include "datafiles/TextCompare.h"

bool EqualsNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    // Adding 32 turns 'A' (65) into 'a' (97); '[' (91), just past 'Z', stays as it is.
    auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(static_cast<unsigned char>(a[i])) != fold(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
