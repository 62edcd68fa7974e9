// Dump and golden-file helpers for the renderer tests.
#include "tests/dictionary/renderer_support.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace renderer_test {

std::string Escape(const std::string& bytes) {
    std::string out;
    // The unsigned type keeps bytes above 127 positive; as a negative char, 0xE8 would be printed
    // as \xffffffe8 instead of \xe8.
    for (unsigned char c : bytes) {
        // A backslash is doubled so that a literal one in the text can't be mistaken for the start
        // of an escape.
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    return out;
}

namespace {

std::string Describe(const platform::CharFormat& cf) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "face=%s bold=%d italic=%d colour=0x%06X twips=%d offset=%d",
                  cf.faceName.c_str(), (cf.effects & 1) ? 1 : 0, (cf.effects & 2) ? 1 : 0,
                  static_cast<unsigned>(cf.color), cf.height, cf.offset);
    return buf;
}

}  // namespace

std::string DumpView(const platform::RichEditModel& view) {
    const std::string text(view.GetText());
    std::string out;
    std::size_t runStart = 0;
    std::string runFormat;
    // The loop goes one step past the text: that last step has no character and only writes out
    // the run still open.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const std::string format =
            i < text.size() ? Describe(view.CharFormatAt(static_cast<int>(i))) : std::string();
        // At position 0 runFormat is still empty and differs from the first format, but no run is
        // open yet, so i > runStart keeps an empty line out of the dump.
        if (i == text.size() || (i > runStart && format != runFormat)) {
            if (i > runStart)
                out += "\"" + Escape(text.substr(runStart, i - runStart)) + "\" " + runFormat + "\n";
            runStart = i;
        }
        runFormat = format;
    }
    return out;
}

std::string CompareWithGolden(const std::string& name, const std::string& actual) {
    const std::string base = std::string(TAMILDICT_SOURCE_DIR) + "/tests/dictionary/golden/" + name;
    std::ifstream in(base + ".golden", std::ios::binary);
    std::stringstream expected;
    if (in) expected << in.rdbuf();
    if (in && expected.str() == actual) {
        // A match removes the .new file an earlier mismatch may have left.
        std::remove((base + ".new").c_str());
        return {};
    }
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is reported.
    std::ofstream(base + ".new", std::ios::binary) << actual;
    return "golden " + name + (in ? " differs" : " is missing") + "; wrote " + base + ".new\n--- expected\n" +
           expected.str() + "--- actual\n" + actual;
}

}  // namespace renderer_test
