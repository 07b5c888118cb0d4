// The system's calls of the path services on Windows: each drive and share is itself.
#include "platform/paths/NativeRoots.h"
#include "platform/paths/PathRoot.h"
#include "platform/paths/PathServices.h"
#include "platform/paths/WindowsPath.h"
#include "platform/paths/win32/SystemFolders.h"
#include "platform/text/Cp932.h"

namespace ferrolin {

int _access(const std::string& path, int mode) {
    const auto nativePath = ToUnixPath(path);
    return nativePath && NativeAccess(*nativePath, mode & kAccessReadWrite) ? 0 : -1;
}

UINT GetDriveTypeA(const std::string& root) {
    // Only a root itself has a type, read by the project's parser as on Linux ("C:", "C:\",
    // "\\server\share", "\\server\share\"); Windows' own reading of the text depends on its
    // version.
    const PathRoot parsed = ParsePathRoot(root);
    if (parsed.end != root.size() || parsed.kind == PathRootKind::Relative ||
        parsed.kind == PathRootKind::Rooted) {
        return DRIVE_NO_ROOT_DIR;
    }
    const auto folder = NativeFolderOfRoot(parsed);
    if (!folder) return DRIVE_NO_ROOT_DIR;
    return NativeDriveType(*folder);
}

BOOL CreateDirectoryA(const std::string& path) {
    const auto nativePath = ToUnixPath(path);
    return nativePath && NativeCreateFolder(*nativePath) ? 1 : 0;
}

BOOL RemoveDirectoryA(const std::string& path) {
    const auto nativePath = ToUnixPath(path);
    return nativePath && NativeRemoveFolder(*nativePath) ? 1 : 0;
}

std::string GetTempPathA() {
    const auto wide = NativeTempFolder();
    if (!wide) return {};
    auto folder = Utf16NameToCp932(*wide);
    if (!folder) return {};
    if (!EndsWithChar(*folder, '\\')) *folder += '\\';
    return *folder;
}

}  // namespace ferrolin
