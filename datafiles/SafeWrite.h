// Replacing a file's whole content so that a failed or interrupted save never leaves it half written.
#pragma once

#include <string>
#include <string_view>

// What a save does with a symbolic link standing at the path.
enum class LinkHandling {
    kWriteThrough, // the link's target gets the content, the link stays
    kRefuse,       // nothing is written and the save fails (for files that must never reach elsewhere)
};

// Replaces the content of the file at path (created when it does not exist).
// - A symbolic link is handled as links says.
// - An existing file must be a regular file that can be opened for writing; otherwise nothing is
//   written and the result is false.
// - The bytes go to a temporary of a unique name beside the file (created exclusively, so nothing that
//   stands there is reused), which is flushed to disk and renamed over the file; the folder is flushed
//   after the rename. The file keeps its permission bits (and owner, where allowed).
// - Where no temporary can be made beside an existing file (a read-only folder), the file is rewritten
//   in place: room is reserved first, then the bytes are written, the rest cut off and flushed.
// - Every failure removes the temporary; temporaries left by an earlier process that was killed during
//   a save of the same file are removed.
[[nodiscard]] bool ReplaceFileContent(const std::string& path, std::string_view bytes,
                                      LinkHandling links = LinkHandling::kWriteThrough);

// The name part that marks this program's temporaries: "<file name><marker><process id>-<unique>".
inline constexpr std::string_view kSaveTemporaryMarker = ".tdsave-";
