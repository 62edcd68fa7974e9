// Virtual key codes delivered with key-down messages; the values are those the dialog code compares with.
#pragma once

namespace platform {

enum Key : int {
    kKeyBack = 0x08,
    kKeyTab = 0x09,
    kKeyReturn = 0x0D,
    kKeyShift = 0x10,
    kKeyControl = 0x11,
    kKeyEscape = 0x1B,
    kKeySpace = 0x20,
    kKeyPrior = 0x21,   // Page Up
    kKeyNext = 0x22,    // Page Down
    kKeyEnd = 0x23,
    kKeyHome = 0x24,
    kKeyLeft = 0x25,
    kKeyUp = 0x26,
    kKeyRight = 0x27,
    kKeyDown = 0x28,
    kKeyInsert = 0x2D,
    kKeyDelete = 0x2E,
};

// Modifier state carried with key and mouse messages.
enum Modifier : unsigned {
    kModNone = 0,
    kModShift = 1,
    kModControl = 2,
    kModAlt = 4,
};

} // namespace platform
