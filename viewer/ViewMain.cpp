// ferrolin-view REPORT.xml [-o PAGE.html]: see ViewCommand.h.

#include <iostream>
#include <string>
#include <vector>

#include "viewer/ViewCommand.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return ferrolin::view::RunView(args, std::cout, std::cerr);
}
