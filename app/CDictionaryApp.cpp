// The application object and the ordered start-up and shutdown of one process life.
#include "app/CDictionaryApp.h"

#include <filesystem>
#include <system_error>

#include "analyser/WordTable.h"
#include "datafiles/StartFolder.h"
#include "datafiles/CSettings.h"
#include "dictionary/CDictionaryDlg.h"
#include "platform/System.h"
#include "resources/DictionaryResources.h"
#include "tamiltext/Codec.h"
#include "tamiltext/KeyboardPictures.h"
#include "tamiltext/Tamil99Typing.h"
#include "tamiltext/TamilTypingLinks.h"

namespace {

void ShowWordListMessage(const char* text) { platform::MessageBox(text); }

// The module globals of the main window, as static initialisation leaves them.
void ResetMainWindowGlobals()
{
    g_nFoundEntries = 0;
    g_bTamilTyping = 1;
    g_bTamilInput = 1;
    g_bRecentListShown = 0;
    g_bStartPicture = 1;
    g_bNormalSearch = 1;
    g_bBusy = 0;
    g_bVariantSearch = 0;
    g_bShowFirstResult = 0;
    g_bParenResultSeen = 0;
    g_nClickedHomonym = 0;
    g_bBrowserDataLoaded = 0;
    g_bMinimizeRequest = 0;
    g_ptDragStart = {};
    g_pInputBox = nullptr;
    g_strClickedWord.clear();
    g_strRootCandidate.clear();
    g_strSearchText.clear();
    g_strParenResult.clear();
}

} // namespace

bool CDictionaryApp::InitInstance()
{
    // Control hosting, the 3-D look and the rich-edit library need nothing on this platform.
    BuildGlyphTable();
    BuildFontDecodeTables();
    // The Tamil 99 key maps exist before any window, so typing works from the first key.
    BuildTamil99KeyMaps();
    // The start folder: the current folder; left empty when it cannot be read.
    m_szStartDir.clear();
    std::error_code ec;
    const std::filesystem::path current = std::filesystem::current_path(ec);
    if (!ec)
        m_szStartDir = current.string();
    g_strStartFolder = m_szStartDir;
    g_dlgMain.DoModal();
    return false;
}

int RunDictionaryApplication()
{
    static bool firstRun = true;
    // The global objects in the order of construction (each object exists from static
    // initialisation; what its construction does that others can see happens here, in order).
    ResetMainWindowGlobals();         // the main window module's strings and flags
    g_dlgMain.ResetForStart();         // the main window object and its Tamil display font
    g_settings.Reset();                // the settings object
    g_theApp = CDictionaryApp();       // the application object
    g_strStartFolder.clear();
    if (firstRun) {
        // The word tables read their files during static initialisation; their message waits for
        // the message box, which shows it now, before any window.
        SetWordListMessageSink(ShowWordListMessage);
        firstRun = false;
    } else {
        g_MainWordTable = CWordTable();
        g_SpareWordTable = CWordTable(0);
        g_AppendedFormTable = CWordTable("Data38", 0);
    }
    RegisterDictionaryResources();
    RegisterKeyboardPictureResources();

    g_theApp.InitInstance();

    // Shutdown in reverse order: the main window object lets its font and renderer go.
    g_dlgMain.ResetForStart();
    return 0;
}
