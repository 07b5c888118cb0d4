/*
 * Works out the permission bits and group for a file written in place of another and sets them on
 * its open descriptor. The attributes come from a stat taken earlier, or from the umask when
 * nothing is replaced, and ApplyReplacementAttributes gives them afterwards, group before mode.
 */
#include "platform/paths/ReplacementAttributes.h"

#include <unistd.h>

#include <algorithm>
#include <vector>

namespace ferrolin {
namespace {

// The superuser belongs to every group; getgroups(0, nullptr) asks only for the count, and a
// failure of either call counts as not belonging.
bool UserBelongsTo(gid_t group) {
    if (::geteuid() == 0 || ::getegid() == group) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    if (got <= 0) return false;
    groups.resize(static_cast<std::size_t>(got));
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

}  // namespace

ReplacementAttributes AttributesReplacing(const struct stat& replaced) {
    ReplacementAttributes attributes;
    // Only read and write bits survive: 0755 becomes 0644, and 04640 becomes 0640.
    attributes.mode = replaced.st_mode & 0666;
    if (UserBelongsTo(replaced.st_gid))
        attributes.group = static_cast<std::uint32_t>(replaced.st_gid);
    return attributes;
}

ReplacementAttributes AttributesReplacingOwnFile(const struct stat& replaced) {
    return replaced.st_uid == ::geteuid() ? AttributesReplacing(replaced) : AttributesOfNewFile();
}

ReplacementAttributes AttributesOfNewFile() {
    // umask can only be read by setting it; the process has one thread while it writes files.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return {static_cast<mode_t>(0666 & ~mask), std::nullopt};
}

bool ApplyReplacementAttributes(int fd, const ReplacementAttributes& attributes) {
    if (attributes.group &&
        ::fchown(fd, static_cast<uid_t>(-1), static_cast<gid_t>(*attributes.group)) != 0) {
        return false;
    }
    return ::fchmod(fd, attributes.mode) == 0;
}

}  // namespace ferrolin
