// The dictionary encoder: a text store in entry markup -> the 37 scrambled text files and "File44.txt",
// the exact inverse of the program's loaders.
//
// Usage:
//   std::vector<dictbuild::SourceEntry> entries = dictbuild::SplitTextStore(store, "store.txt");
//   dictbuild::EncodedDictionary dict;
//   std::string error;
//   if (!dictbuild::EncodeDictionary(entries, dict, error)) { report error; }
//   dictbuild::WriteDictionaryFolder(dict, folder, error);
// Loading the folder (LoadDictionaryText, LoadHeadwordIndex) gives back dict.strTextStore and
// dict.strHeadwordIndex exactly.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace dictbuild {

inline constexpr int kTextFileCount = 37;

// One entry of the store in TAB font markup, beginning with "#" (only the first entry of a store may
// lack it: the text before the store's first "#"). The label names the entry in error messages, e.g.
// "entries.txt:12".
struct SourceEntry {
    std::string strMarkup;
    std::string strLabel;
};

struct EncodedDictionary {
    std::array<std::string, kTextFileCount> aFiles; // scrambled bytes of "File1.txt".."File37.txt" (index = number - 1)
    std::string strIndexFile;                       // scrambled bytes of "File44.txt"
    std::string strTextStore;                       // the text store the loader builds from aFiles
    std::string strHeadwordIndex;                   // the index string the index loader builds
    std::array<std::size_t, kTextFileCount> aEntryCount{}; // entries per file (index = number - 1)
};

// Cuts a text store into entries at every "#"; labels are "<name>:<line>" of each entry's start.
std::vector<SourceEntry> SplitTextStore(std::string_view store, std::string_view sourceName);

// Whether the encoder may emit the byte into a file before scrambling (no NUL, CR or 0x1A).
bool IsEmittableByte(unsigned char c);

// Encodes entries into the files. Entries go to the file of their head's letter row, in their order;
// an entry whose head begins with no Tamil letter stays in the row of the entry before it. False with
// a message naming the entry when the input cannot be represented.
bool EncodeDictionary(const std::vector<SourceEntry>& entries, EncodedDictionary& out, std::string& error);

// Convenience: SplitTextStore and EncodeDictionary.
bool EncodeTextStore(std::string_view store, std::string_view sourceName, EncodedDictionary& out,
                     std::string& error);

// Decodes the files in memory with the program's decoders and checks that they give back the store
// and the index. False with a message on the first difference.
bool VerifyEncodedDictionary(const EncodedDictionary& dict, std::string& error);

// Writes "File1.txt".."File37.txt" and "File44.txt" into folder (which must exist).
bool WriteDictionaryFolder(const EncodedDictionary& dict, const std::string& folder, std::string& error);

} // namespace dictbuild
