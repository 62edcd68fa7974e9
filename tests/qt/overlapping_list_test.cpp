// A list shown over a later control (the recent-word lists over the meaning view) is drawn whole,
// not cut off by the control it covers.
#include "platform/Dialog.h"
#include "platform/ListBox.h"
#include "platform/Resources.h"
#include "platform/RichEditControl.h"
#include "qt/QtSession.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace platform;

TEST(OverlappingList, ListIsDrawnOverTheLaterControl)
{
    constexpr int kTemplate = 951, kList = 10, kView = 11;
    qt::DesktopSession session;
    DialogTemplate dlg;
    dlg.id = kTemplate;
    dlg.cx = 200;
    dlg.cy = 150;
    dlg.styles = kDlgVisible | kDlgBorder;
    dlg.controls = {
        {ControlKind::ListBox, kList, "", 10, 10, 100, 90, kBorder},
        {ControlKind::RichEdit, kView, "", 10, 40, 150, 100, kMultiLine | kReadOnly},
    };
    Resources::Get().AddDialog(dlg);
    Dialog dialog(kTemplate);
    ASSERT_TRUE(dialog.Create());
    dialog.GetDlgItemAs<RichEditControl>(kView)->SetBackgroundColor(false, Rgb(255, 0, 0));
    dialog.GetDlgItemAs<ListBox>(kList)->AddString("one");

    qt::WindowWidget* widget = session.Backend().WidgetOf(dialog.Handle());
    ASSERT_NE(widget, nullptr);
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const Rect list = dialog.GetDlgItem(kList)->GetRectInParent();
    const Rect view = dialog.GetDlgItem(kView)->GetRectInParent();
    ASSERT_LT(view.top, list.bottom - 10);
    // Inside the list, below the view's top edge: the list, not the view's red.
    const QColor inOverlap = image.pixelColor(list.left + list.Width() / 2, list.bottom - 6);
    EXPECT_NE(inOverlap, QColor(255, 0, 0));
    // Outside the list the view is drawn as usual.
    EXPECT_EQ(image.pixelColor(list.right + 10, list.bottom - 6), QColor(255, 0, 0));
    dialog.DestroyWindow();
    Resources::Get().Clear();
}
