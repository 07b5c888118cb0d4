#pragma once
// Where the host's window sockets live: $XDG_RUNTIME_DIR/quorvel/, or /tmp/quorvel-UID/ when that
// variable is unset or empty. Each host window's socket is named after its handle in decimal
// ("1234", "-5"). The folder must belong to the user alone: a directory (not a symbolic link)
// owned by the effective user with no permission bits for group or others. A folder that breaks
// this is never used, by either side.

#include <optional>
#include <string>

#include "platform/result/Result.h"
#include "platform/window/WindowTypes.h"

namespace ferrolin {

// The folder's path, without a trailing slash.
std::string HostWindowFolderPath();

// Why the folder is not to be used: the code of CheckHostWindowFolder's failure.
enum class HostWindowFolderFault { Missing = 1, Unsafe };

// Checks that the folder is private; with `create`, a missing folder is made with mode 0700 first
// (its parent must exist). Fails with what is wrong and the HostWindowFolderFault it is.
Result<void> CheckHostWindowFolder(bool create);

// The socket path for a window handle; nullopt when it would not fit a Unix socket address.
std::optional<std::string> HostWindowSocketPath(HWND window);

}  // namespace ferrolin
