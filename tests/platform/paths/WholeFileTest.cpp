/*
 * Tests three things through Windows paths into a temporary drive tree: reading whole files,
 * reading a file only when it is a lone regular file, and replacing a file atomically. Reading
 * refuses anything that is not a regular file of at most kWholeFileLimit bytes. Replacement writes
 * the new bytes with the attributes it is given and must leave either the new file or the old one,
 * with no stray temporary file. EntriesIn counts the folder's entries to check that.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>

#include "platform/paths/WholeFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDriveTree.h"
#include "tests/support/TempFolder.h"

namespace ferrolin {
namespace {

// Counts the entries of a single folder without recursing. It is used to show that no temporary
// file was left beside the replaced one.
std::size_t EntriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator()));
}

class WholeFileTest : public ::testing::Test {
protected:
    TempDriveTree tree;
};

TEST_F(WholeFileTest, ReadsWholeFilesAndReportsMissingOnes) {
    // The bytes hold a NUL and a newline, so a read that stopped at either one would fail.
    const std::string bytes("a\0b\nc", 5);
    tree.MakeFile("c/f.env", bytes);
    EXPECT_EQ(ReadWholeFile("C:\\f.env"), bytes);
    // A missing file and an unmapped drive both read as nullopt.
    EXPECT_EQ(ReadWholeFile("C:\\none.env"), std::nullopt);
    EXPECT_EQ(ReadWholeFile("Q:\\f.env"), std::nullopt);
}

TEST_F(WholeFileTest, ReadsOnlyRegularFilesUpToTheLimit) {
    tree.MakeFolder("c/folder");
    ASSERT_EQ(::mkfifo(tree.Unix("c/fifo").c_str(), 0600), 0);  // no writer: must not hang
    tree.MakeFile("c/big.env");
    // Resizing makes the file one byte over the limit without writing its bytes.
    std::filesystem::resize_file(tree.Unix("c/big.env"), kWholeFileLimit + 1);  // sparse
    tree.MakeFile("c/limit.env");
    std::filesystem::resize_file(tree.Unix("c/limit.env"), kWholeFileLimit);
    // A folder, a FIFO and an over-limit file all give nullopt.
    for (const char* path : {"C:\\folder", "C:\\fifo", "C:\\big.env"}) {
        EXPECT_EQ(ReadWholeFile(path), std::nullopt) << path;
    }
    // /dev/zero is a character device, not a regular file, so it is refused.
    EXPECT_EQ(ReadWholeUnixFile("/dev/zero"), std::nullopt);
    // A file of exactly kWholeFileLimit bytes is still read, so the limit is inclusive.
    EXPECT_EQ(ReadWholeFile("C:\\limit.env").value().size(), kWholeFileLimit);
}

TEST_F(WholeFileTest, ReplacesOrCreatesWithTheAttributesGiven) {
    // Under umask 027 a new file gets 0666 & ~027 = 0640, which is checked below.
    const mode_t savedMask = ::umask(027);
    ASSERT_TRUE(ReplaceFileAtomically("C:\\f.env", "first\n", AttributesOfNewFile()));
    ::umask(savedMask);
    EXPECT_EQ(test::ReadFileBytes(tree.Unix("c/f.env")), "first\n");
    struct stat info {};
    ASSERT_EQ(::stat(tree.Unix("c/f.env").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    // Explicit attributes of 0604 with no group replace the 0640 the file had before.
    ASSERT_TRUE(ReplaceFileAtomically("C:\\f.env", "second\n", {0604, std::nullopt}));
    EXPECT_EQ(test::ReadFileBytes(tree.Unix("c/f.env")), "second\n");
    ASSERT_EQ(::stat(tree.Unix("c/f.env").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    EXPECT_EQ(EntriesIn(tree.Unix("c")), 1u);  // no temporary file left
}

// In a folder that others may write, what stands at the path may have been put there to make
// the program copy or overwrite another of the user's files: only a file of its own is read.
TEST_F(WholeFileTest, ASoleFileIsOnlyARegularFileWithOneLinkAtItsOwnPath) {
    tree.MakeFile("c/f.env", "records\n");
    tree.MakeFile("c/report.xml", "the user's report");
    tree.MakeFolder("c/folder");
    ASSERT_EQ(::mkfifo(tree.Unix("c/fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink(tree.Unix("c/report.xml"), tree.Unix("c/link.env"));
    std::filesystem::create_hard_link(tree.Unix("c/report.xml"), tree.Unix("c/second.env"));

    // A lone regular file is read along with its stat record, whose size matches the 8 bytes read.
    const SoleFile read = ReadSoleFile("C:\\f.env");
    EXPECT_EQ(read.state, SoleFile::State::Read);
    EXPECT_EQ(read.bytes, "records\n");
    EXPECT_EQ(read.info.st_size, 8);
    EXPECT_EQ(ReadSoleFile("C:\\none.env").state, SoleFile::State::Absent);
    // A missing folder along the path counts as absent, not refused, and so does a file used as a
    // folder.
    EXPECT_EQ(ReadSoleFile("C:\\none\\f.env").state, SoleFile::State::Absent);
    EXPECT_EQ(ReadSoleFile("C:\\f.env\\f.env").state, SoleFile::State::Absent);  // ENOTDIR
    // A symbolic link, a second hard link to another file, a FIFO and a folder are all refused,
    // and no bytes are handed back.
    for (const char* path : {"C:\\link.env", "C:\\second.env", "C:\\fifo", "C:\\folder"}) {
        const SoleFile refused = ReadSoleFile(path);
        EXPECT_EQ(refused.state, SoleFile::State::Refused) << path;
        EXPECT_EQ(refused.bytes, "") << path;
    }
}
TEST_F(WholeFileTest, AFailedWriteAtAnyByteLeavesTheOldFileAndNoTemporary) {
    // The replacement starts with the old record, so a write cut short can leave a file that looks
    // like a prefix of the new one.
    const std::string old = "USER1/1/1:4/3/1/C:\\old.xml\n";
    const std::string replacement = old + "USER2/1/1:1/12/2/C:\\new.xml\n";
    tree.MakeFile("c/f.env", old);
    // Each limit from 0 up to one byte short of the replacement makes the write fail at a
    // different byte.
    for (std::uint64_t limit = 0; limit < replacement.size(); ++limit) {
        bool replaced;
        {
            // The cap lasts only for this block, so the checks below run without it.
            FileSizeLimit cap(limit);
            replaced = ReplaceFileAtomically("C:\\f.env", replacement, AttributesOfNewFile());
        }
        EXPECT_FALSE(replaced) << limit;
        EXPECT_EQ(test::ReadFileBytes(tree.Unix("c/f.env")), old) << limit;
        EXPECT_EQ(EntriesIn(tree.Unix("c")), 1u) << limit;
    }
}

TEST_F(WholeFileTest, FailsWithoutAFolderToWriteIn) {
    // A missing folder, an unmapped drive and a drive root each leave nowhere to put the file. The
    // last check shows the missing folder is not created along the way.
    EXPECT_FALSE(ReplaceFileAtomically("C:\\missing\\f.env", "x", AttributesOfNewFile()));
    EXPECT_FALSE(ReplaceFileAtomically("Q:\\f.env", "x", AttributesOfNewFile()));
    EXPECT_FALSE(ReplaceFileAtomically("C:\\", "x", AttributesOfNewFile()));
    EXPECT_FALSE(tree.Exists("c/missing"));
}

}  // namespace
}  // namespace ferrolin
