// Paints a top-level window and its controls from their headless models.
#pragma once

#include "platform/Resources.h"
#include "platform/RichEditControl.h"

#include <QPainter>
#include <QRect>

namespace platform {
class Window;
}

namespace platform::qt {

// The whole client area of a top-level window: background, the paint handler's display list, then the
// visible controls in template order.
void PaintTopLevel(QPainter& painter, Window& topLevel);

// A picture from its description (the look is ours); nullptr draws nothing.
void DrawPicture(QPainter& painter, const Picture* picture, const QRect& rect, bool pressed = false);


} // namespace platform::qt
