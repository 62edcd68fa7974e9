// A recording stand-in for the main window, for the full-text and English search tests.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dictionary/FullText.h"
#include "platform/RichEditModel.h"

// Records what the searches ask of the window; the found-entry table and results list stay paired.
class RecordingHost : public FullTextHost {
public:
    explicit RecordingHost(const std::string& text) { store.SetText(text); }

    // Writes its counts into the host, so tests can read them after the search has destroyed the
    // dialog. The host must outlive it.
    class Progress : public SearchProgress {
    public:
        explicit Progress(RecordingHost& host) : m_host(host) {}
        bool CreateModeless() override {
            ++m_host.progressCreated;
            return true;
        }
        void SetProgress(int percent) override {
            m_host.percents.push_back(percent);
            // The dispatched message may be the cancel click.
            if (m_host.cancelAtStep >= 0 && static_cast<int>(m_host.percents.size()) > m_host.cancelAtStep)
                m_host.cancel = true;
        }
        // Counts the cancel as well as setting the flag; a cancel through cancelAtStep sets the
        // flag alone.
        void OnCancel() override {
            m_host.cancel = true;
            ++m_host.progressCancelled;
        }

    private:
        RecordingHost& m_host;
    };

    platform::RichEditModel& TextStore() override { return store; }
    bool IsMeaningViewEmpty() override { return shownEntries.empty(); }
    std::string InputText() override { return input; }
    // Looks for the nearest "#" strictly before the position: in "#a/x#b/y", 4 gives 0 and 5 gives
    // 4. Position 0 is handled apart because 0 - 1 would become npos and search the whole text.
    // The result stays in pending for AddHeadwordToResults.
    int FindEntryStart(int position) override {
        const std::string_view text = store.GetText();
        const std::size_t hash = position > 0 ? text.rfind('#', position - 1) : std::string::npos;
        pending = hash == std::string::npos ? -1 : static_cast<int>(hash);
        return pending;
    }
    // Relies on the preceding FindEntryStart for the entry's position. Repeats are judged by that
    // position, not by the head, so two entries with the same head give two results. The returned
    // reference shows the new head after the next call.
    const std::string& AddHeadwordToResults(std::string_view entryHead) override {
        const std::size_t slash = entryHead.find('/');
        std::string head(entryHead.substr(0, slash));
        std::erase(head, '#');
        if (std::find(found.begin(), found.end(), pending) == found.end()) {
            found.push_back(pending);
            results.push_back(head);
        }
        lastHead = head;
        return lastHead;
    }
    std::string GetEntryText(int position) override {
        const std::string_view text = store.GetText();
        // No entry before the first "#" (position -1) or past the end: the window shows nothing then.
        if (position < 0 || static_cast<std::size_t>(position) >= text.size()) return {};
        // The entry runs up to the next "#", or to the end of the text for the last entry.
        const std::size_t next = text.find('#', static_cast<std::size_t>(position) + 1);
        return std::string(text.substr(static_cast<std::size_t>(position), next == std::string::npos ? std::string::npos : next - static_cast<std::size_t>(position)));
    }
    int FirstFoundEntry() override { return found.empty() ? -1 : found.front(); }
    void ShowEntry(const std::string& entryText) override { shownEntries.push_back(entryText); }
    void HighlightMatches() override { ++highlights; }
    // Keeps the number of found entries at the time of the call, not the argument.
    void ShowMatchCount(int) override { countShownFor = static_cast<int>(found.size()); }
    void ShowFirstResult() override {
        ++firstResultShown;
        if (!found.empty()) ShowEntry(GetEntryText(found.front()));
    }
    // Newest first; a word already listed keeps its place.
    void AddRecentEnglish(const std::string& word) override {
        if (std::find(recent.begin(), recent.end(), word) == recent.end()) recent.insert(recent.begin(), word);
    }
    // Leaves found alone, which ClearFoundEntries empties. Clearing shownEntries makes
    // IsMeaningViewEmpty true again.
    void OnClear() override {
        if (busy) return;  // the window refuses to clear while a search is busy
        ++cleared;
        results.clear();
        shownEntries.clear();
    }
    void ShowWordNotFound() override { ++notFound; }
    void SetWaitCursor(bool on) override { waitCursor = on; }
    void SetBusy(bool b) override { busy = b; }
    bool IsCancelRequested() override { return cancel; }
    void ClearCancelRequest() override { cancel = false; }
    void ClearFoundEntries() override { found.clear(); }
    bool WholeWordOption() override { return whole; }
    bool PartialWordOption() override { return partial; }
    bool RootWordOption() override { return root; }
    std::unique_ptr<SearchProgress> MakeProgress() override { return std::make_unique<Progress>(*this); }

    platform::RichEditModel store;
    std::string input;
    bool whole = true, partial = false, root = false;
    bool busy = false, cancel = false, waitCursor = false;
    // Number of progress steps let through before the cancel: 0 cancels on the first SetProgress,
    // 2 on the third, and a negative value never does.
    int cancelAtStep = -1;
    int pending = -1;
    std::string lastHead;
    std::vector<int> found;
    std::vector<std::string> results, shownEntries, recent;
    std::vector<int> percents;
    int progressCreated = 0, progressCancelled = 0, highlights = 0, cleared = 0, notFound = 0;
    // -1 means that no count has been shown, as distinct from a count of 0.
    int firstResultShown = 0, countShownFor = -1;
};

