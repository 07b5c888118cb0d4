#pragma once
// Runs quorvel-host as the program it is, its output caught in files of a test folder.

#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace quorvel::test {

using ToolRun = ferrolin::test::ProgramRun;

ToolRun RunTool(const ferrolin::test::TempFolder& folder, const std::vector<std::string>& args);

}  // namespace quorvel::test
