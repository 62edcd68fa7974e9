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
    const bool rootWord = g_settings.m_bRootWord != 0;
    // The index is searched where it stands. The first headword has no blank before it; without one it
    // could never match a padded key, so only when it does match is the index copied behind a blank.
    std::string_view index = m_strHeadwordIndex;
    std::string withLeadingBlank;
    if (g_settings.m_bWholeWord || rootWord) {
        key = " " + key + " ";
        if (index.starts_with(std::string_view(key).substr(1))) {
            withLeadingBlank = " " + m_strHeadwordIndex;
            index = withLeadingBlank;
        }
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
    std::string_view rest = index;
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

std::vector<bool> CDictionaryDlg::VariantsInIndex(const std::vector<std::string>& keys)
{
    const std::string_view index = m_strHeadwordIndex;
    if (!g_settings.m_bWholeWord && !g_settings.m_bRootWord)
        return KeysOccurIn(index, keys);
    // Padded as SearchTamil pads them; the first headword matches as if a blank stood before it.
    std::vector<std::string> padded;
    for (const std::string& key : keys)
        padded.push_back(" " + key + " ");
    std::vector<bool> found = KeysOccurIn(index, padded);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (!found[i] && index.starts_with(std::string_view(padded[i]).substr(1)))
            found[i] = true;
    return found;
}

int CDictionaryDlg::FindEntryStart(int position)
{
    const std::string_view store = TextStore().GetText();
    const int start = m_nEntryScans > 0 ? m_entryScan.Find(store, position) : FindEntryStartIn(store, position);
    m_nPendingEntry = start;
    return start;
}

void CDictionaryDlg::BeginEntryScan()
{
    m_entryScan.Reset();
    ++m_nEntryScans;
}

void CDictionaryDlg::EndEntryScan()
{
    --m_nEntryScans;
    m_entryScan.Reset();
}

std::string CDictionaryDlg::GetEntryText(int position) { return EntryTextAt(TextStore().GetText(), position); }

const std::string& CDictionaryDlg::AddHeadwordToResults(std::string_view entryText)
{
    const int entry = m_nPendingEntry;
    m_nPendingEntry = -1;
    std::string& headword = m_strAddedHeadword;
    // A head longer than the text handed over is read from the whole entry, in place in the store;
    // the entry's end is looked for only when the text handed over does not settle the head.
    if (!HeadwordOfEntryTextInto(entryText, headword) && entry >= 0) {
        const std::string_view whole = EntryViewAt(TextStore().GetText(), entry);
        if (whole.size() > entryText.size() && whole.starts_with(entryText))
            HeadwordOfEntryTextInto(whole, headword);
    }
    if (headword.empty())
        return headword;
    ResultsIndex& index = CurrentResultsIndex();
    if (entry < 0) {
        if (m_bListWithoutEntry)
            ListIfAbsent(index, headword);
        return headword;
    }
    const int items = m_lstResults.GetCount();
    if (items < kMaxFoundEntries) {
        if (!index.entries.Insert(entry))
            return headword;
        // Items listed without an entry before this one pair with older slots: then rebuild.
        const bool pairedBefore = g_nFoundEntries >= items;
        g_aFoundEntryPos[static_cast<size_t>(items)] = entry;
        g_nFoundEntries = items + 1;
        index.found = pairedBefore ? g_nFoundEntries : -1;
        m_lstResults.AddString(headword);
        if (index.itemsBuilt)
            index.items.Add(m_lstResults.Items(), static_cast<size_t>(items));
        index.revision = m_lstResults.Revision();
    } else if (!index.entries.Contains(entry)) {
        ListIfAbsent(index, headword);
    }
    return headword;
}

void CDictionaryDlg::ListIfAbsent(ResultsIndex& index, const std::string& headword)
{
    BuildListedItems(index);
    if (!index.items.AddIfAbsent(m_lstResults.Items(), headword, m_lstResults.Items().size()))
        return;
    m_lstResults.AddString(headword);
    index.revision = m_lstResults.Revision();
}

void CDictionaryDlg::BuildListedItems(ResultsIndex& index)
{
    if (index.itemsBuilt)
        return;
    index.items.Clear();
    for (size_t i = 0; i < m_lstResults.Items().size(); ++i)
        index.items.Add(m_lstResults.Items(), i);
    index.itemsBuilt = true;
}

bool CDictionaryDlg::IsInResults(std::string word)
{
    ResultsIndex& index = CurrentResultsIndex();
    BuildListedItems(index);
    return index.items.Contains(m_lstResults.Items(), word);
}

CDictionaryDlg::ResultsIndex& CDictionaryDlg::CurrentResultsIndex()
{
    ResultsIndex& index = m_resultsIndex;
    if (index.revision == m_lstResults.Revision() && index.found == g_nFoundEntries)
        return index;
    // The listed items are only gathered when a look-up needs them (past the table, or listing
    // without an entry); the first 9000 hits of a search need the recorded entries alone.
    index.items.Clear();
    index.itemsBuilt = false;
    index.entries.Clear();
    const int paired = std::min(g_nFoundEntries, m_lstResults.GetCount());
    for (int i = 0; i < paired; ++i)
        index.entries.Insert(g_aFoundEntryPos[static_cast<size_t>(i)]);
    index.revision = m_lstResults.Revision();
    index.found = g_nFoundEntries;
    return index;
}
