// The full-text and English searches: find loops over the text store, hit refusals, progress steps.
#include "dictionary/FullText.h"

#include <algorithm>

#include "datafiles/TextCompare.h"
#include "dictionary/CharTests.h"
#include "platform/RichEditModel.h"

using platform::CharRange;
using platform::RichEditModel;

int g_nFullTextHits = 0;
int g_bSearchCancelled = 0;

namespace {

// The progress step after a hit at p: false when the loop must stop on the cancel request. The cancel
// test follows the one message SetProgress dispatches, so a cancel click in it is seen at once.
bool ProgressStep(FullTextHost& host, SearchProgress& progress, int p, int length) {
    const int percent = host.IsCancelRequested() ? 100 : ProgressPercent(p, length);
    progress.SetProgress(percent);
    if (!host.IsCancelRequested()) return true;
    g_bSearchCancelled = 1;
    host.SetBusy(false);
    return false;
}

// The head of the entry of an accepted hit goes to the results list (its entry is held by
// FindEntryStart and recorded with it); the entry's start and its headword come back.
// The headword stays valid until the next hit is recorded.
struct RecordedHit {
    int entry;
    const std::string& headword;
};

// The head is handed over as a view into the store: no copy per hit.
RecordedHit RecordHit(FullTextHost& host, int hit) {
    const int entry = std::max(host.FindEntryStart(hit), 0);
    const std::string_view text = host.TextStore().GetText();
    const std::size_t from = std::min(static_cast<std::size_t>(entry), text.size());
    return {entry, host.AddHeadwordToResults(text.substr(from, kEntryHeadChars))};
}

// The Tamil searches always show their progress dialog and are busy from its first step on.
std::unique_ptr<SearchProgress> OpenProgress(FullTextHost& host) {
    std::unique_ptr<SearchProgress> progress = host.MakeProgress();
    progress->CreateModeless();
    host.SetBusy(true);
    progress->SetProgress(2);
    return progress;
}

unsigned char ByteAt(const RichEditModel& store, int pos) { return pos < 0 ? 0 : store.CharAt(pos); }

}  // namespace

int ProgressPercent(int p, int length) {
    if (length <= 0) return 0;
    return static_cast<int>((1.0 - static_cast<double>(length - p) / length) * 100.0);
}

void SearchFullText(FullTextHost& host, const std::string& key) {
    const std::unique_ptr<SearchProgress> progress = OpenProgress(host);
    RichEditModel& store = host.TextStore();
    const int length = store.GetTextLength();
    int start = 0;
    while (!key.empty()) {
        const CharRange hit = store.FindText(platform::kFindMatchCase, {start, length}, key);
        if (hit.min < 0) break;
        bool accepted = false;
        // A glyph byte beside the hit makes its word longer than the key: no need to extract it.
        if (!IsTamilGlyphByte(ByteAt(store, hit.min - 1)) && !IsTamilGlyphByte(ByteAt(store, hit.max)) &&
            EqualsNoCase(GetWordAtHit(store, hit.min, hit.max), key)) {
            accepted = true;
            const RecordedHit recorded = RecordHit(host, hit.min);
            ++g_nFullTextHits;
            if (EqualsNoCase(recorded.headword, key) && host.IsMeaningViewEmpty())
                host.ShowEntry(host.GetEntryText(recorded.entry));
        }
        if (!ProgressStep(host, *progress, accepted ? hit.min + 1 : hit.min, length)) break;
        start = hit.min + (accepted ? 2 : 1);
    }

    if (g_nFullTextHits > 0) {
        host.ShowMatchCount(g_nFullTextHits);
        const int first = host.FirstFoundEntry();
        if (host.IsMeaningViewEmpty() && first >= 0) host.ShowEntry(host.GetEntryText(first));
    }
    if (host.IsMeaningViewEmpty() && g_nFullTextHits > 0) {
        host.ShowFirstResult();
        progress->SetProgress(100);
    }
    host.HighlightMatches();
    host.SetBusy(false);
}

bool SearchTamilPartial(FullTextHost& host, const std::string& key) {
    const std::unique_ptr<SearchProgress> progress = OpenProgress(host);
    bool found = false;

    RichEditModel& store = host.TextStore();
    const int length = store.GetTextLength();
    int start = 0;
    while (!key.empty()) {
        const CharRange hit = store.FindText(platform::kFindMatchCase, {start, length}, key);
        if (hit.min < 0) break;
        if (KeepsLetterBoundaries(ByteAt(store, hit.min - 1), ByteAt(store, hit.max),
                                  ByteAt(store, hit.max - 2))) {
            found = true;
            const RecordedHit recorded = RecordHit(host, hit.min);
            ++g_nFullTextHits;
            if (EqualsNoCase(recorded.headword, key) && host.IsMeaningViewEmpty()) {
                host.ShowEntry(host.GetEntryText(recorded.entry));
                host.HighlightMatches();
            }
        }
        if (!ProgressStep(host, *progress, hit.min, length)) break;
        start = hit.min + 1;
    }

    host.SetBusy(false);
    if (found) {
        host.ShowMatchCount(g_nFullTextHits);
        if (host.IsMeaningViewEmpty()) host.ShowFirstResult();
    }
    return found;
}

void SearchEnglish(FullTextHost& host) {
    std::string word = host.InputText();
    if (std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        host.ShowWordNotFound();
        return;
    }
    if (word.empty() || word == " ") return;
    host.SetWaitCursor(true);
    std::erase_if(word, [](char c) { return c == ' ' || c == '-'; });
    const int n = static_cast<int>(word.size());
    // Nothing left to find: every find would hit at once without moving on.
    if (n == 0) {
        host.SetWaitCursor(false);
        return;
    }

    RichEditModel& store = host.TextStore();
    const int length = store.GetTextLength();
    const std::unique_ptr<SearchProgress> progress = host.MakeProgress();
    // Only a case-sensitive hit somewhere opens the progress dialog.
    const bool probed = store.FindText(platform::kFindMatchCase, {0, length}, word).min >= 0;
    if (probed) {
        progress->CreateModeless();
        progress->SetProgress(2);
    }

    host.SetBusy(true);
    host.ClearCancelRequest();
    host.ClearFoundEntries();
    bool shown = false;
    int count = 0;
    int start = 0;
    const unsigned flags = host.PartialWordOption() ? platform::kFindMatchCase : platform::kFindWholeWord;
    const bool refuseBesideWordChar = host.WholeWordOption() || host.RootWordOption();
    while (true) {
        host.SetWaitCursor(true);
        const CharRange hit = store.FindText(flags, {start, length}, word);
        if (hit.min < 0) break;
        // Every hit, even one refused below, puts the word on the recent list.
        host.AddRecentEnglish(word);
        if (refuseBesideWordChar &&
            (IsWordCharInText(store, hit.min - 1) || IsWordCharInText(store, hit.min + n))) {
            start = hit.min + n;
            continue;
        }
        const RecordedHit recorded = RecordHit(host, hit.min);
        ++count;
        if (!shown) {
            host.ShowEntry(host.GetEntryText(recorded.entry));
            host.HighlightMatches();
            shown = true;
        }
        start = hit.min + n;
        if (!ProgressStep(host, *progress, hit.min, length)) break;
    }

    host.ShowMatchCount(count);
    if (!shown) {
        if (probed) progress->OnCancel();
        // The window is cleared only once the busy flag is down: clearing is refused while busy.
        host.SetBusy(false);
        host.OnClear();
        host.ShowWordNotFound();
    }
    host.SetBusy(false);
    host.SetWaitCursor(false);
}
