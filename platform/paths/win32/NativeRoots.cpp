// The Windows side of the path mapping: there is no drive map, each drive and share is itself,
// and native paths are Windows' own in UTF-8.
#include "platform/paths/NativeRoots.h"

#include <windows.h>

#include <cctype>
#include <string>

#include "platform/paths/WindowsPath.h"
#include "platform/text/Cp932.h"

namespace ferrolin {

std::optional<std::string> NativeFolderOfRoot(const PathRoot& root) {
    if (root.kind == PathRootKind::Share) {
        // "\\?\" and "\\.\" reach past the rules that the other paths are held to (no "." or ".."
        // resolution, devices): nothing of the system's is there.
        if (root.isDevice || !root.NamesServerAndShare()) return std::nullopt;
        const auto server = Cp932ToUtf8(root.server);
        const auto share = Cp932ToUtf8(root.share);
        if (!server || !share) return std::nullopt;
        return "\\\\" + *server + "\\" + *share + "\\";
    }
    const auto letter = static_cast<unsigned char>(root.drive);
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) {
        return std::nullopt;
    }
    return std::string(1, static_cast<char>(std::toupper(letter))) + ":\\";
}

char NativeSeparator() { return '\\'; }

std::optional<std::string> RootWithoutCurrentFolder() { return std::nullopt; }

Result<void> DriveMap::LoadCurrent() {
    // No drive map on Windows: FERROLIN_DRIVES is not read, and the map stays empty.
    SetCurrent(DriveMap());
    return {};
}

std::optional<std::string> CurrentWindowsFolder() {
    std::wstring folder;
    DWORD needed = ::GetCurrentDirectoryW(0, nullptr);
    // The folder may change between the two calls: ask again until the whole of it fits.
    while (needed > 0) {
        folder.resize(needed);
        const DWORD got = ::GetCurrentDirectoryW(needed, folder.data());
        if (got == 0) return std::nullopt;
        if (got < needed) {
            folder.resize(got);
            return Utf16NameToCp932(std::u16string(folder.begin(), folder.end()));
        }
        needed = got;
    }
    return std::nullopt;
}

std::optional<std::string> ToWindowsPath(const std::string& nativePath) {
    auto bytes = NameToCp932(nativePath);
    if (!bytes) return std::nullopt;
    for (char& c : *bytes) {
        if (c == '/') c = '\\';  // 2F is never a trail byte
    }
    return bytes;
}

}  // namespace ferrolin
