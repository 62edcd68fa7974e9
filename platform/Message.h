// Messages on the one queue of the window layer, the notifications controls send their parent, and
// the records that travel with some of them.
#pragma once

#include "platform/Geometry.h"
#include "platform/Types.h"

#include <string>

namespace platform {

class Window;

enum class Msg {
    None,
    LButtonDown,
    LButtonUp,
    LButtonDblClk,
    RButtonDown,
    RButtonUp,
    MouseMove,
    KeyDown,
    KeyUp,
    Char,
    Timer,
    Paint,
    Size,
    Close,
    Command,      // a control's notification (clicked, change, selection change, ...)
    Notify,       // a notification with a record (the rich edit's message filter)
    CtlColor,     // the parent is asked for a control's colours before it is painted
    ActivateApp,
    WindowPosChanging,
    SysCommand,
};

// Notification codes carried by Msg::Command and Msg::Notify.
enum class Notify {
    None,
    Clicked,        // push, bitmap and radio buttons
    DoubleClicked,  // bitmap buttons
    SelChange,      // list box: the user chose another item
    DblClk,         // list box
    Change,         // rich edit: its text changed (by the user or the program)
    MsgFilter,      // rich edit: a key or mouse message is about to be handled
    StaticClicked,  // a static picture that reports clicks
    SetFocus,
    KillFocus,
};

// Kinds of size event (WM_SIZE's type).
enum class SizeKind { Restored = 0, Minimized = 1, Maximized = 2 };

// What a message says. Mouse points are in the client coordinates of the window that receives them.
struct Message {
    Msg kind = Msg::None;
    WindowHandle target = 0;
    // Mouse and key messages posted as input are routed when they are dispatched: a mouse message to
    // the control under the point of the top-level window `target`, a key message to the focus.
    bool routed = false;
    Point point;
    unsigned key = 0;        // virtual key (KeyDown/KeyUp) or character byte (Char)
    unsigned repeat = 1;
    unsigned flags = 0;      // modifier state (platform::Modifier)
    unsigned timerId = 0;
    SizeKind sizeKind = SizeKind::Restored;
    Size size;
    int id = 0;              // Command/Notify: the control id
    Notify code = Notify::None;
    Window* from = nullptr;  // Command/Notify: the control (valid while the notification is sent)
    void* record = nullptr;  // Notify: MsgFilter*; CtlColor: CtlColorRequest*
    long* result = nullptr;  // Notify: where the handler writes its result
};

// The record of a rich edit's message filter: the message the control is about to handle.
struct MsgFilter {
    int id = 0;
    Window* from = nullptr;
    Msg msg = Msg::None;
    unsigned key = 0;
    unsigned flags = 0;
    Point point;
};

// Kinds of control a parent is asked to colour.
enum class CtlColorKind { Dialog, ListBox, Edit, Static, Button };

// The parent's answer to a colour request: unset fields keep the control's own colours.
struct CtlColorRequest {
    CtlColorKind kind = CtlColorKind::Dialog;
    Window* window = nullptr;
    bool hasTextColor = false;
    Color textColor = 0;
    bool hasTextBackground = false;
    Color textBackground = 0;
    bool hasBrush = false;
    Color brush = 0;
};

} // namespace platform
