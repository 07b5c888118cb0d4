#include "tests/viewer/PageEntries.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tests/support/OtherUser.h"

namespace ferrolin::test {

std::filesystem::path MakeDevice(const std::filesystem::path& path, std::string* why) {
    if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        *why = std::string("no device can be made here: ") + std::strerror(errno);
        return {};
    }
    return path;
}

std::optional<std::string> PermissionBitsUnavailable() { return std::nullopt; }

std::optional<std::string> GiveToAnotherUser(const std::filesystem::path& path) {
    if (::chown(path.c_str(), kOtherUser, kOtherUser) != 0)
        return std::string("the file cannot be given to another user: ") + std::strerror(errno);
    return std::nullopt;
}

bool OwnedByMe(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && info.st_uid == ::geteuid();
}

}  // namespace ferrolin::test
