// The recent-word lists without the window: adding a word, and the "File42.txt"/"File43.txt" format.
#pragma once

#include <string>
#include <vector>

inline constexpr int kRecentCapacity = 25;
inline constexpr const char* kRecentTamilFile = "File42.txt";
inline constexpr const char* kRecentEnglishFile = "File43.txt";

// Puts word at the top unless it is there already (any item for the Tamil list, the first 25 for the
// English one; letter case ignored; Tamil words compared by their letter codes, so that the TAM and the
// TAB form of a word are one word); a full list loses its oldest word first. True when it changed.
bool AddRecentWord(std::vector<std::string>& list, const std::string& word, bool english);

// The words of a file, in file order (blank-, tab- and line-end-separated).
std::vector<std::string> ParseRecentWords(const std::string& bytes);

// The file's bytes: " word" for each of the first 25 items, or the default word when the list is
// empty (" Dictionary" for English, the TAM font word DC 8B F1 A3 for Tamil). No line end.
std::string FormatRecentWords(const std::vector<std::string>& list, bool english);

// Reads an existing file whole; false when it cannot be opened or read.
bool ReadRecentFile(const std::string& path, std::vector<std::string>& words);

// Replaces the whole content of an existing file (through a temporary file and a rename); false,
// with nothing written, when the file does not exist or cannot be replaced.
[[nodiscard]] bool WriteRecentFile(const std::string& path, const std::vector<std::string>& list, bool english);
