#include "platform/paths/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/paths/Existence.h"
#include "platform/paths/StatIdentity.h"
#include "platform/paths/WindowsPath.h"

namespace ferrolin {
namespace {

// Short enough that a waiting run follows a finished save at once, long enough not to spin.
constexpr std::chrono::milliseconds kRetryStep{5};

// Never through a link; non-blocking, so that a FIFO put at the path cannot hang the run.
constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK;

// Opens the lock file, making it when it is missing. Every user who may write the folder must be
// able to take the lock, whatever umask the first of them had: a lock file made 0644 would shut
// every later user out of saving. It never holds data, so 0666 gives nothing away; and where
// writing is refused all the same, flock works on a file opened for reading.
int OpenLockFile(const std::string& unixPath) {
    // Two rounds: a file that another run makes between our two opens is opened by the second.
    for (int round = 0; round < 2; ++round) {
        OpenedEntry opened = OpenUnixPath(unixPath, O_RDWR | kOpenFlags);
        if (opened.existence == Existence::Unknown &&
            (opened.error == EACCES || opened.error == EPERM)) {
            opened = OpenUnixPath(unixPath, O_RDONLY | kOpenFlags);
        }
        if (opened.existence == Existence::Present) return opened.fd;
        if (opened.existence == Existence::Unknown) return -1;
        const OpenedEntry made = OpenUnixPath(unixPath, O_RDWR | O_CREAT | O_EXCL | kOpenFlags, 0);
        if (made.existence == Existence::Present) {
            // Made exclusively by this run, so the mode set here is the one it keeps.
            if (::fchmod(made.fd, 0666) == 0) return made.fd;
            ::close(made.fd);
            return -1;
        }
        if (made.error != EEXIST) return -1;
    }
    return -1;
}

}  // namespace

bool CExclusiveFileLock::Acquire(const std::string& windowsPath, std::chrono::milliseconds wait) {
    Release();
    const auto unixPath = ToUnixPath(windowsPath);
    if (!unixPath) return false;
    const int fd = OpenLockFile(*unixPath);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    m_identity = IdentityOf(info);
    // flock waits without a limit; polling keeps a stuck holder from hanging this run.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            return false;
        }
        std::this_thread::sleep_for(kRetryStep);
    }
    m_fd = fd;
    return true;
}

void CExclusiveFileLock::Release() {
    if (m_fd >= 0) {
        // Closing the only descriptor of the open file releases its lock.
        ::close(m_fd);
        m_fd = -1;
    }
}

}  // namespace ferrolin
