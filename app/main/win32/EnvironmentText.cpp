// Windows: the environment is UTF-16, read with the C runtime's wide call.

#include "app/main/EnvironmentText.h"

#include <cstdlib>
#include <optional>

#include "platform/win32/WideText.h"

namespace ferrolin {

std::string EnvironmentText(const char* name) {
    const std::optional<std::wstring> wideName = WideFromUtf8(name);
    if (!wideName) return {};
    const wchar_t* value = ::_wgetenv(wideName->c_str());
    if (value == nullptr) return {};
    return Utf8FromWide(value).value_or(std::string());
}

}  // namespace ferrolin
