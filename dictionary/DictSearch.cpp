// The word search dispatcher: SEARCH, EXTENDEDSEARCH and Enter, and the roads of a typed word.
#include <cstring>

#include "analyser/AnalyserState.h"
#include "datafiles/CSettings.h"
#include "dictionary/CDictionaryDlg.h"
#include "dictionary/CNoticeDlgs.h"
#include "dictionary/FullText.h"
#include "dictionary/SearchSteps.h"
#include "tamiltext/Codec.h"

using namespace platform;

// With g_bNormalSearch at 1, SearchWord stops at the headword matches if there are any. The
// results list is emptied here because SearchWord itself resets only the counters.
void CDictionaryDlg::OnSearch()
{
    if (g_bBusy)
        return;
    // SearchWord returns from many places, so the lock and its release stand around the call and
    // every outcome reaches the release.
    LockWindowUpdate();
    m_lstResults.ResetContent();
    m_lstResults.SetCurSel(-1);
    g_strSearchText.clear();
    g_bNormalSearch = 1;
    SearchWord();
    UnlockWindowUpdate();
    g_bRecentListShown = 0;
}

// With g_bNormalSearch at 0, headword matches do not end the search: SearchWord goes on to the
// full text and falls back on them if that finds nothing. Unlike OnSearch, this leaves
// g_strSearchText as it was.
void CDictionaryDlg::OnExtendedSearch()
{
    if (g_bBusy)
        return;
    LockWindowUpdate();
    m_lstResults.ResetContent();
    m_lstResults.SetCurSel(-1);
    g_bNormalSearch = 0;
    SearchWord();
    UnlockWindowUpdate();
    g_bRecentListShown = 0;
}

void CDictionaryDlg::OnOK() { OnSearch(); }

std::string CDictionaryDlg::ToTabFontText(const std::string& fontText)
{
    return CodesToTabFontText(FontTextToCodes(fontText));
}

bool CDictionaryDlg::StripFinalDeadConsonant(const std::string& codes, std::string& out)
{
    return StripFinalDeadConsonantCodes(codes, out);
}

// The flag makes OnSelchangeResults read slot 0 instead of the list selection, which
// ShowResultsInTamil clears. So this works before or after that call, and it must drop the flag
// again or later clicks would keep showing the first entry.
void CDictionaryDlg::ShowFirstFoundEntry()
{
    g_bShowFirstResult = 1;
    OnSelchangeResults();
    g_bShowFirstResult = 0;
}

// Tries the roads in a fixed order, and the first that finds something shows its results and
// returns. English input has its own road. Tamil goes from headwords to full text to sound-alikes,
// while the root-word option replaces all three with the root road.
void CDictionaryDlg::SearchWord()
{
    // 1. Reset.
    g_bVariantSearch = 0;
    g_settings.m_bCancelRequested = 0;
    g_bParenResultSeen = 0;
    g_nFullTextHits = 0;
    // Zeroed before the word is checked, so a refused word leaves no recorded slots for
    // OnSelchangeResults to read beside the emptied list.
    g_nFoundEntries = 0;
    m_picTopStrip.ShowWindow(kSwShow);
    m_ctlMeaning.ShowWindow(kSwShow);
    m_ctlHelp.ShowWindow(kSwHide);
    m_picTamilStart.ShowWindow(kSwHide);
    m_picEnglishStart.ShowWindow(kSwHide);

    // 2-7. Cleaning.
    const CleanedWord cleaned = CleanTypedWord(InputText());
    switch (cleaned.outcome) {
    case CleanOutcome::Ignore:
        return;
    case CleanOutcome::EmptyNotice:
        g_dlgEmptyInput.DoModal();
        return;
    case CleanOutcome::NotFoundNotice:
        g_dlgWordNotFound.DoModal();
        return;
    case CleanOutcome::DigitsOnly:
        g_dlgWordNotFound.DoModal();
        m_ctlInput.SetFocus();
        return;
    case CleanOutcome::Search:
        break;
    }

    // 8.
    g_bStartPicture = 0;
    m_ctlCount.SetWindowText("");

    // 9. English road.
    if (g_bTamilInput == 0) {
        if (cleaned.length == 1)
            return;
        SearchEnglish();
        ShowResultsInTamil();
        return;
    }

    // 10, 11. Tamil: the headword look-up unless the root-word option is set.
    std::string word = ToTabFontText(cleaned.word);
    // Stays 0 when the root-word option is set, which also skips the headword road below.
    int matches = 0;
    if (!g_settings.m_bRootWord)
        matches = SearchTamil(word);

    // 12. Headword road.
    if (matches > 0) {
        AddRecentTamil(word);
        if (g_bNormalSearch == 1) {
            ShowMatchCount(matches);
            // Ordering comes before ShowResultsInTamil because word is in TAB form and that call
            // rewrites the items as TAM font text.
            OrderResults(word);
            ShowFirstFoundEntry();
            ShowResultsInTamil();
            return;
        }
    }

    // 13. Full-text road (no headword match, or EXTENDEDSEARCH).
    if (!g_settings.m_bRootWord) {
        if (!g_settings.m_bWholeWord) {
            SearchTamilPartial(word);
            // Both full-text searches are judged by g_nFullTextHits, reset at the top, and not by
            // a return value.
            if (g_nFullTextHits > 0) {
                AddRecentTamil(word);
                OrderResults(word);
                ShowResultsInTamil();
                ShowFirstFoundEntry();
                return;
            }
        } else {
            SearchFullText(word);
            if (g_nFullTextHits > 0) {
                ShowMatchCount(g_nFullTextHits);
                AddRecentTamil(word);
                OrderResults(word);
                ShowResultsInTamil();
                ShowMatchCount(g_nFullTextHits);
                ShowFirstFoundEntry();
                return;
            }
        }
        // EXTENDEDSEARCH after a headword match whose full-text search found nothing: the headword
        // results stay, finished as on the headword road (the list in TAM font text, not TAB).
        if (matches > 0) {
            ShowMatchCount(matches);
            OrderResults(word);
            ShowFirstFoundEntry();
            ShowResultsInTamil();
            return;
        }
    }

    // 14. Root-word road.
    if (g_settings.m_bRootWord) {
        std::string codes = FontTextToCodes(word);
        int count = g_WordAnalyser.FindRoots(codes);
        std::string shortened;
        // The shortened form is tried only when the full word has no root and there was a final
        // dead consonant to strip.
        if (count == 0 && StripFinalDeadConsonant(codes, shortened))
            count = g_WordAnalyser.FindRoots(shortened);
        if (count == 0) {
            m_ctlMeaning.SetWindowText("");
            g_dlgWordNotFound.DoModal();
            return;
        }
        bool anyFound = false;
        int rootMatches = 0;
        // The second bound keeps the index inside the candidate table should the count exceed its
        // size.
        for (int i = 0; i < g_nRootCandidates && i < kMaxRootCandidates; ++i) {
            word = CodesToTabFontText(g_aRootCandidates[static_cast<size_t>(i)]);
            g_strRootCandidate = word;
            rootMatches = SearchTamil(word);
            anyFound = anyFound || rootMatches > 0;
        }
        // rootMatches holds only the last candidate's result, so anyFound remembers the earlier
        // ones: with 2 matches and then 0, rootMatches is 0 but the results are still shown.
        if (rootMatches > 0 || anyFound) {
            ShowMatchCount(rootMatches);
            AddRecentTamil(word);
            ShowResultsInTamil();
            ShowFirstFoundEntry();
            return;
        }
        m_ctlMeaning.SetWindowText("");
        g_dlgWordNotFound.DoModal();
        return;
    }

    // 15. Sound-alike road: nothing found by any search.
    if (g_nFullTextHits != 0 || matches != 0)
        return;
    const std::string codes = FontTextToCodes(word);
    // Rows from an earlier search are cleared before Generate fills the table.
    std::memset(m_aVariantRows, 0, sizeof m_aVariantRows);
    const int count = m_phoneticVariants.Generate(codes.c_str(), m_aVariantRows);
    std::vector<std::string> variants;
    for (int i = 0; i < count && i < kVariantRows; ++i)
        variants.push_back(CodesToTabFontText(m_aVariantRows[i]));
    // A variant that occurs nowhere in the index finds nothing; one pass over the index tells which do.
    const std::vector<bool> inIndex = VariantsInIndex(variants);
    int total = 0;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        word = variants[i];
        // Set before SearchTamil runs, and it stays set until the next SearchWord resets it.
        g_bVariantSearch = 1;
        // inIndex runs parallel to variants. If three variants give false, true, true and the last
        // two find 2 and 1 entries, SearchTamil runs twice and total is 3.
        if (inIndex[i])
            total += SearchTamil(word);
    }
    if (total > 0) {
        // The notice is modal, so the reader closes it before the similar words are ordered and
        // shown.
        g_dlgSimilarWords.DoModal();
        AddRecentTamil(word);
        OrderResults(word);
        ShowResultsInTamil();
        ShowFirstFoundEntry();
        ShowMatchCount(total);
    } else {
        m_ctlMeaning.SetWindowText("");
        g_dlgWordNotFound.DoModal();
    }
}
