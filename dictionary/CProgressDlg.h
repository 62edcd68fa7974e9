// The modeless progress dialog of a long search: its bar, its cancel picture and its one-message pump.
#pragma once

#include "dictionary/FullText.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"

class CProgressDlg : public platform::Dialog, public SearchProgress {
public:
    explicit CProgressDlg(platform::Window* parent = nullptr);
    ~CProgressDlg() override;

    // Creates the window from template 319; true on success.
    bool CreateModeless() override;
    // Moves the bar, then dispatches at most one pending message.
    void SetProgress(int percent) override;
    void PumpOneMessage();
    // Sets the settings' cancel request and ends (hides) the dialog.
    void OnCancel() override;
    void OnClickEnglishCancel();
    void OnClickTamilCancel();
    bool OnInitDialog() override;
    void OnPaint();
    void OnTimer(unsigned id);

    platform::StaticPicture m_picTamilCancel;   // 1166
    platform::StaticPicture m_picEnglishCancel; // 1165
    platform::Button m_btnCancel;               // 2
    platform::ProgressBar m_ctlProgress;        // 1164

protected:
    const platform::MessageMap* GetMessageMap() const override;
    void DoDataExchange(platform::DataExchange& dx) override;
};
