// A key of the Tamil 99 picture held down under the mouse is drawn down, and comes up on release.
#include "platform/Resources.h"
#include "qt/QtSession.h"
#include "tamiltext/CTamil99KeyboardDlg.h"
#include "tamiltext/Codec.h"
#include "tamiltext/KeyboardPictures.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// RGB32 has no alpha, so comparing two grabs compares visible colour only.
QImage Grab(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Delivers one left-button event straight to the widget; sendEvent returns after the handler has
// run, so the next grab already sees its effect and no message loop is run in between.
void SendButton(QWidget* widget, QEvent::Type type, QPointF at)
{
    // Qt's buttons argument is the state after the event: left is held on a press, none on a
    // release.
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST(KeyboardPicturePress, TheClickedKeyIsDrawnDownWhileHeld)
{
    BuildGlyphTable();
    BuildFontDecodeTables();
    qt::DesktopSession session;
    RegisterKeyboardPictureResources();
    CTamil99KeyboardDlg picture;
    ASSERT_TRUE(picture.Create(nullptr));
    picture.ShowWindow(kSwShow);
    qt::WindowWidget* widget = session.Backend().WidgetOf(picture.Handle());
    ASSERT_NE(widget, nullptr);
    // Covers x 310 to 353 and y 113 to 132, so the click at (330, 120) falls inside the compared
    // area.
    const QRect key(310, 113, 44, 20);   // the lower half of h
    const QImage up = Grab(widget).copy(key);
    SendButton(widget, QEvent::MouseButtonPress, QPointF(330, 120));
    const QImage down = Grab(widget).copy(key);
    SendButton(widget, QEvent::MouseButtonRelease, QPointF(330, 120));
    const QImage released = Grab(widget).copy(key);
    // Also fails if the click misses the key, which the next check alone would not notice.
    EXPECT_NE(up, down);
    EXPECT_EQ(up, released);
    picture.DestroyWindow();
    Resources::Get().Clear();
}

} // namespace
