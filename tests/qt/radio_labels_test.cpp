// The labels of picture radios are drawn in one size, whatever the height of their rectangles (the
// options dialog's radios are 9 to 11 dialog units high).
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Resources.h"
#include "qt/QtPaint.h"
#include "qt/QtSession.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Rows of the rectangle that hold ink darker than the picture's face.
int InkHeight(const QImage& image, const Rect& r)
{
    int top = -1, bottom = -1;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left + 20; x < r.right - 3; ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

TEST(RadioLabels, OneSizeForRadiosOfDifferentHeights)
{
    qt::DesktopSession session;
    Resources& res = Resources::Get();
    res.AddPicture(Picture(900, {89, 18}, "Whole"));
    DialogTemplate dlg;
    dlg.id = 953;
    dlg.cx = 150;
    dlg.cy = 60;
    dlg.controls = {{ControlKind::BitmapRadio, 1020, "", 10, 5, 100, 9, kStyleNone, 900},
                    {ControlKind::BitmapRadio, 1023, "", 10, 25, 100, 11, kStyleNone, 900}};
    res.AddDialog(dlg);
    Dialog dialog(953);
    ASSERT_TRUE(dialog.Create());
    QImage image(dialog.GetWindowRect().Width(), dialog.GetWindowRect().Height(), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        qt::PaintTopLevel(painter, dialog);
    }
    const int small = InkHeight(image, dialog.GetDlgItem(1020)->GetRectInParent());
    const int large = InkHeight(image, dialog.GetDlgItem(1023)->GetRectInParent());
    EXPECT_GT(small, 4);
    EXPECT_EQ(small, large);
    dialog.DestroyWindow();
    res.Clear();
}

} // namespace
