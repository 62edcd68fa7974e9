// The results list: ordering, the count line, the display form, and the list selection handlers.
#include "datafiles/CSettings.h"
#include "dictionary/CDictionaryDlg.h"
#include "dictionary/SearchSteps.h"
#include "dictionary/TamListText.h"
#include "tamiltext/Codec.h"

using namespace platform;

namespace {

std::string ToTamFontText(const std::string& fontText) { return CodesToTamFontText(FontTextToCodes(fontText)); }

} // namespace

void CDictionaryDlg::OrderResults(std::string word)
{
    m_lstResults.EditItems([&](std::vector<std::string>& items) {
        OrderResultItems(items, g_aFoundEntryPos.data(), g_nFoundEntries, word, g_nClickedHomonym, g_strParenResult,
                         g_bParenResultSeen);
    });
}

void CDictionaryDlg::ShowMatchCount(int)
{
    const std::string text = std::to_string(g_nFoundEntries);
    if (m_lstResults.GetCount() == 0)
        return;
    const bool tamil = g_settings.m_bTamilInterface != 0;
    m_ctlCount.SetWindowText("");
    CharFormat format;
    format.mask = kCharMaskFace | kCharMaskSize | kCharMaskColor | kCharMaskBold;
    format.effects = 0;
    format.height = 170;
    format.color = Rgb(255, 251, 240);
    format.faceName = tamil ? "TAM_VILARO_Marvidu" : "Arial";
    m_ctlCount.SetSelectionCharFormat(format);
    m_ctlCount.ReplaceSel(text + (tamil ? std::string("\x20\xAA\xEE\xA3\xEC\x98\xB9\x9C\xF7\x20\xAA\xEA\xA3\x9F\xE8\x9C")
                                        : std::string(" Matches Returned")));
}

void CDictionaryDlg::ShowResultsInTamil()
{
    // Rewritten where the items stand, as if each were taken out and put back: taking out the
    // selected item drops the selection, and the list ends scrolled to its top.
    TamListRewriter rewriter;
    m_lstResults.RewriteItems([&rewriter](std::string& item) { rewriter.Rewrite(item); });
    m_lstResults.SetFont(m_fontTamil);
    m_lstResults.SetCurSel(-1);
    m_lstResults.SetTopIndex(0);
}

void CDictionaryDlg::OnSelchangeResults()
{
    const int sel = m_lstResults.GetCurSel();
    m_lstRecentTamil.ShowWindow(kSwHide);
    m_lstRecentEnglish.ShowWindow(kSwHide);
    ShowSearchButtons(true);
    g_bRecentListShown = 0;
    if (m_lstResults.GetCount() == 0)
        return;
    // Only slots that were recorded are read: no selection, or an item beyond the table, shows nothing.
    const int slot = g_bShowFirstResult ? 0 : sel;
    if (slot < 0 || slot >= g_nFoundEntries || slot >= kMaxFoundEntries)
        return;
    ShowEntry(GetEntryText(g_aFoundEntryPos[static_cast<size_t>(slot)]));
    HighlightMatches();
}

void CDictionaryDlg::OnSelchangeRecentTamil()
{
    LockWindowUpdate();
    const int sel = m_lstRecentTamil.GetCurSel();
    const std::string word = sel >= 0 ? m_lstRecentTamil.GetText(sel) : std::string();
    m_lstRecentTamil.ShowWindow(kSwHide);
    ShowSearchButtons(true);
    m_ctlInput.SetWindowText(ToTamFontText(word));
    OnSearch();
    UnlockWindowUpdate();
}

void CDictionaryDlg::OnSelchangeRecentEnglish()
{
    LockWindowUpdate();
    const int sel = m_lstRecentEnglish.GetCurSel();
    const std::string word = sel >= 0 ? m_lstRecentEnglish.GetText(sel) : std::string();
    ShowSearchButtons(true);
    m_lstRecentEnglish.ShowWindow(kSwHide);
    m_ctlInput.SetWindowText(word);
    OnExtendedSearch();
    UnlockWindowUpdate();
}

void CDictionaryDlg::OnDblclkResults() {}
