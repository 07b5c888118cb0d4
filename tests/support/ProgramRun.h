#pragma once
// Runs a program as the user would, its standard output and error caught in files of a test
// folder: for the tools and checks that the tests treat as programs of their own.

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace ferrolin::test {

struct ProgramRun {
    int status;  // the exit status; -1 when the program did not exit by itself
    std::string out, err;
};

// `command` is the program and its arguments, each passed as it stands.
ProgramRun RunProgram(const TempFolder& folder, const std::vector<std::string>& command);

}  // namespace ferrolin::test
