// Replacing a file's whole content through a unique temporary file and a rename.
#include "datafiles/SafeWrite.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

bool ReplaceFileContent(const std::string& path, std::string_view bytes)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    // A unique name in the same folder, so the rename replaces the file in one step.
    fs::path temp;
    std::FILE* out = nullptr;
    for (int attempt = 0; attempt < 100 && !out; ++attempt) {
        temp = target;
        temp += ".tmp" + std::to_string(attempt);
        std::error_code ec;
        if (fs::exists(temp, ec))
            continue;
        out = std::fopen(temp.c_str(), "wbx");
    }
    if (!out)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    const bool closed = std::fclose(out) == 0;
    std::error_code ec;
    if (written && closed) {
        fs::rename(temp, target, ec);
        if (!ec)
            return true;
    }
    fs::remove(temp, ec);
    return false;
}
