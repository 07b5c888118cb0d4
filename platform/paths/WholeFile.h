#pragma once
// Whole-file reading and atomic replacement on Windows-form paths, for small files the system
// rewrites in one piece (the remembered settings).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ferrolin {

// Files read whole (the target's definition file, the support file, the settings file, the drive
// map, a UI script) are small; anything larger is not such a file.
constexpr std::size_t kWholeFileLimit = 64u << 20;

// The file's bytes; none when it is not a regular file of at most kWholeFileLimit bytes (a
// folder, a FIFO, a device such as /dev/zero) or cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& windowsPath);
// The same for a Unix path (UTF-8) named from outside the system (an environment variable).
std::optional<std::string> ReadWholeUnixFile(const std::string& unixPath);

// Replaces (or creates) the file with `bytes` so that a reader sees either the old file or the
// new one, never a part: a temporary file in the same folder is written whole, flushed to disk
// and renamed over the old one, then the folder is flushed. FALSE leaves the old file as it was
// and no temporary file behind.
bool ReplaceFileAtomically(const std::string& windowsPath, std::string_view bytes);

}  // namespace ferrolin
