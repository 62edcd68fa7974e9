// Shared fixtures of the browser tests: the built sample data folder and a scratch folder.
#pragma once

#include <filesystem>
#include <string>

#include "browser/PageIndex.h"
#include "platform/RichEditModel.h"

// The data folder the build makes (build/data).
std::string SampleDataFolder();

// A fresh empty folder under the temporary folder, removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    void Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;

private:
    std::string m_path;
};

// The sample's whole text store and page data, loaded once, as the main window loads them.
struct SampleBook {
    static const SampleBook& Get();
    std::string store;
    PageIndex index;
};

// The text of every line of a view (line ends excluded).
std::vector<std::string> ViewLines(const platform::RichEditModel& view);
