/*
 * Windows' access, drive-type, folder and temp-path calls, each reached through WideFromUtf8 on a
 * UTF-8 path; text that does not convert is answered as a failure.
 */
#include "platform/paths/win32/SystemFolders.h"

#include <io.h>
#include <windows.h>

#include "platform/win32/WideText.h"

namespace ferrolin {

bool NativeAccess(const std::string& nativePath, int mode) {
    const auto wide = WideFromUtf8(nativePath);
    // An empty path is refused before _waccess is called.
    return wide && !wide->empty() && ::_waccess(wide->c_str(), mode) == 0;
}

unsigned NativeDriveType(const std::string& nativeRoot) {
    const auto wide = WideFromUtf8(nativeRoot);
    // Text that does not convert answers DRIVE_NO_ROOT_DIR, as an unknown root would.
    return wide ? ::GetDriveTypeW(wide->c_str()) : DRIVE_NO_ROOT_DIR;
}

bool NativeCreateFolder(const std::string& nativePath) {
    const auto wide = WideFromUtf8(nativePath);
    return wide && ::CreateDirectoryW(wide->c_str(), nullptr);
}

bool NativeRemoveFolder(const std::string& nativePath) {
    const auto wide = WideFromUtf8(nativePath);
    return wide && ::RemoveDirectoryW(wide->c_str());
}

std::optional<std::u16string> NativeTempFolder() {
    std::wstring folder;
    DWORD needed = ::GetTempPathW(0, nullptr);
    // The variables it reads may change between the two calls: ask until the whole of it fits.
    while (needed > 0) {
        folder.resize(needed);
        const DWORD got = ::GetTempPathW(needed, folder.data());
        if (got == 0) return std::nullopt;
        // The first call counts the terminator, for example 20, and a call that fits returns 19
        // without it, so 19 characters are kept. If the folder grew to 25 in the meantime, got is
        // 25, which is not below 20, and the loop asks again with 25.
        if (got < needed) return std::u16string(folder.begin(), folder.begin() + got);
        needed = got;
    }
    return std::nullopt;
}

}  // namespace ferrolin
