// The full-text and English searches over the whole text store, written against the few services of
// the main window they use, so they run on a bare text store in tests and benchmarks.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class RichEditModel;
}

extern int g_nFullTextHits;     // accepted hits of the two Tamil full-text searches
extern int g_bSearchCancelled;  // a search loop stopped on the cancel request

// The progress dialog of one search: a local object of the search, created (shown) only when asked.
class SearchProgress {
public:
    virtual ~SearchProgress() = default;
    // Creates the modeless window; false when that fails (the search carries on without it).
    virtual bool CreateModeless() = 0;
    // Moves the bar and dispatches at most one pending message (which may set the cancel request).
    virtual void SetProgress(int percent) = 0;
    // The cancel operation: sets the cancel request and hides the window.
    virtual void OnCancel() = 0;
};

// What the searches use of the main window.
class FullTextHost {
public:
    virtual ~FullTextHost() = default;

    virtual platform::RichEditModel& TextStore() = 0;
    virtual bool IsMeaningViewEmpty() = 0;
    // The text of the input box (the English search reads it itself).
    virtual std::string InputText() = 0;

    // Found-entry table and results list: FindEntryStart holds the entry, AddHeadwordToResults records
    // it and lists its headword in one step.
    virtual int FindEntryStart(int position) = 0;
    // The headword returned stays valid until the next call.
    virtual const std::string& AddHeadwordToResults(std::string_view entryHead) = 0;
    virtual std::string GetEntryText(int position) = 0;
    // The first slot of the found-entry table, -1 when nothing is recorded.
    virtual int FirstFoundEntry() = 0;

    virtual void ShowEntry(const std::string& entryText) = 0;
    virtual void HighlightMatches() = 0;
    virtual void ShowMatchCount(int count) = 0;
    // The results list's selection handler, run with the show-first-result flag set.
    virtual void ShowFirstResult() = 0;
    virtual void AddRecentEnglish(const std::string& word) = 0;
    virtual void OnClear() = 0;
    virtual void ShowWordNotFound() = 0;
    virtual void SetWaitCursor(bool on) = 0;

    // The busy flag, the settings' cancel request and the search options.
    virtual void SetBusy(bool busy) = 0;
    virtual bool IsCancelRequested() = 0;
    virtual void ClearCancelRequest() = 0;
    virtual void ClearFoundEntries() = 0;
    virtual bool WholeWordOption() = 0;
    virtual bool PartialWordOption() = 0;
    virtual bool RootWordOption() = 0;

    virtual std::unique_ptr<SearchProgress> MakeProgress() = 0;
};

// How many characters from an entry's "#" hold its head for the results list.
inline constexpr int kEntryHeadChars = 50;

// Tamil whole-word search of key (TAB font text); the caller reads g_nFullTextHits.
void SearchFullText(FullTextHost& host, const std::string& key);
// Tamil part-word search that cuts no letter; true when a hit was accepted.
bool SearchTamilPartial(FullTextHost& host, const std::string& key);
// English search of the input box's text.
void SearchEnglish(FullTextHost& host);

// The percentage a search has passed at position p of a store of length length.
int ProgressPercent(int p, int length);
