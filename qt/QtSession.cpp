// The desktop session: the Qt backend and the real services.
#include "qt/QtSession.h"

#include "platform/System.h"

namespace platform::qt {

DesktopSession::DesktopSession() : m_fonts(DirectoryFontRegistry::DefaultDirectory())
{
    System& sys = System::Get();
    sys.SetBackend(&m_backend);
    sys.SetMessageBoxes(&m_messageBoxes);
    sys.SetSound(&m_sound);
    sys.SetFonts(&m_fonts);
    sys.SetClipboard(&m_clipboard);
    sys.SetTextConverter(&m_converter);
}

DesktopSession::~DesktopSession()
{
    m_sound.Stop();
    System::Get().Reset();
}

} // namespace platform::qt
