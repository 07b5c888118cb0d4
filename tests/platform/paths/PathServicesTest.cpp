/*
 * Checks the Windows-style path calls (drive types, _access, folder creation and removal, file
 * status and the temporary folder) against a temporary tree whose folders stand behind drive
 * letters and a share. Each test makes entries through the tree under their Unix names and then
 * asks about them by their Windows names, so a pass shows the call went through the drive map.
 * TempPathTest also saves TMPDIR before each of its tests and restores it afterwards, because
 * GetTempPathA reads that variable.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/paths/PathServices.h"
#include "tests/support/TempDriveTree.h"

namespace ferrolin {
namespace {

// "表" in code page 932: its trail byte is a backslash.
const std::string kHyo = "\x95\x5C";

class PathServicesTest : public ::testing::Test {
protected:
    // Made fresh for each test. The cases below expect its map to put C: over the tree's "c"
    // folder and to know E:, N:, D:, R:, Z: and \\server\share.
    TempDriveTree tree;
};

TEST_F(PathServicesTest, DriveTypesFollowTheDriveMap) {
    // The folder behind G: is made, mapped and then deleted. G: stays in the map with nothing at
    // its folder, and the G: case below expects such a letter to count as no root.
    tree.MakeFolder("gone");
    DriveMap map = DriveMap::Current();
    map.drives['G'] = DriveEntry{tree.Unix("gone").string(), DriveKind::Fixed};
    DriveMap::SetCurrent(map);
    std::filesystem::remove(tree.Unix("gone"));

    const struct {
        const char* root;
        UINT type;
    } cases[] = {
        {"C:\\", DRIVE_FIXED},
        {"c:\\", DRIVE_FIXED},
        {"C:", DRIVE_FIXED},
        {"E:\\", DRIVE_REMOVABLE},
        {"N:\\", DRIVE_REMOTE},
        {"D:\\", DRIVE_CDROM},
        {"R:\\", DRIVE_RAMDISK},
        {"Z:\\", DRIVE_FIXED},
        {"Q:\\", DRIVE_NO_ROOT_DIR},
        {"G:\\", DRIVE_NO_ROOT_DIR},  // mapped, but its folder is gone
        {"\\\\server\\share\\", DRIVE_REMOTE},
        {"\\\\SERVER\\Share", DRIVE_REMOTE},
        {"\\\\server\\other\\", DRIVE_NO_ROOT_DIR},
        {"C:\\a", DRIVE_NO_ROOT_DIR},
        {"C:\\..", DRIVE_NO_ROOT_DIR},
        {"1:\\", DRIVE_NO_ROOT_DIR},
        {"\\\\server", DRIVE_NO_ROOT_DIR},
        {"\\\\\\share", DRIVE_NO_ROOT_DIR},
        {"\\\\?\\C:", DRIVE_NO_ROOT_DIR},
        {"\\", DRIVE_NO_ROOT_DIR},
        {"", DRIVE_NO_ROOT_DIR},
    };
    // Only a bare root names a drive. "C:" and a lowercase letter pass, while "C:\a", "C:\.." and
    // the long-path prefix form give DRIVE_NO_ROOT_DIR. Each root is streamed so that a failing
    // case names itself.
    for (const auto& c : cases) EXPECT_EQ(GetDriveTypeA(c.root), c.type) << c.root;
}

TEST_F(PathServicesTest, AccessTestsTheMappedFile) {
    tree.MakeFile("c/x.xml");
    // _access gives 0 for a reachable entry and -1 otherwise. A drive root and a mapped share pass
    // even for read-write; a missing file, an unmapped letter and an unmapped share all give -1.
    EXPECT_EQ(_access("C:\\x.xml", kAccessExists), 0);
    EXPECT_EQ(_access("C:\\x.xml", kAccessReadWrite), 0);
    EXPECT_EQ(_access("C:\\", kAccessReadWrite), 0);
    EXPECT_EQ(_access("C:\\y.xml", kAccessExists), -1);
    EXPECT_EQ(_access("Q:\\", kAccessExists), -1);
    EXPECT_EQ(_access("\\\\server\\share", kAccessReadWrite), 0);
    EXPECT_EQ(_access("\\\\server\\other", kAccessExists), -1);
}

TEST_F(PathServicesTest, FoldersAreMadeAndRemovedUnderTheirUnixNames) {
    // The trailing backslash marks a folder. The byte inside the name must not be taken as a
    // separator, and the c/表 check below shows the name stayed one folder.
    const std::string folder = "C:\\" + kHyo + "\\";
    EXPECT_FALSE(PathIsDirectoryA(folder));
    EXPECT_TRUE(CreateDirectoryA(folder));
    EXPECT_TRUE(tree.IsFolder("c/表"));
    EXPECT_TRUE(PathIsDirectoryA(folder));
    EXPECT_TRUE(PathFileExistsA("C:\\" + kHyo));
    EXPECT_FALSE(CreateDirectoryA(folder));  // exists already

    tree.MakeFile("c/表/f");
    EXPECT_FALSE(RemoveDirectoryA(folder));  // not empty
    // An entry inside the folder is a file, so PathIsDirectoryA is false for it.
    EXPECT_FALSE(PathIsDirectoryA(folder + "f"));
    std::filesystem::remove(tree.Unix("c/表/f"));
    EXPECT_TRUE(RemoveDirectoryA(folder));
    EXPECT_FALSE(tree.Exists("c/表"));
    // Creation under an unmapped letter fails instead of making a folder anywhere.
    EXPECT_FALSE(CreateDirectoryA("Q:\\a\\"));
}

TEST_F(PathServicesTest, FileStatusTellsFilesFromDirectories) {
    tree.MakeFile("c/report.xml", "12345");
    tree.MakeFolder("c/dir.xml");
    CFileStatus status;
    ASSERT_TRUE(GetFileStatus("C:\\report.xml", &status));
    // m_size is the byte count of the file: 5 for "12345".
    EXPECT_EQ(status.m_size, 5);
    EXPECT_EQ(status.m_attribute & kFileAttributeDirectory, 0);
    ASSERT_TRUE(GetFileStatus("C:\\dir.xml", &status));
    // A folder whose name ends like a file's still carries the directory bit, because the
    // attribute follows the entry and not the name.
    EXPECT_EQ(status.m_attribute & kFileAttributeDirectory, kFileAttributeDirectory);
    EXPECT_FALSE(GetFileStatus("C:\\missing.xml", &status));
    // An unmapped letter fails just as a missing file does.
    EXPECT_FALSE(GetFileStatus("Q:\\report.xml", &status));
}

// A link is an entry of its folder, so a new file at its path meets it: it exists even when it
// leads nowhere, and it is a directory when it leads to one.
TEST_F(PathServicesTest, FileStatusCountsSymbolicLinksAsEntries) {
    tree.MakeFile("c/report.xml", "12345");
    tree.MakeFolder("c/dir");
    std::filesystem::create_symlink(tree.Unix("c/nowhere.xml"), tree.Unix("c/dangling.xml"));
    std::filesystem::create_symlink(tree.Unix("c/report.xml"), tree.Unix("c/to-file.xml"));
    std::filesystem::create_symlink(tree.Unix("c/dir"), tree.Unix("c/to-dir.xml"));
    const struct {
        const char* path;
        std::int64_t size;
        std::uint8_t attribute;
    } cases[] = {{"C:\\dangling.xml", 0, 0},
                 {"C:\\to-file.xml", 5, 0},
                 {"C:\\to-dir.xml", -1, kFileAttributeDirectory}};
    // A size of -1 means the size is not checked, which is used for the link to a folder. The
    // dangling link expects size 0 because nothing stands behind it.
    for (const auto& c : cases) {
        CFileStatus status;
        ASSERT_TRUE(GetFileStatus(c.path, &status)) << c.path;
        if (c.size >= 0) {
            EXPECT_EQ(status.m_size, c.size) << c.path;
        }
        EXPECT_EQ(status.m_attribute & kFileAttributeDirectory, c.attribute) << c.path;
    }
    // Examining the dangling link must not create its target.
    EXPECT_FALSE(tree.Exists("c/nowhere.xml"));
}

// Saves TMPDIR in SetUp. TearDown puts it back, or unsets it if it was unset, because the test
// below sets and clears it.
class TempPathTest : public PathServicesTest {
protected:
    void SetUp() override {
        const char* old = std::getenv("TMPDIR");
        if (old) m_saved = old;
    }
    void TearDown() override {
        if (m_saved) {
            ::setenv("TMPDIR", m_saved->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }
    // Empty when TMPDIR was unset. That difference decides between setenv and unsetenv in
    // TearDown.
    std::optional<std::string> m_saved;
};

TEST_F(TempPathTest, IsTheWindowsFormOfTmpdirEndingInABackslash) {
    tree.MakeFolder("c/temp");
    ::setenv("TMPDIR", tree.Unix("c/temp").c_str(), 1);
    // TMPDIR names a Unix folder inside the tree, and the call returns it by its drive letter. A
    // trailing backslash is added whether or not the Unix form ends in a slash.
    EXPECT_EQ(GetTempPathA(), "C:\\temp\\");
    ::setenv("TMPDIR", (tree.Unix("c/temp").string() + "/").c_str(), 1);
    EXPECT_EQ(GetTempPathA(), "C:\\temp\\");
    ::unsetenv("TMPDIR");
    // An unset TMPDIR and an empty TMPDIR both fall back to /tmp, which Z: shows as Z:\tmp\.
    EXPECT_EQ(GetTempPathA(), "Z:\\tmp\\");
    ::setenv("TMPDIR", "", 1);
    EXPECT_EQ(GetTempPathA(), "Z:\\tmp\\");

    // With an empty map no drive can name /tmp, so the result is an empty string.
    DriveMap map;  // nothing mapped at all, not even Z:
    DriveMap::SetCurrent(map);
    EXPECT_EQ(GetTempPathA(), "");
}

}  // namespace
}  // namespace ferrolin
