// The path services on Windows' own files: existence, the settings lock, whole files and their
// atomic replacement, folders, drive types and the temporary folder, by the W calls.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/paths/Existence.h"
#include "platform/paths/FileLock.h"
#include "platform/paths/PathServices.h"
#include "platform/paths/ReplacementAttributes.h"
#include "platform/paths/WholeFile.h"
#include "tests/platform/paths/FailingSystemAnswers.h"
#include "tests/platform/paths/win32/NativeTree.h"
#include "tests/support/Bytes.h"

namespace ferrolin {
namespace {

using std::chrono::milliseconds;

const std::string kHyo = "\x95\x5C";  // 表: its trail byte is a backslash

// Works in a fresh native temporary tree. Entries counts the entries directly in its root.
class NativeFilesTest : public ::testing::Test {
protected:
    std::size_t Entries() const {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator(tree.Native())) {
            ++count;
        }
        return count;
    }
    test::NativeTree tree;
};

TEST_F(NativeFilesTest, OnlyNoSuchFileAndNoSuchFolderMeanAbsent) {
    tree.MakeFile("f.xml");
    tree.MakeFolder("dir");
    const struct {
        std::string path;
        Existence existence;
    } cases[] = {
        {tree.Windows("f.xml"), Existence::Present},
        {tree.Windows("dir"), Existence::Present},
        {tree.Windows("none.xml"), Existence::Absent},
        {tree.Windows("none\\f.xml"), Existence::Absent},
        {"Q:\\f.xml", Existence::Absent},                   // nothing behind the drive
        {tree.Windows("f.xml\\f.xml"), Existence::Absent},  // no such folder on the way
        {tree.Windows("a?b.xml"), Existence::Unknown},      // an invalid name is no answer
    };
    // Each case is examined both following and not following a final link, and neither way finds a
    // link because none is made. A file used as a folder along the path counts as Absent, while an
    // invalid name containing "?" gives Unknown.
    for (const auto& c : cases) {
        for (const LastLink link : {LastLink::Follow, LastLink::Examine}) {
            const EntryStatus entry = ExaminePath(c.path, link);
            EXPECT_EQ(entry.existence, c.existence) << c.path;
            EXPECT_FALSE(entry.IsLink()) << c.path;
        }
    }
    // IsFolder follows the entry's type: true for dir and false for f.xml.
    EXPECT_TRUE(ExaminePath(tree.Windows("dir"), LastLink::Follow).IsFolder());
    EXPECT_FALSE(ExaminePath(tree.Windows("f.xml"), LastLink::Follow).IsFolder());

    // Examining asks for no access, so a file that another opener holds unshared is still there.
    const OpenedEntry held = OpenUnixPath(tree.Utf8("f.xml"), O_RDWR);
    ASSERT_EQ(held.existence, Existence::Present);
    EXPECT_EQ(ExaminePath(tree.Windows("f.xml"), LastLink::Examine).existence, Existence::Present);
    ::_close(held.fd);
}

TEST_F(NativeFilesTest, FilesAreToldApartByVolumeAndIndex) {
    tree.MakeFile("f.xml");
    tree.MakeFile("g.xml");
    std::filesystem::create_hard_link(tree.Native("f.xml"), tree.Native("second.xml"));
    // The identity of a file that was examined.
    const FileIdentity f = ExaminePath(tree.Windows("f.xml"), LastLink::Follow).identity;
    // A real file's identity differs from a default-constructed one.
    EXPECT_NE(f, FileIdentity{});
    // A hard link shares its target's identity, even when examined without following.
    EXPECT_EQ(ExaminePath(tree.Windows("second.xml"), LastLink::Examine).identity, f);
    EXPECT_NE(ExaminePath(tree.Windows("g.xml"), LastLink::Follow).identity, f);
    // The link count seen through the path is 2 after the hard link.
    EXPECT_EQ(ExaminePath(tree.Windows("f.xml"), LastLink::Follow).info.st_nlink, 2);
}

TEST_F(NativeFilesTest, ALinkAtThePathIsExaminedAsItselfAndNeverOpened) {
    tree.MakeFile("f.xml", "target");
    // The test is skipped when the platform cannot make a symbolic link.
    try {
        std::filesystem::create_symlink(tree.Native("f.xml"), tree.Native("link.xml"));
    } catch (const std::filesystem::filesystem_error&) {
        GTEST_SKIP() << "Wine: CreateSymbolicLinkW makes no symbolic link";
    }
    // Examining without following reports the link itself, and following reports its target.
    EXPECT_TRUE(ExaminePath(tree.Windows("link.xml"), LastLink::Examine).IsLink());
    EXPECT_FALSE(ExaminePath(tree.Windows("link.xml"), LastLink::Follow).IsLink());
    // Opening refuses to pass through a final link. The answer is Unknown with ELOOP, and the
    // target is not opened.
    const OpenedEntry opened = OpenUnixPath(tree.Utf8("link.xml"), O_RDONLY);
    EXPECT_EQ(opened.existence, Existence::Unknown);
    EXPECT_EQ(opened.error, ELOOP);
    // ReadSoleFile refuses the link as well, so the target's bytes are never read through it.
    EXPECT_EQ(ReadSoleFile(tree.Windows("link.xml")).state, SoleFile::State::Refused);
}

TEST_F(NativeFilesTest, AFailedAnswerIsUnknownWhetherExaminedOrOpened) {
    tree.MakeFile("f.xml", "bytes");
    const std::string file = tree.Utf8("f.xml");
    // For each of these errors, a failing answer for f.xml makes both examining and opening report
    // Unknown rather than Absent. The failure lasts for one pass of the loop.
    for (const int error : {EIO, EACCES, ENAMETOOLONG}) {
        test::FailingSystemAnswers failing({"f.xml"}, error);
        for (const LastLink link : {LastLink::Follow, LastLink::Examine}) {
            EXPECT_EQ(ExamineUnixPath(file, link).existence, Existence::Unknown) << error;
        }
        EXPECT_EQ(OpenUnixPath(file, O_RDONLY).existence, Existence::Unknown) << error;
    }
    {
        test::FailingSystemAnswers failing({"f.xml"}, ENOENT);
        // ENOENT is the one failing answer that turns into Absent.
        EXPECT_EQ(OpenUnixPath(file, O_RDONLY).existence, Existence::Absent);
    }
    // With no failure in force, the file opens and its 5 bytes are read.
    const OpenedEntry opened = OpenUnixPath(file, O_RDONLY);
    ASSERT_EQ(opened.existence, Existence::Present);
    char bytes[8] = {};
    EXPECT_EQ(::_read(opened.fd, bytes, sizeof bytes), 5);
    ::_close(opened.fd);
    // O_EXCL on an existing file fails with EEXIST. That is an error, not an absence, so the
    // answer is Unknown.
    const OpenedEntry again = OpenUnixPath(file, O_RDWR | O_CREAT | O_EXCL, 0600);
    EXPECT_EQ(again.existence, Existence::Unknown);
    EXPECT_EQ(again.error, EEXIST);
}

TEST_F(NativeFilesTest, OneLockHolderAtATimeAndTheLockFileStays) {
    const std::string path = tree.Windows("s.env.lock");
    CExclusiveFileLock first;
    ASSERT_TRUE(first.Acquire(path));
    // The lock records the lock file's identity, the same one ExaminePath reads.
    EXPECT_EQ(first.Identity(), ExaminePath(path, LastLink::Follow).identity);
    CExclusiveFileLock second;  // even in the same process: LockFileEx locks per handle
    // The second lock waits 30 ms and then gives up, because the first still holds the lock.
    EXPECT_FALSE(second.Acquire(path, milliseconds(30)));
    first.Release();
    // Once the first lock is released, the second gets it within the same wait.
    EXPECT_TRUE(second.Acquire(path, milliseconds(30)));
    second.Release();
    // Releasing leaves the lock file in place.
    EXPECT_TRUE(tree.Exists("s.env.lock"));

    // Where writing is refused, the lock file is opened for reading and locked all the same.
    tree.MakeFile("readonly.lock", "");
    // Removing owner_write makes the lock file read-only for the next check. The bit is added back
    // afterwards.
    std::filesystem::permissions(tree.Native("readonly.lock"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    CExclusiveFileLock readOnly;
    // A zero wait still succeeds when nothing else holds the lock.
    EXPECT_TRUE(readOnly.Acquire(tree.Windows("readonly.lock"), milliseconds(0)));
    readOnly.Release();
    std::filesystem::permissions(tree.Native("readonly.lock"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);

    tree.MakeFolder("folder.lock");
    // A folder, a path whose folder is missing and an unmapped drive all fail to lock, even with
    // no wait.
    for (const std::string& refused : {tree.Windows("folder.lock"), tree.Windows("missing\\s.lock"),
                                       std::string("Q:\\s.lock")}) {
        CExclusiveFileLock lock;
        EXPECT_FALSE(lock.Acquire(refused, milliseconds(0))) << refused;
    }
}

TEST_F(NativeFilesTest, ReadsOnlyRegularFilesUpToTheLimit) {
    const std::string bytes("a\0b\nc", 5);
    tree.MakeFile("f.env", bytes);
    tree.MakeFolder("folder");
    tree.MakeFile("big.env");
    std::filesystem::resize_file(tree.Native("big.env"), kWholeFileLimit + 1);
    tree.MakeFile("limit.env");
    std::filesystem::resize_file(tree.Native("limit.env"), kWholeFileLimit);
    // Bytes holding a NUL and a newline are read whole.
    EXPECT_EQ(ReadWholeFile(tree.Windows("f.env")), bytes);
    // A missing file, an unmapped drive, a folder and a file one byte over kWholeFileLimit all
    // give nullopt.
    for (const std::string& path : {tree.Windows("none.env"), std::string("Q:\\f.env"),
                                    tree.Windows("folder"), tree.Windows("big.env")}) {
        EXPECT_EQ(ReadWholeFile(path), std::nullopt) << path;
    }
    EXPECT_EQ(ReadWholeUnixFile("\\\\.\\NUL"), std::nullopt);  // a device, not a disk file
    // A file of exactly kWholeFileLimit bytes is still read.
    EXPECT_EQ(ReadWholeFile(tree.Windows("limit.env")).value().size(), kWholeFileLimit);
}

TEST_F(NativeFilesTest, ASoleFileIsOnlyARegularFileWithOneLink) {
    tree.MakeFile("f.env", "records\n");
    tree.MakeFile("report.xml", "the user's report");
    tree.MakeFolder("folder");
    // second.env becomes a second name of report.xml, so that file has two links.
    std::filesystem::create_hard_link(tree.Native("report.xml"), tree.Native("second.env"));
    const SoleFile read = ReadSoleFile(tree.Windows("f.env"));
    EXPECT_EQ(read.state, SoleFile::State::Read);
    EXPECT_EQ(read.bytes, "records\n");
    EXPECT_EQ(read.info.st_size, 8);
    // The identity read along with the bytes matches the one ExaminePath gives for the same path.
    EXPECT_EQ(read.identity, ExaminePath(tree.Windows("f.env"), LastLink::Follow).identity);
    EXPECT_EQ(ReadSoleFile(tree.Windows("none.env")).state, SoleFile::State::Absent);
    EXPECT_EQ(ReadSoleFile(tree.Windows("none\\f.env")).state, SoleFile::State::Absent);
    // A file with two links and a folder are both refused, and no bytes are returned.
    for (const std::string& path : {tree.Windows("second.env"), tree.Windows("folder")}) {
        const SoleFile refused = ReadSoleFile(path);
        EXPECT_EQ(refused.state, SoleFile::State::Refused) << path;
        EXPECT_EQ(refused.bytes, "") << path;
    }
}

TEST_F(NativeFilesTest, ReplacesWholeOrLeavesTheOldFileAndNoTemporary) {
    const std::string path = tree.Windows("f.env");
    ASSERT_TRUE(ReplaceFileAtomically(path, "first\n", AttributesOfNewFile()));
    EXPECT_EQ(tree.Read("f.env"), "first\n");
    ASSERT_TRUE(ReplaceFileAtomically(path, "second\n", AttributesOfNewFile()));
    EXPECT_EQ(tree.Read("f.env"), "second\n");
    // Creating the file and then replacing it leave only f.env in the tree.
    EXPECT_EQ(Entries(), 1u);

    tree.MakeFolder("folder.env");  // a folder is never replaced
    // Replacing over a folder fails, the folder stays a folder, and Entries stays at 2, so no
    // temporary file is left.
    EXPECT_FALSE(ReplaceFileAtomically(tree.Windows("folder.env"), "x", AttributesOfNewFile()));
    EXPECT_TRUE(tree.IsFolder("folder.env"));
    EXPECT_EQ(Entries(), 2u);
    EXPECT_FALSE(ReplaceFileAtomically(tree.Windows("missing\\f.env"), "x", AttributesOfNewFile()));
    EXPECT_FALSE(ReplaceFileAtomically("Q:\\f.env", "x", AttributesOfNewFile()));
    // A path that ends in a backslash names the folder itself, so the replacement fails.
    EXPECT_FALSE(ReplaceFileAtomically(tree.Windows() + "\\", "x", AttributesOfNewFile()));
    EXPECT_EQ(Entries(), 2u);
}

// Permission bits and groups have no meaning on Windows: a replacement takes what its folder gives.
TEST(NativeReplacementAttributes, NothingIsCarriedOver) {
    struct stat replaced {};
    replaced.st_mode = S_IFREG | 0444;
    // The replaced file's read-only 0444 is not carried over: the mode comes back as 0666 with no
    // group.
    const ReplacementAttributes taken = AttributesReplacing(replaced);
    EXPECT_EQ(taken.mode, 0666);
    EXPECT_FALSE(taken.group);
    EXPECT_FALSE(AttributesOfNewFile().group);
    // Applying reports success even for descriptor -1.
    EXPECT_TRUE(ApplyReplacementAttributes(-1, taken));
}

TEST_F(NativeFilesTest, DriveTypesAreTheSystemsForARootOnly) {
    const std::string drive = tree.Windows().substr(0, 2);  // the temporary folder's, "C:"
    const struct {
        std::string root;
        UINT type;
    } cases[] = {
        {drive + "\\", DRIVE_FIXED},        {drive, DRIVE_FIXED},
        {drive + "/", DRIVE_FIXED},         {"Q:\\", DRIVE_NO_ROOT_DIR},
        {drive + "\\a", DRIVE_NO_ROOT_DIR}, {drive + "\\..", DRIVE_NO_ROOT_DIR},
        {"1:\\", DRIVE_NO_ROOT_DIR},        {"\\\\server", DRIVE_NO_ROOT_DIR},
        {"\\\\\\share", DRIVE_NO_ROOT_DIR}, {"\\\\?\\" + drive, DRIVE_NO_ROOT_DIR},
        {"\\", DRIVE_NO_ROOT_DIR},          {"", DRIVE_NO_ROOT_DIR},
    };
    // The drive root passes in three forms: with a backslash, bare, and with a forward slash.
    // Anything past the root, an unmapped letter, a server without a share, the long-path prefix,
    // a lone backslash or an empty string gives DRIVE_NO_ROOT_DIR.
    for (const auto& c : cases) EXPECT_EQ(GetDriveTypeA(c.root), c.type) << c.root;
}

TEST_F(NativeFilesTest, FoldersAccessAndStatusByTheirNativeNames) {
    // The trailing backslash marks a folder. The byte inside the name must not be taken as a
    // separator.
    const std::string folder = tree.Windows() + "\\" + kHyo + "\\";
    EXPECT_FALSE(PathIsDirectoryA(folder));
    EXPECT_TRUE(CreateDirectoryA(folder));
    EXPECT_TRUE(tree.IsFolder("表"));
    EXPECT_TRUE(PathIsDirectoryA(folder));
    EXPECT_FALSE(CreateDirectoryA(folder));  // exists already

    tree.MakeFile("表/f.xml", "12345");
    // _access and GetFileStatus reach the file through the same converted folder name as the
    // folder calls.
    EXPECT_EQ(_access(folder + "f.xml", kAccessReadWrite), 0);
    EXPECT_EQ(_access(folder + "g.xml", kAccessExists), -1);
    EXPECT_EQ(_access("Q:\\", kAccessExists), -1);
    CFileStatus status;
    ASSERT_TRUE(GetFileStatus(folder + "f.xml", &status));
    EXPECT_EQ(status.m_size, 5);
    EXPECT_EQ(status.m_attribute & kFileAttributeDirectory, 0);
    // The folder's own status, asked with its trailing backslash, carries the directory bit.
    ASSERT_TRUE(GetFileStatus(folder, &status));
    EXPECT_EQ(status.m_attribute & kFileAttributeDirectory, kFileAttributeDirectory);
    EXPECT_FALSE(GetFileStatus(folder + "g.xml", &status));

    EXPECT_FALSE(RemoveDirectoryA(folder));  // not empty
    std::filesystem::remove(tree.Native("表/f.xml"));
    EXPECT_TRUE(RemoveDirectoryA(folder));
    EXPECT_FALSE(tree.Exists("表"));
    // Creation under an unmapped drive fails.
    EXPECT_FALSE(CreateDirectoryA("Q:\\a\\"));
}

class NativeTempPathTest : public NativeFilesTest {
protected:
    // An unset TMP is saved as an empty string. Putting back an empty value through _wputenv_s
    // removes the variable, so TMP ends as it began.
    void SetUp() override {
        if (const wchar_t* old = ::_wgetenv(L"TMP")) m_saved = old;
    }
    void TearDown() override { ::_wputenv_s(L"TMP", m_saved.c_str()); }
    std::wstring m_saved;
};

// GetTempPathW's folder, taken only when its name converts back.
TEST_F(NativeTempPathTest, IsTheSystemsTemporaryFolderEndingInABackslash) {
    tree.MakeFolder("表");
    ASSERT_EQ(::_wputenv_s(L"TMP", tree.Native("表").wstring().c_str()), 0);
    // TMP set to a folder with a non-ASCII name comes back as that folder's Windows name with a
    // trailing backslash.
    EXPECT_EQ(GetTempPathA(), tree.Windows("表") + "\\");
    tree.MakeFolder("a¥b");
    ASSERT_EQ(::_wputenv_s(L"TMP", tree.Native("a¥b").wstring().c_str()), 0);
    // A folder whose name does not convert back is not taken, so the result is an empty string
    // rather than some other folder's name.
    EXPECT_EQ(GetTempPathA(), "");
}

}  // namespace
}  // namespace ferrolin
