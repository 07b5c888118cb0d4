#include "platform/io/ReadableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace ferrolin {

ReadableFile OpenReadableFile(const std::string& nativePath) {
    ReadableFile file;
    // Non-blocking, so that a FIFO at the path cannot hang the run.
    const int fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        file.error = errno;
        return file;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        file.error = errno;
        ::close(fd);
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        file.notAFile = true;
        return file;
    }
    // Back to blocking reads; the flag was only for the open.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.fd = fd;
    file.size = static_cast<std::uint64_t>(info.st_size);
    return file;
}

}  // namespace ferrolin
