// The Tamil-typing input box and the links through which it reads the main window's state.
#include "tamiltext/CTamilEdit.h"

#include "tamiltext/PhoneticTyper.h"
#include "tamiltext/Tamil99Typing.h"
#include "tamiltext/TamilDelete.h"
#include "tamiltext/TamilTypingLinks.h"

// Rewrites typed characters into Tamil inside the input box. The pointers link it to typing state
// owned elsewhere and stay null until set; the three query functions read them afresh on each
// call, so changes take effect at the next key.
const unsigned char* g_pbTamilTyping = nullptr;
const int* g_pnTamil99Keyboard = nullptr;
const int* g_pnRomanizedKeyboard = nullptr;
CTamilEdit* g_pInputBox = nullptr;

// An unset link counts as typing on, whereas unset keyboard links count as off. Only the value 1
// means on.
bool IsTamilTypingOn() { return !g_pbTamilTyping || *g_pbTamilTyping == 1; }
bool IsTamil99KeyboardSet() { return g_pnTamil99Keyboard && *g_pnTamil99Keyboard != 0; }
bool IsRomanizedKeyboardSet() { return g_pnRomanizedKeyboard && *g_pnRomanizedKeyboard != 0; }

void CTamilEdit::OnChar(unsigned nChar, unsigned nRepCnt, unsigned nFlags)
{
    RichEditControl::OnChar(nChar, nRepCnt, nFlags);
    if (!IsTamilTypingOn()) return;
    // The romanised scheme also serves when neither keyboard setting is set.
    if (IsTamil99KeyboardSet()) TypeTamil99Key(&Model(), nChar);
    else g_phoneticTyper.OnChar(&Model(), nChar);
    Invalidate();
}

void CTamilEdit::OnKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags)
{
    // A deletion that declines falls through to the ordinary key handling.
    if (IsTamilTypingOn() && DeleteTamilLetter(&Model(), nChar)) {
        Invalidate();
        return;
    }
    RichEditControl::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CTamilEdit::InsertPasted(const std::vector<std::string>& pieces)
{
    const platform::CharRange sel = Model().GetSel();
    // Selected text is about to be replaced, so it does not count. With 45 characters, 5 of them
    // selected, counting starts at 40.
    int length = GetTextLength() - (sel.max - sel.min);
    std::vector<std::string> kept;
    for (const std::string& piece : pieces) {
        length += static_cast<int>(piece.size());
        // Stops at the first piece that would exceed the limit, so no letter is cut in half.
        if (length > kLongestPastedText)
            break;
        kept.push_back(piece);
    }
    RichEditControl::InsertPasted(kept);
}
