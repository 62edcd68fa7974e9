// Installing the three dictionary fonts for the user.
#include "dictionary/FontInstall.h"

#include <cstdlib>

std::string FontSourceFolder(const std::string& startDir)
{
    // No start folder: relative to the current folder.
    if (startDir.empty())
        return "TamFont/";
    std::string folder = startDir;
    if (folder.back() != '/')
        folder += '/';
    return folder + "TamFont/";
}

std::string UserFontFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return std::string(dataHome) + (std::string(dataHome).back() == '/' ? "" : "/") + "fonts/";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + (std::string(home).back() == '/' ? "" : "/") + ".local/share/fonts/";
    return {};
}

int InstallFonts(const std::string& sourceFolder, const std::string& targetFolder, FontInstallSteps& steps)
{
    for (const FontFile& font : kDictionaryFonts) {
        if (!steps.CopyFontFile(sourceFolder + font.file, targetFolder + font.file)) {
            steps.ShowMessage(" Unable to copy Font");
            break;
        }
    }
    // Registration runs in any case, on whatever stands in the target folder.
    int lastResult = 0;
    for (const FontFile& font : kDictionaryFonts) {
        const std::string path = targetFolder + font.file;
        lastResult = steps.AddFontResource(path);
        if (lastResult == 0) {
            steps.ShowMessage("Fail To Install Font");
            break;
        }
        lastResult = steps.RecordFontFace(font.face, path);
        if (lastResult == 0) {
            steps.ShowMessage("Fail To Install Font");
            break;
        }
        lastResult = steps.BroadcastFontChange();
        if (lastResult == 0) {
            steps.ShowMessage(" Fail To Install Font");
            break;
        }
    }
    // A failed copy is overruled by a registration that ends in 1.
    return lastResult == 1 ? 1 : 0;
}
