// The Tamil 99 keyboard picture and its clicks.
#include "tamiltext/CTamil99KeyboardDlg.h"

#include "platform/Keys.h"
#include "tamiltext/CTamilEdit.h"
#include "tamiltext/KeyboardPictures.h"
#include "tamiltext/Tamil99Typing.h"
#include "tamiltext/TamilDelete.h"
#include "tamiltext/TamilTypingLinks.h"

#include <string>

// Turns a mouse press on the keyboard picture into typing in the main window's input box. The
// message map routes presses to OnLButtonDown, which finds the key under the point and edits the
// box through g_pInputBox, using the same deletion and Tamil 99 functions as real keystrokes
// there.
CTamil99KeyboardDlg g_dlgTamil99Keyboard;

CTamil99KeyboardDlg::CTamil99KeyboardDlg(platform::Window* parent) : Dialog(IDD_TAMIL99_KEYBOARD, parent) {}

const platform::MessageMap* CTamil99KeyboardDlg::GetMessageMap() const
{
    static const platform::MessageMap map = {
        platform::on::Char(&CTamil99KeyboardDlg::OnChar),
        platform::on::LButtonDown(&CTamil99KeyboardDlg::OnLButtonDown),
        platform::on::StaticClicked(IDC_KEYBOARD_PICTURE, &CTamil99KeyboardDlg::OnClickPicture),
    };
    return &map;
}

void CTamil99KeyboardDlg::OnChar(unsigned nChar, unsigned nRepCnt, unsigned nFlags)
{
    platform::Message msg;
    msg.kind = platform::Msg::Char;
    msg.key = nChar;
    msg.repeat = nRepCnt;
    msg.flags = nFlags;
    DefaultProc(msg);
}

// The picture sends no clicks (it has no notify style), so mouse presses reach the dialog instead.
void CTamil99KeyboardDlg::OnClickPicture() {}

void CTamil99KeyboardDlg::OnLButtonDown(unsigned nFlags, platform::Point point)
{
    platform::Message msg;
    msg.kind = platform::Msg::LButtonDown;
    msg.flags = nFlags;
    msg.point = point;
    if (!IsTamilTypingOn()) {
        DefaultProc(msg);
        return;
    }
    // With the romanised scheme set the press is swallowed: neither the box nor the default
    // handling sees it.
    if (IsRomanizedKeyboardSet()) return;
    const unsigned c = Tamil99KeyAtPoint(point.x, point.y);
    if (!g_pInputBox) {
        DefaultProc(msg);
        return;
    }
    CTamilEdit& input = *g_pInputBox;
    if (c == platform::kKeyBack) {
        // Declining, the deletion leaves selected what a plain Backspace would remove.
        if (!DeleteTamilLetter(&input.Model(), platform::kKeyBack)) {
            const platform::CharRange sel = input.GetSel();
            if (sel.min != sel.max) input.ReplaceSel("");
        }
        input.Invalidate();
    } else {
        // The character must be in the box before the engine runs, since the engine rewrites text
        // already typed. A zero key inserts nothing, but still replaces the selection.
        input.ReplaceSel(c ? std::string(1, static_cast<char>(c)) : std::string());
        TypeTamil99Key(&input.Model(), c);
        input.Invalidate();
    }
    DefaultProc(msg);
}
