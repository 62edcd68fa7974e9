// The desktop clipboard in the edit boxes: a copy puts Unicode Tamil on the desktop clipboard, a
// middle click pastes the primary selection (the clipboard where the screen has no selection) into
// the box under it as font text of its face, and a mouse selection becomes the primary selection.
#include "platform/Dialog.h"
#include "platform/Keys.h"
#include "platform/Resources.h"
#include "platform/RichEditControl.h"
#include "qt/QtSession.h"
#include "tamiltext/Codec.h"
#include "tamiltext/UnicodeTamil.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr int kTemplate = 951;
constexpr int kInput = 1129;

TEST(DesktopClipboard, CopyGivesUnicodeAndAMiddleClickPastesFontText)
{
    BuildGlyphTable();
    BuildFontDecodeTables();
    qt::DesktopSession session;
    DialogTemplate dlg;
    dlg.id = kTemplate;
    dlg.cx = 200;
    dlg.cy = 60;
    dlg.styles = kDlgVisible | kDlgBorder;
    dlg.controls = {{ControlKind::RichEdit, kInput, "", 10, 10, 150, 14, kBorder | kTabStop}};
    Resources::Get().AddDialog(dlg);
    Dialog dialog(kTemplate);
    ASSERT_TRUE(dialog.Create());
    auto* input = dialog.GetDlgItemAs<RichEditControl>(kInput);
    input->Model().SetFont("TAM_VILARO_Marvidu", 240);
    const std::string amma = CodesToTamFontText(UnicodeToCodes("அம்மா").codes);
    input->SetWindowText(amma);
    input->SetFocus();
    qt::WindowWidget* widget = session.Backend().WidgetOf(dialog.Handle());
    ASSERT_NE(widget, nullptr);

    // Ctrl+A, Ctrl+C as the keyboard sends them.
    for (Qt::Key key : {Qt::Key_A, Qt::Key_C}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, QString(QChar(key - Qt::Key_A + 1)));
        QApplication::sendEvent(widget, &press);
    }
    while (System::Get().DispatchNext()) {
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("அம்மா"));

    QClipboard* clipboard = QGuiApplication::clipboard();
    const QClipboard::Mode mode = clipboard->supportsSelection() ? QClipboard::Selection : QClipboard::Clipboard;
    clipboard->setText(QStringLiteral("வீடு"), mode);
    input->SetWindowText("");
    const Rect r = input->GetRectInParent();
    const QPointF at((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
    QMouseEvent middle(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::MiddleButton, Qt::MiddleButton,
                       Qt::NoModifier);
    QApplication::sendEvent(widget, &middle);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::MiddleButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
    EXPECT_EQ(input->GetWindowText(), CodesToTamFontText(UnicodeToCodes("வீடு").codes));
    // The release of the middle button is no left-button click.
    for (const Message& m : System::Get().Queue())
        EXPECT_NE(m.kind, Msg::LButtonUp);
    // A word selected with the mouse becomes the primary selection where the screen has one, and
    // leaves the clipboard alone where it has none.
    clipboard->setText(QStringLiteral("kept"));
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &twice);
    while (System::Get().DispatchNext()) {
    }
    EXPECT_EQ(input->GetSelText(), input->GetWindowText());
    if (clipboard->supportsSelection()) {
        EXPECT_EQ(clipboard->text(QClipboard::Selection), QStringLiteral("வீடு"));
    }
    EXPECT_EQ(clipboard->text(), QStringLiteral("kept"));
    Resources::Get().Clear();
}

} // namespace
