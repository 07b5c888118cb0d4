#include "platform/hostwindow/SocketWindowTransport.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/hostwindow/HostWindowFolder.h"
#include "platform/hostwindow/HostWindowProtocol.h"
#include "platform/text/TerminalText.h"

namespace ferrolin {

void SocketWindowTransport::EnableWindow(HWND window, bool enable) {
    HostWindowEvent event;
    event.kind = HostWindowEventKind::Enable;
    event.enable = enable;
    Send(window, FormatHostWindowDatagram(event));
}

void SocketWindowTransport::SetParent(HWND child, HWND newParent) {
    HostWindowEvent event;
    event.kind = HostWindowEventKind::SetParent;
    event.child = child;
    event.parent = newParent;
    const std::string datagram = FormatHostWindowDatagram(event);
    Send(child, datagram);
    if (newParent != child) Send(newParent, datagram);
}

void SocketWindowTransport::SetForegroundWindow(HWND window) {
    HostWindowEvent event;
    event.kind = HostWindowEventKind::Foreground;
    Send(window, FormatHostWindowDatagram(event));
}

void SocketWindowTransport::BringWindowToTop(HWND window) {
    HostWindowEvent event;
    event.kind = HostWindowEventKind::Top;
    Send(window, FormatHostWindowDatagram(event));
}

void SocketWindowTransport::PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    HostWindowEvent event;
    event.kind = HostWindowEventKind::Post;
    event.message = message;
    event.wParam = wParam;
    event.lParam = lParam;
    Send(window, FormatHostWindowDatagram(event));
}

bool SocketWindowTransport::FolderUsable() {
    if (m_folder != Folder::Undecided) return m_folder == Folder::Usable;
    const Result<void> folder = m_calls.checkFolder();
    if (folder) {
        // Nobody else can replace a private folder: it lies in the user's own runtime folder or
        // in /tmp, whose sticky bit keeps others from renaming or removing it.
        m_folder = Folder::Usable;
    } else {
        // A missing folder is one where no host has ever listened: nothing to say.
        if (!folder.Fault().Is(HostWindowFolderFault::Missing)) {
            std::fprintf(stderr, "host window folder refused: %s\n",
                         TerminalText(folder.Why()).c_str());
        }
        m_folder = Folder::Refused;
    }
    return m_folder == Folder::Usable;
}

void SocketWindowTransport::Send(HWND window, const std::string& datagram) {
    if (!IsHostWindowHandle(window) || !FolderUsable()) return;
    const auto path = HostWindowSocketPath(window);
    if (!path) return;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path->c_str(), path->size() + 1);
    const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kSendTimeoutMs);
    auto pause = std::chrono::milliseconds(10);
    for (int attempt = 1;; ++attempt) {
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
        if (left.count() <= 0) break;
        // A host that stopped reading must not hang the component for ever.
        timeval timeout{static_cast<time_t>(left.count() / 1000000),
                        static_cast<suseconds_t>(left.count() % 1000000)};
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        if (m_calls.sendTo(fd, datagram, reinterpret_cast<const sockaddr*>(&address),
                           sizeof address) >= 0) {
            break;
        }
        // A passing shortage is tried again after a short pause; any other failure (no socket,
        // nobody listening) is what a dead window handle gives: nothing.
        const int error = errno;
        if ((error != EINTR && error != EAGAIN && error != ENOBUFS) || attempt == kSendAttempts)
            break;
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - Clock::now()));
        pause *= 2;
    }
    close(fd);
}

SocketWindowTransport::SystemCalls SocketWindowTransport::RealSystemCalls() {
    SystemCalls calls;
    calls.checkFolder = [] { return CheckHostWindowFolder(false); };
    calls.sendTo = [](int fd, const std::string& datagram, const sockaddr* to, socklen_t length) {
        return sendto(fd, datagram.data(), datagram.size(), MSG_NOSIGNAL, to, length);
    };
    return calls;
}

}  // namespace ferrolin
