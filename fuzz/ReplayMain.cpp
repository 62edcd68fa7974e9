// A plain main for a fuzz target where libFuzzer is not there (the normal compiler): runs the target
// once over every input named on the command line, so seeds and saved crash inputs are checked by the
// test command. An argument is a file, a folder (every file in it) or a glob pattern.
#include <glob.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

void AddInputs(const std::string& argument, std::vector<std::string>& inputs)
{
    namespace fs = std::filesystem;
    glob_t matches{};
    if (::glob(argument.c_str(), GLOB_NOCHECK, nullptr, &matches) != 0)
        return;
    for (std::size_t i = 0; i < matches.gl_pathc; ++i) {
        const fs::path path(matches.gl_pathv[i]);
        std::error_code ec;
        if (fs::is_directory(path, ec)) {
            for (const auto& entry : fs::directory_iterator(path, ec))
                if (entry.is_regular_file(ec))
                    inputs.push_back(entry.path().string());
        } else if (fs::is_regular_file(path, ec)) {
            inputs.push_back(path.string());
        }
    }
    ::globfree(&matches);
}

bool ReadInput(const std::string& path, std::vector<std::uint8_t>& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    bytes.clear();
    std::uint8_t buffer[1 << 16];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i)
        AddInputs(argv[i], inputs);
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs found: the seeds are missing\n");
        return 1;
    }
    std::vector<std::uint8_t> bytes;
    for (const std::string& input : inputs) {
        if (!ReadInput(input, bytes)) {
            std::fprintf(stderr, "%s: cannot be read\n", input.c_str());
            return 1;
        }
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::printf("%zu inputs ran\n", inputs.size());
    return 0;
}
