// Reading the program's data files: text-mode rules on the raw bytes, the descramble table, start-folder paths.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Bytes that the scramble table maps onto themselves and that no scrambled data file may hold as
// plain bytes: the encoder never emits them, so a scrambled file never holds CR, 0x1A or NUL.
inline constexpr unsigned char kDataFileReservedBytes[3] = {0x00, 0x0D, 0x1A};

// The descramble table: scrambled byte -> plain byte. Built once; read-only afterwards.
const std::array<unsigned char, 256>& DescrambleTable();
// Its inverse, used by the data builder: plain byte -> scrambled byte.
const std::array<unsigned char, 256>& ScrambleTable();

// Applies the C library's text-mode input rules to raw bytes: a CR directly before an LF is dropped
// and a byte 0x1A ends the text.
std::string ApplyTextModeRules(std::string_view raw);

// The one way every data file is read. Only a regular file is read: a folder, a pipe or a device in
// the place of a data file counts as unreadable (a pipe would block, a device may never end). Nothing
// here throws; a file that cannot be opened or read is one outcome for the callers, who report it as
// they report a missing file.

// Opens a data file for reading (only a regular file) and gives its size: the descriptor, or -1.
int OpenDataFile(const std::string& path, std::uint64_t& size);

// Reads a file's bytes as they stand. False, with out empty, when it cannot be opened or a read fails.
bool ReadWholeFile(const std::string& path, std::string& out);

// Reads a file as the C library's text-mode stream would deliver it. False, with out empty, when it
// cannot be opened or a read fails on the way.
bool ReadTextModeFile(const std::string& path, std::string& out);

// Reads a file piece by piece (text-mode rules applied across the pieces) and hands each piece to take
// until take returns false or the text ends, so a reader that needs only the start of a file reads no
// more. False when the file cannot be opened or a read fails before take has stopped.
bool ReadTextModeFileWhile(const std::string& path, const std::function<bool(std::string_view)>& take);

// Reads a scrambled data file: text-mode rules on the raw bytes, then every byte descrambled.
bool ReadScrambledFile(const std::string& path, std::string& out);

// Scrambles plain bytes for writing a data file.
std::string ScrambleBytes(std::string_view plain);
// Descrambles bytes in place.
void DescrambleInPlace(std::string& bytes);

// Longest start folder that a path is built from; a longer one (or an empty one) makes the path
// relative to the current folder, never to the file system's root.
inline constexpr std::size_t kMaxStartFolderLength = 259;

// The path of a data file in the start folder: the folder, a separator unless it ends with one, and the
// name. An empty or overlong folder gives the bare name.
std::string MakeStartFolderPath(std::string_view startFolder, std::string_view name);
