// The three picture notices: empty input, word not found, sound-alike words found.
#pragma once

#include "platform/Controls.h"
#include "platform/Dialog.h"

// A borderless modal notice with an English and a Tamil picture; it shows the one of the interface
// language in force when it opens and ends with IDCANCEL on a click on either.
class CNoticeDlg : public platform::Dialog {
public:
    CNoticeDlg(int templateId, int englishPicture, int tamilPicture);
    bool OnInitDialog() override;
    void OnClickEnglishPicture();
    void OnClickTamilPicture();

    platform::StaticPicture m_picEnglish;
    platform::StaticPicture m_picTamil;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    int m_nEnglishId;
    int m_nTamilId;
};

class CEmptyInputDlg : public CNoticeDlg {
public:
    CEmptyInputDlg();
    // Also ends on a left-button release anywhere in its client area.
    void OnLButtonUp(unsigned flags, platform::Point point);
    void OnLButtonDown(unsigned flags, platform::Point point);

protected:
    const platform::MessageMap* GetMessageMap() const override;
};

class CWordNotFoundDlg : public CNoticeDlg {
public:
    CWordNotFoundDlg();

protected:
    const platform::MessageMap* GetMessageMap() const override;
};

class CSimilarWordsDlg : public CNoticeDlg {
public:
    CSimilarWordsDlg();

protected:
    const platform::MessageMap* GetMessageMap() const override;
};

extern CEmptyInputDlg g_dlgEmptyInput;
extern CWordNotFoundDlg g_dlgWordNotFound;
extern CSimilarWordsDlg g_dlgSimilarWords;
