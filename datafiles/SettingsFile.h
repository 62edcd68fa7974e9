// Reading and writing the settings file "File90.txt": eight integers on one line.
#pragma once

#include <string>

#include "datafiles/CSettings.h"

// The file of the current folder that keeps the eight stored values.
inline constexpr const char* kSettingsFileName = "File90.txt";

// Reads up to eight integers ("%d %d %d %d %d %d %d %d") from text into the stored values in order;
// reading stops at the first value that is not an integer or does not fit an int, and the values not
// read keep what they had. Returns how many were read.
int ParseSettingsValues(const std::string& text, CSettings& settings);

// The file's bytes for the eight stored values (no line end).
std::string FormatSettingsValues(CSettings& settings);

// False, with every value kept, when the file cannot be opened or read; otherwise the readable values
// are taken. The file is read only as far as the eighth value.
bool ReadSettingsFile(const std::string& path, CSettings& settings);

// Replaces the file's content safely (see ReplaceFileContent). False, with the file untouched, when it
// cannot be written.
[[nodiscard]] bool WriteSettingsFile(const std::string& path, CSettings& settings);
