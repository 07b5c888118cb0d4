#pragma once
// Runs quorvel-host as the program it is, its output caught in files of a test folder.

#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace quorvel::test {

struct ToolRun {
    int status;
    std::string out, err;
};

ToolRun RunTool(const ferrolin::test::TempFolder& folder, const std::vector<std::string>& args);

}  // namespace quorvel::test
