// The windowed program: the dictionary application on the Qt backend, in the current folder.
#include "app/CDictionaryApp.h"
#include "qt/QtSession.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("tamildict"));
    // The program ends when the main window's modal loop ends, not when a window closes.
    application.setQuitOnLastWindowClosed(false);
    platform::qt::DesktopSession session;
    return RunDictionaryApplication();
}
