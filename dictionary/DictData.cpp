// The main window's text store and headword index, loaded through the data-file readers.
#include <algorithm>
#include <future>
#include <string_view>
#include <utility>

#include "datafiles/StartFolder.h"
#include "datafiles/CSettings.h"
#include "dictionary/CDictionaryDlg.h"
#include "datafiles/HeadwordIndex.h"
#include "datafiles/TextStore.h"
#include "platform/System.h"

namespace {

// Appends decoded text at the end of the text store (selection at the end, then replaced).
class ControlSink final : public TextStoreSink {
public:
    explicit ControlSink(platform::RichEditModel& store) : m_store(store) {}
    void AppendText(std::string_view text) override
    {
        const int end = m_store.GetTextLength();
        m_store.SetSel(end, end);
        m_store.ReplaceSel(text);
    }
    void AppendBuffer(platform::TextBuffer&& text) override { m_store.AppendText(std::move(text)); }

private:
    platform::RichEditModel& m_store;
};

void Report(const std::string& message) { platform::MessageBox(message); }

} // namespace

void CDictionaryDlg::LoadDictionaryText()
{
    // The headword index file is decoded on this thread while the load's threads decode the text;
    // LoadHeadwordIndex hands it over.
    auto pending = std::make_unique<PendingIndex>();
    DictionaryLoadOptions options;
    options.beside = [&pending] { pending->found = ReadHeadwordIndex(g_strStartFolder, pending->text); };
    ControlSink sink(TextStore());
    // The dictionary text files are opened by bare name in the current folder.
    ::LoadDictionaryText(sink, Report, {}, options);
    m_pPendingIndex = std::move(pending);
}

std::string CDictionaryDlg::LoadHeadwordIndex()
{
    if (!m_pPendingIndex)
        return ::LoadHeadwordIndex(g_strStartFolder, Report);
    const std::unique_ptr<PendingIndex> pending = std::move(m_pPendingIndex);
    if (!pending->found)
        Report("File not Found");
    return std::move(pending->text);
}

std::string CDictionaryDlg::ReadHeadWordPos() { return ::ReadHeadWordPos(); }

int CDictionaryDlg::FindInIndex(std::string index, std::string key)
{
    return ::FindInIndex(index, key, g_settings.m_bPartialWord != 0);
}

void CDictionaryDlg::StartBrowserData()
{
    // A read an earlier start began and never waited for (it ended on an error) ends first.
    if (m_browserDataRead.valid())
        m_browserDataRead.wait();
    m_dlgBrowser.m_strDataFolder = g_strStartFolder;
    m_dlgBrowser.LoadPageCounts();
    m_pPageRows = std::make_unique<PageFileRows>();
    m_dlgBrowser.PreparePageFileRows(*m_pPageRows);
    // One thread: the decode of the dictionary files beside it takes every core it is given, and more
    // threads here slow it by more than they save (measured on four cores and on fifteen). Rows it has
    // not begun when the window needs them are read by the window too.
    PageIndex& pages = m_dlgBrowser;
    PageFileRows& rows = *m_pPageRows;
    m_browserDataRead = std::async(std::launch::async, [&pages, &rows] { pages.ReadPageFileRows(rows); });
}

// The page browser's page counts, the letter starts and the page index. The letter starts are read from
// the main window's headword index itself: the browser's copy stays empty, so the index is not held twice.
void CDictionaryDlg::LoadBrowserData()
{
    if (m_browserDataRead.valid()) {
        m_dlgBrowser.ReadPageFileRows(*m_pPageRows);
        m_browserDataRead.get();
        m_pPageRows.reset();
    } else {
        m_dlgBrowser.m_strDataFolder = g_strStartFolder;
        m_dlgBrowser.LoadPageCounts();
        m_dlgBrowser.ReadPageFiles(PageIndex::ReaderThreads());
    }
    m_dlgBrowser.m_strHeadwordIndex.clear();
    m_dlgBrowser.ParseLetterOffsets(m_strHeadwordIndex);
    m_dlgBrowser.FinishPageIndex();
}
