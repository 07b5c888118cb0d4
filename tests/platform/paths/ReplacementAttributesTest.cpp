// The permissions and group a replacement takes from the file it replaces.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/paths/ReplacementAttributes.h"
#include "tests/support/OtherUser.h"
#include "tests/support/TempFolder.h"

namespace ferrolin {
namespace {

using test::kOtherUser;
using test::RunAsOtherUser;

// Builds the stat record of a regular file with only the mode bits and the group set, as
// AttributesReplacing sees the file being replaced.
struct stat StatusWith(mode_t mode, gid_t group) {
    struct stat info {};
    info.st_mode = S_IFREG | mode;
    info.st_gid = group;
    return info;
}

TEST(ReplacementAttributes, PermissionBitsAreKeptMaskedTo0666) {
    const struct {
        mode_t replaced;
        mode_t taken;
    } cases[] = {{0640, 0640}, {0600, 0600}, {0666, 0666}, {06777, 0666}, {01755, 0644}, {0, 0}};
    // Bits outside 0666 are dropped: 06777 keeps 0666, and 01755 becomes 0644 because 0755 & 0666
    // is 0644. The mode is streamed in octal so that a failure reads the way it is written.
    for (const auto& c : cases) {
        EXPECT_EQ(AttributesReplacing(StatusWith(c.replaced, ::getegid())).mode, c.taken)
            << std::oct << c.replaced;
    }
    // Under umask 077 a new file's mode is 0666 & ~077 = 0600, and it takes no group. The mask is
    // restored at once so that later code sees the old one.
    const mode_t savedMask = ::umask(077);
    const ReplacementAttributes fresh = AttributesOfNewFile();
    ::umask(savedMask);
    EXPECT_EQ(fresh.mode, 0600u);
    EXPECT_FALSE(fresh.group);
}

TEST(ReplacementAttributes, TheGroupIsKeptOnlyWhereTheUserBelongsToIt) {
    // The effective group of the process is one the user belongs to, so it is kept.
    EXPECT_EQ(AttributesReplacing(StatusWith(0640, ::getegid())).group, ::getegid());
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to be a user outside a file's group";
    // The superuser may give a file any group.
    test::TempFolder folder;
    const std::string path = (folder.Path() / "f").string();
    test::WriteFileBytes(path, "x");
    const int fd = ::open(path.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    // Applying sets both the group and the permission bits through the open descriptor, as the
    // stat below confirms.
    EXPECT_TRUE(ApplyReplacementAttributes(fd, {0640, gid_t{4242}}));
    ::close(fd);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_gid, 4242u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    // As another user, outside group 4242, only the user's own group is kept.
    EXPECT_TRUE(RunAsOtherUser([] {
        // Run as the other user, the same rule drops group 4242 and keeps kOtherUser, which is
        // passed here as a group id.
        return !AttributesReplacing(StatusWith(0640, 4242)).group &&
               AttributesReplacing(StatusWith(0640, kOtherUser)).group == kOtherUser;
    }));
}

}  // namespace
}  // namespace ferrolin
