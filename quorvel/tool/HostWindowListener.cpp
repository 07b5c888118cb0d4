/*
 * Binds a nonblocking Unix datagram socket at the path named for one host window and reads the
 * datagrams sent to it, one per call. Open first checks the host window folder, then fails if a
 * live listener already holds the path, and otherwise removes a stale socket file before binding.
 * Poll is meant to be called after a successful Open: with m_fd still -1, recv fails and Poll
 * returns nullopt. The destructor closes the socket and unlinks the path only when Open succeeded.
 */
#include "quorvel/tool/HostWindowListener.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/hostwindow/HostWindowFolder.h"

namespace quorvel {
namespace {

// The terminating NUL is copied too, so the path and its NUL have to fit in sun_path.
sockaddr_un AddressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

// A socket file that nobody listens on any more refuses a connection.
bool SomeoneListens(const std::string& path) {
    // connect on a datagram socket to a socket file that no process has bound fails, so a connect
    // that succeeds means the path is still in use.
    const int probe = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return false;
    const sockaddr_un address = AddressOf(path);
    const bool alive =
        connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return alive;
}

}  // namespace

// m_fd stays -1 unless Open succeeded, so a listener that never opened leaves any file at the path
// alone.
HostWindowListener::~HostWindowListener() {
    if (m_fd >= 0) {
        close(m_fd);
        unlink(m_path.c_str());
    }
}

ferrolin::Result<void> HostWindowListener::Open(ferrolin::HWND window) {
    if (const ferrolin::Result<void> folder = ferrolin::CheckHostWindowFolder(true); !folder) {
        return ferrolin::Failure{"host window folder refused: " + folder.Why()};
    }
    const auto path = ferrolin::HostWindowSocketPath(window);
    if (!path) {
        return ferrolin::Failure{"socket path too long under " + ferrolin::HostWindowFolderPath()};
    }
    struct stat info {};
    // lstat does not follow links, so a symbolic link at the path counts as not a socket and Open
    // fails; when lstat fails, nothing is there and binding goes ahead.
    if (lstat(path->c_str(), &info) == 0) {
        if (!S_ISSOCK(info.st_mode)) {
            return ferrolin::Failure{*path + " exists and is not a socket"};
        }
        if (SomeoneListens(*path)) {
            return ferrolin::Failure{"another host already listens for window " +
                                     std::to_string(window)};
        }
        // The stale file is removed because bind fails on a path that already exists.
        unlink(path->c_str());
    }
    // SOCK_NONBLOCK makes Poll's recv return -1 at once when nothing is queued, instead of
    // blocking.
    const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return ferrolin::Failure{std::string("socket: ") + std::strerror(errno)};
    }
    const sockaddr_un address = AddressOf(*path);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // The message is built before close, so the errno it reports is still the one set by bind.
        ferrolin::Failure failure{"cannot bind " + *path + ": " + std::strerror(errno)};
        close(fd);
        return failure;
    }
    // The path is kept only after a successful bind, so the destructor unlinks only a file this
    // listener created.
    m_fd = fd;
    m_path = *path;
    return {};
}

std::optional<HostWindowListener::Received> HostWindowListener::Poll() {
    char buffer[ferrolin::kHostWindowDatagramMax + 1];
    const ssize_t size = recv(m_fd, buffer, sizeof buffer, 0);
    // Any error, including an empty queue (EAGAIN), gives nullopt, which callers read as no
    // datagram waiting.
    if (size < 0) return std::nullopt;
    Received received;
    received.datagram.assign(buffer, static_cast<std::size_t>(size));
    // One byte more than the longest datagram fits: a longer one arrives cut and must not parse.
    if (static_cast<std::size_t>(size) <= ferrolin::kHostWindowDatagramMax) {
        received.event = ferrolin::ParseHostWindowDatagram(received.datagram);
    }
    return received;
}

}  // namespace quorvel
