// The headless driver: input as messages, a script for modal loops, and a manual clock.
#include "platform/HeadlessDriver.h"

#include "platform/Dialog.h"
#include "platform/Keys.h"
#include "platform/Window.h"

namespace platform {

// Turns simulated input into messages on the system's queue and plays the user's part when a modal
// loop waits. Posting handles nothing by itself: effects appear once RunUntilIdle or a modal loop
// dispatches the queue. A waiting loop calls WaitForInput, which runs the next scripted step or,
// with none left, moves the clock to the next timer. The constructor resets the system before
// giving it pointers to this object's members.
HeadlessDriver::HeadlessDriver()
{
    System& sys = System::Get();
    sys.Reset();
    sys.SetClock(&clock);
    sys.SetMessageBoxes(&messageBoxes);
    sys.SetSound(&sound);
    sys.SetFonts(&fonts);
    sys.SetBackend(this);
}

// The destructor body runs before the members are destroyed, so the clock and services given to
// the system still exist during the reset.
HeadlessDriver::~HeadlessDriver() { System::Get().Reset(); }

void HeadlessDriver::PostMouse(Msg kind, Window& topLevel, Point clientPoint, unsigned modifiers)
{
    Message msg;
    msg.kind = kind;
    msg.target = topLevel.TopLevel()->Handle();
    // Routing picks the control under the point at dispatch, so the target is the top-level window
    // and the point must be in its client coordinates.
    msg.routed = true;
    msg.point = clientPoint;
    msg.flags = modifiers;
    System::Get().Post(msg);
}

static Point CentreInTopLevel(Window& control)
{
    const Rect r = control.GetWindowRect();
    return control.TopLevel()->ScreenToClient(Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

void HeadlessDriver::Click(Window& control)
{
    const Point p = CentreInTopLevel(control);
    MouseDown(*control.TopLevel(), p);
    MouseUp(*control.TopLevel(), p);
}

bool HeadlessDriver::Click(Dialog& dialog, int controlId)
{
    Window* control = dialog.GetDlgItem(controlId);
    if (!control)
        return false;
    Click(*control);
    return true;
}

void HeadlessDriver::DoubleClick(Window& control)
{
    const Point p = CentreInTopLevel(control);
    Window& top = *control.TopLevel();
    MouseDown(top, p);
    MouseUp(top, p);
    // The second press arrives as a double-click message in place of another button-down, and
    // still gets its own release.
    MouseDoubleClick(top, p);
    MouseUp(top, p);
}

bool HeadlessDriver::DoubleClick(Dialog& dialog, int controlId)
{
    Window* control = dialog.GetDlgItem(controlId);
    if (!control)
        return false;
    DoubleClick(*control);
    return true;
}

void HeadlessDriver::MouseDown(Window& topLevel, Point p, unsigned m) { PostMouse(Msg::LButtonDown, topLevel, p, m); }
void HeadlessDriver::MouseUp(Window& topLevel, Point p, unsigned m) { PostMouse(Msg::LButtonUp, topLevel, p, m); }
void HeadlessDriver::MouseMove(Window& topLevel, Point p, unsigned m) { PostMouse(Msg::MouseMove, topLevel, p, m); }
void HeadlessDriver::MouseDoubleClick(Window& topLevel, Point p, unsigned m)
{
    PostMouse(Msg::LButtonDblClk, topLevel, p, m);
}

void HeadlessDriver::KeyDownOnly(int key, unsigned modifiers)
{
    Message msg;
    msg.kind = Msg::KeyDown;
    msg.routed = true;
    msg.key = static_cast<unsigned>(key);
    msg.flags = modifiers;
    System::Get().Post(msg);
}

void HeadlessDriver::Key(int key, unsigned modifiers)
{
    KeyDownOnly(key, modifiers);
    unsigned ch = 0;
    // These key codes equal their character codes, such as 0x0D for Return; other keys, such as
    // the arrows, leave ch at 0 and post no character.
    if (key == kKeyReturn || key == kKeyEscape || key == kKeyTab || key == kKeyBack || key == kKeySpace)
        ch = static_cast<unsigned>(key);
    if (ch != 0 && !(modifiers & kModControl)) {
        Message msg;
        msg.kind = Msg::Char;
        msg.routed = true;
        msg.key = ch;
        msg.flags = modifiers;
        System::Get().Post(msg);
    }
}

void HeadlessDriver::Type(const std::string& bytes)
{
    // Unsigned, so that byte 0xE4 becomes key 228 and is not sign-extended.
    for (unsigned char c : bytes) {
        Message msg;
        msg.kind = Msg::Char;
        msg.routed = true;
        msg.key = c;
        System::Get().Post(msg);
    }
}

void HeadlessDriver::Close(Window& topLevel)
{
    Message msg;
    msg.kind = Msg::Close;
    msg.target = topLevel.TopLevel()->Handle();
    System::Get().Post(msg);
}

void HeadlessDriver::Restore(Window& topLevel)
{
    Window* top = topLevel.TopLevel();
    Message msg;
    msg.kind = Msg::Size;
    msg.target = top->Handle();
    msg.sizeKind = SizeKind::Restored;
    msg.size = Size{top->GetRectInParent().Width(), top->GetRectInParent().Height()};
    System::Get().Post(msg);
}

int HeadlessDriver::RunUntilIdle()
{
    int count = 0;
    // Messages that handlers post meanwhile are run and counted too.
    while (System::Get().DispatchNext())
        ++count;
    return count;
}

void HeadlessDriver::Then(std::function<void()> step) { m_steps.push_back(std::move(step)); }

bool HeadlessDriver::WaitForInput(std::int64_t deadlineMs)
{
    if (!m_steps.empty()) {
        // Taken off before it runs, because the step may open another modal loop whose waits must
        // get the following step, not this one again.
        auto step = std::move(m_steps.front());
        m_steps.pop_front();
        step();
        return true;
    }
    if (deadlineMs >= 0) {
        // With the clock at 100, a deadline of 250 sets it to 250 and one of 80 leaves it, so time
        // does not run backwards.
        if (deadlineMs > clock.NowMs())
            clock.Set(deadlineMs);
        return true;
    }
    return false;
}

void HeadlessDriver::Invalidate(Window& topLevel)
{
    ++invalidations;
    invalidated.push_back(topLevel.Handle());
}

} // namespace platform
