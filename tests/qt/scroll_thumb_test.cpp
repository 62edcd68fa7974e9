// The scroll bar of a rich edit shows no thumb while its whole text fits, and a thumb shorter than the
// bar when it does not: a two-line entry showed a thumb of half the bar.
#include "platform/Dialog.h"
#include "platform/Resources.h"
#include "platform/RichEditControl.h"
#include "qt/QtSession.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

// Rows of the bar's middle column drawn in the thumb's grey.
int ThumbRows(const QImage& image, const Rect& view)
{
    const int x = view.right - kScrollBarWidth / 2 - 1;
    int rows = 0;
    for (int y = view.top + 1; y < view.bottom - 1; ++y)
        if (image.pixelColor(x, y) == QColor(150, 150, 150)) ++rows;
    return rows;
}

} // namespace

TEST(ScrollThumb, StandsForTheVisibleLines)
{
    constexpr int kTemplate = 952, kView = 10;
    qt::DesktopSession session;
    DialogTemplate dlg;
    dlg.id = kTemplate;
    dlg.cx = 200;
    dlg.cy = 150;
    dlg.styles = kDlgVisible | kDlgBorder;
    dlg.controls = {{ControlKind::RichEdit, kView, "", 10, 10, 150, 100, kMultiLine | kReadOnly | kVScroll}};
    Resources::Get().AddDialog(dlg);
    Dialog dialog(kTemplate);
    ASSERT_TRUE(dialog.Create());
    auto* view = dialog.GetDlgItemAs<RichEditControl>(kView);
    qt::WindowWidget* widget = session.Backend().WidgetOf(dialog.Handle());
    ASSERT_NE(widget, nullptr);
    const Rect r = view->GetRectInParent();

    view->SetWindowText("one\ntwo");
    EXPECT_EQ(ThumbRows(widget->grab().toImage(), r), 0);

    std::string many;
    for (int i = 0; i < 60; ++i) many += "line " + std::to_string(i) + "\n";
    view->SetWindowText(many);
    const int rows = ThumbRows(widget->grab().toImage(), r);
    EXPECT_GT(rows, 0);
    EXPECT_LT(rows, r.Height() / 2);
    dialog.DestroyWindow();
    Resources::Get().Clear();
}
