#pragma once
// QUORVEL_STORE, the variable that names the host store, as a native path (UTF-8; on Windows the
// Windows path itself, read from the wide environment, since the narrow one holds the ANSI code
// page, which cannot carry every name).

#include <optional>
#include <string>

namespace quorvel {

// None when the variable is unset, or on Windows holds no valid text.
std::optional<std::string> StoreVariable();

}  // namespace quorvel
