/*
 * Tests the mapping between Windows and Unix paths through DriveMap. ToUnixPath resolves drive
 * letters, shares, dots and the current folder, and ToWindowsPath maps back by the longest mapped
 * folder. WindowsPathTest installs the map parsed from kMapText before each test.
 * CurrentFolderTest maps drives into a temporary folder and changes the process's current folder.
 * DriveMapLoadTest loads the map named by FERROLIN_DRIVES. The current map is process-wide, so
 * every fixture puts the default map back in TearDown.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "platform/paths/WindowsPath.h"
#include "tests/support/Bytes.h"
#include "tests/support/TempFolder.h"

namespace ferrolin {
namespace {

// Maps C: as fixed, D: as a cdrom with a trailing slash on its folder, and one share. Z: is not
// listed, yet the cases below expect Z:\tmp to reach /tmp.
const char* const kMapText =
    "[Drives]\nC=/srv/c,fixed\nD=/media/cd/,cdrom\n[Shares]\n\\\\Server\\Share=/mnt/share\n";

class WindowsPathTest : public ::testing::Test {
protected:
    // Value() takes the parsed map, and SetCurrent replaces the map for the whole process.
    void SetUp() override { DriveMap::SetCurrent(DriveMap::FromIniText(kMapText).Value()); }
    void TearDown() override { DriveMap::SetCurrent(DriveMap::Default()); }
};

TEST_F(WindowsPathTest, ResolvesDotsWithinTheRootOfItsDriveOrShare) {
    const std::string hyou = "\x95\x5C";  // 表: trail byte 0x5C stays part of the name
    const struct {
        std::string path;
        std::optional<std::string> unix;
    } cases[] = {
        {"C:\\a\\" + hyou + "\\x.xml", "/srv/c/a/表/x.xml"},
        {"c:\\", "/srv/c"},
        {"C:\\a\\", "/srv/c/a/"},  // still names a folder only
        {"Z:\\tmp\\r.xml", "/tmp/r.xml"},
        {"\\\\server\\SHARE\\r.xml", "/mnt/share/r.xml"},
        {"C:\\..\\escaped.xml", "/srv/c/escaped.xml"},
        {"C:\\out\\..\\..\\newdir\\x.xml", "/srv/c/newdir/x.xml"},
        {"C:\\a\\.\\b\\..\\x.xml", "/srv/c/a/x.xml"},
        {"C:/a/../../x.xml", "/srv/c/x.xml"},
        {"C:\\a\\" + hyou + "\\..\\..\\..\\x", "/srv/c/x"},
        {"\\\\office\\reports\\..\\..\\x.xml", std::nullopt},  // unmapped share
        {"\\\\server\\share\\..\\..\\x.xml", "/mnt/share/x.xml"},
        {"\\\\server\\share\\..\\other\\x.xml", "/mnt/share/other/x.xml"},
        {"Q:\\x", std::nullopt},  // no drive behind the letter
        {"1:\\x", std::nullopt},
        {"\\\\other\\share\\x", std::nullopt},
        {"\\\\\\share\\x", std::nullopt},
        {"\\\\?\\C:\\x", std::nullopt},
        {"", std::nullopt},
        {"C:\\z.xml\r", std::nullopt},  // Windows refuses control bytes in names
        {"C:\\a\tb.xml", std::nullopt},
        {std::string("C:\\a\0b", 6), std::nullopt},
    };
    // Dots never climb above the root of a drive or share: C:\..\escaped.xml stays in /srv/c, and
    // two ".." past C:\out stop at /srv/c before newdir is added. Share names match regardless of
    // case, and forward slashes separate like backslashes. Control bytes, unmapped letters or
    // shares and the long-path prefix all give nullopt.
    for (const auto& c : cases) EXPECT_EQ(ToUnixPath(c.path), c.unix) << c.path;
    // The map keeps D:'s kind and drops the trailing slash from its folder.
    EXPECT_EQ(DriveMap::Current().drives.at('D').kind, DriveKind::Cdrom);
    EXPECT_EQ(DriveMap::Current().drives.at('D').unixFolder, "/media/cd");
}

// Drive-relative, rooted and relative paths take the current folder, as Windows takes it.
class CurrentFolderTest : public ::testing::Test {
protected:
    // Saves the current folder, makes c/work for the tests to enter, and maps C: and E: into the
    // temporary folder. E:'s folder is never created.
    void SetUp() override {
        m_saved = std::filesystem::current_path();
        const std::string root = m_folder.Path().string();
        std::filesystem::create_directories(m_folder.Path() / "c" / "work");
        DriveMap::SetCurrent(
            DriveMap::FromIniText("[Drives]\nC=" + root + "/c\nE=" + root + "/e\n").Value());
    }
    void TearDown() override {
        std::filesystem::current_path(m_saved);
        DriveMap::SetCurrent(DriveMap::Default());
    }
    // Prefixes the temporary folder's path to give the expected Unix form.
    std::string Below(const std::string& rest) const { return m_folder.Path().string() + rest; }

    test::TempFolder m_folder;
    // Restored in TearDown, because changing the current folder affects the whole process.
    std::filesystem::path m_saved;
};

TEST_F(CurrentFolderTest, DriveRelativeRootedAndRelativePathsTakeTheCurrentFolder) {
    std::filesystem::current_path(m_folder.Path() / "c" / "work");  // C:\work
    // C: is the current drive because the current folder lies under its mapping. C:x.xml therefore
    // takes that folder.
    EXPECT_EQ(ToUnixPath("C:x.xml"), Below("/c/work/x.xml"));
    EXPECT_EQ(ToUnixPath("c:..\\x.xml"), Below("/c/x.xml"));
    EXPECT_EQ(ToUnixPath("E:x.xml"), Below("/e/x.xml"));  // not current: the drive's root
    // A rooted path takes the root of the current folder's drive, here C:.
    EXPECT_EQ(ToUnixPath("\\x.xml"), Below("/c/x.xml"));
    EXPECT_EQ(ToUnixPath("x.xml"), Below("/c/work/x.xml"));
    // ".." stops at the drive root no matter how many are given.
    EXPECT_EQ(ToUnixPath("..\\..\\..\\x.xml"), Below("/c/x.xml"));
    EXPECT_EQ(ToUnixPath("Z:x.xml"), "/x.xml");  // Z: is "/" unless the map says otherwise
}

TEST_F(CurrentFolderTest, OutsideTheMapARelativePathStaysBelowTheCurrentFolder) {
    DriveMap map;  // C: alone, not even Z:, so the current folder is in no mapped folder
    map.drives['C'] = DriveEntry{Below("/c"), DriveKind::Fixed};
    DriveMap::SetCurrent(map);
    std::filesystem::current_path(m_folder.Path());
    // The current folder lies under no mapped folder, so a relative path stays relative. Its dots
    // are resolved without climbing above it, so a\..\..\b\x becomes b/x.
    EXPECT_EQ(ToUnixPath("SUPPORT.INF"), "SUPPORT.INF");
    EXPECT_EQ(ToUnixPath("a\\..\\..\\b\\x"), "b/x");
    // C: is not the current drive here, so C:x.xml takes C:'s root.
    EXPECT_EQ(ToUnixPath("C:x.xml"), Below("/c/x.xml"));
    EXPECT_EQ(ToUnixPath("\\x.xml"), std::nullopt);  // the root of Z:, not mapped here
}

TEST_F(WindowsPathTest, UnixPathsComeBackByTheLongestMappedFolder) {
    EXPECT_EQ(ToWindowsPath("/srv/c/a/x.xml").value(), "C:\\a\\x.xml");
    // The longest mapped folder wins, and it must match whole names. /srv/cc is not under /srv/c,
    // so it falls to Z:.
    EXPECT_EQ(ToWindowsPath("/srv/cc/x").value(), "Z:\\srv\\cc\\x");
    EXPECT_EQ(ToWindowsPath("/home/a/x.xml").value(), "Z:\\home\\a\\x.xml");
    // The share comes back in lowercase, although the map spells it \\Server\Share.
    EXPECT_EQ(ToWindowsPath("/mnt/share/r.xml").value(), "\\\\server\\share\\r.xml");
    // Names come back in code page 932 bytes, which test::Sjis gives for the expected name.
    EXPECT_EQ(ToWindowsPath("/tmp/表").value(), "Z:\\tmp\\" + test::Sjis("表"));
    // / itself is the root of Z:.
    EXPECT_EQ(ToWindowsPath("/").value(), "Z:\\");
    EXPECT_EQ(ToWindowsPath("a/表").value(), "a\\" + test::Sjis("表"));  // relative stays so
    // A name whose code page 932 form reads back as another name is not taken: ¥ would become a
    // separator, 〜 the 81 60 that reads back as ～.
    EXPECT_EQ(ToWindowsPath("/tmp/a¥b"), std::nullopt);
    EXPECT_EQ(ToWindowsPath("/srv/c/prog〜x"), std::nullopt);
}

class DriveMapLoadTest : public ::testing::Test {
protected:
    // Clears FERROLIN_DRIVES and restores the default map even when a case fails part way.
    void TearDown() override {
        ::unsetenv("FERROLIN_DRIVES");
        DriveMap::SetCurrent(DriveMap::Default());
    }
    test::TempFolder m_folder;
};

TEST_F(DriveMapLoadTest, ANamedMapThatCannotBeTakenMapsNothing) {
    const std::string good = (m_folder.Path() / "good.ini").string();
    const std::string wrong = (m_folder.Path() / "wrong.ini").string();
    test::WriteFileBytes(good, "[Drives]\nC=/srv/c\n");
    test::WriteFileBytes(wrong, "[Drives]\nC=/srv/c,floppy\n");
    const struct {
        std::string file;
        std::optional<std::string> faultLine;  // none: the map is taken
    } cases[] = {
        {good, std::nullopt},
        {wrong, "C=/srv/c,floppy"},
        {m_folder.Path().string(), ""},  // a folder
        {(m_folder.Path() / "none.ini").string(), ""},
        {"/dev/zero", ""},
    };
    // A file that cannot be read, or a line the parser rejects, makes LoadCurrent fail. Why()
    // gives the offending line, or an empty string when the file itself was the fault. The fault
    // code is DriveType for a rejected line and None otherwise.
    for (const auto& c : cases) {
        ::setenv("FERROLIN_DRIVES", c.file.c_str(), 1);
        const Result<void> loaded = DriveMap::LoadCurrent();
        ASSERT_EQ(!loaded, c.faultLine.has_value()) << c.file;
        if (!loaded) {
            EXPECT_EQ(loaded.Why(), *c.faultLine);
            EXPECT_EQ(static_cast<DriveMapRule>(loaded.Fault().code),
                      c.faultLine->empty() ? DriveMapRule::None : DriveMapRule::DriveType);
            // After a failed load even Z: is unmapped, so the map is left empty rather than set to
            // the default.
            EXPECT_EQ(ToUnixPath("Z:\\tmp\\x"), std::nullopt) << c.file;
        } else {
            EXPECT_EQ(ToUnixPath("C:\\x").value(), "/srv/c/x");
        }
    }
    ::unsetenv("FERROLIN_DRIVES");
    // Without the variable the load succeeds with a map in which Z:\tmp leads to /tmp again.
    EXPECT_TRUE(DriveMap::LoadCurrent());
    EXPECT_EQ(ToUnixPath("Z:\\tmp\\x").value(), "/tmp/x");
}

}  // namespace
}  // namespace ferrolin
