// ferrolin-view REPORT.xml [-o PAGE.html] on Windows: see ViewCommand.h. The arguments are taken
// as Windows holds them, in UTF-16, and handed on in UTF-8; never through the ANSI code page.

#include <iostream>

#include "platform/win32/SystemText.h"
#include "viewer/ViewProgram.h"

int main() {
    const auto args = ferrolin::ProgramArguments();
    if (!args) {
        std::cerr << "ferrolin-view: the command line cannot be read as Unicode text\n";
        return 2;
    }
    return ferrolin::view::RunViewProgram(*args);
}
