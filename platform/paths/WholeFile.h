#pragma once
// Whole-file reading and atomic replacement on Windows-form paths, for small files the system
// rewrites in one piece (the remembered settings).

#include <sys/stat.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/paths/Existence.h"
#include "platform/paths/ReplacementAttributes.h"

namespace ferrolin {

// Files read whole (the target's definition file, the support file, the settings file, the drive
// map, a UI script) are small; anything larger is not such a file.
constexpr std::size_t kWholeFileLimit = 64u << 20;

// The file's bytes; none when it is not a regular file of at most kWholeFileLimit bytes (a
// folder, a FIFO, a device such as /dev/zero) or cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& windowsPath);
// The same for a Unix path (UTF-8) named from outside the system (an environment variable).
std::optional<std::string> ReadWholeUnixFile(const std::string& unixPath);

// A file that is read whole in order to be replaced, in a folder that other users may write (the
// remembered settings). It is taken only as a regular file with one link, opened without
// following a link at its path: whatever else stands there (a link to another of the user's
// files, a second name of one, a FIFO, a folder) may have been put there by someone else to have
// this program copy or overwrite what it leads to, and is left alone.
struct SoleFile {
    enum class State {
        Absent,   // nothing at the path
        Read,     // `bytes` and `info` hold the file
        Refused,  // something else is there, or the system could not say what, or it cannot be read
    };
    State state = State::Refused;
    std::string bytes;
    struct stat info {};    // the status of the file as it was opened and read
    FileIdentity identity;  // which file that was
};
SoleFile ReadSoleFile(const std::string& windowsPath);

// Replaces (or creates) the file with `bytes` so that a reader sees either the old file or the
// new one, never a part: a temporary file in the same folder is written whole with `attributes`,
// flushed to disk, closed (a failed close fails it) and renamed over the old one, then the folder
// is flushed. FALSE leaves the old file as it was and no temporary file behind.
bool ReplaceFileAtomically(const std::string& windowsPath, std::string_view bytes,
                           const ReplacementAttributes& attributes);

// The same for a Unix path (UTF-8) named from outside the system (the viewer's page), saying
// which step failed, with errno set.
enum class ReplaceOutcome { Done, NotCreated, NotWritten };
ReplaceOutcome ReplaceUnixFileAtomically(const std::string& unixPath, std::string_view bytes,
                                         const ReplacementAttributes& attributes);

// A rename is durable only once the folder's entry is on disk: flushes the folder that holds
// `unixPath`. The file is in place either way, so a folder that cannot be flushed changes nothing.
// (On Windows it does nothing: the move itself is written through.)
void FlushFolderOf(const std::string& unixPath);

}  // namespace ferrolin
