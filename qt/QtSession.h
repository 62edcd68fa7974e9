// A desktop session: installs the Qt backend and the real services into the window layer for the
// lifetime of the object (after the QApplication exists).
#pragma once

#include "platform/Services.h"
#include "qt/QtBackend.h"
#include "qt/QtServices.h"
#include "tamiltext/ClipboardText.h"

#include <memory>

namespace platform::qt {

class DesktopSession {
public:
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    QtBackend& Backend() { return m_backend; }

private:
    QtBackend m_backend;
    QtMessageBox m_messageBoxes;
    MixerSound m_sound;
    DirectoryFontRegistry m_fonts;
    QtClipboard m_clipboard;
    TamilFaceTextConverter m_converter;
};

} // namespace platform::qt
