#pragma once
// Whether something is at a path, decided by examining or opening it, and never guessed from an
// error: only "no such file" and "not a folder" on the way (ENOENT, ENOTDIR) mean that nothing is
// there. Any other failure (EIO from a network share, EACCES on a folder on the way, ELOOP, a
// name too long) leaves the answer unknown, and each caller says what unknown means for it: a
// check before replacing a file counts it as existing, a save is skipped, a guard refuses.
// Every existence check of the project goes through here.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <string>

namespace ferrolin {

enum class Existence {
    Absent,   // nothing there
    Present,  // something there; its status is known
    Unknown,  // the system could not say
};

// Absent for ENOENT and ENOTDIR, Unknown for every other error.
Existence ExistenceAfterError(int error);

// Which file a path leads to, as the system tells files apart.
// (On Linux the device and inode; on Windows the volume's serial number and the file's index.)
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

struct EntryStatus {
    Existence existence = Existence::Unknown;
    struct stat info {};    // valid when Present
    FileIdentity identity;  // valid when Present
    bool link = false;      // the entry is a symbolic link (or, on Windows, a reparse point)
    int error = 0;          // the system's error when not Present

    bool IsPresent() const { return existence == Existence::Present; }
    bool IsFolder() const { return IsPresent() && S_ISDIR(info.st_mode); }
    bool IsLink() const { return IsPresent() && link; }
};

enum class LastLink {
    Follow,   // a symbolic link as the last component tells what lies at its end (stat)
    Examine,  // it is the entry itself (lstat)
};

// The entry at a Unix path (UTF-8).
EntryStatus ExamineUnixPath(const std::string& unixPath, LastLink link);
// The entry at a Windows-form path (code page 932). A path that does not map onto the file
// system (no drive or share behind it, text that does not convert) is Absent: nothing can be
// there, and nothing can be written there either.
EntryStatus ExaminePath(const std::string& windowsPath, LastLink link);

struct OpenedEntry {
    Existence existence = Existence::Unknown;
    int fd = -1;    // open when Present; the caller closes it
    int error = 0;  // the system's error when not Present
};
// open(2) of a Unix path, its failure read by the same rule: ENOENT and ENOTDIR are Absent, any
// other error (ELOOP for a link met with O_NOFOLLOW, EEXIST for O_EXCL) Unknown. On Windows the
// flags O_RDONLY, O_WRONLY, O_RDWR, O_CREAT, O_EXCL and O_TRUNC are taken into CreateFileW, disk
// files only, and a reparse point at the path is always refused (ELOOP), as O_NOFOLLOW would.
OpenedEntry OpenUnixPath(const std::string& unixPath, int flags, mode_t mode = 0);

// For tests only: when set, asked before every examination and opening above with the Unix path;
// a non-zero answer is taken as the system's failure with that errno (EIO, say), so that every
// caller's handling of an unknown answer can be shown without a failing disk. Null restores the
// system's own answers.
using SystemAnswerFault = int (*)(const std::string& unixPath);
void SetSystemAnswerFault(SystemAnswerFault fault);

}  // namespace ferrolin
