// The rich-edit control: model ownership, message filter, input hooks and change notifications.
#include "platform/RichEditControl.h"

#include "platform/Keys.h"
#include "platform/System.h"

#include <algorithm>

namespace platform {

RichEditControl::RichEditControl() : m_model(std::make_unique<RichEditModel>()) { HookModel(); }

RichEditControl::~RichEditControl()
{
    // The handler captures this control, so it is taken off the model before the control's members
    // go.
    if (m_model)
        m_model->SetChangeHandler(nullptr);
}

// The mask is read at each change, so a later SetEventMask takes effect without hooking again. The
// repaint does not depend on the mask.
void RichEditControl::HookModel()
{
    m_model->SetChangeHandler([this] {
        Invalidate();
        if (m_model->GetEventMask() & kEventMaskChange)
            NotifyParent(Notify::Change);
    });
}

void RichEditControl::OnCreated(const ControlTemplate& item)
{
    const Rect client = GetClientRect();
    const int scrollBar = (item.styles & kVScroll) ? kScrollBarWidth : 0;
    // Width 0 means no wrapping. A multi-line box 200 pixels wide with a scroll bar wraps at 188.
    m_model->SetWrapWidth((item.styles & kMultiLine) ? client.Width() - scrollBar : 0);
    m_model->SetViewHeight(client.Height());
    if (item.styles & kReadOnly)
        m_model->SetReadOnly(true);
    if (item.styles & kAlignRight)
        m_model->SetAlignment(TextAlign::Right);
    else if (item.styles & kAlignCentre)
        m_model->SetAlignment(TextAlign::Center);
    // A one-line box aligns its text within its width: the layout needs that width, but no wrapping.
    if (!(item.styles & kMultiLine) && (item.styles & (kAlignRight | kAlignCentre))) {
        m_model->SetMultiLine(false);
        m_model->SetWrapWidth(client.Width());
    }
}

// The moved model still holds a handler that captures the other control, so both controls are
// hooked again. The other one gets a fresh model because its methods use m_model without a null
// check.
void RichEditControl::TakeStateFrom(RichEditControl& other)
{
    TakeWindowFrom(other);
    m_model = std::move(other.m_model);
    other.m_model = std::make_unique<RichEditModel>();
    other.HookModel();
    HookModel();
    m_buttonDown = other.m_buttonDown;
    m_formatRect = other.m_formatRect;
    m_hasFormatRect = other.m_hasFormatRect;
}

void RichEditControl::SetWindowText(std::string_view text)
{
    m_model->SetText(text);
    Invalidate();
}

std::string RichEditControl::GetWindowText() const { return std::string(m_model->GetText()); }

void RichEditControl::GetSel(int& start, int& end) const
{
    const CharRange range = m_model->GetSel();
    start = range.min;
    end = range.max;
}

void RichEditControl::ReplaceSel(std::string_view text, bool)
{
    m_model->ReplaceSel(text);
    Invalidate();
}

bool RichEditControl::SetSelectionCharFormat(const CharFormat& format)
{
    m_model->SetSelectionCharFormat(format);
    Invalidate();
    return true;
}

bool RichEditControl::SetDefaultCharFormat(const CharFormat& format)
{
    m_model->SetDefaultCharFormat(format);
    Invalidate();
    return true;
}

bool RichEditControl::SetParaFormat(const ParaFormat& format)
{
    m_model->SetParaFormat(format);
    Invalidate();
    return true;
}

Rect RichEditControl::GetRect() const { return m_hasFormatRect ? m_formatRect : GetClientRect(); }

std::uint32_t RichEditControl::SetEventMask(std::uint32_t mask)
{
    const std::uint32_t previous = m_model->GetEventMask();
    m_model->SetEventMask(mask);
    return previous;
}

Color RichEditControl::SetBackgroundColor(bool useSystemColor, Color color)
{
    const Color previous = m_model->GetBackgroundColor();
    // The system colour is stored as plain white, so reading the colour back does not tell the two
    // cases apart.
    m_model->SetBackgroundColor(useSystemColor ? Rgb(255, 255, 255) : color);
    Invalidate();
    return previous;
}

bool RichEditControl::SetReadOnly(bool readOnly)
{
    m_model->SetReadOnly(readOnly);
    ModifyStyles(kReadOnly, readOnly ? static_cast<unsigned>(kReadOnly) : 0u);
    return true;
}

void RichEditControl::HideCaret()
{
    Window::HideCaret();
    m_model->HideCaret();
}

void RichEditControl::ShowCaret()
{
    Window::ShowCaret();
    // The window decides first: if its caret is still hidden after the call, the model's stays
    // hidden too.
    if (IsCaretShown())
        m_model->ShowCaret();
}

void RichEditControl::SetFont(const Font& font, bool redraw)
{
    Window::SetFont(font, redraw);
    // A weight of 600 or more counts as bold. The sign of the height is dropped: 16 or -16 pixels
    // becomes 240 twips, which is 12 points.
    m_model->SetFont(font.face, PixelsToTwips(font.height), font.weight >= 600, font.italic);
}

// Moves a client point into the model's coordinates. With the rectangle's left edge at 10 and the
// box scrolled by 30, a click at x 50 becomes 70. Mouse points must pass through here before they
// reach the model.
Point RichEditControl::ToView(Point clientPoint) const
{
    const Rect rect = GetRect();
    return Point{clientPoint.x - rect.left + HorizontalOffset(), clientPoint.y - rect.top};
}

// Starts from the offset of the previous call and moves it just enough to show the caret, so the
// result depends on where the box was scrolled before. With a usable width of 100 and text and
// caret ending at 150, the offset becomes 50; when the caret then goes back to 40, it becomes 40 -
// 33 = 7, which leaves a third of the width visible before the caret.
int RichEditControl::HorizontalOffset() const
{
    if ((Styles() & kMultiLine) || m_model->GetAlignment() != TextAlign::Left) {
        m_scrollX = 0;
        return 0;
    }
    const int width = std::max(1, GetRect().Width() - 2);   // room for the caret at the right edge
    const int caret = m_model->GetCaretPos().x;
    const std::vector<int> xs = m_model->GetLineCharX(0);
    const int end = xs.empty() ? 0 : xs.back();
    if (caret - m_scrollX > width)
        m_scrollX = caret - width;
    if (caret < m_scrollX)
        m_scrollX = std::max(0, caret - width / 3);
    // Never scrolled further than the text needs.
    m_scrollX = std::clamp(m_scrollX, 0, std::max(0, end - width));
    // The clamp goes by the last x the line reports; if the caret lies beyond that, it could be
    // pushed out of view, so keeping it visible wins.
    if (caret - m_scrollX > width)
        m_scrollX = caret - width;
    return m_scrollX;
}

static bool IsKeyMessage(Msg kind) { return kind == Msg::KeyDown || kind == Msg::KeyUp || kind == Msg::Char; }

static bool IsMouseMessage(Msg kind)
{
    return kind == Msg::LButtonDown || kind == Msg::LButtonUp || kind == Msg::LButtonDblClk ||
           kind == Msg::RButtonDown || kind == Msg::RButtonUp || kind == Msg::MouseMove;
}

// True means the message must go no further, either because the parent's handler returned nonzero
// or because this control no longer exists. Messages the event mask does not ask for skip the
// parent.
bool RichEditControl::Filtered(const Message& msg)
{
    const std::uint32_t mask = m_model->GetEventMask();
    const bool wanted = (IsKeyMessage(msg.kind) && (mask & kEventMaskKeyEvents)) ||
                        (IsMouseMessage(msg.kind) && (mask & kEventMaskMouseEvents));
    if (!wanted)
        return false;
    MsgFilter filter;
    filter.id = GetDlgCtrlID();
    filter.from = this;
    filter.msg = msg.kind;
    filter.key = msg.key;
    filter.flags = msg.flags;
    filter.point = msg.point;
    // Copied before the call, because members must not be read once the handler may have destroyed
    // the control. The check afterwards uses just this copy and the pointer's value.
    const WindowHandle self = Handle();
    const long result = NotifyParentRecord(Notify::MsgFilter, &filter);
    // The handler may have destroyed the control; then nothing is left to handle the message.
    return result != 0 || System::Get().FromHandle(self) != this;
}

void RichEditControl::WindowProc(const Message& msg)
{
    // When this returns true the control may be gone, so nothing here may touch a member
    // afterwards.
    if ((IsKeyMessage(msg.kind) || IsMouseMessage(msg.kind)) && Filtered(msg))
        return;
    switch (msg.kind) {
    case Msg::Char:
        OnChar(msg.key, msg.repeat, msg.flags);
        break;
    case Msg::KeyDown:
        OnKeyDown(msg.key, msg.repeat, msg.flags);
        break;
    case Msg::LButtonDown:
        OnLButtonDown(msg.flags, msg.point);
        break;
    case Msg::LButtonUp:
        OnLButtonUp(msg.flags, msg.point);
        break;
    case Msg::LButtonDblClk:
        OnLButtonDblClk(msg.flags, msg.point);
        break;
    case Msg::MouseMove:
        OnMouseMove(msg.flags, msg.point);
        break;
    default:
        ControlBase::WindowProc(msg);
        break;
    }
}

void RichEditControl::OnChar(unsigned nChar, unsigned, unsigned)
{
    if (m_model->DefaultChar(nChar))
        Invalidate();
}

void RichEditControl::OnKeyDown(unsigned nChar, unsigned, unsigned nFlags)
{
    // Edit commands come before the model, which therefore does not see those keys. A derived
    // OnKeyDown that calls neither this version nor EditCommand loses the clipboard keys.
    if (EditCommand(nChar, nFlags))
        return;
    if (m_model->DefaultKeyDown(static_cast<int>(nChar), nFlags))
        Invalidate();
}

void RichEditControl::OnLButtonDown(unsigned nFlags, Point point)
{
    SetFocus();
    // Lets OnMouseMove extend the selection until the button is released.
    m_buttonDown = true;
    m_model->DefaultLButtonDown(ToView(point), nFlags);
    Invalidate();
}

void RichEditControl::OnLButtonUp(unsigned, Point point)
{
    m_buttonDown = false;
    m_model->DefaultLButtonUp(ToView(point));
    // Published at the release rather than during the drag, so the primary selection is set once,
    // with the final range. A plain click selects nothing and leaves the earlier one in place.
    PublishSelection();
    Invalidate();
}

void RichEditControl::OnLButtonDblClk(unsigned, Point point)
{
    SetFocus();
    m_model->DefaultLButtonDblClk(ToView(point));
    PublishSelection();
    Invalidate();
}

void RichEditControl::OnMouseMove(unsigned, Point point)
{
    if (!m_buttonDown)
        return;
    m_model->DefaultMouseMove(ToView(point), true);
    Invalidate();
}

// Exactly one of Ctrl and Shift must be held: Ctrl+Shift+C is not a command and goes on to the
// model.
bool RichEditControl::IsEditCommandKey(unsigned key, unsigned modifiers)
{
    const bool control = (modifiers & kModControl) != 0;
    const bool shift = (modifiers & kModShift) != 0;
    if (control && !shift && (key == 'C' || key == 'X' || key == 'V' || key == 'A' || key == kKeyInsert))
        return true;
    return shift && !control && (key == kKeyInsert || key == kKeyDelete);
}

bool RichEditControl::EditCommand(unsigned key, unsigned modifiers)
{
    if (!IsEditCommandKey(key, modifiers))
        return false;
    // Insert with Ctrl has to be tested here, since the Insert test further down takes what is
    // left, Shift+Insert, as a paste.
    if (key == 'C' || (key == kKeyInsert && (modifiers & kModControl)))
        Copy();
    else if (key == 'X' || key == kKeyDelete)
        Cut();
    else if (key == 'V' || key == kKeyInsert)
        Paste();
    else
        SelectAll();
    // The key counts as handled even when the command did nothing, such as a cut in a read-only
    // box.
    return true;
}

void RichEditControl::Copy() const { CopyTo(false); }

void RichEditControl::PublishSelection() const { CopyTo(true); }

// An empty selection returns early, so it does not wipe what the clipboard holds. The font text is
// converted in stretches of one face, because the same byte can stand for different letters in
// different faces; a change of size or colour alone does not split a stretch.
void RichEditControl::CopyTo(bool selection) const
{
    const CharRange sel = m_model->GetSel();
    if (sel.min >= sel.max)
        return;
    const FaceTextConverter& converter = System::Get().TextConverter();
    const std::string_view text = m_model->GetText();
    std::string unicode;
    // Run by run, each in its own face.
    for (int pos = sel.min; pos < sel.max;) {
        const std::string face = m_model->CharFormatAt(pos).faceName;
        int end = pos + 1;
        while (end < sel.max && m_model->CharFormatAt(end).faceName == face)
            ++end;
        unicode += converter.ToUnicode(text.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(end - pos)), face);
        pos = end;
    }
    System::Get().Clipboard().SetText(unicode, selection);
}

void RichEditControl::Cut()
{
    // A read-only box does not even copy here; Copy itself still works on it.
    if (m_model->IsReadOnly())
        return;
    const CharRange sel = m_model->GetSel();
    if (sel.min >= sel.max)
        return;
    Copy();
    ReplaceSel("");
}

void RichEditControl::PasteFrom(bool selection)
{
    if (m_model->IsReadOnly())
        return;
    std::string text = System::Get().Clipboard().Text(selection);
    // A one-line box takes the first line, as a system edit control does.
    if (!(Styles() & kMultiLine)) {
        const std::size_t end = text.find_first_of("\r\n");
        if (end != std::string::npos)
            text.resize(end);
    } else {
        // Paragraphs end in LF alone, so CR is dropped: "ab\r\ncd" becomes "ab\ncd" here, while a
        // one-line box keeps just "ab".
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    }
    const CharRange sel = m_model->GetSel();
    // With a selection, the pasted text takes the face of its first character; with a bare caret,
    // the face of the current insertion format.
    const std::string face = sel.min == sel.max ? GetSelectionCharFormat().faceName : m_model->CharFormatAt(sel.min).faceName;
    InsertPasted(System::Get().TextConverter().FromUnicode(text, face));
}

void RichEditControl::InsertPasted(const std::vector<std::string>& pieces)
{
    if (m_model->IsReadOnly() || pieces.empty())
        return;
    const CharRange sel = m_model->GetSel();
    const int limit = m_model->GetLimitText();
    // The selected text is about to go, so its length counts as free: limit 100, length 95 and 3
    // selected leave room for 8. A limit of 0 gives -1, which turns the checks off.
    int room = limit > 0 ? limit - (m_model->GetTextLength() - (sel.max - sel.min)) : -1;
    std::string inserted;
    for (const std::string& piece : pieces) {
        // Pieces go in whole, so a letter of several bytes is not cut in two. The first one that
        // does not fit ends the paste: with room for 8, pieces of 3, 3 and 3 bytes give 6.
        if (room >= 0 && static_cast<int>(piece.size()) > room)
            break;
        inserted += piece;
        if (room >= 0)
            room -= static_cast<int>(piece.size());
    }
    // Returning here keeps the selected text when not even the first piece fits.
    if (inserted.empty())
        return;
    ReplaceSel(inserted);
}

void RichEditControl::PasteSelectionAt(Point clientPoint)
{
    if (m_model->IsReadOnly())
        return;
    SetFocus();
    const int pos = m_model->CharFromPos(ToView(clientPoint));
    // Collapses the selection first; otherwise the paste would replace the selected text instead
    // of going in at the click.
    m_model->SetSel(pos, pos);
    PasteFrom(true);
    // The caret has moved, so a repaint is needed even when nothing was pasted.
    Invalidate();
}

} // namespace platform
