// The Qt backend: widgets for top-level windows, input as platform messages, and the waiting loop.
#include "qt/QtBackend.h"

#include "platform/Controls.h"
#include "platform/DialogTemplate.h"
#include "platform/Keys.h"
#include "platform/ListBox.h"
#include "platform/RichEditControl.h"
#include "platform/Window.h"
#include "qt/QtPaint.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <system_error>

namespace platform::qt {

namespace {

// Carries Qt events to the platform queue and model state back to the screen. An input handler of
// a widget builds a message addressed by window handle, posts it and wakes the backend, which ends
// the innermost wait so that its caller can take the message. Scroll bar clicks, the wheel and
// middle clicks skip the queue and act on the child control directly. In the other direction the
// backend finds the widget by handle and has it repaint or take over the model's state. Widgets
// hold a handle, not a window pointer, so one that outlives its window finds no model and does
// nothing.
unsigned Modifiers(Qt::KeyboardModifiers mods)
{
    unsigned result = kModNone;
    if (mods & Qt::ShiftModifier)
        result |= kModShift;
    if (mods & Qt::ControlModifier)
        result |= kModControl;
    if (mods & Qt::AltModifier)
        result |= kModAlt;
    return result;
}

// Qt keys as the virtual keys of the dialog code; 0 for a key it never compares with.
unsigned VirtualKey(int key)
{
    switch (key) {
    case Qt::Key_Backspace: return kKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyReturn;
    case Qt::Key_Shift: return kKeyShift;
    case Qt::Key_Control: return kKeyControl;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_PageUp: return kKeyPrior;
    case Qt::Key_PageDown: return kKeyNext;
    case Qt::Key_End: return kKeyEnd;
    case Qt::Key_Home: return kKeyHome;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Insert: return kKeyInsert;
    case Qt::Key_Delete: return kKeyDelete;
    default: break;
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<unsigned>(key);
    return 0;
}

} // namespace

WindowWidget::WindowWidget(QtBackend& backend, WindowHandle handle)
    : QWidget(nullptr, Qt::Window), m_backend(backend), m_handle(handle)
{
    // Qt no longer clears the background before a paint, so paintEvent has to cover the whole
    // widget, even without a model.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

// Looked up anew at each use: the handle is 0 after Forget, and a window may be gone before its
// widget is.
Window* WindowWidget::Model() const { return m_handle ? System::Get().FromHandle(m_handle) : nullptr; }

void WindowWidget::Sync()
{
    Window* window = Model();
    if (!window) {
        hide();
        return;
    }
    const bool framed = (window->Styles() & kDlgCaption) != 0;
    // setWindowFlags hides a visible widget, so it is called only the first time and when the
    // frame really changes. The visibility code further down then shows the widget again.
    if (!m_flagsSet || framed != m_framed) {
        Qt::WindowFlags flags = Qt::Window;
        if (!framed)
            flags |= Qt::FramelessWindowHint;
        setWindowFlags(flags);
        m_framed = framed;
        m_flagsSet = true;
    }
    const Rect r = window->GetWindowRect();
    setWindowTitle(QString::fromLatin1(window->GetWindowText().c_str()));
    setFixedSize(std::max(1, r.Width()), std::max(1, r.Height()));
    move(r.left, r.top);
    if (!window->IsVisibleFlag()) {
        hide();
    } else if (window->IsIconic()) {
        if (!isMinimized())
            showMinimized();
    } else {
        if (isMinimized() || !isVisible()) {
            // Set before showNormal, as changeEvent may run from inside it. A widget that is only
            // minimised still counts as visible and does not set the flag.
            m_justMapped = !isVisible();
            showNormal();
        }
        // A disabled window is shown but not activated, so that syncing it does not take the focus
        // from another window.
        if (window->IsWindowEnabled())
            activateWindow();
    }
    update();
}

void WindowWidget::paintEvent(QPaintEvent*)
{
    m_justMapped = false;
    QPainter painter(this);
    if (Window* window = Model())
        PaintTopLevel(painter, *window, m_leftHeld ? &m_leftAt : nullptr);
    else
        painter.fillRect(rect(), Qt::black);
}

void WindowWidget::PostMouse(Msg kind, QMouseEvent* event)
{
    if (!Model())
        return;
    Message msg;
    msg.kind = kind;
    msg.target = m_handle;
    msg.routed = true;
    msg.point = Point{event->position().toPoint().x(), event->position().toPoint().y()};
    msg.flags = Modifiers(event->modifiers());
    System::Get().Post(msg);
    m_backend.Wake();
}

// Clicks on a drawn scroll bar scroll the control at once (the platform's own handling).
bool WindowWidget::ScrollBarClick(QPoint point)
{
    Window* window = Model();
    if (!window)
        return false;
    // The first visible child with a scroll bar that contains the point decides. A point left of
    // its bar returns false, and the press is then posted like any other.
    for (Window* child : window->Children()) {
        const Rect r = child->GetRectInParent();
        if (!child->IsVisibleFlag() || !(child->Styles() & kVScroll) || !r.Contains(Point{point.x(), point.y()}))
            continue;
        if (point.x() < r.right - kScrollBarWidth)
            return false;
        // The halves of the bar act as its two arrows: for a control from 100 to 200, a click at
        // 149 goes three lines up and one at 150 three lines down.
        const int direction = point.y() < (r.top + r.bottom) / 2 ? -1 : 1;
        if (auto* edit = dynamic_cast<RichEditControl*>(child))
            edit->LineScroll(direction * 3);
        else if (auto* list = dynamic_cast<ListBox*>(child))
            list->SetTopIndex(std::clamp(list->GetTopIndex() + direction * 3, 0, std::max(0, list->GetCount() - 1)));
        update();
        return true;
    }
    return false;
}

// A middle click pastes the primary selection into the edit box under it (the platform's own handling).
bool WindowWidget::MiddleClickPaste(QPoint point)
{
    Window* window = Model();
    if (!window || !window->IsWindowEnabled())
        return false;
    for (Window* child : window->Children()) {
        const Rect r = child->GetRectInParent();
        auto* edit = dynamic_cast<RichEditControl*>(child);
        if (!edit || !child->IsVisibleFlag() || !child->IsEnabledFlag() || !r.Contains(Point{point.x(), point.y()}))
            continue;
        // The control expects the point relative to its own corner, not the window's.
        edit->PasteSelectionAt(Point{point.x() - r.left, point.y() - r.top});
        update();
        return true;
    }
    return false;
}

void WindowWidget::mousePressEvent(QMouseEvent* event)
{
    // Middle clicks are dealt with here whether or not they hit an edit box; neither press nor
    // release is posted.
    if (event->button() == Qt::MiddleButton) {
        MiddleClickPaste(event->position().toPoint());
        return;
    }
    if (event->button() == Qt::LeftButton && ScrollBarClick(event->position().toPoint()))
        return;
    if (event->button() == Qt::LeftButton) {
        m_leftHeld = true;
        // The point stays where the press began; moves do not update it.
        m_leftAt = event->position().toPoint();
        update();
    }
    PostMouse(event->button() == Qt::RightButton ? Msg::RButtonDown : Msg::LButtonDown, event);
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        return;
    if (event->button() == Qt::LeftButton && m_leftHeld) {
        m_leftHeld = false;
        update();
    }
    PostMouse(event->button() == Qt::RightButton ? Msg::RButtonUp : Msg::LButtonUp, event);
}

// Qt sends this in place of the second press, so the queue gets down, up, double click, up.
void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        PostMouse(Msg::LButtonDblClk, event);
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event) { PostMouse(Msg::MouseMove, event); }

void WindowWidget::wheelEvent(QWheelEvent* event)
{
    Window* window = Model();
    if (!window)
        return;
    const QPoint p = event->position().toPoint();
    // Only the sign of the turn counts: deltas of 120 and 240 both go three lines up.
    const int lines = event->angleDelta().y() > 0 ? -3 : 3;
    for (Window* child : window->Children()) {
        if (!child->IsVisibleFlag() || !child->GetRectInParent().Contains(Point{p.x(), p.y()}))
            continue;
        if (auto* edit = dynamic_cast<RichEditControl*>(child))
            edit->LineScroll(lines);
        else if (auto* list = dynamic_cast<ListBox*>(child))
            list->SetTopIndex(std::clamp(list->GetTopIndex() + lines, 0, std::max(0, list->GetCount() - 1)));
        else if (auto* pane = dynamic_cast<HelpPane*>(child))
            pane->LineScroll(lines);
        update();
        break;
    }
}

// One key press can post two kinds of message: A gives a KeyDown with the virtual key and then a
// Char with the typed letter. The KeyDown goes first, so the dialog code sees the key before its
// text.
void WindowWidget::keyPressEvent(QKeyEvent* event)
{
    if (!Model())
        return;
    const unsigned modifiers = Modifiers(event->modifiers());
    Message down;
    down.kind = Msg::KeyDown;
    down.target = m_handle;
    down.routed = true;
    down.key = VirtualKey(event->key());
    // Qt reports Shift+Tab as a key of its own; it is posted as Tab with the shift flag set for
    // certain.
    down.flags = modifiers | (event->key() == Qt::Key_Backtab ? kModShift : 0u);
    // A full stop has text but no virtual key, so it is posted as Char alone. A key with neither,
    // such as F1, still gives a KeyDown with key 0.
    if (down.key != 0 || event->text().isEmpty())
        System::Get().Post(down);
    // The characters the key types, Latin-1 as single bytes.
    for (QChar c : event->text()) {
        // A character above 0xFF has no single Latin-1 byte, and 0x7F is the text of the Delete
        // key, which has already gone out as a KeyDown.
        if (c.unicode() > 0xFF || c.unicode() == 0x7F)
            continue;
        Message ch;
        ch.kind = Msg::Char;
        ch.target = m_handle;
        ch.routed = true;
        ch.key = c.unicode();
        ch.flags = modifiers;
        System::Get().Post(ch);
    }
    m_backend.Wake();
}

void WindowWidget::keyReleaseEvent(QKeyEvent* event)
{
    const unsigned key = VirtualKey(event->key());
    if (!Model() || key == 0)
        return;
    Message up;
    up.kind = Msg::KeyUp;
    up.target = m_handle;
    up.routed = true;
    up.key = key;
    up.flags = Modifiers(event->modifiers());
    System::Get().Post(up);
    m_backend.Wake();
}

void WindowWidget::closeEvent(QCloseEvent* event)
{
    event->ignore();   // the dialog decides (a close acts as Esc)
    if (!Model())
        return;
    Message msg;
    msg.kind = Msg::Close;
    msg.target = m_handle;
    System::Get().Post(msg);
    m_backend.Wake();
}

void WindowWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    Window* window = Model();
    if (!window || event->type() != QEvent::WindowStateChange)
        return;
    const bool minimized = isMinimized();
    if (minimized && !window->IsIconic() && m_justMapped) {
        // A window restored by the window manager, then hidden and shown again, can come back
        // iconic from the start state of its earlier minimise: show it as the program has it.
        showNormal();
        return;
    }
    if (minimized == window->IsIconic())
        return;   // our own change, echoed
    Message msg;
    msg.kind = Msg::Size;
    msg.target = m_handle;
    msg.sizeKind = minimized ? SizeKind::Minimized : SizeKind::Restored;
    // The size comes from the model, which sets the widget's size and not the other way round.
    const Rect r = window->GetRectInParent();
    msg.size = Size{r.Width(), r.Height()};
    System::Get().Post(msg);
    m_backend.Wake();
}

QtBackend::QtBackend()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The available area leaves out task bars and panels, so windows placed by this size stay
        // clear of them.
        System::Get().SetScreenSize(Size{area.width(), area.height()});
    }
    // Caption sizes fitted for an earlier backend's windows are not this one's to reuse.
    ForgetFittedCaptionSizes();
    try {
        // The result is thrown away: the call is made only so that Qt fills its font list. The
        // thread must be joined before the member is destroyed, or the program terminates.
        m_fontSetUp = std::thread([] { QFontDatabase::families(); });
    } catch (const std::system_error&) {
        // No thread to be had: the first paint reads the font list itself.
    }
}

void QtBackend::FinishFontSetUp()
{
    // Not joinable when the thread could not be started or was joined before, so repeated calls
    // cost nothing.
    if (m_fontSetUp.joinable())
        m_fontSetUp.join();
}

QtBackend::~QtBackend()
{
    FinishFontSetUp();
    if (m_waitCursorShown)
        QApplication::restoreOverrideCursor();
    for (auto& [handle, widget] : m_widgets) {
        // Forget comes first, so that events sent during the deletion find no model.
        widget->Forget();
        delete widget;
    }
}

// A true result says only that the application is still running, not that a message has come: the
// wait also ends at the deadline. A negative deadline waits without limit.
bool QtBackend::WaitForInput(std::int64_t deadlineMs)
{
    FinishFontSetUp();
    System& sys = System::Get();
    // Wake can only end a loop that is running, so a message posted earlier has to be noticed
    // here, or the wait would sleep on it.
    if (sys.HasMessages())
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (deadlineMs >= 0) {
        // A deadline of 1500 at time 1200 waits 300 ms, and one already past waits 0. The upper
        // cap keeps the value within the timer's int.
        const std::int64_t wait = std::max<std::int64_t>(0, deadlineMs - sys.GetClock().NowMs());
        timer.start(static_cast<int>(std::min<std::int64_t>(wait, 1 << 30)));
    }
    SyncCursor();
    // Waits can nest when a handler run by this loop starts another one. Wake must reach the
    // innermost, and the outer loop is put back once it ends.
    QEventLoop* outer = m_loop;
    m_loop = &loop;
    loop.exec();
    m_loop = outer;
    // Every window gone from the screen (the desktop session ended): no more input.
    return !QCoreApplication::closingDown();
}

void QtBackend::PollInput()
{
    // A long search asks after every hit; Qt's own events are collected a few milliseconds apart, so
    // a click still arrives within a blink while the hits cost no event processing each.
    // The clock itself is read only every few calls.
    if (m_polled.isValid() && (++m_pollsSkipped % kPollsPerClockRead != 0 || m_polled.elapsed() < kPollBudgetMs))
        return;
    SyncCursor();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Started after the events are processed, so the time they took does not use up the pause
    // before the next round. The first call finds the timer invalid and processes at once.
    m_polled.start();
}

void QtBackend::SyncCursor()
{
    const bool wait = System::Get().Cursor() == CursorShape::Wait;
    // Qt stacks override cursors and each needs its own restore; the flag keeps at most one of
    // ours on the stack.
    if (wait == m_waitCursorShown)
        return;
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    m_waitCursorShown = wait;
}

void QtBackend::Wake()
{
    // With no wait running there is nothing to end: the message stays queued, and the next wait
    // finds it before sleeping.
    if (m_loop)
        m_loop->quit();
}

void QtBackend::TopLevelCreated(Window& window)
{
    // The widget has no parent, so the map owns it until the window or the backend is destroyed.
    // It stays hidden until its first Sync.
    m_widgets[window.Handle()] = new WindowWidget(*this, window.Handle());
}

void QtBackend::TopLevelDestroyed(Window& window)
{
    auto it = m_widgets.find(window.Handle());
    if (it == m_widgets.end())
        return;
    WindowWidget* widget = it->second;
    // Out of the map first, so that no lookup returns a widget about to go.
    m_widgets.erase(it);
    widget->Forget();
    widget->hide();
    // The call may come from inside one of the widget's own handlers, a paint for instance, so the
    // deletion waits until control is back in the event loop.
    widget->deleteLater();
}

void QtBackend::Invalidate(Window& topLevel)
{
    if (WindowWidget* widget = WidgetOf(topLevel.Handle()))
        widget->update();
}

void QtBackend::StateChanged(Window& topLevel)
{
    if (WindowWidget* widget = WidgetOf(topLevel.Handle()))
        widget->Sync();
}

WindowWidget* QtBackend::WidgetOf(WindowHandle handle) const
{
    // find rather than the index operator, which would add a null entry for an unknown handle.
    auto it = m_widgets.find(handle);
    return it == m_widgets.end() ? nullptr : it->second;
}

} // namespace platform::qt
