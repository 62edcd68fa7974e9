// The sample dictionary's source compiler: entry markup with Tamil in Unicode -> TAB font markup in letter
// rows, plus the settings and recent-word sources of the data folder.
//
// Every message names the source as "<file>:<line>: ..." (the line of the character at fault).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/DictionaryEncoder.h"

namespace samplesource {

// One compiled entry.
struct CompiledEntry {
    std::string strMarkup;    // the entry as the text store holds it (TAB font text, ASCII markup)
    std::string strHead;      // the head in TAB font text
    std::string strHeadCodes; // the head in letter codes (the sort key within a row)
    int nHomonym = 0;         // the homonym number, 0 when the entry has none
    int nRow = -1;            // the letter row of the head's first letter
    std::string strLabel;     // "<file>:<line>" of the entry's first line
};

// Where a source line starts in a joined entry text: text offset and line number.
struct LineMark {
    std::size_t nOffset = 0;
    int nLine = 0;
};

// Compiles one entry (its lines already joined). lines maps offsets of text to source lines (sorted,
// the first at offset 0). False with a message when the entry breaks the markup.
bool CompileEntry(std::string_view text, std::string_view fileName, const std::vector<LineMark>& lines,
                  CompiledEntry& out, std::string& error);

// Compiles a whole source file: splits it into entries (see data/sample/README.md), compiles each and
// appends the good ones to entries and one message per bad entry to errors.
void CompileSourceText(std::string_view text, std::string_view fileName, std::vector<CompiledEntry>& entries,
                       std::vector<std::string>& errors);

// Puts the entries in store order: row by row, each row's key entry first, the others in letter-code
// order (homonyms by number). Reports rows without their key entry and heads that stand twice under one
// homonym number (or twice without one). False when anything was reported.
bool ArrangeEntries(std::vector<CompiledEntry>& entries, std::vector<std::string>& errors);

// The arranged entries in the form the dictionary encoder takes.
std::vector<dictbuild::SourceEntry> ToEncoderEntries(const std::vector<CompiledEntry>& entries);

// Compiles every "*.txt" of folder, in file-name order, and arranges the result. False when anything
// was reported (errors then says what; an unreadable folder is reported too).
bool CompileSourceFolder(const std::string& folder, std::vector<CompiledEntry>& entries,
                         std::vector<std::string>& errors);

// The settings source: ";" comment lines and one line of eight integers. Gives the bytes of
// "File90.txt" (the eight values separated by single blanks, no line end).
bool CompileSettings(std::string_view text, std::string_view fileName, std::string& file, std::string& error);

// A recent-word source: ";" comment lines and one word per line, newest first, at most 25. Tamil words
// are written in Unicode and stored as TAM font text. Gives the bytes of "File42.txt" or "File43.txt":
// " " before every word, no line end.
bool CompileRecentWords(std::string_view text, std::string_view fileName, bool bTamil, std::string& file,
                        std::string& error);

// Unicode Tamil (with blanks, digits and punctuation) -> TAB font text; false with a message naming the
// first character that has no letter code.
bool UnicodeToTabFontText(std::string_view utf8, std::string& tab, std::string& error);

} // namespace samplesource
