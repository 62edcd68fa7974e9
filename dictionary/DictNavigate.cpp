// The PREV and NEXT buttons: the entry before or after the current result in the text store.

#include "dictionary/CDictionaryDlg.h"
#include "dictionary/CNoticeDlgs.h"
#include "dictionary/SearchSteps.h"
#include "tamiltext/Codec.h"

using namespace platform;

namespace {

size_t FirstDigit(const std::string& s)
{
    return s.find_first_of("0123456789");
}

} // namespace

void CDictionaryDlg::OnPrev() { StepToNeighbour(false); }
void CDictionaryDlg::OnNext() { StepToNeighbour(true); }

void CDictionaryDlg::StepToNeighbour(bool next)
{
    if (g_bBusy)
        return;
    // 1.
    m_ctlHelp.ShowWindow(kSwHide);
    m_picTamilStart.ShowWindow(kSwHide);
    m_picEnglishStart.ShowWindow(kSwHide);
    m_lstRecentTamil.ShowWindow(kSwHide);
    m_lstRecentEnglish.ShowWindow(kSwHide);
    m_ctlMeaning.ShowWindow(kSwShow);
    // 2.
    if (m_lstResults.GetCount() == 0) {
        g_dlgEmptyInput.DoModal();
        m_ctlInput.SetFocus();
        return;
    }
    // 3, 4. The current result, or in the English direction the head of the entry shown.
    const int sel = m_lstResults.GetCurSel();
    const int item = sel >= 0 ? sel : 0;
    std::string word = m_lstResults.GetText(item);
    if (g_bTamilInput == 0) {
        word = std::string(MeaningView().GetText());
        word = word.substr(0, word.find('.'));
        const size_t blank = word.rfind(' ');
        word = blank == std::string::npos ? std::string() : word.substr(0, blank);
        OnTamil();
    }
    // 5, 6.
    word = ToTabFontText(word);
    const std::string_view store = TextStore().GetText();
    const bool paired = item < g_nFoundEntries && item < kMaxFoundEntries;
    size_t slot = std::string_view::npos; // the item's own entry, when its slot is a "#" position
    if (paired) {
        const int at = g_aFoundEntryPos[static_cast<size_t>(item)];
        if (at >= 0 && static_cast<size_t>(at) < store.size() && store[static_cast<size_t>(at)] == '#')
            slot = static_cast<size_t>(at);
    }
    size_t pos = std::string_view::npos;
    if (g_bParenResultSeen) {
        // A result listed without its parenthesised part is found again. Its own slot names its
        // entry exactly; the length-and-digit rule (which sends any digit-less item of the right
        // length to the parenthesised entry) serves only items without a slot. Two words without
        // any digit count as having the same one.
        if (paired) {
            pos = slot;
        } else {
            const size_t d1 = FirstDigit(g_strParenResult);
            const size_t d2 = FirstDigit(word);
            const bool sameDigit = (d1 == std::string::npos && d2 == std::string::npos) ||
                                   (d1 != std::string::npos && d2 != std::string::npos &&
                                    g_strParenResult[d1] == word[d2]);
            if (g_strParenResult.size() == word.size() + 3 && sameDigit)
                word = g_strParenResult;
        }
    } else if (slot != std::string_view::npos) {
        // The item's own slot names its entry exactly, when that entry's head is the word. The key
        // below finds the first entry with the head, and only in the bytes the program writes for it:
        // a head stored in another valid byte form is listed in the written form, its key is not found,
        // and PREV and NEXT would stay stuck there.
        const std::string head = HeadwordOfEntryText(EntryViewAt(store, static_cast<int>(slot)));
        if (ToTabFontText(CodesToTamFontText(FontTextToCodes(head))) == word)
            pos = slot;
    }
    g_bParenResultSeen = 0;
    // 7, 8. The entry key and its place.
    if (pos == std::string_view::npos) {
        const size_t d = FirstDigit(word);
        const std::string key =
            d != std::string::npos ? "#" + word.substr(0, d) + "/~" + word.substr(d) : "#" + word + "/";
        pos = store.find(key);
        if (pos == std::string_view::npos)
            return;
    }
    // 9. The neighbour.
    size_t start = 0;
    std::string text;
    if (!next) {
        // The previous entry's "#" is searched back without a bound, so a previous entry longer than
        // the window is still found whole.
        if (pos == 0)
            return;
        const size_t hash = store.rfind('#', pos - 1);
        if (hash == std::string_view::npos)
            return;
        start = hash;
        text = std::string(store.substr(start, pos - start));
        if (text.empty())
            return;
    } else {
        // The next "#" and the one after it are searched in the whole store, as PREV does: a window
        // would cut a long next entry short and could never step past a current entry longer than it.
        const size_t hash = store.find('#', pos + 1);
        if (hash == std::string_view::npos)
            return;
        const size_t following = store.find('#', hash + 1);
        start = hash;
        text = std::string(store.substr(hash, following == std::string_view::npos ? std::string_view::npos
                                                                                   : following - hash));
    }
    // 10, 11. The neighbour is the only result, its slot the first; the count agrees with the list, as
    // after a one-result search (a count kept from before would be written beside the one item).
    g_aFoundEntryPos[0] = static_cast<int>(start);
    g_nFoundEntries = 1;
    m_lstResults.ResetContent();
    m_nPendingEntry = -1;
    m_bListWithoutEntry = true;
    const std::string headword = AddHeadwordToResults(text);
    m_bListWithoutEntry = false;
    if (next && text.find('/') == std::string::npos && text.find('~') == std::string::npos)
        return;
    // 12. The headword without its number into the input box (whose change handler clears the window),
    // then listed again.
    const std::string plain = headword.substr(0, FirstDigit(headword));
    m_ctlInput.SetWindowText(CodesToTamFontText(FontTextToCodes(plain)));
    m_bListWithoutEntry = true;
    AddHeadwordToResults(text);
    m_bListWithoutEntry = false;
    // 13. The item is shown in TAM font text, as after a search (in store form the Tamil display
    // font would show it garbled).
    ShowEntry(text);
    ShowResultsInTamil();
    g_bParenResultSeen = 0;
}
