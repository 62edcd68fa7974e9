// Dialog templates as tables (kind, id, caption, rectangle in dialog units, styles) and the fixed dialog
// base units that turn dialog units into pixels.
#pragma once

#include "platform/Geometry.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class ControlKind {
    PushButton,
    BitmapButton,   // owner-drawn: pictures caption + "U"/"D" once loaded
    BitmapRadio,    // automatic radio button showing a picture
    RichEdit,
    ListBox,
    StaticPicture,  // picture by caption (name) or by number
    StaticText,
    GroupBox,
    ProgressBar,
    HelpPane,       // read-only rich-text pane; its text comes from the resources
};

// Control styles.
enum ControlStyle : unsigned {
    kStyleNone = 0,
    kHidden = 1u << 0,
    kDisabled = 1u << 1,
    kDefault = 1u << 2,     // the default push button: Enter clicks it
    kNotify = 1u << 3,      // list box notifications; static pictures report clicks
    kReadOnly = 1u << 4,
    kMultiLine = 1u << 5,
    kVScroll = 1u << 6,
    kHScroll = 1u << 7,
    kBorder = 1u << 8,
    kAlignRight = 1u << 9,
    kAlignCentre = 1u << 10,
    kWantReturn = 1u << 11, // a multi-line edit that keeps Enter instead of giving it to the dialog
    kTabStop = 1u << 12,
};

// Dialog (window) styles.
enum DialogStyle : unsigned {
    kDlgNone = 0,
    kDlgCaption = 1u << 0,
    kDlgBorder = 1u << 1,
    kDlgVisible = 1u << 2,
    kDlgCentre = 1u << 3,
    kDlgSysMenu = 1u << 4,
    kDlgModalFrame = 1u << 5,
};

struct ControlTemplate {
    ControlTemplate() = default;
    ControlTemplate(ControlKind kind_, int id_, std::string caption_, int x_, int y_, int cx_, int cy_,
                    unsigned styles_ = 0, int picture_ = 0)
        : kind(kind_), id(id_), caption(std::move(caption_)), x(x_), y(y_), cx(cx_), cy(cy_), styles(styles_),
          picture(picture_)
    {
    }
    ControlKind kind = ControlKind::StaticText;
    int id = -1;
    std::string caption;     // button caption, picture name or help-text name
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    unsigned styles = kStyleNone;
    int picture = 0;         // picture by number when the caption names none
};

struct DialogTemplate {
    int id = 0;
    std::string title;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    unsigned styles = kDlgNone;
    std::string font = "MS Sans Serif";
    std::vector<ControlTemplate> controls;
};

// Fixed base units (those of an 8-point "MS Sans Serif" dialog): a dialog unit is a quarter of 6 pixels
// across and an eighth of 13 pixels down, so the pixel constants of the dialog code keep their meaning
// (the 372 x 226 main window is 558 x 367 pixels).
constexpr int kBaseUnitX = 6;
constexpr int kBaseUnitY = 13;

constexpr int DialogUnitsToPixelsX(int du)
{
    // Rounded to nearest, as the platform's rectangle mapping does.
    return du >= 0 ? (du * kBaseUnitX + 2) / 4 : -((-du * kBaseUnitX + 2) / 4);
}
constexpr int DialogUnitsToPixelsY(int du)
{
    return du >= 0 ? (du * kBaseUnitY + 4) / 8 : -((-du * kBaseUnitY + 4) / 8);
}
constexpr Rect MapDialogRect(int x, int y, int cx, int cy)
{
    const int left = DialogUnitsToPixelsX(x);
    const int top = DialogUnitsToPixelsY(y);
    return Rect{left, top, left + DialogUnitsToPixelsX(cx), top + DialogUnitsToPixelsY(cy)};
}

} // namespace platform
