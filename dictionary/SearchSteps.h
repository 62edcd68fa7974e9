// The window-free steps of the word search: cleaning the typed word, entry and headword extraction,
// and the ordering of the results.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datafiles/TextCompare.h"

// What the cleaning of a typed word decided.
enum class CleanOutcome {
    Ignore,          // 50 characters or more, or nothing left after the silent removals
    EmptyNotice,     // nothing typed but blanks
    NotFoundNotice,  // a punctuation character
    DigitsOnly,      // nothing left before the first digit: the not-found notice, focus to the input
    Search,          // word holds the cleaned word
};

struct CleanedWord {
    CleanOutcome outcome = CleanOutcome::Ignore;
    std::string word;
    int length = 0;  // the length the English road tests (counted before the silent removals)
};

// Longest typed word that is still searched.
inline constexpr int kMaxTypedWord = 49;

// The cleaning steps of a typed word: blanks removed; 50 or more characters ignored; "-,.')(" removed;
// the punctuation set gives the not-found notice; cut at the first digit.
CleanedWord CleanTypedWord(const std::string& typed);

// Copies codes to out; when they end in one of the dead consonants "A`", "C`", "G`", "I`", that code
// is cut from out and the result is true.
bool StripFinalDeadConsonantCodes(const std::string& codes, std::string& out);

// The "#" of the entry that contains the character before position: the last "#" before it, searched
// back without a bound; -1 when there is none.
int FindEntryStartIn(std::string_view store, int position);

// FindEntryStartIn for positions asked in rising order, as a search asks them: only the bytes
// between the last position asked and this one are searched, not those back to the entry's "#"
// again. A position below the last one, far above it, or in another store, is searched as
// FindEntryStartIn does.
class EntryStartScan {
public:
    int Find(std::string_view store, int position);
    void Reset() { m_from = 0; }

private:
    const char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_from = 0; // the bytes [0, m_from) have been searched (0: nothing known)
    int m_start = -1;       // the last "#" in them
};

// The store from position up to, not including, the next "#" after it, or to the end.
std::string EntryTextAt(std::string_view store, int position);
// The same, as a view into the store.
std::string_view EntryViewAt(std::string_view store, int position);

// The headword of an entry text as the results list holds it: the head, with its homonym number
// appended when "~" follows the head's "/"; empty when the text has neither "/" nor "~".
std::string HeadwordOfEntryText(std::string_view text);
// The same into head (its storage reused). True when text settles the head: every longer text that
// begins with text has the same head.
bool HeadwordOfEntryTextInto(std::string_view text, std::string& head);

// The ordering of the results for a search word: the exact headword first, numbered homonym N at
// row N. items[i] pairs with slots[i] for i < slotCount; only those paired items move, and each moves
// with its slot. Items are visited in their found order, so none is skipped or met twice; a homonym
// number past the paired rows puts the item after them. Every item is read for its parenthesised
// part: the first one met goes to parenResult (parenSeen set).
void OrderResultItems(std::vector<std::string>& items, int* slots, int slotCount, std::string word,
                      int clickedHomonym, std::string& parenResult, int& parenSeen);
