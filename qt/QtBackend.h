// The Qt backend: one widget per top-level window, painting the headless models and turning Qt input
// into messages on the platform queue; modal loops wait on Qt until the queue has a message.
#pragma once

#include "platform/System.h"

#include <QElapsedTimer>
#include <QWidget>

#include <map>
#include <thread>

class QEventLoop;

namespace platform::qt {

class QtBackend;

// A top-level window on screen.
class WindowWidget final : public QWidget {
    Q_OBJECT
public:
    WindowWidget(QtBackend& backend, WindowHandle handle);
    WindowHandle Handle() const { return m_handle; }
    void Forget() { m_handle = 0; }
    void Sync();   // place, size, title, flags and visibility from the model

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void changeEvent(QEvent*) override;
    bool focusNextPrevChild(bool) override { return false; }   // Tab is a dialog key of ours

private:
    Window* Model() const;
    void PostMouse(Msg kind, QMouseEvent* event);
    bool ScrollBarClick(QPoint point);
    bool MiddleClickPaste(QPoint point);
    QtBackend& m_backend;
    WindowHandle m_handle;
    bool m_framed = false;
    bool m_flagsSet = false;
    bool m_justMapped = false;   // shown from hidden and not painted since
    bool m_leftHeld = false;     // the left button is down, at m_leftAt
    QPoint m_leftAt;
};

class QtBackend final : public Backend {
public:
    QtBackend();
    ~QtBackend() override;

    bool WaitForInput(std::int64_t deadlineMs) override;
    void PollInput() override;
    void TopLevelCreated(Window& window) override;
    void TopLevelDestroyed(Window& window) override;
    void Invalidate(Window& topLevel) override;
    void StateChanged(Window& topLevel) override;

    // A message was posted from Qt input: the waiting modal loop goes on.
    void Wake();
    // Waits for the font set-up begun when the backend was made (done before the first wait for input).
    void FinishFontSetUp();
    WindowWidget* WidgetOf(WindowHandle handle) const;

private:
    void SyncCursor();
    std::map<WindowHandle, WindowWidget*> m_widgets;
    bool m_waitCursorShown = false;
    // Time since PollInput last let Qt process its events.
    static constexpr qint64 kPollBudgetMs = 4;
    static constexpr unsigned kPollsPerClockRead = 16;
    QElapsedTimer m_polled;
    unsigned m_pollsSkipped = 0;
    QEventLoop* m_loop = nullptr;
    // Qt reads the system's font list once per process, at the first text it lays out: begun on a
    // thread of its own as the backend is made, it is done while the program loads its data.
    std::thread m_fontSetUp;
};

} // namespace platform::qt
