// The application object: the start folder, the start-up sequence and the run of the main window.
//
// Entry point for a backend (the Qt program's main, the headless tests):
//     RunDictionaryApplication();
// runs one whole process life on the platform services installed in platform::System (message
// boxes, sound, fonts, clock, backend): the ordered start-up of the global objects, InitInstance
// (codec tables, key maps, start folder from the current folder, the main window run modally) and the
// shutdown in reverse order. It can run more than once in one process; each run starts afresh from
// the folder current at its start.
#pragma once

#include <string>

class CDictionaryApp {
public:
    CDictionaryApp() = default;
    virtual ~CDictionaryApp() = default;

    // Runs the application from its first to its last window; always false.
    bool InitInstance();

    // The folder current at start-up, without a trailing separator guarantee; empty when it could not
    // be recorded (files are then opened relative to the current folder).
    std::string m_szStartDir;
};

inline CDictionaryApp g_theApp;

// One process life of the application (see the top of this file). Returns the process's exit code.
int RunDictionaryApplication();
