#pragma once
// What the file system behind the Windows-form paths gives their roots, the one part of the path
// mapping that differs by system: on Linux the drive map's Unix folders, on Windows the drives
// and shares themselves. The rules around it (the root parser, "." and "..", control bytes,
// drive-relative paths) are the same code on both systems (WindowsPath.cpp).

#include <optional>
#include <string>

#include "platform/paths/PathRoot.h"

namespace ferrolin {

// The native folder (UTF-8) below which the parts of a path with this drive or share root lie:
// the mapped Unix folder on Linux, the root itself on Windows ("C:\", "\\server\share\"). None
// when nothing is behind the root.
std::optional<std::string> NativeFolderOfRoot(const PathRoot& root);

// The separator that joins the parts of a native path.
char NativeSeparator();

// The root that a rooted path ("\x") is below when the current folder has no Windows form: the
// Unix root ("Z:\") on Linux; none on Windows, where the drive of such a folder has no name in
// the system's code page either.
std::optional<std::string> RootWithoutCurrentFolder();

}  // namespace ferrolin
