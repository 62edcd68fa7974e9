// The window tree, window state and message-map dispatch.
#include "platform/Window.h"

#include "platform/System.h"

#include <algorithm>

namespace platform {

// The window system is made before the first window, so that static windows (the keyboard pictures)
// are destroyed while it still exists.
Window::Window() { System::Get(); }

// A virtual call made here no longer reaches a derived class, so its OnDestroy runs only if the
// window is destroyed before the object. An object without a window still has to leave its
// parent's list, which holds raw pointers.
Window::~Window()
{
    if (Exists())
        DestroyWindow();
    else
        DetachFromParent();
}

// Stops at the first window marked top-level, or at one without a parent, so a control outside any
// tree returns itself.
Window* Window::TopLevel()
{
    Window* w = this;
    while (w->m_parent && !w->m_topLevel)
        w = w->m_parent;
    return w;
}

// Searches direct children only; when ids repeat, the one created first wins.
Window* Window::ChildById(int id) const
{
    for (Window* child : m_children)
        if (child->m_id == id)
            return child;
    return nullptr;
}

void Window::Register()
{
    m_handle = System::Get().Register(*this);
}

// The object can be reused: a window it still has is destroyed first, which also takes it out of
// its old parent's list.
void Window::CreateAsChild(Window* parent, int id, Rect rectInParent, unsigned styles, std::string_view text)
{
    if (Exists())
        DestroyWindow();
    m_parent = parent;
    m_id = id;
    m_rect = rectInParent;
    m_styles = styles;
    m_text = std::string(text);
    m_visible = (styles & 1u) == 0;   // kHidden
    m_enabled = (styles & 2u) == 0;   // kDisabled
    m_topLevel = false;
    m_minimized = false;
    m_caretHidden = 0;
    // The parent gets a plain pointer, not ownership. Creation order is the order in which
    // ChildById and ChildFromPoint search.
    if (parent)
        parent->m_children.push_back(this);
    // Comes last, because the handle is what makes Exists() true; by then the whole state is set.
    Register();
}

// A top-level window starts hidden and enabled, and appears only through ShowWindow. The backend,
// if there is one, is told after registration, when the handle is already set.
void Window::CreateAsTopLevel(Rect screenRect, std::string_view text)
{
    if (Exists())
        DestroyWindow();
    m_parent = nullptr;
    m_id = 0;
    m_rect = screenRect;
    m_text = std::string(text);
    m_visible = false;
    m_enabled = true;
    m_topLevel = true;
    m_minimized = false;
    Register();
    if (auto* backend = System::Get().GetBackend())
        backend->TopLevelCreated(*this);
}

void Window::DetachFromParent()
{
    if (!m_parent)
        return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_parent = nullptr;
}

bool Window::DestroyWindow()
{
    if (!Exists())
        return false;
    // Runs first, while the handle, the parent and the children are still in place for the handler
    // to use.
    OnDestroy();
    // Children first; those made from the template go with their window, attached members stay as
    // objects without a window.
    while (!m_children.empty()) {
        Window* child = m_children.back();
        // A child that had a window detaches itself and so shortens m_children. One without a
        // window returns false and stays in the list, so it is popped here; otherwise the loop
        // would not end.
        child->DestroyWindow();
        if (!m_children.empty() && m_children.back() == child)
            m_children.pop_back();
    }
    // Frees the owned controls only after the loop has emptied m_children, so no pointer to a
    // freed control is left in it.
    m_owned.clear();
    System& sys = System::Get();
    // Timers and registration are keyed by the handle, so both are released before it is set to 0.
    const WindowHandle handle = m_handle;
    sys.KillTimersOf(handle);
    if (m_topLevel) {
        if (auto* backend = sys.GetBackend())
            backend->TopLevelDestroyed(*this);
    }
    sys.Unregister(handle);
    m_handle = 0;
    m_visible = false;
    DetachFromParent();
    return true;
}

// The handle, the parent and the child lists are not touched on either side; other gives up its
// text and display list but stays in the tree.
void Window::TakeWindowFrom(Window& other)
{
    m_id = other.m_id;
    m_rect = other.m_rect;
    m_text = std::move(other.m_text);
    m_styles = other.m_styles;
    m_visible = other.m_visible;
    m_enabled = other.m_enabled;
    m_minimized = other.m_minimized;
    m_topLevel = other.m_topLevel;
    m_caretHidden = other.m_caretHidden;
    m_font = other.m_font;
    m_hasFont = other.m_hasFont;
    m_displayList = std::move(other.m_displayList);
}

void Window::ShowWindow(int command)
{
    if (!Exists())
        return;
    System& sys = System::Get();
    const bool wasVisible = m_visible;
    switch (command) {
    case kSwHide:
        m_visible = false;
        break;
    case kSwShowMinimized:
    case kSwMinimize:
        m_visible = true;
        if (m_topLevel && !m_minimized) {
            // Set before the message goes out, so the Size handler already sees IsIconic() as
            // true. A second minimise finds the flag set and sends nothing.
            m_minimized = true;
            Message size;
            size.kind = Msg::Size;
            size.target = m_handle;
            size.sizeKind = SizeKind::Minimized;
            WindowProc(size);
        }
        break;
    case kSwRestore:
        m_visible = true;
        if (m_topLevel && m_minimized) {
            m_minimized = false;
            Message size;
            size.kind = Msg::Size;
            size.target = m_handle;
            size.sizeKind = SizeKind::Restored;
            size.size = Size{m_rect.Width(), m_rect.Height()};
            WindowProc(size);
        }
        break;
    default:
        m_visible = true;
        break;
    }
    // The Size handler runs inside this call and may have destroyed the window.
    if (!Exists())
        return;
    if (m_topLevel)
        sys.TopLevelStateChanged(*this);
    else if (wasVisible != m_visible)
        Invalidate();
    // A hidden window must not keep the focus. It passes to the parent, which is null for a
    // top-level window.
    if (!m_visible && HasFocus())
        sys.SetFocus(m_parent);
}

// Climbs to the top-level window and stops there; one hidden window on the way hides everything
// below it, though the children's own flags stay set.
bool Window::IsWindowVisible() const
{
    for (const Window* w = this; w; w = w->m_topLevel ? nullptr : w->m_parent)
        if (!w->m_visible || !w->Exists())
            return false;
    return true;
}

void Window::EnableWindow(bool enable)
{
    if (m_enabled == enable)
        return;
    m_enabled = enable;
    if (Exists())
        Invalidate();
}

// Checks each window up to the top level, so disabling a container disables its controls without
// changing their own flags.
bool Window::IsWindowEnabled() const
{
    for (const Window* w = this; w; w = w->m_topLevel ? nullptr : w->m_parent)
        if (!w->m_enabled)
            return false;
    return true;
}

void Window::SetFocus()
{
    if (Exists())
        System::Get().SetFocus(this);
}

Window* Window::GetFocus() { return System::Get().Focus(); }

bool Window::HasFocus() const { return Exists() && System::Get().Focus() == this; }

void Window::SetWindowText(std::string_view text)
{
    m_text = std::string(text);
    if (!Exists())
        return;
    if (m_topLevel)
        System::Get().TopLevelStateChanged(*this);
    else
        Invalidate();
}

std::string Window::GetWindowText() const { return m_text; }

// Recurses through ClientToScreen, adding up the offsets of the parents: a child at (10, 20), 80
// wide, in a top-level window at (100, 50) gets left 110, top 70 and right 190.
Rect Window::GetWindowRect() const
{
    const Point origin = m_parent && !m_topLevel ? m_parent->ClientToScreen(Point{m_rect.left, m_rect.top})
                                                 : Point{m_rect.left, m_rect.top};
    return Rect{origin.x, origin.y, origin.x + m_rect.Width(), origin.y + m_rect.Height()};
}

Point Window::ClientToScreen(Point p) const
{
    const Rect r = GetWindowRect();
    return Point{p.x + r.left, p.y + r.top};
}

Point Window::ScreenToClient(Point p) const
{
    const Rect r = GetWindowRect();
    return Point{p.x - r.left, p.y - r.top};
}

void Window::MoveWindow(Rect rectInParent, bool repaint)
{
    // Compared before m_rect is overwritten. A pure move, such as 100 by 20 shifted sideways,
    // sends no Size message.
    const bool resized = rectInParent.Width() != m_rect.Width() || rectInParent.Height() != m_rect.Height();
    m_rect = rectInParent;
    if (!Exists())
        return;
    if (m_topLevel)
        System::Get().TopLevelStateChanged(*this);
    if (resized) {
        Message size;
        size.kind = Msg::Size;
        size.target = m_handle;
        size.sizeKind = m_minimized ? SizeKind::Minimized : SizeKind::Restored;
        size.size = Size{m_rect.Width(), m_rect.Height()};
        WindowProc(size);
    }
    // Exists() is asked again because the Size handler may have destroyed the window.
    if (repaint && Exists())
        Invalidate();
}

void Window::SetWindowPos(Point topLeftInParent)
{
    MoveWindow(Rect{topLeftInParent.x, topLeftInParent.y, topLeftInParent.x + m_rect.Width(),
                    topLeftInParent.y + m_rect.Height()});
}

// A child is centred in its parent, as its rectangle is relative to it, and a top-level window on
// the screen: 100 wide in 400 gives left (400 - 100) / 2 = 150.
void Window::CenterWindow()
{
    Size area = System::Get().ScreenSize();
    if (m_parent && !m_topLevel)
        area = Size{m_parent->m_rect.Width(), m_parent->m_rect.Height()};
    SetWindowPos(Point{(area.cx - m_rect.Width()) / 2, (area.cy - m_rect.Height()) / 2});
}

// Repainting is requested for the whole top-level window, whichever control changed; the erase
// flag is ignored.
void Window::Invalidate(bool)
{
    if (!Exists())
        return;
    System::Get().InvalidateTopLevel(*TopLevel());
}

void Window::SendPaint()
{
    if (!Exists())
        return;
    Message msg;
    msg.kind = Msg::Paint;
    msg.target = m_handle;
    WindowProc(msg);
}

bool Window::LockWindowUpdate() { return Exists() && System::Get().LockWindowUpdate(*this); }

void Window::UnlockWindowUpdate() { System::Get().UnlockWindowUpdate(); }

void Window::SetFont(const Font& font, bool redraw)
{
    m_font = font;
    m_hasFont = true;
    if (redraw)
        Invalidate();
}

unsigned Window::SetTimer(unsigned id, unsigned periodMs)
{
    return Exists() ? System::Get().SetTimer(*this, id, periodMs) : 0;
}

bool Window::KillTimer(unsigned id) { return Exists() && System::Get().KillTimer(*this, id); }

// Looks at direct children only. A hidden or disabled control, or one that ignores the mouse, is
// passed over, so a later sibling at the same point can be found.
Window* Window::ChildFromPoint(Point clientPoint) const
{
    for (Window* child : m_children) {
        if (!child->m_visible || !child->Exists() || !child->TakesMouse() || !child->m_enabled)
            continue;
        if (child->m_rect.Contains(clientPoint))
            return child;
    }
    return nullptr;
}

void Window::WindowProc(const Message& msg)
{
    if (const MessageMap* map = GetMessageMap()) {
        for (const MessageMapEntry& entry : *map) {
            if (entry.kind != msg.kind)
                continue;
            // Commands and notifications must also match the code and the id range: an entry for
            // ids 10 to 12 takes id 12 but not 13. Other kinds match on kind alone.
            if (msg.kind == Msg::Command || msg.kind == Msg::Notify) {
                if (entry.code != msg.code || msg.id < entry.firstId || msg.id > entry.lastId)
                    continue;
            }
            // The first matching entry ends the search, so the order of the map matters, and
            // DefaultProc is not called after it.
            entry.call(*this, msg);
            return;
        }
    }
    DefaultProc(msg);
}

void Window::DefaultProc(const Message&) {}

// The parent's handler has finished when this returns, so it may already have changed or destroyed
// this control.
void Window::NotifyParent(Notify code)
{
    if (!m_parent || !Exists())
        return;
    Message msg;
    msg.kind = Msg::Command;
    msg.target = m_parent->m_handle;
    msg.id = m_id;
    msg.code = code;
    msg.from = this;
    m_parent->WindowProc(msg);
}

long Window::NotifyParentRecord(Notify code, void* record)
{
    long result = 0;
    if (!m_parent || !Exists())
        return result;
    Message msg;
    msg.kind = Msg::Notify;
    msg.target = m_parent->m_handle;
    msg.id = m_id;
    msg.code = code;
    msg.from = this;
    msg.record = record;
    // Points at a local variable, which works because the parent answers before this returns; a
    // handler must not keep the pointer. The result stays 0 if nobody writes it.
    msg.result = &result;
    m_parent->WindowProc(msg);
    return result;
}

CtlColorRequest Window::QueryColors(CtlColorKind kind)
{
    CtlColorRequest request;
    request.kind = kind;
    request.window = this;
    // A dialog is asked for its own colours, a control's parent for the control's. The handler
    // fills in the request through the record pointer, and an unanswered request comes back with
    // its defaults.
    Window* asked = kind == CtlColorKind::Dialog ? this : m_parent;
    if (!asked || !Exists())
        return request;
    Message msg;
    msg.kind = Msg::CtlColor;
    msg.target = asked->m_handle;
    msg.record = &request;
    asked->WindowProc(msg);
    return request;
}

// Each paint starts from an empty list, so a second PaintDC for the same window discards what the
// first one drew.
PaintDC::PaintDC(Window& window) : m_list(window.m_displayList) { m_list.clear(); }

void PaintDC::StretchPicture(const std::string& name, Rect dest)
{
    DrawOp op;
    op.kind = DrawOp::Kind::StretchPicture;
    op.picture = name;
    op.rect = dest;
    m_list.push_back(op);
}

void PaintDC::StretchPicture(int number, Rect dest)
{
    DrawOp op;
    op.kind = DrawOp::Kind::StretchPicture;
    op.pictureNumber = number;
    op.rect = dest;
    m_list.push_back(op);
}

void PaintDC::FillRect(Rect area, Color color)
{
    DrawOp op;
    op.kind = DrawOp::Kind::FillRect;
    op.rect = area;
    op.color = color;
    m_list.push_back(op);
}

// The op carries the font, colours and transparency set at the time of the call, because the list
// is read after the paint handler has finished.
void PaintDC::TextOut(Point at, const std::string& text)
{
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.point = at;
    op.text = text;
    op.font = m_font;
    op.color = m_textColor;
    op.transparent = m_transparent;
    op.background = m_background;
    m_list.push_back(op);
}

} // namespace platform
