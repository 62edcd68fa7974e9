// Buttons, static controls, the progress bar, the help pane, and the making of controls from templates.
#include "platform/Controls.h"

#include "platform/Dialog.h"
#include "platform/Keys.h"
#include "platform/ListBox.h"
#include "platform/RichEditControl.h"

#include <algorithm>

namespace platform {

// Makes only the bare object. Dialog::CreateWindowFromTemplate takes ownership, creates its child
// window and then calls OnCreated with the same template row, so nothing here may rely on a
// window.
std::unique_ptr<Window> CreateControl(const ControlTemplate& item)
{
    switch (item.kind) {
    case ControlKind::PushButton:
        return std::make_unique<Button>();
    case ControlKind::BitmapButton:
        return std::make_unique<BitmapButton>();
    case ControlKind::BitmapRadio:
        return std::make_unique<BitmapRadio>();
    case ControlKind::RichEdit:
        return std::make_unique<RichEditControl>();
    case ControlKind::ListBox:
        return std::make_unique<ListBox>();
    case ControlKind::StaticPicture:
        return std::make_unique<StaticPicture>();
    case ControlKind::ProgressBar:
        return std::make_unique<ProgressBar>();
    case ControlKind::HelpPane:
        return std::make_unique<HelpPane>();
    // These two kinds share the return below, which also catches a value outside the enumerators,
    // so the caller never gets a null pointer.
    case ControlKind::StaticText:
    case ControlKind::GroupBox:
        break;
    }
    return std::make_unique<StaticText>();
}

// ---- Button ----------------------------------------------------------------------------------

void Button::SetCheck(int check)
{
    // Setting the same mark again costs no repaint. The parent is not told of a change made here;
    // BitmapRadio::Clicked sends its own notification.
    if (m_check == check)
        return;
    m_check = check;
    Invalidate();
}

// Dialog::Attach calls this on the member before ReplaceChild drops the old control. It is
// virtual, so a BitmapButton attached through its StateKind of Button still runs its own version.
void Button::TakeStateFrom(Button& other)
{
    TakeWindowFrom(other);
    m_pressed = other.m_pressed;
    m_check = other.m_check;
}

void Button::Clicked() { NotifyParent(Notify::Clicked); }

void Button::DefaultProc(const Message& msg)
{
    switch (msg.kind) {
    case Msg::LButtonDown:
        m_pressed = true;
        SetFocus();
        Invalidate();
        break;
    // The press flag stays unset here, so the release that follows does not click again. Down, up,
    // double-click, up gives a plain button two clicks, and a BitmapButton one click and one
    // double-click.
    case Msg::LButtonDblClk:
        DoubleClicked();
        break;
    case Msg::LButtonUp:
        // A release counts only after a press on this button. The flag is cleared even when the
        // mouse has left the button, which cancels the click, and before Clicked, so the button is
        // already up when the parent is notified.
        if (m_pressed) {
            m_pressed = false;
            Invalidate();
            if (GetClientRect().Contains(msg.point))
                Clicked();
        }
        break;
    case Msg::Char:
        if (msg.key == ' ')
            Clicked();
        break;
    default:
        break;
    }
}

// ---- BitmapButton ----------------------------------------------------------------------------

bool BitmapButton::AutoLoad(int id, Dialog& parent)
{
    // Attaching comes first because the caption read below is that of control `id`. A later
    // failure to load leaves the button attached.
    if (!parent.Attach(id, *this))
        return false;
    const std::string caption = GetWindowText();
    // A caption of "Open" looks up "OpenU" and "OpenD". With either missing, the control keeps its
    // template size.
    if (!LoadBitmaps(caption + "U", caption + "D"))
        return false;
    SizeToContent();
    return true;
}

bool BitmapButton::LoadBitmaps(const std::string& up, const std::string& down)
{
    const Resources& res = Resources::Get();
    // Only names that the resources know are kept; an empty name means no picture for that state.
    // One found picture stays in use even though the result is false.
    m_up = res.FindPicture(up) ? up : std::string();
    m_down = res.FindPicture(down) ? down : std::string();
    Invalidate();
    return !m_up.empty() && !m_down.empty();
}

void BitmapButton::SizeToContent()
{
    if (const Picture* up = UpPicture()) {
        const Rect r = GetRectInParent();
        // The top left corner stays put: a 40 by 20 picture on a button at (10, 5) gives the
        // rectangle (10, 5, 50, 25).
        MoveWindow(Rect{r.left, r.top, r.left + up->size.cx, r.top + up->size.cy});
    }
}

const Picture* BitmapButton::UpPicture() const { return m_up.empty() ? nullptr : Resources::Get().FindPicture(m_up); }

const Picture* BitmapButton::DownPicture() const
{
    return m_down.empty() ? nullptr : Resources::Get().FindPicture(m_down);
}

const Picture* BitmapButton::CurrentPicture() const
{
    // A pressed button without a down picture falls through to the up picture.
    if (IsPressed())
        if (const Picture* down = DownPicture())
            return down;
    return UpPicture();
}

void BitmapButton::TakeStateFrom(Button& other)
{
    Button::TakeStateFrom(other);
    // The source may be a plain Button, which has no picture names; this button then keeps the
    // names it already had.
    if (auto* bitmap = dynamic_cast<BitmapButton*>(&other)) {
        m_up = bitmap->m_up;
        m_down = bitmap->m_down;
    }
}

void BitmapButton::DoubleClicked() { NotifyParent(Notify::DoubleClicked); }

// ---- BitmapRadio -----------------------------------------------------------------------------

void BitmapRadio::TakeStateFrom(BitmapRadio& other)
{
    Button::TakeStateFrom(other);
    m_picture = other.m_picture;
}

void BitmapRadio::Clicked()
{
    // The mark is set before the parent is notified, so a handler reading GetCheck gets 1.
    // Clicking a marked radio reports again.
    SetCheck(1);
    NotifyParent(Notify::Clicked);
}

// ---- StaticPicture ---------------------------------------------------------------------------

void StaticPicture::OnCreated(const ControlTemplate& item)
{
    // A caption names the picture and wins over the number in the template row.
    if (!item.caption.empty()) {
        m_name = item.caption;
        m_number = 0;
    } else {
        m_number = item.picture;
    }
    FitToPicture();
}

void StaticPicture::SetBitmap(int number)
{
    // GetPicture looks at the name first, so a name left here would hide the new number.
    m_name.clear();
    m_number = number;
    FitToPicture();
    Invalidate();
}

void StaticPicture::SetBitmap(const std::string& name)
{
    m_name = name;
    m_number = 0;
    FitToPicture();
    Invalidate();
}

const Picture* StaticPicture::GetPicture() const
{
    const Resources& res = Resources::Get();
    return m_name.empty() ? (m_number ? res.FindPicture(m_number) : nullptr) : res.FindPicture(m_name);
}

bool StaticPicture::ReportsClicks() const { return (Styles() & kNotify) != 0; }

void StaticPicture::FitToPicture()
{
    // When the picture is not found, the control keeps its present size.
    if (const Picture* picture = GetPicture()) {
        const Rect r = GetRectInParent();
        if (r.Width() != picture->size.cx || r.Height() != picture->size.cy)
            MoveWindow(Rect{r.left, r.top, r.left + picture->size.cx, r.top + picture->size.cy}, false);
    }
}

void StaticPicture::TakeStateFrom(StaticPicture& other)
{
    TakeWindowFrom(other);
    m_name = other.m_name;
    m_number = other.m_number;
}

void StaticPicture::DefaultProc(const Message& msg)
{
    // The click is reported on the press, not on the release, and a double-click reports once
    // more.
    if ((msg.kind == Msg::LButtonDown || msg.kind == Msg::LButtonDblClk) && ReportsClicks())
        NotifyParent(Notify::StaticClicked);
}

// ---- ProgressBar -----------------------------------------------------------------------------

void ProgressBar::SetRange(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
    // The bounds may be given in either order, while std::clamp needs the lower one first.
    // Narrowing the range to 0..50 moves a position of 80 to 50.
    m_pos = std::clamp(m_pos, std::min(lower, upper), std::max(lower, upper));
    Invalidate();
}

int ProgressBar::SetPos(int pos)
{
    const int previous = m_pos;
    // In a range of 0..100, SetPos(150) from 30 stores 100 and returns 30.
    m_pos = std::clamp(pos, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    if (m_pos != previous)
        Invalidate();
    return previous;
}

void ProgressBar::TakeStateFrom(ProgressBar& other)
{
    TakeWindowFrom(other);
    m_lower = other.m_lower;
    m_upper = other.m_upper;
    m_pos = other.m_pos;
}

// ---- HelpPane --------------------------------------------------------------------------------

std::string HelpPane::Text() const
{
    const std::string* text = Resources::Get().FindHelpText(m_name);
    return text ? *text : std::string();
}

void HelpPane::LineScroll(int lines)
{
    m_firstLine = std::max(0, m_firstLine + lines);
    Invalidate();
}

void HelpPane::TakeStateFrom(HelpPane& other)
{
    TakeWindowFrom(other);
    m_name = other.m_name;
    m_firstLine = other.m_firstLine;
}

void HelpPane::DefaultProc(const Message& msg)
{
    switch (msg.kind) {
    case Msg::LButtonDown:
        // The pane takes the focus on a click so that the scrolling keys below reach it.
        SetFocus();
        break;
    case Msg::KeyDown:
        if (msg.key == kKeyDown)
            LineScroll(1);
        else if (msg.key == kKeyUp)
            LineScroll(-1);
        else if (msg.key == kKeyNext)
            LineScroll(10);
        else if (msg.key == kKeyPrior)
            LineScroll(-10);
        else if (msg.key == kKeyHome)
            LineScroll(-m_firstLine);
        break;
    default:
        break;
    }
}

} // namespace platform
