// What the Tamil-typing edit and the keyboard pictures read from the main window and the settings.
//
// tamiltext knows neither the main window nor the settings object, so the main window points these
// links at its own state in OnInitDialog, before the input box takes keys:
//     g_pbTamilTyping = &g_bTamilTyping;
//     g_pnTamil99Keyboard = &<the settings object>.m_bTamil99Keyboard;
//     g_pnRomanizedKeyboard = &<the settings object>.m_bRomanizedKeyboard;
//     g_pInputBox = &m_inputBox;   // the CTamilEdit attached to control 1129
// The values are read live on every key, so the TAMIL/ENGLISH buttons and the options dialog need do
// nothing more. While a link is unset, Tamil typing counts as on (the flag's initial value 1) and both
// keyboard settings as 0, which selects the romanised scheme.
#pragma once

class CTamilEdit;

extern const unsigned char* g_pbTamilTyping;
extern const int* g_pnTamil99Keyboard;
extern const int* g_pnRomanizedKeyboard;
// The main window's input box, typed into by the Tamil 99 keyboard picture.
extern CTamilEdit* g_pInputBox;

bool IsTamilTypingOn();        // the typing flag is 1
bool IsTamil99KeyboardSet();   // m_bTamil99Keyboard is non-zero
bool IsRomanizedKeyboardSet(); // m_bRomanizedKeyboard is non-zero
