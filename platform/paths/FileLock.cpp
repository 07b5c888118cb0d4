#include "platform/paths/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/paths/WindowsPath.h"

namespace ferrolin {
namespace {

// Short enough that a waiting run follows a finished save at once, long enough not to spin.
constexpr std::chrono::milliseconds kRetryStep{5};

}  // namespace

bool CExclusiveFileLock::Acquire(const std::string& windowsPath, std::chrono::milliseconds wait) {
    Release();
    const auto unixPath = ToUnixPath(windowsPath);
    if (!unixPath) return false;
    const int fd =
        ::open(unixPath->c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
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
