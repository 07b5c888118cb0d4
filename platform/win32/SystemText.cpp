/*
 * Reads the command line and environment variables through the wide Windows calls and hands them
 * back as UTF-8 by way of WideText's strict conversions.
 */
#include "platform/win32/SystemText.h"

#include <windows.h>
// shellapi.h needs the types of windows.h.
#include <shellapi.h>

#include <cstdlib>

#include "platform/win32/WideText.h"

namespace ferrolin {

std::optional<std::vector<std::string>> ProgramArguments() {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr) return std::nullopt;
    std::optional<std::vector<std::string>> arguments(std::in_place);
    // Index 0 is the program's name. After a failed argument the loop stops, but the array is
    // still freed below.
    for (int i = 1; i < count && arguments; ++i) {
        if (auto argument = Utf8FromWide(wide[i])) {
            arguments->push_back(std::move(*argument));
        } else {
            arguments.reset();
        }
    }
    ::LocalFree(wide);
    return arguments;
}

std::optional<std::string> EnvironmentValue(const std::string& name) {
    const std::optional<std::wstring> wideName = WideFromUtf8(name);
    // A name that is not UTF-8 cannot be looked up, so it counts as unset.
    if (!wideName) return std::nullopt;
    const wchar_t* value = ::_wgetenv(wideName->c_str());
    if (value == nullptr) return std::nullopt;
    return Utf8FromWide(value);
}

}  // namespace ferrolin
