// Installing the three dictionary fonts for the user: copy from "TamFont", then register each face.
#pragma once

#include <string>

// The operations the installation needs, with the result conventions it reads: a copy succeeds or
// fails; each registration step gives an int, 0 for failure (1 for plain success).
class FontInstallSteps {
public:
    virtual ~FontInstallSteps() = default;
    virtual bool CopyFontFile(const std::string& from, const std::string& to) = 0;
    virtual int AddFontResource(const std::string& path) = 0;
    virtual int RecordFontFace(const std::string& face, const std::string& path) = 0;
    virtual int BroadcastFontChange() = 0;
    virtual void ShowMessage(const std::string& text) = 0;
};

struct FontFile {
    const char* file;
    const char* face;
};

// The three fonts, in installation order.
inline constexpr FontFile kDictionaryFonts[3] = {
    {"Tam_mvdn.ttf", "TAM_VILARO_Marvidu"},
    {"Tam_mvdb.TTF", "TAM_VILARO_Marvidu Bold"},
    {"TREV.TTF", "Trevasi"},
};

// "<startDir>/TamFont/" (no doubled separator); "TamFont/" of the current folder without a start folder.
std::string FontSourceFolder(const std::string& startDir);

// The user's font folder: $XDG_DATA_HOME/fonts/ when that is an absolute path, else
// $HOME/.local/share/fonts/ (never a system folder). Empty when neither variable helps.
std::string UserFontFolder();

// Runs the copy loop and the registration loop; returns the new fonts-installed flag (1 only when the
// last registration result obtained is exactly 1).
int InstallFonts(const std::string& sourceFolder, const std::string& targetFolder, FontInstallSteps& steps);
