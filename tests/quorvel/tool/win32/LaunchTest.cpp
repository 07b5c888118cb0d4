// quorvel-host launch on Windows, run as the program it is: a real window of its own whose handle
// the program receives, what the program's window calls show there, and the program it starts.

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/quorvel/support/ToolRun.h"
#include "tests/support/TempFolder.h"

namespace quorvel {
namespace {

using ferrolin::test::TempFolder;

using test::RunTool;
using test::ToolRun;

// The build's paths are the Linux machine's, which Wine shows as drive Z:.
std::string ProbePath() {
    std::string path = QUORVEL_WINDOW_PROBE_BIN;
    if (path.empty() || path[0] != '/') return path;
    for (char& c : path) c = c == '/' ? '\\' : c;
    return "Z:" + path;
}

class QuorvelHostLaunch : public ::testing::Test {
protected:
    ToolRun Launch(const std::vector<std::string>& options, const std::vector<std::string>& probe) {
        std::vector<std::string> args = {"launch"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back("--");
        args.push_back(ProbePath());
        args.insert(args.end(), probe.begin(), probe.end());
        return RunTool(m_folder, args);
    }

    TempFolder m_folder;
};

// The component enables the host window before it posts, and EnableWindow returns only once the
// host has handled it: the lines keep the program's order. The second EnableWindow finds the
// window enabled and sends nothing; SetParent with a window of the model is no call on a real
// window.
TEST_F(QuorvelHostLaunch, RecordsWhatReachesItsWindowAndEndsWithThePostedResult) {
    const ToolRun run = Launch({"--window", "-1234", "--message", "32768", "--function", "3"}, {});
    EXPECT_EQ(run.out,
              "host window -1234: disabled\n"
              "host window -1234: enabled\n"
              "host window -1234: posted message 32768 wparam 3 lparam 2\n"
              "program exited with status 0\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "");
}

TEST_F(QuorvelHostLaunch, WithoutAPostTheProgramsStatusStands) {
    const ToolRun run = Launch({"--window", "5", "--message", "1", "--function", "2"}, {"nopost"});
    EXPECT_EQ(run.out,
              "host window 5: disabled\n"
              "program exited with status 3\n");
    EXPECT_EQ(run.status, 3);
}

// The program receives the real window's handle in the first field, the other fields and its own
// words as given (quoted so that its runtime splits them back), and the store.
TEST_F(QuorvelHostLaunch, PassesItsWindowsHandleTheFieldsAndTheStore) {
    const ToolRun run = Launch({"--store", "C:\\x y\\s.db", "--window", "7", "--message", "9",
                                "--function", "70000", "--path", "C:\\my dir\\a,b.xml"},
                               {"echo", "two words", "", "q\"uote", "end\\"});
    const std::string head = "C:\\x y\\s.db|[echo][two words][][q\"uote][end\\][";
    ASSERT_EQ(run.out.substr(0, head.size()), head) << run.out;
    const std::string rest = run.out.substr(head.size());
    std::int32_t handle = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), handle);
    ASSERT_EQ(error, std::errc()) << rest;
    EXPECT_NE(handle, 0);
    EXPECT_NE(handle, 7) << "the real window's handle, not the name the lines use";
    EXPECT_EQ(std::string(end), ",9,70000,C:\\my dir\\a,b.xml]program exited with status 4\n");
    EXPECT_EQ(run.status, 4);

    const ToolRun raw =
        RunTool(m_folder, {"launch", "--args", " 12 ,x", "--", ProbePath(), "echo"});
    EXPECT_EQ(raw.out, "|[echo][ 12 ,x]program exited with status 4\n");
}

TEST_F(QuorvelHostLaunch, RefusesBadOptions) {
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"--window", "5"},
          {"--window", "2147483648", "--message", "1", "--function", "1"},
          {"--message", "1", "--function", "1"},
          {"--window", "5", "--message", "x", "--function", "1"},
          {"--frobnicate", "1"}}) {
        const ToolRun run = Launch(options, {});
        EXPECT_EQ(run.status, 125) << options[0] << " " << options[1];
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(QuorvelHostLaunch, AProgramThatCannotStart) {
    const ToolRun run = RunTool(m_folder, {"launch", "--", "C:\\no\\such\\program.exe"});
    EXPECT_EQ(run.status, 127);
    EXPECT_NE(run.err.find("cannot start C:\\no\\such\\program.exe"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace quorvel
