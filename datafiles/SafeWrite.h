// Replacing a file's whole content in one step, so a failed write never leaves it half written.
#pragma once

#include <string>
#include <string_view>

// Writes the bytes to a temporary file of a unique name beside the target (created exclusively, so an
// existing file is never reused or overwritten), then renames it over the target. False, with the
// target untouched and the temporary removed, when any step fails.
bool ReplaceFileContent(const std::string& path, std::string_view bytes);
