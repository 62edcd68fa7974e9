// The Tamil 99 keyboard picture: a modeless window whose picture types the clicked key into the main
// window's input box through the Tamil 99 engine.
#pragma once

#include "platform/Dialog.h"
#include "platform/MessageMap.h"

class CTamil99KeyboardDlg : public platform::Dialog {
public:
    explicit CTamil99KeyboardDlg(platform::Window* parent = nullptr);

    void OnLButtonDown(unsigned nFlags, platform::Point point);
    void OnChar(unsigned nChar, unsigned nRepCnt, unsigned nFlags);
    void OnClickPicture();

protected:
    const platform::MessageMap* GetMessageMap() const override;
};

extern CTamil99KeyboardDlg g_dlgTamil99Keyboard;
