/*
 * Runs the quorvel-host binary built for the tests with the given arguments, catching its output
 * in files of the folder.
 */
#include "tests/quorvel/support/ToolRun.h"

namespace quorvel::test {

ToolRun RunTool(const ferrolin::test::TempFolder& folder, const std::vector<std::string>& args) {
    std::vector<std::string> command = {QUORVEL_HOST_BIN};
    command.insert(command.end(), args.begin(), args.end());
    return ferrolin::test::RunProgram(folder, command);
}

}  // namespace quorvel::test
