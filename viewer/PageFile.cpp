#include "viewer/PageFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

}  // namespace

std::string WritePageFile(const std::filesystem::path& path, std::string_view html) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string temp = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return ErrnoText("cannot be created");
    // mkstemp makes the file private; a page is an ordinary file (0666 less the umask).
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    std::string failure;
    if (!WriteAll(fd, html)) failure = ErrnoText("cannot be written");
    if (::close(fd) != 0 && failure.empty()) failure = ErrnoText("cannot be written");
    if (failure.empty() && std::rename(temp.c_str(), path.c_str()) != 0)
        failure = ErrnoText("cannot be written");
    if (!failure.empty()) ::unlink(temp.c_str());
    return failure;
}

}  // namespace ferrolin::view
