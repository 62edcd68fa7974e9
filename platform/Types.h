// Small value types of the window layer: colours, window handles and the standard command ids.
#pragma once

#include <cstdint>

namespace platform {

// 0x00BBGGRR, as the dialog code writes its colour constants (0xF0FBFF is RGB(255, 251, 240)).
using Color = std::uint32_t;
constexpr Color Rgb(int r, int g, int b)
{
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Color c) { return c & 0xFF; }
constexpr int GreenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(Color c) { return (c >> 16) & 0xFF; }

// A window is named in messages by its handle, never by pointer, so a message for a window that has
// gone is dropped instead of reaching freed memory. 0 is no window.
using WindowHandle = std::uint32_t;

// Command ids of the standard dialog buttons.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

} // namespace platform
