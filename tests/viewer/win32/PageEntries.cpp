// Windows: no device lives in a folder, but the null device has a name of its own; files have no
// POSIX owner.
#include "tests/viewer/PageEntries.h"

namespace ferrolin::test {

std::filesystem::path MakeDevice(const std::filesystem::path& /*path*/, std::string* /*why*/) {
    return std::filesystem::path(u8"NUL");
}

std::optional<std::string> PermissionBitsUnavailable() {
    return "POSIX permission bits have no meaning on Windows";
}

std::optional<std::string> GiveToAnotherUser(const std::filesystem::path& /*path*/) {
    return "POSIX owners have no meaning on Windows";
}

bool OwnedByMe(const std::filesystem::path& /*path*/) { return true; }

}  // namespace ferrolin::test
