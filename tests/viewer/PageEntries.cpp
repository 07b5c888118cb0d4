/*
 * POSIX helpers that put an entry the viewer must refuse where a test's page will go, and check a
 * file's owner. Each failing system call becomes a Failure holding strerror(errno), which the
 * tests show as their reason to skip.
 */
#include "tests/viewer/PageEntries.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tests/support/OtherUser.h"

namespace ferrolin::test {

Result<std::filesystem::path> MakeDevice(const std::filesystem::path& path) {
    if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        return Failure{std::string("no device can be made here: ") + std::strerror(errno)};
    }
    return path;
}

std::optional<std::string> PermissionBitsUnavailable() { return std::nullopt; }

Result<void> GiveToAnotherUser(const std::filesystem::path& path) {
    if (::chown(path.c_str(), kOtherUser, kOtherUser) != 0)
        return Failure{std::string("the file cannot be given to another user: ") +
                       std::strerror(errno)};
    return {};
}

bool OwnedByMe(const std::filesystem::path& path) {
    struct stat info {};
    // A file that cannot be stat'ed counts as not owned by the runner.
    return ::stat(path.c_str(), &info) == 0 && info.st_uid == ::geteuid();
}

}  // namespace ferrolin::test
