// The example dialogs of the window-layer tests.
#include "ExampleDialogs.h"

namespace example {

// Fills the shared Resources store with the templates and pictures of four dialogs, connects their
// controls to handlers, and runs the main dialog's search and exit flows. Registration has to come
// before a dialog is shown, because the dialogs know their template only by id. A click is looked
// up in the dialog's message map and ends in a handler such as OnSearch, which may run a further
// dialog before it returns. MainDlg's handlers append to its log, so the order of the entries
// shows how these nested loops interleave.
void RegisterExampleResources()
{
    Resources& res = Resources::Get();
    // Starts from an empty store, so repeated calls do not pile up; a caller's own templates must
    // be added after this call.
    res.Clear();
    DialogTemplate main;
    main.id = kMainTemplate;
    main.title = "Example";
    main.cx = 372;
    main.cy = 226;
    main.styles = kDlgBorder | kDlgCentre;
    // Places and sizes are in dialog units: 372 by 226 becomes 558 by 367 pixels. The strip lacks
    // kNotify, so a press on it goes through to the dialog. The hidden default button gives Enter
    // a target, which leads to OnOK.
    main.controls = {
        {ControlKind::RichEdit, kIdInput, "", 10, 10, 100, 12, kTabStop},
        {ControlKind::BitmapButton, kIdSearch, "SEARCH", 120, 10, 40, 12},
        {ControlKind::BitmapButton, kIdClear, "CLEAR", 170, 10, 40, 12},
        {ControlKind::PushButton, kIdExit, "SEXIT", 220, 10, 40, 12},
        {ControlKind::ListBox, kIdList, "", 10, 40, 100, 100, kNotify},
        {ControlKind::StaticPicture, kIdTitle, "TITLE", 200, 100, 50, 20, kNotify},
        {ControlKind::StaticPicture, kIdStrip, "", 200, 160, 50, 20, kStyleNone, 236},
        {ControlKind::PushButton, IDOK, "OK", 0, 0, 1, 1, kHidden | kDefault},
    };
    res.AddDialog(main);

    DialogTemplate notice;
    notice.id = kNoticeTemplate;
    notice.x = 45;
    notice.y = 80;
    notice.cx = 183;
    notice.cy = 59;
    notice.controls = {
        {ControlKind::StaticPicture, kIdNoticeEnglish, "", 0, 0, 10, 10, kNotify, 312},
        {ControlKind::StaticPicture, kIdNoticeTamil, "", 0, 0, 10, 10, kNotify | kHidden, 316},
    };
    res.AddDialog(notice);

    DialogTemplate progress;
    progress.id = kProgressTemplate;
    progress.x = 50;
    progress.y = 80;
    progress.cx = 138;
    progress.cy = 62;
    // With kDlgVisible the window shows on Create, with no ShowWindow call.
    progress.styles = kDlgVisible | kDlgModalFrame;
    progress.controls = {
        {ControlKind::ProgressBar, kIdBar, "", 43, 21, 50, 7, kBorder},
        {ControlKind::StaticPicture, kIdCancelEnglish, "CANCEL_EU", 45, 39, 15, 13, kNotify},
    };
    res.AddDialog(progress);

    DialogTemplate farewell;
    farewell.id = kFarewellTemplate;
    farewell.cx = 400;
    farewell.cy = 290;
    farewell.styles = kDlgBorder | kDlgCentre;
    farewell.controls = {{ControlKind::BitmapButton, kIdQuit, "QUIT", 366, 275, 22, 7}};
    res.AddDialog(farewell);

    // AutoLoad finds these by the button's caption plus U for up and D for down. CLEAR has no such
    // pair, so AutoLoad fails for it.
    res.AddPicture(Picture("SEARCHU", {60, 20}, "Search", "தேடு"));
    res.AddPicture(Picture("SEARCHD", {60, 20}, "Search", "தேடு").Pressed());
    res.AddPicture(Picture("SEARCH_EU", {64, 20}, "Search"));
    res.AddPicture(Picture("SEARCH_ED", {64, 20}, "Search").Pressed());
    res.AddPicture(Picture("TITLE", {80, 30}, "Title"));
    res.AddPicture(Picture(312, {275, 97}, "Word Not Found"));
    res.AddPicture(Picture(316, {275, 97}, "", "சொல் இல்லை"));
    res.AddPicture(Picture(236, {5, 366}, ""));
    res.AddPicture(Picture("CANCEL_EU", {24, 20}, "Cancel"));
    res.AddPicture(Picture("QUITU", {40, 14}, "Quit"));
}

const MessageMap* NoticeDlg::GetMessageMap() const
{
    // Being static, the map is built once and the returned pointer stays valid after the call.
    static const MessageMap map = {
        on::StaticClicked(kIdNoticeEnglish, &NoticeDlg::OnClickPicture),
        on::StaticClicked(kIdNoticeTamil, &NoticeDlg::OnClickPicture),
    };
    return &map;
}

const MessageMap* ProgressDlg::GetMessageMap() const
{
    static const MessageMap map = {on::StaticClicked(kIdCancelEnglish, &ProgressDlg::OnClickCancel)};
    return &map;
}

const MessageMap* FarewellDlg::GetMessageMap() const
{
    static const MessageMap map = {
        on::Timer(&FarewellDlg::OnTimer),
        on::Clicked(kIdQuit, &FarewellDlg::OnQuit),
    };
    return &map;
}

const MessageMap* MainDlg::GetMessageMap() const
{
    static const MessageMap map = {
        on::Clicked(kIdSearch, &MainDlg::OnSearch),
        on::Clicked(kIdClear, &MainDlg::OnClear),
        on::Clicked(kIdExit, &MainDlg::OnExit),
        on::SelChange(kIdList, &MainDlg::OnSelchangeResults),
        on::DblClk(kIdList, &MainDlg::OnDblclkResults),
        on::StaticClicked(kIdTitle, &MainDlg::OnClickTitle),
        on::Change(kIdInput, &MainDlg::OnChangeInput),
        on::MsgFilterOf(kIdInput, &MainDlg::OnMsgfilterInput),
        on::LButtonDown(&MainDlg::OnLButtonDown),
        on::Size(&MainDlg::OnSize),
    };
    return &map;
}

bool MainDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    m_search.AutoLoad(kIdSearch, *this);
    auto* input = GetDlgItemAs<RichEditControl>(kIdInput);
    // Adds to the mask instead of replacing it, so bits already set survive. The two new bits feed
    // OnChangeInput and OnMsgfilterInput.
    input->SetEventMask(input->GetEventMask() | kEventMaskChange | kEventMaskMouseEvents);
    input->SetFocus();
    // False says that the focus has been set here and must not be moved to a default control.
    return false;
}

void MainDlg::OnSearch()
{
    log.push_back("search");
    if (!searchRunsProgress) {
        // No result: the notice runs modally inside this handler.
        m_notice.DoModal();
        log.push_back("after notice");
        return;
    }
    ProgressDlg progress;
    progress.Create();
    // The flag is tested before each step, and SetProgress may set it by pumping a message. A
    // cancel press handled in step 3 thus ends the loop with progressSteps at 3.
    for (int step = 1; step <= 10 && !progress.cancelRequested; ++step) {
        ++progressSteps;
        if (onStep)
            onStep(progress, step);
        progress.SetProgress(step * 10);
    }
    log.push_back(progress.cancelRequested ? "cancelled" : "finished");
}

void MainDlg::OnExit()
{
    log.push_back("exit");
    // Only marks the dialog as ended; the farewell below still runs its whole modal loop before
    // the main DoModal can return.
    EndDialog(0);
    log.push_back("after end");   // the loop returns only after this handler
    FarewellDlg dlg;
    // Points at a local object, so it is valid only while the farewell runs and is reset right
    // after.
    farewell = &dlg;
    dlg.DoModal();
    farewell = nullptr;
    log.push_back("after farewell");
}

void MainDlg::OnMsgfilterInput(MsgFilter* filter, long* result)
{
    if (filter->msg == Msg::LButtonDblClk)
        log.push_back("input dblclk");
    *result = 0;
}

} // namespace example
