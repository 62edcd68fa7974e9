// A Qt session run by a script instead of a person, for programs that drive the windows themselves (the
// window benchmarks): the real Qt backend and its painting, quiet services, and modal loops whose waits
// run the next step, as the headless driver does. A wait with no step left ends its dialog.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "platform/Services.h"
#include "platform/System.h"

namespace platform::qt {

class QtBackend;

// The Qt application of such a program; offscreen unless QT_QPA_PLATFORM names a platform.
class ScriptedApplication {
public:
    ScriptedApplication(int& argc, char** argv);
    ~ScriptedApplication();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

class ScriptedSession final : public Backend {
public:
    // Installs itself as the backend, on a fresh system.
    ScriptedSession();
    ~ScriptedSession() override;
    ScriptedSession(const ScriptedSession&) = delete;
    ScriptedSession& operator=(const ScriptedSession&) = delete;

    // Runs when a modal loop waits for input, one per wait, after Qt has processed what it had queued.
    void Then(std::function<void()> step);
    // Everything Qt has queued, the paints included.
    static void ProcessEvents();

    bool WaitForInput(std::int64_t deadlineMs) override;
    void PollInput() override;
    void TopLevelCreated(Window& window) override;
    void TopLevelDestroyed(Window& window) override;
    void Invalidate(Window& topLevel) override;
    void StateChanged(Window& topLevel) override;

private:
    std::unique_ptr<QtBackend> m_qt;
    std::deque<std::function<void()>> m_steps;
    StderrMessageBox m_messages;
    SilentSound m_sound;
    RecordingFontRegistry m_fonts;
};

} // namespace platform::qt
