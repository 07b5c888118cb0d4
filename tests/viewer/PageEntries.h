#pragma once
// What may stand where the page is to be written, made for a test on the systems that have it:
// a device, and a page owned by another user. Each answers why not where it cannot be had.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/result/Result.h"

namespace ferrolin::test {

// A path that names a device: on Linux a character device like /dev/null made as `path` (only
// root can make one); on Windows the null device, whatever `path` is. Why not where none.
Result<std::filesystem::path> MakeDevice(const std::filesystem::path& path);

// Why files have no POSIX permission bits here (Windows); none where they have.
std::optional<std::string> PermissionBitsUnavailable();
// Gives the file to another user (POSIX only, and only root can).
Result<void> GiveToAnotherUser(const std::filesystem::path& path);
// The owner of the file is the user running the test (POSIX only; true on Windows).
bool OwnedByMe(const std::filesystem::path& path);

}  // namespace ferrolin::test
