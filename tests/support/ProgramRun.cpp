/*
 * Builds one shell line from the command, with standard output and error sent to run.out and
 * run.err in the test folder, runs it and reads both back.
 */
#include "tests/support/ProgramRun.h"

#include <sys/wait.h>

#include <cstdlib>

namespace ferrolin::test {
namespace {

// A shell word that stands for `word` exactly.
std::string Quoted(const std::string& word) {
    // Each quote becomes '\'' (close, escaped quote, reopen), so it's turns into 'it'\''s'.
    std::string quoted(1, '\'');
    for (const char c : word) {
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

ProgramRun RunProgram(const TempFolder& folder, const std::vector<std::string>& command) {
    std::string line;
    for (const std::string& word : command)
        line.append(line.empty() ? "" : " ").append(Quoted(word));
    const auto out = folder.Path() / "run.out";
    const auto err = folder.Path() / "run.err";
    line.append(" >").append(Quoted(out)).append(" 2>").append(Quoted(err));
    const int raw = std::system(line.c_str());
    // std::system returns a wait status: a program ended by a signal gives -1.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFileBytes(out), ReadFileBytes(err)};
}

}  // namespace ferrolin::test
