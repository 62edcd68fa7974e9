// The farewell dialog: plays "quit.wav", shows the farewell panels, closes after 10 seconds or on QUIT.
#pragma once

#include "platform/Controls.h"
#include "platform/Dialog.h"

extern unsigned g_nQuitTimer;

class CQuitDlg : public platform::Dialog {
public:
    CQuitDlg();
    bool OnInitDialog() override;
    void OnCancel() override;
    void OnQuit();
    void OnTimer(unsigned id);
    void OnPaint();
    void OnKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags);
    void OnCtlColor(platform::CtlColorRequest& request);

    platform::Window* m_pQuit = nullptr;
    platform::BitmapButton m_btnQuit;  // 1009
    int m_bTimerOn = 0;

protected:
    const platform::MessageMap* GetMessageMap() const override;
};
