// quorvel-host launch on Linux, run as the program it is: the host window's socket, the
// datagrams that reach it and the program it starts.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/hostwindow/HostWindowFolder.h"
#include "tests/quorvel/support/ToolRun.h"
#include "tests/support/TempFolder.h"

namespace quorvel {
namespace {

using ferrolin::test::TempFolder;

using test::RunTool;
using test::ToolRun;

// Each test gets its own runtime folder as XDG_RUNTIME_DIR, so the quorvel folder that holds
// host-window sockets starts out absent and no other test shares it.
class QuorvelHostLaunch : public ::testing::Test {
protected:
    // setenv changes the test's own environment, which the quorvel-host child started by RunTool
    // inherits.
    void SetUp() override { setenv("XDG_RUNTIME_DIR", m_runtime.Path().c_str(), 1); }
    void TearDown() override { unsetenv("XDG_RUNTIME_DIR"); }

    // Builds "launch <options> -- <probe> <probe args>": everything after -- is the program that
    // launch starts, here the window probe, with words such as nopost or garbage choosing what it
    // does.
    ToolRun Launch(const std::vector<std::string>& options, const std::vector<std::string>& probe) {
        std::vector<std::string> args = {"launch"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back("--");
        args.push_back(QUORVEL_WINDOW_PROBE_BIN);
        args.insert(args.end(), probe.begin(), probe.end());
        return RunTool(m_runtime, args);
    }

    TempFolder m_runtime;
};

TEST_F(QuorvelHostLaunch, PrintsTheWindowEventsAndEndsWithThePostedResult) {
    // A negative window number is accepted and names the socket file as written, -1234.
    const ToolRun run = Launch({"--window", "-1234", "--message", "32768", "--function", "3"}, {});
    EXPECT_EQ(run.out,
              "host window -1234: disabled\n"
              "host window -1234: now parent of window 4294967297\n"
              "host window -1234: enabled\n"
              "host window -1234: posted message 32768 wparam 3 lparam 2\n"
              "host window -1234: enabled\n"
              "program exited with status 0\n");
    // The status is 2, the lparam of the posted message, even though the probe itself exited 0.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "");
    // The socket is gone with the host.
    EXPECT_FALSE(std::filesystem::exists(m_runtime.Path() / "quorvel" / "-1234"));
}

TEST_F(QuorvelHostLaunch, WithoutAPostTheProgramsStatusStands) {
    // With nopost the probe exits 3 without posting, so its own status stands and no enabled or
    // posted lines appear.
    const ToolRun run = Launch({"--window", "5", "--message", "1", "--function", "2"}, {"nopost"});
    EXPECT_EQ(run.out,
              "host window 5: disabled\n"
              "host window 5: now parent of window 4294967297\n"
              "program exited with status 3\n");
    EXPECT_EQ(run.status, 3);
}

TEST_F(QuorvelHostLaunch, ADatagramThatDoesNotParseIsLoggedAndIgnored) {
    const ToolRun run = Launch({"--window", "5", "--message", "1", "--function", "2"}, {"garbage"});
    // The bad datagram is quoted with its newline shown as \x0a, and the host goes on: the output
    // still starts with the disable line, and status 2 still comes from a later post.
    EXPECT_EQ(run.err, "quorvel-host: ignored datagram \"enable  1\\x0a\"\n");
    EXPECT_EQ(run.out.find("host window 5: disabled\n"), 0u) << run.out;
    EXPECT_EQ(run.status, 2);
}

TEST_F(QuorvelHostLaunch, PassesTheCommandLineAndTheStore) {
    // /bin/sh as the program shows what it was given.
    const ToolRun run =
        RunTool(m_runtime, {"launch", "--store", "/x/y.db", "--window", "7", "--message", "9",
                            "--function", "70000", "--path", "C:\\a,b.xml", "--", "/bin/sh", "-c",
                            "printf '%s\\n' \"$QUORVEL_STORE|$1\"; exit 4", "sh"});
    // $1 holds the window, message, function and path joined by commas, and the comma inside the
    // path is not escaped; QUORVEL_STORE holds the --store value.
    EXPECT_EQ(run.out, "/x/y.db|7,9,70000,C:\\a,b.xml\nprogram exited with status 4\n");
    EXPECT_EQ(run.status, 4);
    // With --args and no --window, the text reaches the program untouched as one argument, spaces
    // included.
    const ToolRun raw = RunTool(
        m_runtime, {"launch", "--args", " 12 ,x", "--", "/bin/sh", "-c", "echo \"[$1]\"", "sh"});
    EXPECT_EQ(raw.out, "[ 12 ,x]\nprogram exited with status 0\n");
}

TEST_F(QuorvelHostLaunch, RefusesBadOptionsAndAnUnsafeFolder) {
    // Each set is refused with 125: too few options, a window of 2^31 (past the signed 32-bit
    // range), no window, a message that is not a number, and an unknown option.
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--window", "5"},
          {"--window", "2147483648", "--message", "1", "--function", "1"},
          {"--message", "1", "--function", "1"},
          {"--window", "5", "--message", "x", "--function", "1"},
          {"--frobnicate", "1"}}) {
        EXPECT_EQ(Launch(options, {}).status, 125) << options[0] << " " << options[1];
    }
    const auto folder = m_runtime.Path() / "quorvel";
    std::filesystem::create_directory(folder);
    // A quorvel folder that others can read (0755) is refused before anything is printed.
    chmod(folder.c_str(), 0755);
    const ToolRun run = Launch({"--window", "5", "--message", "1", "--function", "2"}, {});
    EXPECT_EQ(run.status, 125);
    EXPECT_NE(run.err.find("mode must be 0700"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST_F(QuorvelHostLaunch, ReplacesADeadHostsSocketButNotALiveOne) {
    // Sets up the runtime folder the way the host expects, then binds a datagram socket at window
    // 5's path so that a live listener holds it.
    ASSERT_TRUE(ferrolin::CheckHostWindowFolder(true));
    const std::string path = *ferrolin::HostWindowSocketPath(5);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    const int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::vector<std::string> options = {"--window", "5", "--message", "1", "--function", "2"};
    const ToolRun refused = Launch(options, {});
    EXPECT_EQ(refused.status, 125);
    EXPECT_NE(refused.err.find("another host already listens"), std::string::npos) << refused.err;
    close(fd);  // the socket file stays behind, as after a host that died
    // With no listener left, launch takes over the stale socket file, and the run goes on as
    // usual.
    const ToolRun run = Launch(options, {});
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out.find("host window 5: disabled\n"), 0u) << run.out;
}

TEST_F(QuorvelHostLaunch, AProgramThatCannotStart) {
    const ToolRun run = RunTool(m_runtime, {"launch", "--", "/no/such/program"});
    // No window options are needed to reach this failure; the status is 127 and the error names
    // the path.
    EXPECT_EQ(run.status, 127);
    EXPECT_NE(run.err.find("cannot start /no/such/program"), std::string::npos);
}

}  // namespace
}  // namespace quorvel
