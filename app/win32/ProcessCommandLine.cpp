// Windows: the argument text is the system's command line of the process, taken whole; the
// C runtime's argv (split, and converted through the ANSI code page) is not used.

#include <windows.h>

#include <string>

#include "app/CommandLineText.h"

namespace ferrolin {

std::string ProcessCommandLine(int, const char* const*) {
    const wchar_t* commandLine = ::GetCommandLineW();
    if (commandLine == nullptr) return {};
    const std::wstring_view wide(commandLine);
    return CommandLineFromSystem(std::u16string(wide.begin(), wide.end()));
}

}  // namespace ferrolin
