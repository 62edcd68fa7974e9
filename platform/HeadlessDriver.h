// The headless driver for tests: posts clicks, keys, characters and mouse events, runs the queue until
// it is idle, feeds modal loops from a script of steps, and moves a manual clock for timers.
#pragma once

#include "platform/Services.h"
#include "platform/System.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Dialog;
class Window;

class HeadlessDriver final : public Backend {
public:
    // Installs itself as the backend with a manual clock and recording services, on a fresh system.
    HeadlessDriver();
    ~HeadlessDriver() override;
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // Input. A click on a control posts a button press and release at its centre through its
    // top-level window, as a person's click would arrive.
    void Click(Window& control);
    bool Click(Dialog& dialog, int controlId);   // false for an unknown id (nothing posted)
    void DoubleClick(Window& control);
    bool DoubleClick(Dialog& dialog, int controlId);
    void MouseDown(Window& topLevel, Point clientPoint, unsigned modifiers = 0);
    void MouseUp(Window& topLevel, Point clientPoint, unsigned modifiers = 0);
    void MouseMove(Window& topLevel, Point clientPoint, unsigned modifiers = 0);
    void MouseDoubleClick(Window& topLevel, Point clientPoint, unsigned modifiers = 0);
    // A key press goes to the focus: key-down, then the character when the key types one.
    void Key(int key, unsigned modifiers = 0);
    void KeyDownOnly(int key, unsigned modifiers = 0);
    // Each byte as the character it types (Latin input arrives as single bytes).
    void Type(const std::string& bytes);
    void Close(Window& topLevel);
    void Restore(Window& topLevel);

    // Dispatches queued messages (as the modal loop does) until the queue is empty and no timer is
    // due; returns how many ran.
    int RunUntilIdle();

    // Steps run when a modal loop waits for input, one per wait, in order. When none is left, time
    // moves to the next timer (when one is pending) or the loop starves.
    void Then(std::function<void()> step);
    std::size_t StepsLeft() const { return m_steps.size(); }

    ManualClock clock;
    RecordingMessageBox messageBoxes;
    RecordingSound sound;
    RecordingFontRegistry fonts;
    int invalidations = 0;
    std::vector<WindowHandle> invalidated;   // the top-level window of each invalidation, in order

    bool WaitForInput(std::int64_t deadlineMs) override;
    void Invalidate(Window& topLevel) override;

private:
    void PostMouse(Msg kind, Window& topLevel, Point clientPoint, unsigned modifiers);
    std::deque<std::function<void()>> m_steps;
};

} // namespace platform
