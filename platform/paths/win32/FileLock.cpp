// The settings lock on Windows: the lock file opened with CreateFileW, shared with the other
// runs' readers and writers (each holds it open to lock it), and locked with LockFileEx.
#include "platform/paths/FileLock.h"

#include <io.h>

#include <cerrno>
#include <thread>

#include "platform/paths/WindowsPath.h"
#include "platform/paths/win32/NativeHandle.h"

namespace ferrolin {
namespace {

// Short enough that a waiting run follows a finished save at once, long enough not to spin.
constexpr std::chrono::milliseconds kRetryStep{5};

constexpr DWORD kShared = FILE_SHARE_READ | FILE_SHARE_WRITE;

// Opens the lock file, made when it is missing (OPEN_ALWAYS: another run that makes it meanwhile
// is no failure); where writing is refused, an existing one for reading, which LockFileEx takes
// all the same. A reparse point at the path is opened as itself, and refused below.
HANDLE OpenLockFile(const std::string& nativePath) {
    HANDLE handle = OpenNativeHandle(nativePath, GENERIC_READ | GENERIC_WRITE, kShared, OPEN_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
    if (handle == INVALID_HANDLE_VALUE && errno == EACCES) {
        handle = OpenNativeHandle(nativePath, GENERIC_READ, kShared, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
    }
    return handle;
}

}  // namespace

bool CExclusiveFileLock::Acquire(const std::string& windowsPath, std::chrono::milliseconds wait) {
    Release();
    const auto nativePath = ToUnixPath(windowsPath);
    if (!nativePath) return false;
    const HANDLE handle = OpenLockFile(*nativePath);
    if (handle == INVALID_HANDLE_VALUE) return false;
    HandleStatus status;
    if (!StatusOfHandle(handle, &status) || status.reparsePoint || !status.disk ||
        !S_ISREG(status.info.st_mode)) {
        ::CloseHandle(handle);
        return false;
    }
    // LockFileEx can wait without a limit only; polling keeps a stuck holder from hanging this run.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        OVERLAPPED whole{};
        if (::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                         MAXDWORD, &whole)) {
            break;
        }
        if (::GetLastError() != ERROR_LOCK_VIOLATION ||
            std::chrono::steady_clock::now() >= deadline) {
            ::CloseHandle(handle);
            return false;
        }
        std::this_thread::sleep_for(kRetryStep);
    }
    const int fd = DescriptorOfHandle(handle, false);
    if (fd < 0) return false;
    m_fd = fd;
    m_identity = status.identity;
    return true;
}

void CExclusiveFileLock::Release() {
    if (m_fd >= 0) {
        // Closing the only handle of the open file releases its lock.
        ::_close(m_fd);
        m_fd = -1;
    }
}

}  // namespace ferrolin
