#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/paths/FileLock.h"
#include "tests/support/OtherUser.h"
#include "tests/support/TempDriveTree.h"

namespace ferrolin {
namespace {

using test::kOtherUser;
using test::RunAsOtherUser;

using std::chrono::milliseconds;

TEST(FileLock, OneHolderAtATimeAndTheLockFileStays) {
    TempDriveTree tree;
    const mode_t savedMask = ::umask(027);
    CExclusiveFileLock first;
    ASSERT_TRUE(first.Acquire("C:\\s.env.lock"));
    ::umask(savedMask);
    struct stat info {};
    ASSERT_EQ(::stat(tree.Unix("c/s.env.lock").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0666u);  // every user of a shared folder may take it

    // Another holder, even in the same process, waits and gives up while the first holds it.
    CExclusiveFileLock second;
    EXPECT_FALSE(second.Acquire("C:\\s.env.lock", milliseconds(30)));
    first.Release();
    EXPECT_TRUE(second.Acquire("C:\\s.env.lock", milliseconds(30)));
    second.Release();
    EXPECT_TRUE(tree.Exists("c/s.env.lock"));
}

TEST(FileLock, OnlyARegularFileAtItsOwnPathLocks) {
    TempDriveTree tree;
    tree.MakeFolder("c/folder.lock");
    tree.MakeFile("c/elsewhere", "x");
    std::filesystem::create_symlink(tree.Unix("c/elsewhere"), tree.Unix("c/link.lock"));
    for (const char* path :
         {"C:\\folder.lock", "C:\\link.lock", "C:\\missing\\s.lock", "Q:\\s.lock"}) {
        CExclusiveFileLock lock;
        EXPECT_FALSE(lock.Acquire(path, milliseconds(0))) << path;
    }
}

// Another user sharing the folder: the lock file the first user made (0666 whatever that user's
// umask) is opened for reading and writing; one that refuses writing is still opened for reading
// and locked, since flock needs no more.
TEST(FileLock, AnotherUserTakesTheLockOfASharedFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as a second user";
    TempDriveTree tree;
    ::chmod(tree.Unix("").c_str(), 0755);
    ::chmod(tree.Unix("c").c_str(), 0777);
    const mode_t savedMask = ::umask(077);
    CExclusiveFileLock made;
    ASSERT_TRUE(made.Acquire("C:\\s.env.lock"));
    made.Release();
    ::umask(savedMask);
    tree.MakeFile("c/readonly.lock", "");
    ::chmod(tree.Unix("c/readonly.lock").c_str(), 0444);

    EXPECT_TRUE(RunAsOtherUser([] {
        CExclusiveFileLock shared, readOnly;
        return shared.Acquire("C:\\s.env.lock", milliseconds(0)) &&
               readOnly.Acquire("C:\\readonly.lock", milliseconds(0));
    }));
}

}  // namespace
}  // namespace ferrolin
