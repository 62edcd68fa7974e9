// Test helpers for the renderer: a dump of a view's text with its per-character format, and golden
// files that write "<name>.new" beside themselves on a mismatch.
#pragma once

#include <string>

#include "platform/RichEditModel.h"

namespace renderer_test {

// Bytes outside printable ASCII as \xNN, so dumps and goldens are plain text.
std::string Escape(const std::string& bytes);

// One line per run of characters with one format: the text, then face, bold, italic, colour, height
// and offset.
std::string DumpView(const platform::RichEditModel& view);

// Compares actual with tests/dictionary/golden/<name>.golden. On a mismatch (or a missing file) writes
// <name>.new beside it and returns the difference as the failure message; empty when equal.
std::string CompareWithGolden(const std::string& name, const std::string& actual);

}  // namespace renderer_test
