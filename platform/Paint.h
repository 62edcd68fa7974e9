// Painting without a screen: fonts as descriptions, and a paint context that records what a window's
// paint handler draws as a display list, which the backend replays and tests read.
#pragma once

#include "platform/Geometry.h"
#include "platform/Types.h"

#include <string>
#include <vector>

namespace platform {

class Window;

// A font as the dialog code describes it. `height` is in pixels (the cell height when positive, the
// character height when negative, as the platform's font creation takes it).
struct Font {
    std::string face;
    int height = 0;
    int width = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charSet = 0;
    int pitchAndFamily = 0;
    friend bool operator==(const Font&, const Font&) = default;
};

struct DrawOp {
    enum class Kind { StretchPicture, FillRect, Text };
    Kind kind = Kind::FillRect;
    Rect rect;                 // StretchPicture: destination; FillRect: the area
    Point point;               // Text: top left of the text
    std::string picture;       // StretchPicture by name (empty when by number)
    int pictureNumber = 0;
    std::string text;          // Text: font bytes (8-bit)
    Font font;
    Color color = 0;           // Text colour or fill colour
    bool transparent = true;   // Text drawn without a background
    Color background = 0;      // Text background when not transparent
};

// Begins a paint of `window`: its display list is cleared, and every call adds to it.
class PaintDC {
public:
    explicit PaintDC(Window& window);
    void StretchPicture(const std::string& name, Rect dest);
    void StretchPicture(int number, Rect dest);
    void FillRect(Rect area, Color color);
    void SetFont(const Font& font) { m_font = font; }
    void SetTextColor(Color color) { m_textColor = color; }
    void SetBkMode(bool transparent) { m_transparent = transparent; }
    void SetBkColor(Color color) { m_background = color; }
    void TextOut(Point at, const std::string& text);

private:
    std::vector<DrawOp>& m_list;
    Font m_font;
    Color m_textColor = 0;
    bool m_transparent = false;
    Color m_background = Rgb(255, 255, 255);
};

} // namespace platform
