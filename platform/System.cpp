// The message queue, its routing and dispatch, modal loops, timers, focus, paint lock and services.
#include "platform/System.h"

#include "platform/Dialog.h"
#include "platform/Keys.h"
#include "platform/Window.h"

#include <algorithm>

namespace platform {

// Runs the window layer's event handling on one shared object. Input, commands and due timers pass
// through a single queue; a pump takes the front message, routes it to a window and calls that
// window's WindowProc. A modal loop does the same inside a running dispatch, but offers keys to
// the dialog first. Messages, timers, focus, mouse capture and the paint lock name windows by
// handle and look them up again at use, so a window unregistered in between is simply not found.
System::System() = default;

System& System::Get()
{
    static System system;
    return system;
}

// Registered windows, the handle counter and a default font registry already built are kept, so
// handles given out earlier still resolve and none is issued twice.
void System::Reset()
{
    m_queue.clear();
    m_timers.clear();
    m_modalStack.clear();
    m_focus = 0;
    m_capture = 0;
    m_paintLock = 0;
    m_lockedWindow = 0;
    m_waitCursor = 0;
    m_cursorResource = 0;
    m_starved = false;
    m_screen = Size{1024, 768};
    m_clock = nullptr;
    m_messageBoxes = nullptr;
    m_sound = nullptr;
    m_fonts = nullptr;
    m_clipboard = nullptr;
    m_converter = nullptr;
    m_defaultClipboard = MemoryClipboard();
    m_backend = nullptr;
    m_defaultSound.Stop();
}

Clock& System::GetClock() { return m_clock ? *m_clock : m_defaultClock; }
MessageBoxService& System::MessageBoxes() { return m_messageBoxes ? *m_messageBoxes : m_defaultMessageBoxes; }
SoundService& System::Sound() { return m_sound ? *m_sound : m_defaultSound; }

FontRegistry& System::Fonts()
{
    if (m_fonts)
        return *m_fonts;
    // Created on first use, so a program that has set its own registry never searches the default
    // directory.
    if (!m_defaultFonts)
        m_defaultFonts = std::make_unique<DirectoryFontRegistry>(DirectoryFontRegistry::DefaultDirectory());
    return *m_defaultFonts;
}

void System::Post(const Message& msg)
{
    // Mouse moves are coalesced, as the platform's are: a flood of them never stands between a long
    // search's progress steps and the click that cancels it.
    if (msg.kind == Msg::MouseMove && !m_queue.empty() && m_queue.back().kind == Msg::MouseMove &&
        m_queue.back().target == msg.target && m_queue.back().routed == msg.routed) {
        // Only the last queued message is replaced, so a move never jumps over a click: move,
        // move, button down, move leaves three messages, the first with the later of the two
        // points.
        m_queue.back() = msg;
        return;
    }
    m_queue.push_back(msg);
}

void System::PostCommand(Window& to, int id, Notify code)
{
    Message msg;
    msg.kind = Msg::Command;
    msg.target = to.Handle();
    msg.id = id;
    msg.code = code;
    Post(msg);
}

static bool IsMouse(Msg kind)
{
    switch (kind) {
    case Msg::LButtonDown:
    case Msg::LButtonUp:
    case Msg::LButtonDblClk:
    case Msg::RButtonDown:
    case Msg::RButtonUp:
    case Msg::MouseMove:
        return true;
    default:
        return false;
    }
}

static bool IsKey(Msg kind) { return kind == Msg::KeyDown || kind == Msg::KeyUp || kind == Msg::Char; }

// Picks the window that gets msg and fills routed with a copy whose target, and for mouse input
// the point, fit that window. Messages without the routed flag keep their named target. Routing a
// button message changes m_capture, so call this once per message, in queue order.
Window* System::Route(const Message& msg, Message& routed)
{
    routed = msg;
    Window* target = FromHandle(msg.target);
    if (msg.routed && IsKey(msg.kind)) {
        target = KeyTarget(msg);
    } else if (msg.routed && IsMouse(msg.kind)) {
        if (!target)
            return nullptr;
        // Mouse points arrive in the client coordinates of the top-level window. The window that took
        // the button press keeps the mouse until the button is released.
        const Point screen = target->ClientToScreen(msg.point);
        Window* chosen = nullptr;
        Window* capture = FromHandle(m_capture);
        // A press skips this branch even while another button is held: it is hit-tested afresh and
        // its window takes over the capture.
        if (capture && (msg.kind == Msg::LButtonUp || msg.kind == Msg::MouseMove || msg.kind == Msg::RButtonUp)) {
            chosen = capture;
        } else {
            chosen = target;
            // Goes down one level per turn until no child lies under the point, which leaves the
            // innermost window.
            while (Window* child = chosen->ChildFromPoint(chosen->ScreenToClient(screen)))
                chosen = child;
        }
        if (msg.kind == Msg::LButtonDown || msg.kind == Msg::LButtonDblClk || msg.kind == Msg::RButtonDown)
            m_capture = chosen->Handle();
        else if (msg.kind == Msg::LButtonUp || msg.kind == Msg::RButtonUp)
            m_capture = 0;
        routed.point = chosen->ScreenToClient(screen);
        target = chosen;
    }
    if (target)
        routed.target = target->Handle();
    return target;
}

void System::Dispatch(const Message& msg)
{
    Message routed;
    Window* target = Route(msg, routed);
    if (!target || !target->Exists())
        return;
    // Route has already updated the capture, so a button release dropped here still frees the
    // mouse.
    if ((IsMouse(msg.kind) || IsKey(msg.kind)) && !target->IsWindowEnabled())
        return;   // input for a disabled window (under a modal dialog) is dropped
    if (msg.kind == Msg::Timer) {
        auto it = std::find_if(m_timers.begin(), m_timers.end(), [&](const Timer& t) {
            return t.window == msg.target && t.id == msg.timerId;
        });
        if (it == m_timers.end())
            return;   // killed after it was posted
        // Re-armed from the time of dispatch, so missed periods are not made up: a 100 ms timer
        // due at 1000 but dispatched at 1250 is next due at 1350. This comes before WindowProc,
        // which may change m_timers and invalidate the iterator.
        it->pending = false;
        it->due = GetClock().NowMs() + it->period;
    }
    if (msg.kind == Msg::Size && target == target->TopLevel() && msg.sizeKind == SizeKind::Restored &&
        target->m_minimized) {
        // A restore by the user: the window is back before it hears of it.
        target->m_minimized = false;
        target->m_visible = true;
        TopLevelStateChanged(*target);
    } else if (msg.kind == Msg::Size && target == target->TopLevel() && msg.sizeKind == SizeKind::Minimized) {
        if (target->m_minimized)
            return;   // already known
        target->m_minimized = true;
    }
    target->WindowProc(routed);
}

// Keys typed in a top-level window go to the focus when the focus is inside that window, else to the
// window itself (a keyboard picture has no control that takes the focus). Keys posted for no window
// go to the focus.
Window* System::KeyTarget(const Message& msg) const
{
    Window* posted = FromHandle(msg.target);
    Window* focus = Focus();
    if (focus && (!posted || focus->TopLevel() == posted->TopLevel()))
        return focus;
    return posted;
}

// True means the dialog used the key and it must not be dispatched as well. KeyUp and unrouted
// keys skip this step and go straight to Dispatch.
bool System::PreTranslate(const Message& msg)
{
    if (!msg.routed || (msg.kind != Msg::KeyDown && msg.kind != Msg::Char))
        return false;
    Window* target = KeyTarget(msg);
    if (!target || !target->IsWindowEnabled())
        return false;
    auto* dialog = dynamic_cast<Dialog*>(target->TopLevel());
    return dialog && dialog->IsDialogMessage(msg, *target);
}

bool System::PumpOneMessage()
{
    if (m_backend)
        m_backend->PollInput();
    // Timers are looked at only when the queue is empty, so posted messages go ahead of them. When
    // PostDueTimers returns true it has queued a message, which makes front() valid.
    if (m_queue.empty() && !PostDueTimers())
        return false;
    const Message msg = m_queue.front();
    // Removed before dispatch because the handler may pump again, and a nested pump must not find
    // the same message.
    m_queue.pop_front();
    Dispatch(msg);
    return true;
}

// Unlike PumpOneMessage, this does not poll the backend. It also returns true when the dialog
// consumed the key, since a message was still taken from the queue.
bool System::DispatchNext()
{
    if (m_queue.empty() && !PostDueTimers())
        return false;
    const Message msg = m_queue.front();
    m_queue.pop_front();
    if (!PreTranslate(msg))
        Dispatch(msg);
    return true;
}

Dialog* System::InnermostModal() const { return m_modalStack.empty() ? nullptr : m_modalStack.back(); }

void System::RunModalLoop(Dialog& dialog)
{
    // The handle is copied because a dispatch may destroy the dialog. The loop condition looks it
    // up first and calls IsEnded only while it still leads to this dialog.
    const WindowHandle handle = dialog.Handle();
    m_modalStack.push_back(&dialog);
    while (FromHandle(handle) == &dialog && !dialog.IsEnded()) {
        if (DispatchNext())
            continue;
        // The backend may sleep until the next timer is due; after waking, DispatchNext posts that
        // timer's message.
        if (!m_backend || !m_backend->WaitForInput(NextTimerDue())) {
            m_starved = true;
            dialog.EndDialog(-1);
            break;
        }
    }
    // Compares addresses only, so it works even when the dialog no longer exists.
    m_modalStack.erase(std::remove(m_modalStack.begin(), m_modalStack.end(), &dialog), m_modalStack.end());
}

// Setting an id the window already uses changes that timer instead of adding a second. Id 0
// becomes 1, because 0 is the result for failure.
unsigned System::SetTimer(Window& window, unsigned id, unsigned periodMs)
{
    if (!window.Exists())
        return 0;
    if (id == 0)
        id = 1;
    const std::int64_t due = GetClock().NowMs() + periodMs;
    for (Timer& t : m_timers) {
        if (t.window == window.Handle() && t.id == id) {
            t.period = periodMs;
            t.due = due;
            return id;
        }
    }
    m_timers.push_back(Timer{window.Handle(), id, periodMs, due, false});
    return id;
}

// A message the timer has already queued stays there; Dispatch drops it if no matching timer is
// found.
bool System::KillTimer(Window& window, unsigned id)
{
    const auto before = m_timers.size();
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                  [&](const Timer& t) { return t.window == window.Handle() && t.id == id; }),
                   m_timers.end());
    return m_timers.size() != before;
}

void System::KillTimersOf(WindowHandle handle)
{
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [&](const Timer& t) { return t.window == handle; }),
                   m_timers.end());
}

std::int64_t System::NextTimerDue() const
{
    std::int64_t next = -1;
    // Pending timers are skipped: their message is already queued, and their due time is stale
    // until Dispatch renews it.
    for (const Timer& t : m_timers)
        if (!t.pending && (next < 0 || t.due < next))
            next = t.due;
    return next;
}

bool System::PostDueTimers()
{
    // A long search pumps after every hit and no timer runs then: the clock is not read for nothing.
    if (m_timers.empty())
        return false;
    const std::int64_t now = GetClock().NowMs();
    bool posted = false;
    for (Timer& t : m_timers) {
        if (t.pending || t.due > now)
            continue;
        // Holds the timer back until Dispatch clears the flag, so a timer cannot fill the queue
        // while its message waits.
        t.pending = true;
        Message msg;
        msg.kind = Msg::Timer;
        msg.target = t.window;
        msg.timerId = t.id;
        m_queue.push_back(msg);
        posted = true;
    }
    return posted;
}

WindowHandle System::Register(Window& window)
{
    const WindowHandle handle = m_nextHandle++;
    m_windows[handle] = &window;
    return handle;
}

void System::Unregister(WindowHandle handle)
{
    m_windows.erase(handle);
    if (m_focus == handle)
        m_focus = 0;
    if (m_capture == handle)
        m_capture = 0;
}

// Points a handle at another object, so whatever refers to the window by handle follows it there.
void System::Remap(WindowHandle handle, Window& window)
{
    if (handle != 0)
        m_windows[handle] = &window;
}

Window* System::FromHandle(WindowHandle handle) const
{
    auto it = m_windows.find(handle);
    return it == m_windows.end() ? nullptr : it->second;
}

std::vector<Window*> System::TopLevels() const
{
    std::vector<Window*> result;
    for (const auto& [handle, window] : m_windows)
        if (window->m_topLevel)
            result.push_back(window);
    return result;
}

Window* System::Focus() const { return FromHandle(m_focus); }

void System::SetFocus(Window* window)
{
    Window* old = Focus();
    if (old == window)
        return;
    // Changed before the notices go out, so code they run already sees the new focus. A window
    // that does not exist counts as no focus.
    m_focus = window && window->Exists() ? window->Handle() : 0;
    if (old) {
        old->Invalidate();
        if (FromHandle(old->Handle()) == old)
            old->NotifyParent(Notify::KillFocus);
    }
    if (Window* now = Focus()) {
        now->Invalidate();
        now->NotifyParent(Notify::SetFocus);
    }
}

void System::InvalidateTopLevel(Window& window)
{
    // Only the locked window waits; the progress window and the notices draw meanwhile.
    Window* locked = m_paintLock > 0 ? FromHandle(m_lockedWindow) : nullptr;
    if (locked && window.TopLevel() == locked->TopLevel())
        return;   // drawn at the last unlock
    if (m_backend)
        m_backend->Invalidate(window);
}

void System::TopLevelStateChanged(Window& window)
{
    if (m_backend)
        m_backend->StateChanged(window);
}

bool System::LockWindowUpdate(Window& window)
{
    // Only the outermost lock picks the window. Locking A and then B leaves A locked until the
    // second unlock, and B is never held back unless it shares A's top-level window.
    if (m_paintLock == 0)
        m_lockedWindow = window.Handle();
    ++m_paintLock;
    return true;
}

void System::UnlockWindowUpdate()
{
    if (m_paintLock == 0)
        return;
    if (--m_paintLock > 0)
        return;
    Window* locked = FromHandle(m_lockedWindow);
    m_lockedWindow = 0;
    // One redraw of the whole top-level window stands for the invalidations held back during the
    // lock.
    if (locked && m_backend)
        m_backend->Invalidate(*locked->TopLevel());
}

CursorShape System::Cursor() const
{
    // The wait cursor hides a resource cursor without clearing it, so that one shows again when
    // the depth returns to 0.
    if (m_waitCursor > 0)
        return CursorShape::Wait;
    return m_cursorResource != 0 ? CursorShape::Resource : CursorShape::Arrow;
}

bool PumpOneMessage() { return System::Get().PumpOneMessage(); }

int MessageBox(const std::string& text, const std::string& caption, unsigned type)
{
    return System::Get().MessageBoxes().Show(text, caption, type);
}

bool PlaySound(const char* name, unsigned flags)
{
    SoundService& sound = System::Get().Sound();
    // Stopping counts as success; otherwise the result is what the service reports right after the
    // start.
    if (!name || !*name) {
        sound.Stop();
        return true;
    }
    if (flags & kSndLoop)
        sound.PlayLooped(name);
    else
        sound.PlayOnce(name);
    return sound.IsPlaying();
}

} // namespace platform
