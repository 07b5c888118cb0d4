#pragma once
// Windows' folder, drive and access calls on native paths (UTF-8), behind a plain C++ interface:
// the path services' Windows variant includes PathServices.h, whose Windows types <windows.h>
// defines again as macros, so it cannot include <windows.h> itself.

#include <optional>
#include <string>

namespace ferrolin {

// _waccess: true when the path can be accessed with the mode (0, 2, 4 or 6).
bool NativeAccess(const std::string& nativePath, int mode);
// GetDriveTypeW of a root ("C:\", "\\server\share\").
unsigned NativeDriveType(const std::string& nativeRoot);
bool NativeCreateFolder(const std::string& nativePath);  // CreateDirectoryW
bool NativeRemoveFolder(const std::string& nativePath);  // RemoveDirectoryW
// GetTempPathW in UTF-16; none when it fails.
std::optional<std::u16string> NativeTempFolder();

}  // namespace ferrolin
