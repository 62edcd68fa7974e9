// Tamil letters inside a Latin caption or a help text are drawn in the Tamil face: a Latin face has no
// Tamil shaping, and text of a script that reaches a face without it draws badly (Qt says so).
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Resources.h"
#include "qt/QtPaint.h"
#include "qt/QtSession.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

std::vector<std::string> g_warnings;

void Record(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings.push_back(message.toStdString());
}

int ScriptWarnings()
{
    int count = 0;
    for (const std::string& w : g_warnings)
        if (w.find("OpenType support missing") != std::string::npos)
            ++count;
    return count;
}

TEST(TamilFace, MixedCaptionsAndHelpTextsGiveTamilToTheTamilFace)
{
    qt::DesktopSession session;
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Record);
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // A caption of both scripts on one line, and one of several lines (the keyboard pictures).
        Picture keys("KBU", {36, 23}, "\xE0\xAE\x85 A");
        qt::DrawPicture(painter, &keys, QRect(0, 0, 36, 23));
        Picture scheme("SCHEME", {300, 120}, "a \xE0\xAE\x85  aa \xE0\xAE\x86  K \xE0\xAE\x83\nk \xE0\xAE\x95\xE0\xAF\x8D  ng \xE0\xAE\x99\xE0\xAF\x8D");
        qt::DrawPicture(painter, &scheme, QRect(0, 30, 300, 120));
    }
    DialogTemplate dlg;
    dlg.id = 952;
    dlg.cx = 200;
    dlg.cy = 120;
    dlg.styles = kDlgBorder;
    dlg.controls = {{ControlKind::HelpPane, 1124, "MIXED_HELP", 0, 0, 200, 120, kVScroll}};
    Resources::Get().AddDialog(dlg);
    Resources::Get().AddHelpText("MIXED_HELP", "# Help\nPress Search (\xE0\xAE\xA4\xE0\xAF\x87\xE0\xAE\x9F\xE0\xAF\x81) or Enter.");
    Dialog dialog(952);
    ASSERT_TRUE(dialog.Create());
    QImage pane(dialog.GetWindowRect().Width(), dialog.GetWindowRect().Height(), QImage::Format_RGB32);
    {
        QPainter painter(&pane);
        qt::PaintTopLevel(painter, dialog);
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(ScriptWarnings(), 0);
    dialog.DestroyWindow();
    Resources::Get().Clear();
}

} // namespace
