#include "viewer/PageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/paths/ReplacementAttributes.h"

namespace ferrolin::view {
namespace {

std::string ErrnoText(std::string_view what) {
    return std::string(what) + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t done = ::write(fd, bytes.data(), bytes.size());
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    return true;
}

// The rename is durable only once the folder's entry is on disk; the page is in place either
// way, so a folder that cannot be flushed does not fail the write.
void FlushFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string WritePageFile(const std::filesystem::path& path, std::string_view html) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string temp = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return ErrnoText("cannot be created");
    std::string failure;
    // mkstemp makes the file private; a page is an ordinary new file (0666 less the umask).
    if (!ApplyReplacementAttributes(fd, AttributesOfNewFile()) || !WriteAll(fd, html) ||
        ::fsync(fd) != 0) {
        failure = ErrnoText("cannot be written");
    }
    // A failed close may be the write that did not reach the disk.
    if (::close(fd) != 0 && failure.empty()) failure = ErrnoText("cannot be written");
    if (failure.empty() && std::rename(temp.c_str(), path.c_str()) != 0)
        failure = ErrnoText("cannot be written");
    if (!failure.empty()) {
        ::unlink(temp.c_str());
        return failure;
    }
    FlushFolder(folder);
    return failure;
}

}  // namespace ferrolin::view
