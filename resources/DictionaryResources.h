// The main window's resources: dialog templates of the main window, notices, progress, options and
// farewell, and the pictures their controls and buttons show.
#pragma once

// Registers every template and picture of the dictionary window and its dialogs (idempotent).
void RegisterDictionaryResources();

// Template ids.
inline constexpr int IDD_EMPTY_INPUT = 266;
inline constexpr int IDD_WORD_NOT_FOUND = 311;
inline constexpr int IDD_SIMILAR_WORDS = 308;
inline constexpr int IDD_PROGRESS = 319;
inline constexpr int IDD_OPTIONS = 160;
inline constexpr int IDD_QUIT = 139;
