#include "platform/io/File.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/io/PlacedFile.h"
#include "platform/paths/WindowsPath.h"

namespace ferrolin {

CFile::CFile() = default;
CFile::~CFile() { Close(); }

bool CFile::Open(const std::string& windowsPath, unsigned flags) {
    Close();
    const auto unixPath = ToUnixPath(windowsPath);
    if (!unixPath) return false;
    // Non-blocking, so that a FIFO at the path cannot hang the run.
    int mode = O_CLOEXEC | O_NONBLOCK;
    if (flags & modeWrite) {
        // A file written is never reached through a symbolic link at its last component: the
        // user was asked about the link, not about whatever it points to.
        mode |= O_WRONLY | O_NOFOLLOW;
        if (flags & modeCreate) mode |= O_CREAT;
    } else {
        mode |= O_RDONLY;
    }
    const int fd = ::open(unixPath->c_str(), mode, 0666);
    if (fd < 0) return false;
    // Only a regular file is written or read here: a device or a FIFO is no file of the system's.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    // Back to blocking reads and writes; the flag was only for the open.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Not shared: a second exclusive opener of the same file is refused while this one is open.
    // The file is emptied only once the lock is held, so a refused opener changes nothing.
    if ((flags & shareExclusive) && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    if ((flags & modeWrite) && (flags & modeCreate) && ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

bool CFile::OpenPlaced(const std::string& windowsPath, Placement placement) {
    Close();
    auto placed = std::make_unique<CPlacedFile>();
    if (!placed->Open(windowsPath, placement)) return false;
    m_fd = placed->Fd();
    m_placed = std::move(placed);
    return true;
}

bool CFile::Commit() {
    if (m_fd < 0) return false;
    if (m_placed) {
        m_fd = -1;
        const bool committed = m_placed->Commit();
        m_placed.reset();
        return committed;
    }
    // A write the disk has not taken yet, or one a network share lost, shows only here.
    const bool flushed = ::fsync(m_fd) == 0;
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    return flushed && closed;
}

void CFile::Write(const void* data, std::size_t size) {
    if (m_fd < 0) throw CFileException("file not open");
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(m_fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            throw CFileException(std::strerror(errno));
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

std::size_t CFile::Read(void* data, std::size_t size) {
    if (m_fd < 0) throw CFileException("file not open");
    for (;;) {
        const ssize_t got = ::read(m_fd, data, size);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) throw CFileException(std::strerror(errno));
    }
}

void CFile::Close() {
    if (m_placed) {
        m_fd = -1;
        m_placed.reset();  // removes the new file
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

}  // namespace ferrolin
