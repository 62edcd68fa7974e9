// A small example program for the window-layer tests: a main dialog with buttons, a list, a rich edit
// and pictures; a picture notice run modally from a handler; a modeless progress window; a farewell
// dialog with a timer.
#pragma once

#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/ListBox.h"
#include "platform/Resources.h"
#include "platform/RichEditControl.h"
#include "platform/System.h"

#include <functional>
#include <string>
#include <vector>

namespace example {

using namespace platform;

// Declares the ids that tie templates, controls and message maps together, and four dialogs that
// record what happens to them in public fields. MainDlg is the centre: it holds the notice by
// value, creates the progress window inside a search and the farewell inside its exit handler.
// RegisterExampleResources must run before any of them is shown. Notice, progress and farewell all
// close with IDCANCEL.
enum : int {
    kMainTemplate = 900,
    kNoticeTemplate = 901,
    kProgressTemplate = 902,
    kFarewellTemplate = 903,
    kIdSearch = 1136,
    kIdClear = 1137,
    kIdExit = 1163,
    kIdList = 1130,
    kIdInput = 1129,
    kIdTitle = 1150,
    kIdStrip = 1156,
    kIdNoticeEnglish = 1161,
    kIdNoticeTamil = 1162,
    kIdCancelEnglish = 1165,
    kIdBar = 1164,
    kIdQuit = 1009,
};

// Registers the templates and pictures the examples use.
void RegisterExampleResources();

class NoticeDlg : public Dialog {
public:
    NoticeDlg() : Dialog(kNoticeTemplate) {}
    int clicks = 0;

protected:
    const MessageMap* GetMessageMap() const override;
    void OnClickPicture()
    {
        ++clicks;
        EndDialog(IDCANCEL);
    }
};

class ProgressDlg : public Dialog {
public:
    ProgressDlg() : Dialog(kProgressTemplate) {}
    bool cancelRequested = false;
    // Moves the bar and then dispatches at most one queued message, which keeps other windows
    // responsive during a long handler. A click is a press and a release, so it takes two calls to
    // work through.
    void SetProgress(int percent)
    {
        if (auto* bar = GetDlgItemAs<ProgressBar>(kIdBar))
            bar->SetPos(percent);
        PumpOneMessage();
    }
    bool OnInitDialog() override
    {
        Dialog::OnInitDialog();
        GetDlgItemAs<ProgressBar>(kIdBar)->SetRange(0, 100);
        return true;
    }
    // Sets the flag that the loop in OnSearch polls. Ending this modeless dialog hides it but
    // keeps its window, so the bar can still be reached afterwards.
    void OnCancel() override
    {
        cancelRequested = true;
        EndDialog(IDCANCEL);
    }

protected:
    const MessageMap* GetMessageMap() const override;
    void OnClickCancel() { OnCancel(); }
};

class FarewellDlg : public Dialog {
public:
    FarewellDlg() : Dialog(kFarewellTemplate) {}
    unsigned timerId = 0;
    int ticks = 0;
    bool OnInitDialog() override
    {
        Dialog::OnInitDialog();
        PlaySound("quit.wav", kSndAsync);
        // The interval is in milliseconds, so the farewell closes itself after 10 seconds unless
        // the user quits first.
        timerId = SetTimer(1, 10000);
        return true;
    }
    void OnCancel() override
    {
        // A null name stops the current sound. Both the timer and the quit button come through
        // here, so neither leaves it playing.
        PlaySound(nullptr, kSndAsync);
        EndDialog(IDCANCEL);
    }

protected:
    const MessageMap* GetMessageMap() const override;
    void OnTimer(unsigned id)
    {
        ++ticks;
        // Stops the repeating timer before closing, so that it cannot tick again.
        KillTimer(timerId);
        OnCancel();
    }
    void OnQuit() { OnCancel(); }
};

class MainDlg : public Dialog {
public:
    MainDlg() : Dialog(kMainTemplate) {}

    // Handlers add entries in the order they run, and tests compare the whole sequence.
    std::vector<std::string> log;
    ListBox m_results;
    BitmapButton m_search;
    NoticeDlg m_notice;
    // Not owned; null except while OnExit is showing the farewell.
    FarewellDlg* farewell = nullptr;
    // False makes a search show the modal notice, true makes it run the progress loop.
    bool searchRunsProgress = false;
    int progressSteps = 0;
    std::function<void(ProgressDlg&, int)> onStep;   // runs before each progress step

    bool OnInitDialog() override;
    void OnOK() override { log.push_back("ok"); }

protected:
    const MessageMap* GetMessageMap() const override;
    // Binds the member to the template's list, so code can use m_results directly instead of
    // looking the control up.
    void DoDataExchange(DataExchange& dx) override { DDX_Control(dx, kIdList, m_results); }

    void OnSearch();
    void OnClear() { log.push_back("clear"); m_results.ResetContent(); }
    void OnExit();
    void OnSelchangeResults() { log.push_back("selchange " + std::to_string(m_results.GetCurSel())); }
    void OnDblclkResults() { log.push_back("dblclk"); }
    void OnClickTitle() { log.push_back("title"); }
    void OnChangeInput() { log.push_back("change"); }
    void OnLButtonDown(unsigned, Point p) { log.push_back("down " + std::to_string(p.x) + "," + std::to_string(p.y)); }
    void OnSize(unsigned type, int, int) { log.push_back("size " + std::to_string(type)); }
    void OnMsgfilterInput(MsgFilter* filter, long* result);
};

} // namespace example
