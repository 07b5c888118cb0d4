/*
 * Finds the per-user folder that holds the host window sockets, checks that it is private before
 * either side uses it, and builds each window's socket path inside it. The check uses lstat, so a
 * symbolic link at the path is judged as the link itself and fails as not being a directory.
 */
#include "platform/hostwindow/HostWindowFolder.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace ferrolin {

std::string HostWindowFolderPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime != '\0') return std::string(runtime) + "/quorvel";
    return "/tmp/quorvel-" + std::to_string(geteuid());
}

namespace {

Failure Unsafe(std::string why) { return Failure{std::move(why), HostWindowFolderFault::Unsafe}; }

}  // namespace

Result<void> CheckHostWindowFolder(bool create) {
    const std::string folder = HostWindowFolderPath();
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0) {
        if (errno != ENOENT) return Unsafe(folder + ": " + std::strerror(errno));
        if (!create) {
            return Failure{folder + " does not exist", HostWindowFolderFault::Missing};
        }
        // If another process makes the folder between the lstat and this mkdir, mkdir gives
        // EEXIST, and the second lstat then checks that folder like any existing one.
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return Unsafe("cannot create " + folder + ": " + std::strerror(errno));
        if (lstat(folder.c_str(), &info) != 0) return Unsafe(folder + ": " + std::strerror(errno));
    }
    if (!S_ISDIR(info.st_mode)) return Unsafe(folder + " is not a directory");
    if (info.st_uid != geteuid()) return Unsafe(folder + " belongs to another user");
    // The mask 077 covers every group and other bit, so mode 0700 passes and 0750 fails.
    if ((info.st_mode & 077) != 0)
        return Unsafe(folder + " is open to other users (mode must be 0700)");
    return {};
}

std::optional<std::string> HostWindowSocketPath(HWND window) {
    std::string path = HostWindowFolderPath() + "/" + std::to_string(window);
    if (path.size() >= sizeof(sockaddr_un::sun_path)) return std::nullopt;
    return path;
}

}  // namespace ferrolin
