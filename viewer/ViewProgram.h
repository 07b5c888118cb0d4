#pragma once
// What ferrolin-view's main does on either system once it has the arguments as UTF-8 text: runs
// the command with its lines shown on standard error, each without letting a control byte of
// theirs act on the terminal.

#include <string>
#include <vector>

namespace ferrolin::view {

// `args` are the arguments after the program name, in UTF-8. Answers the exit status.
int RunViewProgram(const std::vector<std::string>& args);

}  // namespace ferrolin::view
