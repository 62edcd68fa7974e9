// The headword index: decoding "File44.txt" and finding a headword's text-store position in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datafiles/TextStore.h"

inline constexpr std::string_view kHeadwordIndexFileName = "File44.txt";

// Decodes descrambled index bytes (clusters, back-references to the remembered word) into the index
// string: blank-separated items alternating a headword and its position.
std::string DecodeHeadwordIndex(std::string_view plain);

// The same from the index file's bytes as read, descrambling on the way.
std::string DecodeScrambledHeadwordIndex(std::string_view scrambled);

// Reads and decodes "File44.txt" of the start folder into index; false, with index empty, when the file
// cannot be read. Reports nothing.
bool ReadHeadwordIndex(std::string_view startFolder, std::string& index);

// Reads and decodes "File44.txt" of the start folder. A missing file reports "File not Found" and
// gives an empty index.
std::string LoadHeadwordIndex(std::string_view startFolder, const LoadMessageFn& report);

// Reads the plain "HeadWordPos.txt" (bare name, current folder) whole; empty when it is missing.
std::string ReadHeadWordPos();

// Where a key was found in the index and the position read behind it.
struct IndexMatch {
    std::size_t nOccurrence = 0;  // offset of the accepted occurrence of the key
    std::size_t nNumberStart = 0; // offset of the position item read (the index's length when none)
    int nPosition = -1;           // the position, -1 when the key was not found
};

// The first acceptable occurrence of key in index and the number of the item behind the matched
// headword. With bPartial, an occurrence past the start that cuts a Tamil letter is skipped.
IndexMatch FindInIndexMatch(std::string_view index, std::string_view key, bool bPartial);

// The position of the first acceptable occurrence of key, or -1.
int FindInIndex(std::string_view index, std::string_view key, bool bPartial);

// For each key, whether it occurs anywhere in index (plain byte comparison, as FindInIndexMatch finds
// occurrences). One pass over the index serves all keys, however many there are.
std::vector<bool> KeysOccurIn(std::string_view index, const std::vector<std::string>& keys);
