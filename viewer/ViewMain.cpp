// ferrolin-view REPORT.xml [-o PAGE.html]: see ViewCommand.h.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/TerminalText.h"
#include "viewer/ViewCommand.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The lines name paths and quote the report's text: each is shown on the terminal without
    // letting a control byte of theirs act on it. A view takes a moment, so they are kept until
    // it ends.
    std::ostringstream lines;
    const int status = ferrolin::view::RunView(args, std::cout, lines);
    std::istringstream said(lines.str());
    for (std::string line; std::getline(said, line);) {
        std::cerr << ferrolin::TerminalText(line) << '\n';
    }
    return status;
}
