// Loading the dictionary text files into the text store: expansion, front-coded heads, file order.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TextBuffer.h"

// Where decoded dictionary text goes; the text store appends it at its end.
class TextStoreSink {
public:
    virtual ~TextStoreSink() = default;
    virtual void AppendText(std::string_view text) = 0;
    // The same with a buffer the store may take over instead of copying.
    virtual void AppendBuffer(platform::TextBuffer&& text) { AppendText(text.View()); }
};

// A text store held as one byte string (one byte is one position).
class StringTextStore final : public TextStoreSink {
public:
    void AppendText(std::string_view text) override { m_strText.append(text); }
    const std::string& Text() const { return m_strText; }
    std::string m_strText;
};

// Receives the messages a load shows to the user ("File not Found").
using LoadMessageFn = std::function<void(const std::string& message)>;

inline constexpr int kDictionaryFileCount = 37;

// File numbers in the order the text store is made of them; the order is part of the format.
inline constexpr std::array<int, kDictionaryFileCount> kDictionaryFileReadOrder = {
    25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 1, 2, 3, 4, 5, 6,
    7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 20, 19, 22, 23,
};

// "File<number>.txt".
std::string DictionaryFileName(int number);

// The expansion state that carries from one file to the next.
struct TextExpansionState {
    bool bEnglish = false; // English mode; Tamil mode when clear
    bool bLiteral = false; // Tamil mode copies letters as they stand (set by "/", cleared by "@")
};

// Expands descrambled file bytes (clusters in Tamil mode, phrases in English mode), appending to out.
void ExpandDictionaryBytes(std::string_view plain, TextExpansionState& state, std::string& out);

// Resolves the front-coded heads of one expanded file. A count longer than the remembered head takes
// all of it; a head that never meets its "/" keeps its bytes as text.
std::string ExpandFrontCodedHeads(std::string_view decoded);

// Resolves the heads of one expanded file and appends the result to the store.
void AppendEntries(std::string_view decoded, TextStoreSink& store);

// The whole decoding of one file's scrambled bytes (after the text-mode rules) in a single pass:
// descrambling, expansion and heads, appending to out. Gives what the three steps give one after another.
void DecodeDictionaryFile(std::string_view scrambled, TextExpansionState& state, std::string& out);

// The decoder's inner loop: a wide one (64 bytes a step) where the processor has the instructions it
// needs, else the byte loop. Both give the same bytes; the choice is for tests and benchmarks.
bool WideDecodingSupported();
// Chooses the loop; false (the byte loop kept) when the wide one is asked for and not supported.
bool UseWideDecoding(bool wide);

// Reads, decodes and appends the 37 files in order from folder (empty: the current folder). A file
// that cannot be opened reports "File not Found" and ends the load; the files before it stay.
// Returns the number of files appended.
int LoadDictionaryText(TextStoreSink& store, const LoadMessageFn& report, std::string_view folder = {});

struct DictionaryLoadOptions {
    unsigned threads = 0;       // 0: one per processor the program may run on, up to a limit
    std::size_t pieceBytes = 0; // 0: the usual size of the pieces the files are decoded in
    // Further work run on one of the load's threads; done when the load returns.
    std::function<void()> beside;
    // Independent tasks, each run once by whichever of the load's threads takes it first, before it takes
    // more of the files; all done when the load returns.
    std::vector<std::function<void()>> tasks;
};

// The same load, decoded on several threads; the text store gets what the file-by-file load gives.
// The files are appended to the store at once, when all are decoded.
int LoadDictionaryText(TextStoreSink& store, const LoadMessageFn& report, std::string_view folder,
                       const DictionaryLoadOptions& options);
