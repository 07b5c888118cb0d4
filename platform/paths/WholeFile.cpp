/*
 * Reads small files whole and replaces files atomically, on Windows-form paths mapped by
 * ToUnixPath or on Unix paths given directly. Each read opens non-blocking and takes the status
 * from fstat on the open descriptor. ReadOpenFile then decides, from that status and the bytes
 * read, whether the result is returned. ReadSoleFile adds two rules: the last component is not
 * followed as a link, and the file must have one link. Replacement writes a hidden temporary file
 * beside the target, flushes and closes it, renames it over the target, and then flushes the
 * folder.
 */
#include "platform/paths/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

#include "platform/paths/Existence.h"
#include "platform/paths/StatIdentity.h"
#include "platform/paths/WindowsPath.h"

namespace ferrolin {
namespace {

// One write may take fewer bytes than asked, so the loop goes on until all are written. EINTR
// retries, and a write that takes zero bytes fails rather than looping forever.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// For example, "a/b" gives "a", "/x" gives "/" and "x" gives ".".
std::string FolderOf(const std::string& unixPath) {
    const std::size_t slash = unixPath.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : unixPath.substr(0, slash);
}

// The bytes of an open regular file of at most kWholeFileLimit bytes.
std::optional<std::string> ReadOpenFile(int fd, const struct stat& info) {
    // The size from fstat is checked before any read, so a large file is refused without reading
    // it.
    if (!S_ISREG(info.st_mode) || static_cast<std::uint64_t>(info.st_size) > kWholeFileLimit) {
        return std::nullopt;
    }
    std::string bytes;
    std::vector<char> chunk(1 << 16);
    for (;;) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() > kWholeFileLimit) return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& windowsPath) {
    const auto unixPath = ToUnixPath(windowsPath);
    if (!unixPath) return std::nullopt;
    return ReadWholeUnixFile(*unixPath);
}

std::optional<std::string> ReadWholeUnixFile(const std::string& unixPath) {
    // Non-blocking, so that opening a FIFO with no writer cannot hang the run.
    const int fd = ::open(unixPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &info) == 0) bytes = ReadOpenFile(fd, info);
    ::close(fd);
    return bytes;
}

SoleFile ReadSoleFile(const std::string& windowsPath) {
    SoleFile file;
    const auto unixPath = ToUnixPath(windowsPath);
    // A path that does not map is Absent. Every later exit keeps the default Refused unless the
    // file is read.
    if (!unixPath) return {SoleFile::State::Absent, {}, {}, {}};
    // Non-blocking, so that a FIFO put there cannot hang the run before it is refused.
    const OpenedEntry opened = OpenUnixPath(*unixPath, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    // Existence::Unknown falls through to the return below with the state left at Refused.
    if (opened.existence == Existence::Absent) file.state = SoleFile::State::Absent;
    if (opened.existence != Existence::Present) return file;
    // When the file is regular with one link but ReadOpenFile fails, the state stays Refused while
    // info and identity are already filled.
    if (::fstat(opened.fd, &file.info) == 0 && S_ISREG(file.info.st_mode) &&
        file.info.st_nlink == 1) {
        file.identity = IdentityOf(file.info);
        if (auto bytes = ReadOpenFile(opened.fd, file.info)) {
            file.bytes = std::move(*bytes);
            file.state = SoleFile::State::Read;
        }
    }
    ::close(opened.fd);
    return file;
}

ReplaceOutcome ReplaceUnixFileAtomically(const std::string& unixPath, std::string_view bytes,
                                         const ReplacementAttributes& attributes) {
    const std::string folder = FolderOf(unixPath);
    // For "/d/s.ini", nameStart is 3 and temp is "/d/.s.ini.XXXXXX", in the same folder so the
    // rename never crosses file systems.
    const std::size_t nameStart =
        unixPath.rfind('/') == std::string::npos ? 0 : unixPath.rfind('/') + 1;
    std::string temp = folder + "/." + unixPath.substr(nameStart) + ".XXXXXX";
    // mkostemp fills in the six X's and creates the file exclusively, so an existing file is never
    // reused.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return ReplaceOutcome::NotCreated;
    bool written =
        ApplyReplacementAttributes(fd, attributes) && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // errno is saved before close and unlink can change it; the caller reads it after NotWritten.
    int error = errno;
    // A failed close may be the write that did not reach the disk.
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temp.c_str(), unixPath.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temp.c_str());
        // The saved errno is set again here, after unlink, so the caller sees the failure's errno
        // and not unlink's.
        errno = error;
        return ReplaceOutcome::NotWritten;
    }
    FlushFolderOf(unixPath);
    return ReplaceOutcome::Done;
}

bool ReplaceFileAtomically(const std::string& windowsPath, std::string_view bytes,
                           const ReplacementAttributes& attributes) {
    const auto unixPath = ToUnixPath(windowsPath);
    // An empty path, or one ending in '/', names no file, so it is refused before any temporary
    // name is built from it.
    if (!unixPath || unixPath->empty() || unixPath->back() == '/') return false;
    return ReplaceUnixFileAtomically(*unixPath, bytes, attributes) == ReplaceOutcome::Done;
}

void FlushFolderOf(const std::string& unixPath) {
    const int fd = ::open(FolderOf(unixPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace ferrolin
