// Linux: the program file from /proc/self/exe, folders entered with chdir, and the current
// folder's Windows form through the drive map.

#include "app/ProgramFolder.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <vector>

#include "platform/paths/WindowsPath.h"
#include "platform/text/Cp932.h"

namespace ferrolin {

std::string GetProgramNativePath() {
    std::vector<char> buffer(PATH_MAX);
    for (;;) {
        ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return {};
        if (static_cast<std::size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

bool EnterFolderOf(const std::string& nativeProgramPath) {
    const std::size_t lastSlash = nativeProgramPath.rfind('/');
    if (lastSlash == std::string::npos) return false;
    return ::chdir(nativeProgramPath.substr(0, lastSlash + 1).c_str()) == 0;
}

CurrentFolder GetCurrentFolder() {
    // No fixed limit: grow the buffer until the whole path fits.
    std::vector<char> buffer(PATH_MAX);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
    CurrentFolder folder;
    folder.nativeName = buffer.data();
    // The whole name must come back as itself, not only the part below a mapped folder: the
    // Windows form is looked up through the same table again.
    if (!NameToCp932(folder.nativeName)) {
        folder.unnamable = true;
        return folder;
    }
    folder.windowsForm = ToWindowsPath(folder.nativeName).value_or(std::string());
    return folder;
}

}  // namespace ferrolin
