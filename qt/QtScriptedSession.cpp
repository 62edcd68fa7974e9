// The scripted Qt session.
#include "qt/QtScriptedSession.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdlib>

#include "qt/QtBackend.h"

namespace platform::qt {

// Drives Qt windows from a queue of steps instead of a person. The session installs itself as the
// System's backend, forwards window notifications and polling to a QtBackend, and answers each
// wait itself with the next queued step. A ScriptedApplication must outlive the session, whose
// destructor still processes Qt events.
struct ScriptedApplication::Impl {
    Impl(int& argc, char** argv) : application(argc, argv) { application.setQuitOnLastWindowClosed(false); }
    QApplication application;
};

namespace {

int& Prepared(int& argc)
{
    // The final 0 keeps a value already set; QApplication reads the variable while being
    // constructed, so this must run first.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return argc;
}

} // namespace

ScriptedApplication::ScriptedApplication(int& argc, char** argv) : m_impl(std::make_unique<Impl>(Prepared(argc), argv)) {}

ScriptedApplication::~ScriptedApplication() = default;

ScriptedSession::ScriptedSession() : m_qt(std::make_unique<QtBackend>())
{
    System& sys = System::Get();
    sys.Reset();
    sys.SetBackend(this);
    sys.SetMessageBoxes(&m_messages);
    sys.SetSound(&m_sound);
    sys.SetFonts(&m_fonts);
}

ScriptedSession::~ScriptedSession()
{
    // Queued events are delivered while m_qt and the services still exist.
    ProcessEvents();
    System::Get().Reset();
}

void ScriptedSession::Then(std::function<void()> step) { m_steps.push_back(std::move(step)); }

void ScriptedSession::ProcessEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool ScriptedSession::WaitForInput(std::int64_t)
{
    m_qt->FinishFontSetUp();
    if (m_steps.empty())
        return false;
    ProcessEvents();
    // Taken off the queue before it runs, so a step that opens a nested modal loop gets the
    // following step, not itself again.
    auto step = std::move(m_steps.front());
    m_steps.pop_front();
    step();
    return true;
}

void ScriptedSession::PollInput() { m_qt->PollInput(); }
void ScriptedSession::TopLevelCreated(Window& window) { m_qt->TopLevelCreated(window); }
void ScriptedSession::TopLevelDestroyed(Window& window) { m_qt->TopLevelDestroyed(window); }
void ScriptedSession::Invalidate(Window& topLevel) { m_qt->Invalidate(topLevel); }
void ScriptedSession::StateChanged(Window& topLevel) { m_qt->StateChanged(topLevel); }

} // namespace platform::qt
