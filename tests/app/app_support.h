// Running the whole application headless in a folder of its own, with the steps a reader takes.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/HeadlessDriver.h"

// A fresh temporary folder that becomes the current folder; the old one comes back afterwards.
class ScopedFolder {
public:
    explicit ScopedFolder(const std::string& name);
    ~ScopedFolder();
    const std::filesystem::path& Path() const { return m_path; }
    void Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;
    bool Has(const std::string& name) const;

private:
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
    std::string m_previousDataHome;  // XDG_DATA_HOME before, restored afterwards
    bool m_hadDataHome = false;
};

// Copies every file of the built sample data folder into folder; false when it has not been built.
bool CopySampleData(const std::filesystem::path& folder);

// Sets the root-word option in folder's settings and reads folder's word lists into the analyser's
// tables: those read at static initialisation come from the folder the tests started in.
void UseRootWordSearch(const ScopedFolder& folder);

// The results list's items with any homonym number cut off, as letter codes.
std::vector<std::string> ResultHeadwordCodes();

// The texts of the message boxes shown so far.
std::vector<std::string> MessageTexts(const platform::HeadlessDriver& driver);

// Runs the application; each step runs when its modal loop waits for input. A final Esc (unless
// finalEsc is false) ends the main window when the steps did not.
void RunApplication(platform::HeadlessDriver& driver, std::vector<std::function<void()>> steps,
                    bool finalEsc = true);
