// dictbuild: turns a text store in entry markup into the program's dictionary files.
// Usage: dictbuild STORE_FILE OUTPUT_FOLDER
#include <cstdio>
#include <string>

#include "datafiles/DataFile.h"
#include "tools/DictionaryEncoder.h"

// Reads a text store whole, encodes it, verifies the result and only then writes the dictionary
// folder, stopping with exit code 1 at the first step that fails.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: dictbuild STORE_FILE OUTPUT_FOLDER\n");
        return 2;
    }
    std::string store;
    if (!ReadWholeFile(argv[1], store)) {
        std::fprintf(stderr, "dictbuild: %s: cannot be read\n", argv[1]);
        return 1;
    }
    dictbuild::EncodedDictionary dict;
    std::string error;
    if (!dictbuild::EncodeTextStore(store, argv[1], dict, error) || !dictbuild::VerifyEncodedDictionary(dict, error) ||
        !dictbuild::WriteDictionaryFolder(dict, argv[2], error)) {
        std::fprintf(stderr, "dictbuild: %s\n", error.c_str());
        return 1;
    }
    // Encoding may reorder entries, so the stored text can differ from the input; this is only a
    // note, and the exit code stays 0.
    if (dict.strTextStore != store)
        std::fprintf(stderr, "dictbuild: note: entries were regrouped by letter row\n");
    return 0;
}
