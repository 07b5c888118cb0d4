#pragma once
// An exclusive lock on a lock file beside a file that several runs read, change and replace (the
// remembered settings), so that one run's read-merge-replace never overlaps another's and no run
// loses the record that another has just written. The runs may be different users' sharing the
// folder: the lock file is made exclusively with mode 0666 whatever the umask, so that each of
// them can open it. It is made when missing and never removed: removing it would let a waiting
// run lock a file that is no longer the one in the folder. On Windows the lock file is opened
// shared for reading and writing and locked with LockFileEx; who may open it is what the folder's
// inheritance gives.

#include <chrono>
#include <string>

#include "platform/paths/Existence.h"

namespace ferrolin {

// How long a run waits for another run's save to finish; a save takes a few file operations,
// so a holder that keeps the lock longer is stuck and the save gives up.
constexpr std::chrono::milliseconds kFileLockWait{5000};

class CExclusiveFileLock {
public:
    CExclusiveFileLock() = default;
    CExclusiveFileLock(const CExclusiveFileLock&) = delete;
    CExclusiveFileLock& operator=(const CExclusiveFileLock&) = delete;
    ~CExclusiveFileLock() { Release(); }

    // Opens the regular file at `windowsPath` for reading and writing, or for reading where
    // writing is refused (made exclusively with mode 0666 when missing, never through a symbolic
    // link) and takes its exclusive lock, waiting up to `wait` for another holder. False when the
    // file cannot be opened or the lock cannot be had in time.
    bool Acquire(const std::string& windowsPath, std::chrono::milliseconds wait = kFileLockWait);
    void Release();
    // Which file the lock file is; valid while the lock is held.
    const FileIdentity& Identity() const { return m_identity; }

private:
    int m_fd = -1;
    FileIdentity m_identity;
};

}  // namespace ferrolin
