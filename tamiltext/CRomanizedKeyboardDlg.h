// The romanised keyboard picture: a modeless window that only shows the key scheme.
#pragma once

#include "platform/Dialog.h"

class CRomanizedKeyboardDlg : public platform::Dialog {
public:
    explicit CRomanizedKeyboardDlg(platform::Window* parent = nullptr);
};

extern CRomanizedKeyboardDlg g_dlgRomanizedKeyboard;
