// Unicode Tamil (UTF-8) for letter codes and font text: the display form of the GUI and the input form of
// the data builder, both read from one table of the 377 letter codes.
//
// Passed-through high bytes (145..149, 165, 169, 183, 210..213) show as their Windows-1252 characters
// (‘ ’ “ ” • ¥ © · Ò Ó Ô Õ) and convert back from them. In font text shown for display, a control byte
// (below 32) stands for itself and any other byte without a letter code shows as U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 of one letter code; empty when the code is not one of the 377.
std::string_view LetterCodeToUnicode(char first, char second);

// Letter codes -> UTF-8; a code that is not one of the 377 shows as U+FFFD.
std::string CodesToUnicode(std::string_view codes);

// UTF-8 Unicode Tamil -> letter codes, longest match first ("க்ஷ" is 'Xa', "ஸ்ரீ" is 'T`'); the decomposed
// forms of ொ ோ ௌ ஔ are accepted. Stops at the first character without a letter code.
struct UnicodeToCodesResult {
    std::string codes;      // the codes up to the first unconvertible character
    bool ok = true;
    size_t errorOffset = 0; // byte offset in the input of the unconvertible character
    std::string error;      // "unconvertible character U+0041 at byte 3"
};
UnicodeToCodesResult UnicodeToCodes(std::string_view utf8);

// One letter of font text as shown: its byte span and its UTF-8.
struct UnicodeLetter {
    size_t start;
    size_t length;
    std::string text;
};

// TAM or TAB font text -> UTF-8 letter by letter, over the whole text (unlike FontTextToCodes it does not
// stop at a byte without a code). In a TAB face the bytes below 128 are Latin and show as themselves.
std::vector<UnicodeLetter> FontTextToUnicodeLetters(std::string_view fontText, bool tabFace = false);
std::string FontTextToUnicode(std::string_view fontText, bool tabFace = false);
