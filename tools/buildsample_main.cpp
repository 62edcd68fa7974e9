// buildsample: compiles the sample dictionary sources into the program's data files.
// Usage: buildsample SOURCE_FOLDER OUTPUT_FOLDER
// SOURCE_FOLDER holds dict/*.txt, settings.txt, recent-tamil.txt and recent-english.txt.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "datafiles/DataFile.h"
#include "tools/DictionaryEncoder.h"
#include "tools/SampleSource.h"

namespace {

// Turns a folder of readable sources into a data folder in two stages. The dictionary comes first:
// its entries are compiled and arranged, encoded, verified and written, and a failure at any of
// these steps ends the run. Then the settings and the two recent-word lists each pass through
// BuildSmallFile, which reads a source, hands it to the given compile function and writes the
// resulting bytes with WriteFile. Messages go to stderr; the exit code is 2 for wrong usage and 1
// for a failed build.
bool WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// One small source -> one data file, through compile.
template <typename Compile>
bool BuildSmallFile(const std::filesystem::path& source, const std::filesystem::path& target, Compile compile)
{
    std::string text;
    if (!ReadWholeFile(source.string(), text)) {
        std::fprintf(stderr, "buildsample: %s: cannot be read\n", source.string().c_str());
        return false;
    }
    std::string bytes;
    std::string error;
    // Only the file name is passed on, without its folder, so messages begin like
    // "settings.txt:3:". A failed compile returns before the target is opened, which leaves an
    // existing file as it was.
    if (!compile(text, source.filename().string(), bytes, error)) {
        std::fprintf(stderr, "buildsample: %s\n", error.c_str());
        return false;
    }
    if (!WriteFile(target, bytes)) {
        std::fprintf(stderr, "buildsample: %s: cannot be written\n", target.string().c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: buildsample SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path source = argv[1];
    const fs::path output = argv[2];
    std::error_code ec;
    fs::create_directories(output, ec);

    std::vector<samplesource::CompiledEntry> entries;
    std::vector<std::string> errors;
    if (!samplesource::CompileSourceFolder((source / "dict").string(), entries, errors)) {
        for (const std::string& error : errors)
            std::fprintf(stderr, "buildsample: %s\n", error.c_str());
        return 1;
    }
    dictbuild::EncodedDictionary dict;
    std::string error;
    // The order matters: each step runs only if the one before succeeded, so a dictionary that
    // fails verification is not written.
    if (!dictbuild::EncodeDictionary(samplesource::ToEncoderEntries(entries), dict, error) ||
        !dictbuild::VerifyEncodedDictionary(dict, error) || !dictbuild::WriteDictionaryFolder(dict, output.string(), error)) {
        std::fprintf(stderr, "buildsample: %s\n", error.c_str());
        return 1;
    }

    bool ok = BuildSmallFile(source / "settings.txt", output / "File90.txt", samplesource::CompileSettings);
    // The call stands before "&& ok" so that it runs even after an earlier failure. One run then
    // reports the problems of all three small sources, and a single failure still makes ok false.
    ok = BuildSmallFile(source / "recent-tamil.txt", output / "File42.txt",
                        [](std::string_view text, std::string_view name, std::string& file, std::string& message) {
                            return samplesource::CompileRecentWords(text, name, true, file, message);
                        }) && ok;
    ok = BuildSmallFile(source / "recent-english.txt", output / "File43.txt",
                        [](std::string_view text, std::string_view name, std::string& file, std::string& message) {
                            return samplesource::CompileRecentWords(text, name, false, file, message);
                        }) && ok;
    if (!ok)
        return 1;
    std::printf("buildsample: %zu entries, text store of %zu bytes\n", entries.size(), dict.strTextStore.size());
    return 0;
}
