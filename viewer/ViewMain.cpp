// ferrolin-view REPORT.xml [-o PAGE.html]: see ViewCommand.h. The arguments as Linux gives them,
// which the viewer takes as UTF-8.

#include <string>
#include <vector>

#include "viewer/ViewProgram.h"

int main(int argc, char** argv) {
    return ferrolin::view::RunViewProgram(std::vector<std::string>(argv + 1, argv + argc));
}
