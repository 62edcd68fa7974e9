// The word-list builder: a human-readable lexicon -> the analyser's thirteen word-list files and
// "Data38.txt", in the loader's exact format and order.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "analyser/WordTable.h"

// One lexicon line: a word in letter codes with its kind and category, or a stem + appended-ending
// form for "Data38.txt".
struct LexiconEntry {
    std::string codes;
    int kind = 0;
    int category = 0;
    bool appendedForm = false;
    int line = 0;
};

// Lexicon text: one entry a line, "<Tamil word> <kind> <category>" or "<Tamil word> appended";
// "#" starts a comment, blank lines are ignored. Returns false with "file:line: reason" in error.
bool ParseLexicon(std::string_view text, const std::string& fileName, std::vector<LexiconEntry>& entries,
                  std::string& error);

// The contents of the fourteen files.
struct WordListFileSet {
    std::array<std::string, kWordListFiles> files;  // in load order, g_apszWordListFiles
    std::string appendedForms;                      // "Data38.txt"
};

// Sorts the entries from the end, places each in the file of its final letters and codes it.
// Fails for an entry no file can hold, a kind and category without a marker, a duplicate, or a
// word file left empty (the program would report it missing).
bool BuildWordListFiles(const std::vector<LexiconEntry>& entries, const std::string& fileName,
                        WordListFileSet& out, std::string& error);

// Reads a lexicon, writes the fourteen files into a folder and loads them back to prove them.
bool BuildWordListsFromLexicon(const std::filesystem::path& lexicon, const std::filesystem::path& folder,
                               std::string& error);
