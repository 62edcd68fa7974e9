// The romanised keyboard picture.
#include "tamiltext/CRomanizedKeyboardDlg.h"

#include "tamiltext/KeyboardPictures.h"

// Creates the shared romanised keyboard window from its template, adding no message handling.
CRomanizedKeyboardDlg g_dlgRomanizedKeyboard;

CRomanizedKeyboardDlg::CRomanizedKeyboardDlg(platform::Window* parent) : Dialog(IDD_ROMANIZED_KEYBOARD, parent) {}
