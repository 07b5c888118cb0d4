/*
 * Runs the host binary through the shell with each argument single-quoted, sends its standard
 * output and error to files in the test folder, and returns the exit status along with both files'
 * contents.
 */
#include "ToolRun.h"

#include <sys/wait.h>

#include <cstdlib>

namespace quorvel::test {
namespace {

std::string Quoted(const std::string& word) {
    std::string quoted(1, '\'');
    for (const char c : word) {
        // A quote inside the word closes the quoting, adds an escaped quote and reopens it, so
        // it's becomes 'it'\''s'.
        if (c == '\'') {
            quoted.append("'\\''");
        } else {
            quoted.push_back(c);
        }
    }
    quoted.push_back('\'');
    return quoted;
}

}  // namespace

ToolRun RunTool(const ferrolin::test::TempFolder& folder, const std::vector<std::string>& args) {
    std::string command = Quoted(QUORVEL_HOST_BIN);
    for (const std::string& arg : args) command.append(" ").append(Quoted(arg));
    const auto out = folder.Path() / "run.out";
    const auto err = folder.Path() / "run.err";
    command.append(" >").append(Quoted(out)).append(" 2>").append(Quoted(err));
    const int raw = std::system(command.c_str());
    // The status is -1 when the program did not exit normally, for example when a signal ended it.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ferrolin::test::ReadFileBytes(out),
            ferrolin::test::ReadFileBytes(err)};
}

}  // namespace quorvel::test
