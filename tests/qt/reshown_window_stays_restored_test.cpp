// A window that the window manager restored, then hidden and shown again by the program (the main
// window around the page browser), may come back iconic from the start state of its earlier
// minimise; it is shown as the program has it, not left minimised.
#include "platform/Dialog.h"
#include "platform/Resources.h"
#include "platform/System.h"
#include "qt/QtSession.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace platform;

TEST(ReshownWindow, IconicStartAfterOwnShowIsUndone)
{
    constexpr int kTemplate = 953;
    qt::DesktopSession session;
    DialogTemplate dlg;
    dlg.id = kTemplate;
    dlg.cx = 120;
    dlg.cy = 80;
    dlg.styles = kDlgVisible | kDlgBorder;
    Resources::Get().AddDialog(dlg);
    Dialog dialog(kTemplate);
    ASSERT_TRUE(dialog.Create());
    qt::WindowWidget* widget = session.Backend().WidgetOf(dialog.Handle());
    ASSERT_NE(widget, nullptr);
    QCoreApplication::processEvents();

    const auto drain = [] {
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            while (PumpOneMessage()) {
            }
        }
    };
    dialog.ShowWindow(kSwHide);
    dialog.ShowWindow(kSwShow);
    // What the window manager does on mapping a window whose hints still say iconic.
    widget->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(widget->isMinimized());
    EXPECT_FALSE(System::Get().HasMessages()) << "no minimise reaches the program";
    drain();

    // A minimise once the window is on screen is the user's and is kept.
    dialog.ShowWindow(kSwRestore);
    drain();
    widget->repaint();
    widget->setWindowState(Qt::WindowMinimized);
    drain();
    EXPECT_TRUE(dialog.IsIconic());
    dialog.DestroyWindow();
    Resources::Get().Clear();
}
