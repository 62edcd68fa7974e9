// The window layer's one instance: the message queue and its dispatch, modal loops, timers on an
// injectable clock, the window registry, focus, paint lock, cursors, and the services in use.
#pragma once

#include "platform/Geometry.h"
#include "platform/Message.h"
#include "platform/Services.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Dialog;
class Window;

// What the screen side provides: the headless driver in tests, the Qt backend in the program.
class Backend {
public:
    virtual ~Backend() = default;
    // A modal loop has nothing to dispatch: wait until a message is posted or the clock reaches
    // `deadlineMs` (-1: no timer pending). False: no input will ever come; the loop ends its dialog
    // with -1, so a test that runs out of input cannot hang.
    virtual bool WaitForInput(std::int64_t deadlineMs) = 0;
    // Collects the input that has arrived and repaints, without waiting (PumpOneMessage calls it, so
    // a long search still sees clicks and keeps its windows drawn).
    virtual void PollInput() {}
    virtual void TopLevelCreated(Window&) {}
    virtual void TopLevelDestroyed(Window&) {}
    // The look of a top-level window or one of its controls changed.
    virtual void Invalidate(Window& topLevel) {}
    // Shown, hidden, moved, minimised, restored or retitled.
    virtual void StateChanged(Window& topLevel) {}
};

enum class CursorShape { Arrow, Wait, Resource };

class System {
public:
    static System& Get();

    // Back to a fresh state for the next test: queue, timers, focus, locks and cursors cleared, the
    // default services in place. Windows that still exist stay registered.
    void Reset();

    // Services (not owned; nullptr restores the default).
    Clock& GetClock();
    void SetClock(Clock* clock) { m_clock = clock; }
    MessageBoxService& MessageBoxes();
    void SetMessageBoxes(MessageBoxService* service) { m_messageBoxes = service; }
    SoundService& Sound();
    void SetSound(SoundService* service) { m_sound = service; }
    FontRegistry& Fonts();
    void SetFonts(FontRegistry* service) { m_fonts = service; }
    ClipboardService& Clipboard() { return m_clipboard ? *m_clipboard : m_defaultClipboard; }
    void SetClipboard(ClipboardService* service) { m_clipboard = service; }
    const FaceTextConverter& TextConverter() const { return m_converter ? *m_converter : m_defaultConverter; }
    void SetTextConverter(const FaceTextConverter* converter) { m_converter = converter; }
    Backend* GetBackend() const { return m_backend; }
    void SetBackend(Backend* backend) { m_backend = backend; }

    // The queue.
    void Post(const Message& msg);
    void PostCommand(Window& to, int id, Notify code);
    bool HasMessages() const { return !m_queue.empty(); }
    std::size_t QueueSize() const { return m_queue.size(); }
    const std::deque<Message>& Queue() const { return m_queue; }
    // Removes and dispatches at most one message (a due timer counts), without dialog-key
    // processing; never waits. True when one was dispatched.
    bool PumpOneMessage();
    // Dispatches one message as the modal loop does (dialog keys first). False when none was there.
    bool DispatchNext();
    void Dispatch(const Message& msg);
    // Runs the nested loop of a modal dialog until the dialog is ended or its window is gone.
    void RunModalLoop(Dialog& dialog);
    int ModalDepth() const { return static_cast<int>(m_modalStack.size()); }
    Dialog* InnermostModal() const;
    bool Starved() const { return m_starved; }

    // Timers.
    unsigned SetTimer(Window& window, unsigned id, unsigned periodMs);
    bool KillTimer(Window& window, unsigned id);
    void KillTimersOf(WindowHandle handle);
    std::int64_t NextTimerDue() const;   // -1 when none
    std::size_t TimerCount() const { return m_timers.size(); }
    // Posts the timer messages that are due; true when one was posted.
    bool PostDueTimers();

    // Windows.
    WindowHandle Register(Window& window);
    void Unregister(WindowHandle handle);
    void Remap(WindowHandle handle, Window& window);
    Window* FromHandle(WindowHandle handle) const;
    std::vector<Window*> TopLevels() const;
    Window* Focus() const;
    void SetFocus(Window* window);
    Size ScreenSize() const { return m_screen; }
    void SetScreenSize(Size size) { m_screen = size; }
    void InvalidateTopLevel(Window& window);
    void TopLevelStateChanged(Window& window);

    // Paint lock (nestable): invalidations of the locked window wait until the last unlock.
    bool LockWindowUpdate(Window& window);
    void UnlockWindowUpdate();
    int PaintLockDepth() const { return m_paintLock; }

    // Cursors.
    void BeginWaitCursor() { ++m_waitCursor; }
    void EndWaitCursor() { if (m_waitCursor > 0) --m_waitCursor; }
    int WaitCursorDepth() const { return m_waitCursor; }
    void SetCursor(int resourceId) { m_cursorResource = resourceId; }
    int CursorResource() const { return m_cursorResource; }
    CursorShape Cursor() const;

private:
    System();
    Window* Route(const Message& msg, Message& routed);
    Window* KeyTarget(const Message& msg) const;
    bool PreTranslate(const Message& msg);

    struct Timer {
        WindowHandle window = 0;
        unsigned id = 0;
        unsigned period = 0;
        std::int64_t due = 0;
        bool pending = false;
    };

    std::deque<Message> m_queue;
    std::map<WindowHandle, Window*> m_windows;
    WindowHandle m_nextHandle = 1;
    std::vector<Timer> m_timers;
    std::vector<Dialog*> m_modalStack;
    WindowHandle m_focus = 0;
    WindowHandle m_capture = 0;
    Size m_screen{1024, 768};
    int m_paintLock = 0;
    WindowHandle m_lockedWindow = 0;
    int m_waitCursor = 0;
    int m_cursorResource = 0;
    bool m_starved = false;

    Clock* m_clock = nullptr;
    MessageBoxService* m_messageBoxes = nullptr;
    SoundService* m_sound = nullptr;
    FontRegistry* m_fonts = nullptr;
    ClipboardService* m_clipboard = nullptr;
    const FaceTextConverter* m_converter = nullptr;
    Backend* m_backend = nullptr;
    SteadyClock m_defaultClock;
    MemoryClipboard m_defaultClipboard;
    FaceTextConverter m_defaultConverter;
    StderrMessageBox m_defaultMessageBoxes;
    SilentSound m_defaultSound;
    std::unique_ptr<DirectoryFontRegistry> m_defaultFonts;
};

// The calls the dialog code makes without a window at hand.
bool PumpOneMessage();
int MessageBox(const std::string& text, const std::string& caption = "", unsigned type = kMbOk);
// Plays a WAV file once or looped (kSndLoop); a null or empty name stops the sound.
bool PlaySound(const char* name, unsigned flags);

// Wait cursor for the lifetime of the object.
class WaitCursor {
public:
    WaitCursor() { System::Get().BeginWaitCursor(); }
    ~WaitCursor() { System::Get().EndWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace platform
