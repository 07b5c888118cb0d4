// Whether something is at a path: only "no such file" and "not a folder" mean nothing is there.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/paths/Existence.h"
#include "tests/platform/paths/FailingSystemAnswers.h"
#include "tests/support/TempDriveTree.h"

namespace ferrolin {
namespace {

// Each test gets its own drive tree; paths under its folder "c" are reached as drive C:, as the
// cases below show.
class ExistenceTest : public ::testing::Test {
protected:
    TempDriveTree tree;
};

// Only ENOENT and ENOTDIR yield Absent. Any other errno, such as ELOOP or ENAMETOOLONG, yields
// Unknown, because the entry may still be there. Examine looks at a final link itself, while
// Follow looks at what the link leads to.
TEST_F(ExistenceTest, OnlyNoSuchFileAndNotAFolderMeanAbsent) {
    tree.MakeFile("c/f.xml");
    tree.MakeFolder("c/dir");
    std::filesystem::create_symlink(tree.Unix("c/nowhere"), tree.Unix("c/dangling"));
    // A relative target "loop" resolves to the link itself, so following it ends in ELOOP.
    std::filesystem::create_symlink("loop", tree.Unix("c/loop"));
    const struct {
        std::string path;
        LastLink link;
        Existence existence;
        int error;
    } cases[] = {
        {"C:\\f.xml", LastLink::Follow, Existence::Present, 0},
        {"C:\\dir", LastLink::Examine, Existence::Present, 0},
        {"C:\\none.xml", LastLink::Follow, Existence::Absent, ENOENT},
        {"C:\\none\\f.xml", LastLink::Follow, Existence::Absent, ENOENT},
        {"C:\\f.xml\\f.xml", LastLink::Follow, Existence::Absent, ENOTDIR},
        {"C:\\dangling", LastLink::Examine, Existence::Present, 0},  // the link itself is there
        {"C:\\dangling", LastLink::Follow, Existence::Absent, ENOENT},
        {"C:\\loop", LastLink::Follow, Existence::Unknown, ELOOP},
        {"C:\\" + std::string(300, 'n').append(".xml"), LastLink::Follow, Existence::Unknown,
         ENAMETOOLONG},
        {"Q:\\f.xml", LastLink::Follow, Existence::Absent, ENOENT},  // nothing behind the drive
    };
    // Each case checks the existence and the errno together, so an Absent reached through the
    // wrong error still fails.
    for (const auto& c : cases) {
        const EntryStatus entry = ExaminePath(c.path, c.link);
        EXPECT_EQ(entry.existence, c.existence) << c.path;
        EXPECT_EQ(entry.error, c.error) << c.path;
    }
    EXPECT_TRUE(ExaminePath("C:\\dir", LastLink::Follow).IsFolder());
    EXPECT_TRUE(ExaminePath("C:\\dangling", LastLink::Examine).IsLink());
}

// The seam fails every path ending in f.xml or none.xml. The real file and the missing file must
// then both read Unknown, whether examined or opened, and an open must give back no descriptor.
TEST_F(ExistenceTest, AFailedAnswerIsUnknownWhetherExaminedOrOpened) {
    tree.MakeFile("c/f.xml");
    const std::string file = tree.Unix("c/f.xml").string();
    const std::string none = tree.Unix("c/none.xml").string();
    for (const int error : {EIO, EACCES, EPERM, ELOOP, ENAMETOOLONG, ENOMEM, ESTALE}) {
        test::FailingSystemAnswers failing({"f.xml", "none.xml"}, error);
        for (const std::string& path : {file, none}) {
            for (const LastLink link : {LastLink::Follow, LastLink::Examine}) {
                const EntryStatus entry = ExamineUnixPath(path, link);
                EXPECT_EQ(entry.existence, Existence::Unknown) << path << " " << error;
                EXPECT_EQ(entry.error, error);
            }
            const OpenedEntry opened = OpenUnixPath(path, O_RDONLY);
            EXPECT_EQ(opened.existence, Existence::Unknown) << path << " " << error;
            EXPECT_EQ(opened.fd, -1);
        }
    }
    // Absent follows the errno given, not what is on disk: f.xml exists, yet an injected ENOENT or
    // ENOTDIR reports it as absent.
    for (const int error : {ENOENT, ENOTDIR}) {
        test::FailingSystemAnswers failing({"f.xml"}, error);
        EXPECT_EQ(ExamineUnixPath(file, LastLink::Follow).existence, Existence::Absent) << error;
        EXPECT_EQ(OpenUnixPath(file, O_RDONLY).existence, Existence::Absent) << error;
    }
    // Without the seam the system answers again.
    const OpenedEntry opened = OpenUnixPath(file, O_RDONLY);
    ASSERT_EQ(opened.existence, Existence::Present);
    ::close(opened.fd);
    // O_CREAT|O_EXCL on the existing f.xml fails with EEXIST. That is neither of the two absent
    // errors, so the result is Unknown.
    EXPECT_EQ(OpenUnixPath(file, O_RDWR | O_CREAT | O_EXCL, 0600).existence, Existence::Unknown);
}

}  // namespace
}  // namespace ferrolin
