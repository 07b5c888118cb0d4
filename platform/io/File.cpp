#include "platform/io/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/io/PlacedFile.h"
#include "platform/paths/WindowsPath.h"

namespace ferrolin {

CFile::CFile() = default;
CFile::~CFile() { Close(); }

// Reading never locks the file: the flags (read, shared) ask for nothing more.
bool CFile::Open(const std::string& windowsPath, unsigned /*flags*/) {
    Close();
    const auto unixPath = ToUnixPath(windowsPath);
    if (!unixPath) return false;
    // Non-blocking, so that a FIFO at the path cannot hang the run.
    const int fd = ::open(unixPath->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    // Only a regular file is read here: a device or a FIFO is no file of the system's.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    // Back to blocking reads; the flag was only for the open.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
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
    if (!m_placed) {
        Close();
        return false;
    }
    m_fd = -1;
    const bool committed = m_placed->Commit();
    m_placed.reset();
    return committed;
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
