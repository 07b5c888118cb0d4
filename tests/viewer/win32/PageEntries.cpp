// Windows: no device lives in a folder, but the null device has a name of its own; files have no
// POSIX owner.
#include "tests/viewer/PageEntries.h"

namespace ferrolin::test {

Result<std::filesystem::path> MakeDevice(const std::filesystem::path& /*path*/) {
    return std::filesystem::path(u8"NUL");
}

std::optional<std::string> PermissionBitsUnavailable() {
    return "POSIX permission bits have no meaning on Windows";
}

Result<void> GiveToAnotherUser(const std::filesystem::path& /*path*/) {
    return Failure{"POSIX owners have no meaning on Windows"};
}

bool OwnedByMe(const std::filesystem::path& /*path*/) { return true; }

}  // namespace ferrolin::test
