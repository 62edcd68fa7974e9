// Paints a top-level window and its controls from their headless models.
#pragma once

#include "platform/Resources.h"
#include "platform/RichEditControl.h"

#include <QFont>
#include <QPainter>
#include <QRect>

namespace platform {
class Window;
}

namespace platform::qt {

// The whole client area of a top-level window: background, the paint handler's display list, then the
// visible controls in template order.
// pressedAt: where the left mouse button is held down (client pixels), when it is.
void PaintTopLevel(QPainter& painter, Window& topLevel, const QPoint* pressedAt = nullptr);

// A picture from its description (the look is ours); nullptr draws nothing.
// textPixels: the caption's largest pixel size (0: from the rectangle's height).
// pressedAt: a point held down; the picture's key cell there is drawn down.
void DrawPicture(QPainter& painter, const Picture* picture, const QRect& rect, bool pressed = false, int textPixels = 0,
                 const QPoint* pressedAt = nullptr);

// The widest line of a text laid out without wrapping, its Tamil letters in the Tamil face.
qreal MixedTextWidth(const QString& text, const QFont& font);

// The largest pixel size from `largest` down to 7 at which the text, in the font, is at most `width`
// pixels wide on one line; 6 when none is (and `largest` itself when it is 6 or less). Answers are kept
// (GUI thread only).
int FittedPixelSize(const QString& text, QFont font, int largest, int width);
// Lets the kept answers go (each program life on a backend of its own starts without them).
void ForgetFittedCaptionSizes();

} // namespace platform::qt
