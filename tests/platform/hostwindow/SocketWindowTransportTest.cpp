// The component's side of the host window transport: the private folder, the socket per window
// and the datagrams that reach it.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/hostwindow/HostWindowFolder.h"
#include "platform/hostwindow/SocketWindowTransport.h"
#include "tests/support/TempFolder.h"

namespace ferrolin {
namespace {

using test::TempFolder;

// XDG_RUNTIME_DIR points at a fresh temporary folder for each test, so the host window folder and
// its sockets are made inside it and go with it. Each socket that Listen opens is closed in
// TearDown.
class SocketWindowTransportTest : public ::testing::Test {
protected:
    // The 1 overwrites any value inherited from the environment.
    void SetUp() override { setenv("XDG_RUNTIME_DIR", m_runtime.Path().c_str(), 1); }
    void TearDown() override {
        for (const int fd : m_sockets) close(fd);
        unsetenv("XDG_RUNTIME_DIR");
    }

    // A host listening for `window`, as quorvel-host does it.
    int Listen(HWND window) {
        // With true the folder is made when it is missing; in these tests Listen is what brings it
        // into being.
        const Result<void> folder = CheckHostWindowFolder(true);
        EXPECT_TRUE(folder) << folder.Why();
        const auto path = HostWindowSocketPath(window);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, path->c_str());
        // Non-blocking, so the recv loop in Received ends with -1 once the queue is empty instead
        // of waiting for more.
        const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        m_sockets.push_back(fd);
        return fd;
    }

    // Each recv returns one whole datagram, so the vector lists the datagrams in the order they
    // were sent.
    static std::vector<std::string> Received(int fd) {
        std::vector<std::string> datagrams;
        char buffer[256];
        ssize_t size;
        while ((size = recv(fd, buffer, sizeof buffer, 0)) >= 0) {
            datagrams.emplace_back(buffer, static_cast<std::size_t>(size));
        }
        return datagrams;
    }

    TempFolder m_runtime;
    std::vector<int> m_sockets;
};

// The six calls reach socket 1234 in order and socket 99 gets nothing, so each datagram goes only
// to the socket named by its window. SetParent goes to the parent's socket; the child 0x100000002
// appears as 4294967298.
TEST_F(SocketWindowTransportTest, EachCallReachesTheHostWindowsSocket) {
    const int host = Listen(1234);
    const int other = Listen(99);
    SocketWindowTransport transport;
    transport.EnableWindow(1234, false);
    transport.SetParent(0x100000002LL, 1234);  // our own window: only the host is told
    transport.SetForegroundWindow(1234);
    transport.BringWindowToTop(1234);
    transport.PostMessage(1234, 32768, 3, 1);
    transport.EnableWindow(1234, true);
    EXPECT_EQ(Received(host),
              (std::vector<std::string>{"enable 0", "setparent 4294967298 1234", "foreground",
                                        "top", "post 32768 3 1", "enable 1"}));
    EXPECT_TRUE(Received(other).empty());
    // The socket is named by the handle in decimal, inside the folder under the runtime folder.
    EXPECT_EQ(m_runtime.Path() / "quorvel" / "1234", *HostWindowSocketPath(1234));
}

// Each call here has no reachable listener and must return quietly; the test passes if none of
// them crashes or hangs. 0 and 0x100000000 (2^32) are handles that cannot name a host window.
TEST_F(SocketWindowTransportTest, WithoutAListeningHostNothingHappens) {
    SocketWindowTransport transport;
    transport.EnableWindow(5, false);  // no folder at all
    const int host = Listen(5);
    transport.EnableWindow(6, false);  // a folder, but no socket for 6
    transport.EnableWindow(0, false);  // handles that cannot name a host window
    transport.EnableWindow(0x100000000LL, false);
    EXPECT_TRUE(Received(host).empty());
    // The socket file stays on disk after close; clearing m_sockets keeps TearDown from closing
    // the descriptor a second time.
    close(host);
    m_sockets.clear();
    transport.PostMessage(5, 1, 2, 3);  // a socket file that nobody reads any more
}

// A folder with mode 0750 is refused. Two calls give one stderr line, so the complaint is made
// once per transport. A symlink put in the folder's place is also Unsafe and reported as not a
// directory, so the check does not follow the link.
TEST_F(SocketWindowTransportTest, AFolderOpenToOthersIsNeverUsed) {
    const int host = Listen(7);
    const auto folder = m_runtime.Path() / "quorvel";
    chmod(folder.c_str(), 0750);
    SocketWindowTransport transport;
    testing::internal::CaptureStderr();
    transport.EnableWindow(7, false);
    transport.EnableWindow(7, true);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Received(host).empty());
    EXPECT_NE(err.find("mode must be 0700"), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "said once";

    const auto unsafe = static_cast<int>(HostWindowFolderFault::Unsafe);
    EXPECT_EQ(CheckHostWindowFolder(true).Fault().code, unsafe);
    chmod(folder.c_str(), 0700);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory_symlink(m_runtime.Path(), folder);
    const Result<void> link = CheckHostWindowFolder(true);
    EXPECT_EQ(link.Fault().code, unsafe);
    EXPECT_NE(link.Why().find("not a directory"), std::string::npos) << link.Why();
}

// Once the run has taken the host's window, the result is posted even when a later check of the
// folder would fail (EIO) and when sending meets a passing shortage.
TEST_F(SocketWindowTransportTest, TheResultArrivesThroughPassingFailures) {
    // The end of each pass closes the socket, clears the list and removes the folder, so the next
    // pass's Listen starts from an empty runtime folder.
    for (const int error : {EINTR, EAGAIN, ENOBUFS}) {
        const int host = Listen(1234);
        // A post meets kSendAttempts - 1 failures, so only its last permitted attempt succeeds;
        // with 3 attempts it would fail twice and then be delivered.
        int checks = 0, failuresLeft = SocketWindowTransport::kSendAttempts - 1;
        SocketWindowTransport::SystemCalls calls = SocketWindowTransport::RealSystemCalls();
        const auto realCheck = calls.checkFolder;
        // Only the first folder check is real; every later one fails, which shows that the post no
        // longer depends on a fresh check passing.
        calls.checkFolder = [&]() -> Result<void> {
            if (checks++ == 0) return realCheck();
            return Failure{"Input/output error", static_cast<int>(HostWindowFolderFault::Unsafe)};
        };
        const auto realSend = calls.sendTo;
        bool failing = false;
        // Failures start only once failing is set, so the enable datagram before it is sent
        // normally.
        calls.sendTo = [&](int fd, const std::string& datagram, const sockaddr* to, socklen_t n) {
            if (failing && failuresLeft > 0) {
                --failuresLeft;
                errno = error;
                return ssize_t{-1};
            }
            return realSend(fd, datagram, to, n);
        };
        SocketWindowTransport transport(calls);
        transport.EnableWindow(1234, false);
        failing = true;
        transport.PostMessage(1234, 32768, 3, 0);
        // All injected failures were used up, so the transport retried until the send went
        // through.
        EXPECT_EQ(failuresLeft, 0);
        EXPECT_EQ(Received(host), (std::vector<std::string>{"enable 0", "post 32768 3 0"}))
            << std::strerror(error);
        close(host);
        m_sockets.clear();
        std::filesystem::remove_all(m_runtime.Path() / "quorvel");
    }
}

// With a lasting ENOBUFS the transport makes exactly kSendAttempts tries and gives up within
// kSendTimeoutMs, and nothing is delivered.
TEST_F(SocketWindowTransportTest, ALastingFailureEndsTheSendWithinTheTimeout) {
    const int host = Listen(1234);
    SocketWindowTransport::SystemCalls calls = SocketWindowTransport::RealSystemCalls();
    int attempts = 0;
    calls.sendTo = [&](int, const std::string&, const sockaddr*, socklen_t) {
        ++attempts;
        errno = ENOBUFS;
        return ssize_t{-1};
    };
    SocketWindowTransport transport(calls);
    const auto start = std::chrono::steady_clock::now();
    transport.PostMessage(1234, 1, 2, 3);
    EXPECT_LT(std::chrono::steady_clock::now() - start,
              std::chrono::milliseconds(SocketWindowTransport::kSendTimeoutMs));
    EXPECT_EQ(attempts, SocketWindowTransport::kSendAttempts);
    EXPECT_TRUE(Received(host).empty());
}

// A folder that was not there when the run began is not taken up later: the run decided that no
// host listens.
TEST_F(SocketWindowTransportTest, AFolderMissingAtTheStartStaysRefused) {
    // The first call finds no folder, and the transport keeps that answer, so the post made after
    // Listen creates the socket is still not delivered.
    SocketWindowTransport transport;
    transport.EnableWindow(5, false);
    const int host = Listen(5);
    transport.PostMessage(5, 1, 2, 3);
    EXPECT_TRUE(Received(host).empty());
}

// An unset or empty XDG_RUNTIME_DIR falls back to a folder under /tmp named with the effective
// user ID. A 120-character runtime folder makes the socket path longer than sockaddr_un's sun_path
// can hold, so no path is given.
TEST_F(SocketWindowTransportTest, FolderFallsBackToAPerUserFolderUnderTmp) {
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(HostWindowFolderPath(), "/tmp/quorvel-" + std::to_string(geteuid()));
    setenv("XDG_RUNTIME_DIR", "", 1);
    EXPECT_EQ(HostWindowFolderPath(), "/tmp/quorvel-" + std::to_string(geteuid()));
    setenv("XDG_RUNTIME_DIR", std::string(120, 'r').c_str(), 1);
    EXPECT_FALSE(HostWindowSocketPath(1).has_value());
}

}  // namespace
}  // namespace ferrolin
