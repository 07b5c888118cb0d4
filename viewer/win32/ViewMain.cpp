// ferrolin-view REPORT.xml [-o PAGE.html] on Windows: see ViewCommand.h. The arguments are taken
// as Windows holds them, in UTF-16, and handed on in UTF-8; never through the ANSI code page.

#include <windows.h>
// shellapi.h needs the types of windows.h.
#include <shellapi.h>

#include <iostream>
#include <string>
#include <vector>

#include "platform/win32/WideText.h"
#include "viewer/ViewProgram.h"

int main() {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr) {
        std::cerr << "ferrolin-view: the command line cannot be read\n";
        return 2;
    }
    std::vector<std::string> args;
    bool converted = true;
    for (int i = 1; i < count && converted; ++i) {
        const std::optional<std::string> arg = ferrolin::Utf8FromWide(wide[i]);
        if (arg) args.push_back(*arg);
        converted = arg.has_value();
    }
    ::LocalFree(wide);
    if (!converted) {
        std::cerr << "ferrolin-view: an argument is not Unicode text\n";
        return 2;
    }
    return ferrolin::view::RunViewProgram(args);
}
