#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/paths/FileLock.h"
#include "tests/support/TempDriveTree.h"

namespace ferrolin {
namespace {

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

}  // namespace
}  // namespace ferrolin
