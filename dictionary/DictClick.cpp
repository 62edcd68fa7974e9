// The click look-up: a click on a word of the meaning view looks that word up.
#include <algorithm>
#include <charconv>

#include "datafiles/CSettings.h"
#include "dictionary/CDictionaryDlg.h"
#include "dictionary/CharTests.h"
#include "dictionary/FullText.h"
#include "platform/System.h"

using namespace platform;

namespace {

// Turns a mouse release or double click in the meaning view into a search. OnMsgfilterView picks
// out the events, and ClickLookUp has GetClickedWord widen the selection to a word, cleans it, and
// chooses the English or Tamil search by the font and bytes at the click. The helpers move the
// view's selection, so the clicked range is read once and passed on as numbers.
constexpr int kClickCursor = 290;
constexpr int kMaxWordSide = 25;

bool IsHeadwordRunFormat(const CharFormat& f)
{
    return (f.effects & kCharEffectBold) != 0 && f.color == 0 && f.faceName == "TAM_VILARO_Marvidu";
}

} // namespace

bool CDictionaryDlg::IsTamFaceName(const std::string& face) { return face.size() > 3 && face.compare(0, 3, "TAM") == 0; }

bool CDictionaryDlg::IsTabFaceName(const std::string& face) { return face.compare(0, 3, "TAB") == 0; }

bool CDictionaryDlg::IsTamilGlyphAt(int pos)
{
    RichEditModel& view = MeaningView();
    if (pos < 0 || pos >= view.GetTextLength())
        return false;
    // The format is read from the selection. The font is tested as well as the byte, because the
    // glyph ranges also cover the ASCII capitals.
    view.SetSel(pos, pos + 1);
    const CharFormat f = view.GetSelectionCharFormat();
    if (!IsTamFaceName(f.faceName) && !IsTabFaceName(f.faceName))
        return false;
    return IsTamilGlyphByte(view.CharAt(pos));
}

int CDictionaryDlg::GetClickedWord(int start, int end, std::string& word)
{
    RichEditModel& view = MeaningView();
    if (view.GetSelText().size() >= 30)
        return 0;
    const int length = view.GetTextLength();
    view.SetSel(start, end);
    // A click in a headword takes the whole run of that format, blanks and delimiters included.
    if (IsHeadwordRunFormat(view.GetSelectionCharFormat())) {
        while (start > 0 && IsHeadwordRunFormat(view.CharFormatAt(start - 1)))
            --start;
        while (end < length) {
            const CharFormat f = view.CharFormatAt(end);
            const unsigned char c = view.CharAt(end);
            // Digits in Arial behind the headword are taken along; ClickLookUp splits them off as
            // the homonym number.
            if (!IsHeadwordRunFormat(f) && !(f.faceName == "Arial" && c >= '0' && c <= '9'))
                break;
            ++end;
        }
        view.SetSel(start, end);
        word = view.GetTextRange(start, end);
        return 1;
    }
    int begin = start;
    int passed = 0;
    while (begin >= 0 && !IsBoundaryChar(view.CharAt(begin))) {
        // Up to 25 characters are passed on each side; the 26th gives the look-up up.
        if (++passed > kMaxWordSide)
            return 0;
        --begin;
    }
    // The loop stopped on the boundary, or at -1 before the text, so the word begins one further
    // on.
    ++begin;
    int finish = std::max(end - 1, 0);
    passed = 0;
    while (finish < length && !IsBoundaryChar(view.CharAt(finish))) {
        if (++passed > kMaxWordSide)
            return 0;
        ++finish;
    }
    view.SetSel(start, end);
    if (finish <= begin)
        return 0;
    word = view.GetTextRange(begin, finish);
    return 1;
}

void CDictionaryDlg::OnMsgfilterView(MsgFilter* filter, long* result)
{
    if (result)
        *result = 0;
    System::Get().SetCursor(kClickCursor);
    // A search pumps messages while it runs, so a click could otherwise start a second search
    // inside the first.
    if (g_bBusy || !filter)
        return;
    if (filter->msg != Msg::LButtonUp && filter->msg != Msg::LButtonDblClk)
        return;
    m_ctlMeaning.SetFocus();
    // Hides the selection moves of the look-up. ClickLookUp returns early in many places, so the
    // unlock stands here, after the call.
    LockWindowUpdate();
    ClickLookUp();
    UnlockWindowUpdate();
    m_ctlMeaning.HideCaret();
}

void CDictionaryDlg::ClickLookUp()
{
    // The first click after a variant or cancelled search only clears these flags.
    if (g_bVariantSearch || g_bSearchCancelled) {
        g_bVariantSearch = 0;
        g_bSearchCancelled = 0;
        return;
    }
    RichEditModel& view = MeaningView();
    int start = 0;
    int end = 0;
    // A longer selection leaves start and end at 0, which the next test turns away.
    if (view.GetSelText().size() < 20) {
        const CharRange sel = view.GetSel();
        start = sel.min;
        end = sel.max;
    }
    if ((start <= 0 && end <= 0) || end >= view.GetTextLength())
        return;
    std::string found;
    if (!GetClickedWord(start, end, found))
        return;
    std::string w = found;
    w.erase(std::remove_if(w.begin(), w.end(), [](char c) { return std::string_view("-:;',.)(").find(c) != std::string_view::npos; }),
            w.end());
    g_strClickedWord = w;
    if (w.empty() || w == " " || w == "  ")
        return;
    if (w.find_first_of("~,`/!@#$%^&*()_-=+{[]}|<>?") != std::string::npos)
        return;
    // Refuses short words that begin with a digit, such as "7" or "12".
    if (w[0] >= '0' && w[0] <= '9' && w.size() <= 2)
        return;
    // Looks at the character before the click and the last one in it; one Tamil glyph is enough
    // for the Tamil search. For a bare caret both are the same character.
    if (!IsTamilGlyphAt(start - 1) && !IsTamilGlyphAt(end - 1)) {
        OnEnglish();
        // The English search gets the word with its punctuation, not the stripped w.
        m_ctlInput.SetWindowText(found);
        SearchEnglish();
        // The headwords into TAM font text, as after a typed English search: the list has the Tamil
        // display font, in which their store form shows garbled.
        ShowResultsInTamil();
        m_lstResults.SetFocus();
        return;
    }
    OnTamil();
    const size_t d = w.find_first_of("0123456789");
    // A word that begins with a digit is left whole.
    if (d != std::string::npos && d > 0) {
        // All the trailing digits are the homonym number: taking only the last one turned "W12" into
        // the word "W1" with homonym 2. A blank before the number goes with it.
        size_t number = w.size();
        while (number > d && w[number - 1] >= '0' && w[number - 1] <= '9')
            --number;
        if (number < w.size()) {
            int homonym = 0;
            // For "ab 12" number is 3: the homonym becomes 12 and the word "ab". A number too
            // large for an int counts as 0.
            const auto [end, error] = std::from_chars(w.data() + number, w.data() + w.size(), homonym);
            g_nClickedHomonym = error == std::errc() ? homonym : 0;
            w.erase(number);
            if (w.back() == ' ')
                w.pop_back();
        }
    }
    m_ctlInput.SetWindowText(w);
    g_bTamilInput = 1;
    g_bNormalSearch = 1;
    SearchWord();
    // The homonym number holds for this one search and must not reach the next.
    g_nClickedHomonym = 0;
    m_lstResults.SetFocus();
}
