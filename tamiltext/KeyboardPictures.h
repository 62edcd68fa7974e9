// The dialog templates and pictures of the two keyboard picture windows.
#pragma once

inline constexpr int IDD_TAMIL99_KEYBOARD = 283;
inline constexpr int IDD_ROMANIZED_KEYBOARD = 286;
inline constexpr int IDC_KEYBOARD_PICTURE = 1151;
inline constexpr int IDB_TAMIL99_KEYBOARD = 218;   // 640 x 200 pixels
inline constexpr int IDB_ROMANIZED_KEYBOARD = 224; // 616 x 153 pixels

// Adds both templates and both pictures to the resources (idempotent). The main window's resource
// registration calls it, before the keyboard button creates either window.
void RegisterKeyboardPictureResources();

// The character a point of the Tamil 99 picture stands for (client pixels; 8 Backspace, 9 Tab, 10 line
// feed), 0 for a point outside every key band.
unsigned Tamil99KeyAtPoint(int x, int y);
