// The letter-by-letter font text decoder under FontTextToCodes, with the span of bytes each letter covers.
#pragma once

#include <cstddef>
#include <string_view>

struct DecodedLetter {
    int first;     // class; 0 for a byte without a letter code
    int second;    // vowel part
    size_t start;  // first font byte of the letter
    size_t length; // number of font bytes it covers (at least 1)
};

// The letter that starts at byte i (i < text.size()) by the whole-text merge rules.
DecodedLetter DecodeFontLetter(std::string_view text, size_t i);
