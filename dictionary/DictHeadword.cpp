// The Tamil headword search and the found-entry table paired with the results list.
#include <algorithm>
#include <string_view>

#include "datafiles/CSettings.h"
#include "dictionary/CDictionaryDlg.h"
#include "dictionary/CProgressDlg.h"
#include "dictionary/FullText.h"
#include "datafiles/HeadwordIndex.h"
#include "dictionary/SearchSteps.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The key under which two results items compare equal exactly when EqualsNoCase holds.
std::string FoldAsciiCase(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string WithoutChars(std::string s, const char* chars)
{
    s.erase(std::remove_if(s.begin(), s.end(), [chars](char c) { return std::string_view(chars).find(c) != std::string_view::npos; }),
            s.end());
    return s;
}

} // namespace

int CDictionaryDlg::SearchTamil(std::string key)
{
    const std::string unpadded = key;
    std::string working = m_strHeadwordIndex;
    const bool rootWord = g_settings.m_bRootWord != 0;
    if (g_settings.m_bWholeWord || rootWord) {
        key = " " + key + " ";
        // The first headword has no blank before it; without one it could never match a padded key.
        working.insert(working.begin(), ' ');
    }

    const bool withProgress = g_settings.m_bPartialWord && !g_bVariantSearch;
    std::unique_ptr<CProgressDlg> progress;
    if (withProgress) {
        progress = std::make_unique<CProgressDlg>();
        progress->CreateModeless();
        g_bBusy = 1;
        progress->SetProgress(2);
    }
    const int storeLength = TextStore().GetTextLength();
    int count = 0;
    // The shortened copy: a view that moves on past each match, so the whole search stays one pass
    // over the index however many headwords match.
    std::string_view rest = working;
    for (;;) {
        const IndexMatch match = FindInIndexMatch(rest, key, g_settings.m_bPartialWord != 0);
        if (match.nPosition < 0)
            break;
        // A match without a position behind it is a malformed index: the look-up ends there.
        if (match.nNumberStart >= rest.size() || !IsDigit(rest[match.nNumberStart]))
            break;
        const int position = match.nPosition;
        FindEntryStart(position + 1);
        const std::string entryText = GetEntryText(position);
        if (withProgress) {
            // The cancel is tested after the step, whose one message may be the cancel click: tested
            // before it, a click during the last match's step was never seen.
            progress->SetProgress(g_settings.m_bCancelRequested ? 100 : ProgressPercent(position, storeLength));
            if (g_settings.m_bCancelRequested) {
                g_bSearchCancelled = 1;
                g_bBusy = 0;
                break;
            }
        }
        bool accepted = true;
        if (rootWord) {
            const size_t slash = entryText.find('/');
            const std::string head = WithoutChars(entryText.substr(0, slash), "#/");
            if (head.size() != unpadded.size() && head.find('(') == std::string::npos)
                accepted = false;
        }
        if (accepted) {
            ++count;
            const std::string headword = AddHeadwordToResults(entryText);
            if (EqualsNoCase(WithoutChars(" " + headword + " ", "1"), key) && !g_bVariantSearch && !rootWord &&
                MeaningView().GetTextLength() == 0) {
                ShowEntry(entryText);
                HighlightMatches();
            }
        }
        m_nPendingEntry = -1;
        rest.remove_prefix(match.nNumberStart + 1);
    }
    m_nPendingEntry = -1;
    g_bBusy = 0;
    return count > 0 ? count : 0;
}

int CDictionaryDlg::FindEntryStart(int position)
{
    const int start = FindEntryStartIn(TextStore().GetText(), position);
    m_nPendingEntry = start;
    return start;
}

std::string CDictionaryDlg::GetEntryText(int position) { return EntryTextAt(TextStore().GetText(), position); }

std::string CDictionaryDlg::AddHeadwordToResults(std::string entryText)
{
    const int entry = m_nPendingEntry;
    m_nPendingEntry = -1;
    // A head longer than the text handed over is read from the whole entry.
    std::string source = entryText;
    if (entry >= 0) {
        const std::string whole = GetEntryText(entry);
        if (whole.size() > entryText.size() && whole.compare(0, entryText.size(), entryText) == 0)
            source = whole;
    }
    const std::string headword = HeadwordOfEntryText(source);
    if (headword.empty())
        return headword;
    ResultsIndex& index = CurrentResultsIndex();
    const auto list = [&] {
        m_lstResults.AddString(headword);
        index.items.insert(FoldAsciiCase(headword));
        index.revision = m_lstResults.Revision();
    };
    if (entry < 0) {
        if (m_bListWithoutEntry && !IsInResults(headword))
            list();
        return headword;
    }
    const int items = m_lstResults.GetCount();
    if (index.entries.count(entry))
        return headword;
    if (items < kMaxFoundEntries) {
        // Items listed without an entry before this one pair with older slots: then rebuild.
        const bool pairedBefore = g_nFoundEntries >= items;
        g_aFoundEntryPos[static_cast<size_t>(items)] = entry;
        g_nFoundEntries = items + 1;
        index.entries.insert(entry);
        index.found = pairedBefore ? g_nFoundEntries : -1;
        list();
    } else if (!IsInResults(headword)) {
        list();
    }
    return headword;
}

bool CDictionaryDlg::IsInResults(std::string word)
{
    return CurrentResultsIndex().items.count(FoldAsciiCase(word)) != 0;
}

CDictionaryDlg::ResultsIndex& CDictionaryDlg::CurrentResultsIndex()
{
    ResultsIndex& index = m_resultsIndex;
    if (index.revision == m_lstResults.Revision() && index.found == g_nFoundEntries)
        return index;
    index.items.clear();
    index.entries.clear();
    for (const std::string& item : m_lstResults.Items())
        index.items.insert(FoldAsciiCase(item));
    const int paired = std::min(g_nFoundEntries, m_lstResults.GetCount());
    for (int i = 0; i < paired; ++i)
        index.entries.insert(g_aFoundEntryPos[static_cast<size_t>(i)]);
    index.revision = m_lstResults.Revision();
    index.found = g_nFoundEntries;
    return index;
}
