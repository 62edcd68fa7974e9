// The main window's side of the entry renderer and of the full-text and English searches.
#include "datafiles/CSettings.h"
#include "dictionary/CDictionaryDlg.h"
#include "dictionary/CNoticeDlgs.h"
#include "dictionary/CProgressDlg.h"
#include "dictionary/EntryRenderer.h"
#include "dictionary/FullText.h"
#include "platform/System.h"

namespace {

// What the searches use of the main window.
class MainWindowHost final : public FullTextHost {
public:
    // The entry scan stays open as long as the host lives. While it is open, FindEntryStart goes
    // through the window's kept scan instead of a fresh search for each position.
    explicit MainWindowHost(CDictionaryDlg& dlg) : m_dlg(dlg) { m_dlg.BeginEntryScan(); }
    ~MainWindowHost() override
    {
        m_dlg.EndEntryScan();
        SetWaitCursor(false);
    }

    platform::RichEditModel& TextStore() override { return m_dlg.TextStore(); }
    bool IsMeaningViewEmpty() override { return m_dlg.MeaningView().GetTextLength() == 0; }
    std::string InputText() override { return m_dlg.InputText(); }
    // Also records the start it found as the pending entry, which the next AddHeadwordToResults
    // uses up. The searches must therefore call this first for each hit, or the headword is added
    // without an entry position.
    int FindEntryStart(int position) override { return m_dlg.FindEntryStart(position); }
    const std::string& AddHeadwordToResults(std::string_view entryHead) override
    {
        // The reference is to a string of the window that the next call overwrites, so a caller
        // that needs the headword longer must copy it.
        return m_dlg.AddHeadwordToResults(entryHead);
    }
    std::string GetEntryText(int position) override { return m_dlg.GetEntryText(position); }
    // Gives -1 when the table is empty, since its old positions are not erased.
    int FirstFoundEntry() override { return g_nFoundEntries > 0 ? g_aFoundEntryPos[0] : -1; }
    void ShowEntry(const std::string& entryText) override { m_dlg.ShowEntry(entryText); }
    void HighlightMatches() override { m_dlg.HighlightMatches(); }
    void ShowMatchCount(int count) override { m_dlg.ShowMatchCount(count); }
    void ShowFirstResult() override { m_dlg.ShowFirstFoundEntry(); }
    void AddRecentEnglish(const std::string& word) override
    {
        // After one call the word stands in the list's searched part, so the same word again changes
        // nothing until the list changes (a message a progress step dispatched could change it).
        const platform::ListBox& list = m_dlg.m_lstRecentEnglish;
        if (list.Revision() == m_recentRevision && word == m_recentWord)
            return;
        m_dlg.AddRecentEnglish(word);
        // Read after the call, so that a change made by the call itself does not count as a new
        // one.
        m_recentRevision = list.Revision();
        m_recentWord = word;
    }
    void OnClear() override { m_dlg.OnClear(); }
    void ShowWordNotFound() override { g_dlgWordNotFound.DoModal(); }
    void SetWaitCursor(bool on) override
    {
        // Repeated calls with the same value do nothing, which keeps begins and ends in pairs and
        // lets the destructor switch the cursor off without knowing its state.
        if (on == m_waitCursor)
            return;
        m_waitCursor = on;
        if (on)
            platform::System::Get().BeginWaitCursor();
        else
            platform::System::Get().EndWaitCursor();
    }
    // While this is set, clicks in the meaning view are ignored.
    void SetBusy(bool busy) override { g_bBusy = busy ? 1 : 0; }
    bool IsCancelRequested() override { return g_settings.m_bCancelRequested != 0; }
    void ClearCancelRequest() override { g_settings.m_bCancelRequested = 0; }
    // Only the count goes back to 0; the stored positions stay until they are overwritten.
    void ClearFoundEntries() override { g_nFoundEntries = 0; }
    bool WholeWordOption() override { return g_settings.m_bWholeWord != 0; }
    bool PartialWordOption() override { return g_settings.m_bPartialWord != 0; }
    bool RootWordOption() override { return g_settings.m_bRootWord != 0; }
    // The dialog has no window yet; that takes a call of CreateModeless.
    std::unique_ptr<SearchProgress> MakeProgress() override { return std::make_unique<CProgressDlg>(); }

private:
    CDictionaryDlg& m_dlg;
    bool m_waitCursor = false;
    unsigned long long m_recentRevision = ~0ull;
    std::string m_recentWord;
};

} // namespace

void CDictionaryDlg::SearchFullText(std::string key)
{
    // Lives on the stack, so the scan and the wait cursor end on every way out, an exception
    // included.
    MainWindowHost host(*this);
    ::SearchFullText(host, key);
}

bool CDictionaryDlg::SearchTamilPartial(std::string key)
{
    MainWindowHost host(*this);
    return ::SearchTamilPartial(host, key);
}

void CDictionaryDlg::SearchEnglish()
{
    MainWindowHost host(*this);
    ::SearchEnglish(host);
}

void CDictionaryDlg::ShowEntry(std::string entryText)
{
    // Without a renderer the current headword and the focus stay as they are.
    if (!m_pRenderer)
        return;
    m_pRenderer->ShowEntry(entryText);
    // Copied after the rendering, so that the window's headword follows the renderer's.
    m_strCurrentHeadword = m_pRenderer->m_strCurrentHeadword;
    m_lstResults.SetFocus();
}

void CDictionaryDlg::HighlightMatches()
{
    // The whole-word option is read at the time of the call, so a change since the search shows in
    // the highlighting.
    if (m_pRenderer)
        m_pRenderer->HighlightMatches(InputBox(), g_settings.m_bWholeWord);
}

void CDictionaryDlg::InitParaFormat()
{
    if (m_pRenderer)
        m_pRenderer->InitParaFormat();
}
