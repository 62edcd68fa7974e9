// The options dialog: interface language, kind of word search and keyboard, as picture radio buttons
// that write the settings at once.
#pragma once

#include "platform/Controls.h"
#include "platform/Dialog.h"

// Modal dialog whose radio handlers change the global settings as soon as they are clicked,
// without waiting for OK. OnInitDialog must run before any handler can update the display, since
// it fills the radio pointers. Each handler then sets one flag, clears its rivals and adjusts the
// matching radios.
class COptionsDlg : public platform::Dialog {
public:
    COptionsDlg();
    bool OnInitDialog() override;
    void OnOK() override;

    void OnTamil99Keyboard();
    void OnRomanizedKeyboard();
    void OnTamilInterface();
    void OnEnglishInterface();
    void OnWholeWord();
    void OnPartialWord();
    void OnRootWord();
    void OnCtlColor(platform::CtlColorRequest& request);
    void OnPaint();

    // Null until OnInitDialog looks the controls up by the ids noted here, and still null if one
    // is not found.
    platform::BitmapRadio* m_pTamilInterface = nullptr;   // 1020
    platform::BitmapRadio* m_pEnglishInterface = nullptr; // 1021
    platform::BitmapRadio* m_pWholeWord = nullptr;        // 1023
    platform::BitmapRadio* m_pPartialWord = nullptr;      // 1024
    platform::BitmapRadio* m_pRootWord = nullptr;         // 1026
    platform::BitmapRadio* m_pTamil99 = nullptr;          // 1049
    platform::BitmapRadio* m_pRomanized = nullptr;        // 1050
    platform::BitmapButton m_btnCancel;                   // 2
    platform::BitmapButton m_btnOK;                       // 1

protected:
    const platform::MessageMap* GetMessageMap() const override;
};
