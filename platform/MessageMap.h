// Message maps: tables from (message or notification, control id) to a member handler of the window.
#pragma once

#include "platform/Geometry.h"
#include "platform/Message.h"

#include <functional>
#include <vector>

namespace platform {

// Turns a pointer to a member function into a table entry that can be called with a plain Window
// and Message. Each builder stores which message the entry serves and a small function that casts
// the window to the handler's class and unpacks the message fields its signature needs. The cast
// is not checked at run time, so an entry may be called only with a window that really is of class
// D. Entries hold no window, so one map can serve several windows of a class.
class Window;

// The builders fill these fields by position, so changing their order means changing every
// builder.
struct MessageMapEntry {
    Msg kind = Msg::None;
    Notify code = Notify::None;  // Command/Notify only
    // Both ends belong to the range; an entry for a single control has the same id in both.
    int firstId = 0;             // Command/Notify only: the control ids it serves
    int lastId = 0;
    std::function<void(Window&, const Message&)> call;
};

using MessageMap = std::vector<MessageMapEntry>;

// Builders, one per handler shape. D is the window class the handler belongs to.
namespace on {

// D is deduced from the member pointer and must be a complete class derived from Window where this
// is used, or the cast does not compile.
template <class D>
MessageMapEntry Command(Notify code, int id, void (D::*fn)())
{
    return {Msg::Command, code, id, id, [fn](Window& w, const Message&) { (static_cast<D&>(w).*fn)(); }};
}
template <class D>
MessageMapEntry Clicked(int id, void (D::*fn)()) { return Command(Notify::Clicked, id, fn); }
template <class D>
MessageMapEntry DoubleClicked(int id, void (D::*fn)()) { return Command(Notify::DoubleClicked, id, fn); }
template <class D>
MessageMapEntry SelChange(int id, void (D::*fn)()) { return Command(Notify::SelChange, id, fn); }
// Not interchangeable with DoubleClicked: list boxes send this code, bitmap buttons the other.
template <class D>
MessageMapEntry DblClk(int id, void (D::*fn)()) { return Command(Notify::DblClk, id, fn); }
template <class D>
MessageMapEntry Change(int id, void (D::*fn)()) { return Command(Notify::Change, id, fn); }
template <class D>
MessageMapEntry StaticClicked(int id, void (D::*fn)()) { return Command(Notify::StaticClicked, id, fn); }

// Clicks of a range of controls; the handler gets the id.
template <class D>
MessageMapEntry ClickedRange(int firstId, int lastId, void (D::*fn)(int))
{
    // One handler serves the whole range: with ids 100 to 109, a click on 103 calls it with 103.
    return {Msg::Command, Notify::Clicked, firstId, lastId,
            [fn](Window& w, const Message& m) { (static_cast<D&>(w).*fn)(m.id); }};
}

// The rich edit's message filter: the handler reads the filtered message and writes its result
// (non-zero: the control does not handle the message).
template <class D>
MessageMapEntry MsgFilterOf(int id, void (D::*fn)(MsgFilter*, long*))
{
    // The record is an untyped pointer, so whoever sends this notification must have put a
    // MsgFilter there.
    return {Msg::Notify, Notify::MsgFilter, id, id, [fn](Window& w, const Message& m) {
                (static_cast<D&>(w).*fn)(static_cast<MsgFilter*>(m.record), m.result);
            }};
}

template <class D>
MessageMapEntry Paint(void (D::*fn)())
{
    return {Msg::Paint, Notify::None, 0, 0, [fn](Window& w, const Message&) { (static_cast<D&>(w).*fn)(); }};
}
template <class D>
MessageMapEntry Size(void (D::*fn)(unsigned type, int cx, int cy))
{
    // The size kind is passed as its number: 0 restored, 1 minimized, 2 maximized.
    return {Msg::Size, Notify::None, 0, 0, [fn](Window& w, const Message& m) {
                (static_cast<D&>(w).*fn)(static_cast<unsigned>(m.sizeKind), m.size.cx, m.size.cy);
            }};
}

template <class D>
MessageMapEntry Mouse(Msg kind, void (D::*fn)(unsigned flags, Point point))
{
    return {kind, Notify::None, 0, 0,
            [fn](Window& w, const Message& m) { (static_cast<D&>(w).*fn)(m.flags, m.point); }};
}
template <class D>
MessageMapEntry LButtonDown(void (D::*fn)(unsigned, Point)) { return Mouse(Msg::LButtonDown, fn); }
template <class D>
MessageMapEntry LButtonUp(void (D::*fn)(unsigned, Point)) { return Mouse(Msg::LButtonUp, fn); }
template <class D>
MessageMapEntry LButtonDblClk(void (D::*fn)(unsigned, Point)) { return Mouse(Msg::LButtonDblClk, fn); }
template <class D>
MessageMapEntry MouseMove(void (D::*fn)(unsigned, Point)) { return Mouse(Msg::MouseMove, fn); }

// The meaning of nChar depends on the kind: 0x25 is the Left key in a key-down message but a
// percent sign in a character message.
template <class D>
MessageMapEntry Key(Msg kind, void (D::*fn)(unsigned nChar, unsigned nRepCnt, unsigned nFlags))
{
    return {kind, Notify::None, 0, 0,
            [fn](Window& w, const Message& m) { (static_cast<D&>(w).*fn)(m.key, m.repeat, m.flags); }};
}
template <class D>
MessageMapEntry KeyDown(void (D::*fn)(unsigned, unsigned, unsigned)) { return Key(Msg::KeyDown, fn); }
template <class D>
MessageMapEntry Char(void (D::*fn)(unsigned, unsigned, unsigned)) { return Key(Msg::Char, fn); }

// The entry names no timer, so a window with several must tell them apart by the id passed.
template <class D>
MessageMapEntry Timer(void (D::*fn)(unsigned id))
{
    return {Msg::Timer, Notify::None, 0, 0, [fn](Window& w, const Message& m) { (static_cast<D&>(w).*fn)(m.timerId); }};
}

// The handler answers by writing into the sender's request, so the record must not be null. A
// colour counts only if its has flag is set too.
template <class D>
MessageMapEntry CtlColor(void (D::*fn)(CtlColorRequest&))
{
    return {Msg::CtlColor, Notify::None, 0, 0, [fn](Window& w, const Message& m) {
                (static_cast<D&>(w).*fn)(*static_cast<CtlColorRequest*>(m.record));
            }};
}

// For handlers that need nothing from the message, such as one for Close; its contents are
// dropped.
template <class D>
MessageMapEntry Plain(Msg kind, void (D::*fn)())
{
    return {kind, Notify::None, 0, 0, [fn](Window& w, const Message&) { (static_cast<D&>(w).*fn)(); }};
}

} // namespace on

} // namespace platform
