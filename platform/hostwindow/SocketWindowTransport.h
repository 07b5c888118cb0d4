#pragma once
// The component's window transport: each window service on a host window becomes one datagram
// (HostWindowProtocol.h) sent to that window's socket (HostWindowFolder.h). No socket, or no host
// listening, and the call does nothing, as a call on a dead window handle does. Install it with
// SetWindowTransport at start-up.
//
// The host must learn the result whenever its window was reachable when the run began. So the
// folder is judged once, at the first datagram (the run takes the host's window at its start):
// private then, it is used for the whole run, and a later check that fails on the way (an I/O
// error) cannot drop the posted result; missing or unsafe then, it stays refused. A datagram that
// meets a passing shortage (EINTR, EAGAIN, ENOBUFS) is sent again a few times, all attempts
// together within the send timeout, so a host that stopped reading never hangs the component.

#include <sys/socket.h>
#include <sys/types.h>

#include <functional>
#include <string>

#include "platform/hostwindow/HostWindowFolder.h"
#include "platform/result/Result.h"
#include "platform/window/WindowTransport.h"

namespace ferrolin {

class SocketWindowTransport : public IWindowTransport {
public:
    // The system calls the transport makes; tests put failing ones in their place.
    struct SystemCalls {
        std::function<Result<void>()> checkFolder;  // as CheckHostWindowFolder(false)
        // As sendto(2): the bytes sent, or -1 with errno set.
        std::function<ssize_t(int fd, const std::string& datagram, const sockaddr* to,
                              socklen_t length)>
            sendTo;
    };
    static SystemCalls RealSystemCalls();

    // How long all attempts at one datagram may take together, and how many there are at most.
    static constexpr int kSendTimeoutMs = 2000;
    static constexpr int kSendAttempts = 4;

    SocketWindowTransport() : SocketWindowTransport(RealSystemCalls()) {}
    explicit SocketWindowTransport(SystemCalls calls) : m_calls(std::move(calls)) {}

    void EnableWindow(HWND window, bool enable) override;
    void SetParent(HWND child, HWND newParent) override;
    void SetForegroundWindow(HWND window) override;
    void BringWindowToTop(HWND window) override;
    void PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    enum class Folder { Undecided, Usable, Refused };

    void Send(HWND window, const std::string& datagram);
    bool FolderUsable();

    SystemCalls m_calls;
    Folder m_folder = Folder::Undecided;
};

}  // namespace ferrolin
