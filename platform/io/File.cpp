/*
 * Wraps one descriptor, opened for reading or, through CPlacedFile, for writing a new file that
 * takes its path only at Commit. m_fd is the descriptor either way, but while m_placed is set that
 * object owns it, so Commit and Close clear m_fd before resetting m_placed instead of closing it
 * themselves.
 */
#include "platform/io/File.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/io/PlacedFile.h"
#include "platform/io/ReadableFile.h"
#include "platform/paths/WindowsPath.h"

namespace ferrolin {
namespace {

// One call's share of a larger read or write: Windows' C runtime counts in unsigned int.
unsigned Chunk(std::size_t size) {
    // Caps one call at 2^30 bytes; Write loops over the rest, while Read just returns fewer.
    return static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30));
}

}  // namespace

CFile::CFile() = default;
CFile::~CFile() { Close(); }

// Reading never locks the file: the flags (read, shared) ask for nothing more.
bool CFile::Open(const std::string& windowsPath, unsigned /*flags*/) {
    // Any earlier file is closed first, so a placed one is removed uncommitted.
    Close();
    const auto unixPath = ToUnixPath(windowsPath);
    if (!unixPath) return false;
    const ReadableFile file = OpenReadableFile(*unixPath);
    if (file.fd < 0) return false;
    m_fd = file.fd;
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
    // The placed file closes the descriptor itself, so m_fd is dropped first and Close cannot
    // close it a second time.
    m_fd = -1;
    const bool committed = m_placed->Commit();
    m_placed.reset();
    return committed;
}

void CFile::Write(const void* data, std::size_t size) {
    if (m_fd < 0) throw CFileException("file not open");
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const auto written = ::write(m_fd, bytes, Chunk(size));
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
        const auto got = ::read(m_fd, data, Chunk(size));
        // A short count is returned as it is; only EINTR is tried again.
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
