// The folder current at start-up, where every data file is read and written. The application object
// records it (its m_szStartDir) before the first window; empty when it could not be recorded, and files
// are then opened relative to the current folder.
#pragma once

#include <string>

inline std::string g_strStartFolder;
