#include "app/ProgramFolder.h"

#include <unistd.h>

#include <climits>
#include <optional>
#include <vector>

#include "platform/paths/WindowsPath.h"

namespace ferrolin {

std::string GetCurrentFolder() { return CurrentWindowsFolder().value_or(std::string()); }

bool SetCurrentFolder(const std::string& windowsFolder) {
    std::optional<std::string> unixFolder = ToUnixPath(windowsFolder);
    return unixFolder && ::chdir(unixFolder->c_str()) == 0;
}

std::string GetProgramFilePath() {
    const std::string unixPath = GetProgramUnixPath();
    if (unixPath.empty()) return {};
    return ToWindowsPath(unixPath).value_or(std::string());
}

std::string GetProgramUnixPath() {
    std::vector<char> buffer(PATH_MAX);
    for (;;) {
        ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return {};
        if (static_cast<std::size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace ferrolin
