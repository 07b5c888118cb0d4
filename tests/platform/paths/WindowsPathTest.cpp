#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "platform/paths/PathRoot.h"
#include "platform/paths/WindowsPath.h"
#include "tests/support/Bytes.h"
#include "tests/support/TempFolder.h"

namespace ferrolin {
namespace {

const char* const kMapText =
    "[Drives]\nC=/srv/c,fixed\nD=/media/cd/,cdrom\n[Shares]\n\\\\Server\\Share=/mnt/share\n";

class WindowsPathTest : public ::testing::Test {
protected:
    void SetUp() override { DriveMap::SetCurrent(DriveMap::FromIniText(kMapText).value()); }
    void TearDown() override { DriveMap::SetCurrent(DriveMap::Default()); }
};

TEST(PathRootTest, OneParserTellsEveryKindOfRoot) {
    const struct {
        const char* path;
        PathRootKind kind;
        std::size_t end;
        const char* server;
        const char* share;
    } cases[] = {
        {"C:\\a", PathRootKind::DriveAbsolute, 3, "", ""},
        {"c:/a", PathRootKind::DriveAbsolute, 3, "", ""},
        {"Z:x.xml", PathRootKind::DriveRelative, 2, "", ""},
        {"C:", PathRootKind::DriveRelative, 2, "", ""},
        {"\\a", PathRootKind::Rooted, 1, "", ""},
        {"\\\\srv\\sh\\a", PathRootKind::Share, 9, "srv", "sh"},
        {"\\\\srv\\sh", PathRootKind::Share, 8, "srv", "sh"},
        {"\\\\srv", PathRootKind::Share, 5, "srv", ""},
        {"\\\\\\sh\\a", PathRootKind::Share, 6, "", "sh"},  // an empty server name
        {"//srv/sh/a", PathRootKind::Share, 9, "srv", "sh"},
        {"a\\b", PathRootKind::Relative, 0, "", ""},
        {"", PathRootKind::Relative, 0, "", ""},
        {"\x95\x5C\\a", PathRootKind::Relative, 0, "", ""},  // 表 is no separator
    };
    for (const auto& c : cases) {
        const PathRoot root = ParsePathRoot(c.path);
        EXPECT_EQ(root.kind, c.kind) << c.path;
        EXPECT_EQ(root.end, c.end) << c.path;
        EXPECT_EQ(root.server, c.server) << c.path;
        EXPECT_EQ(root.share, c.share) << c.path;
    }
    EXPECT_TRUE(ParsePathRoot("\\\\?\\C:\\x").isDevice);
    EXPECT_TRUE(ParsePathRoot("\\\\.\\pipe\\x").isDevice);
    EXPECT_EQ(ParsePathRoot("//srv/sh", PathSeparators::BackslashOnly).kind,
              PathRootKind::Relative);
}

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
    for (const auto& c : cases) EXPECT_EQ(ToUnixPath(c.path), c.unix) << c.path;
    EXPECT_EQ(DriveMap::Current().drives.at('D').kind, DriveKind::Cdrom);
    EXPECT_EQ(DriveMap::Current().drives.at('D').unixFolder, "/media/cd");
}

// Drive-relative, rooted and relative paths take the current folder, as Windows takes it.
class CurrentFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = std::filesystem::current_path();
        const std::string root = m_folder.Path().string();
        std::filesystem::create_directories(m_folder.Path() / "c" / "work");
        DriveMap::SetCurrent(
            DriveMap::FromIniText("[Drives]\nC=" + root + "/c\nE=" + root + "/e\n").value());
    }
    void TearDown() override {
        std::filesystem::current_path(m_saved);
        DriveMap::SetCurrent(DriveMap::Default());
    }
    std::string Below(const std::string& rest) const { return m_folder.Path().string() + rest; }

    test::TempFolder m_folder;
    std::filesystem::path m_saved;
};

TEST_F(CurrentFolderTest, DriveRelativeRootedAndRelativePathsTakeTheCurrentFolder) {
    std::filesystem::current_path(m_folder.Path() / "c" / "work");  // C:\work
    EXPECT_EQ(ToUnixPath("C:x.xml"), Below("/c/work/x.xml"));
    EXPECT_EQ(ToUnixPath("c:..\\x.xml"), Below("/c/x.xml"));
    EXPECT_EQ(ToUnixPath("E:x.xml"), Below("/e/x.xml"));  // not current: the drive's root
    EXPECT_EQ(ToUnixPath("\\x.xml"), Below("/c/x.xml"));
    EXPECT_EQ(ToUnixPath("x.xml"), Below("/c/work/x.xml"));
    EXPECT_EQ(ToUnixPath("..\\..\\..\\x.xml"), Below("/c/x.xml"));
    EXPECT_EQ(ToUnixPath("Z:x.xml"), "/x.xml");  // Z: is "/" unless the map says otherwise
}

TEST_F(CurrentFolderTest, OutsideTheMapARelativePathStaysBelowTheCurrentFolder) {
    DriveMap map;  // C: alone, not even Z:, so the current folder is in no mapped folder
    map.drives['C'] = DriveEntry{Below("/c"), DriveKind::Fixed};
    DriveMap::SetCurrent(map);
    std::filesystem::current_path(m_folder.Path());
    EXPECT_EQ(ToUnixPath("SUPPORT.INF"), "SUPPORT.INF");
    EXPECT_EQ(ToUnixPath("a\\..\\..\\b\\x"), "b/x");
    EXPECT_EQ(ToUnixPath("C:x.xml"), Below("/c/x.xml"));
    EXPECT_EQ(ToUnixPath("\\x.xml"), std::nullopt);  // the root of Z:, not mapped here
}

TEST_F(WindowsPathTest, UnixPathsComeBackByTheLongestMappedFolder) {
    EXPECT_EQ(ToWindowsPath("/srv/c/a/x.xml").value(), "C:\\a\\x.xml");
    EXPECT_EQ(ToWindowsPath("/srv/cc/x").value(), "Z:\\srv\\cc\\x");
    EXPECT_EQ(ToWindowsPath("/home/a/x.xml").value(), "Z:\\home\\a\\x.xml");
    EXPECT_EQ(ToWindowsPath("/mnt/share/r.xml").value(), "\\\\server\\share\\r.xml");
    EXPECT_EQ(ToWindowsPath("/tmp/表").value(), "Z:\\tmp\\" + test::Sjis("表"));
    EXPECT_EQ(ToWindowsPath("/").value(), "Z:\\");
    EXPECT_EQ(ToWindowsPath("a/表").value(), "a\\" + test::Sjis("表"));  // relative stays so
}

TEST(DriveMapTest, AWrongEntryIsNamedAndNothingIsTaken) {
    const struct {
        const char* text;
        const char* fault;  // empty: the map is taken
    } cases[] = {
        {"[Drives]\nC=/srv/c\nd=/srv/d,CDROM\n[Shares]\n\\\\s\\h=/mnt/h\n", ""},
        {"[Other]\nwhatever\n[Drives]\n; a comment\n", ""},
        {"[Drives]\nCD=/srv/c\n", "CD=/srv/c"},
        {"[Drives]\n1=/srv/c\n", "1=/srv/c"},
        {"[Drives]\nC=/srv/c,floppy\n", "C=/srv/c,floppy"},
        {"[Drives]\nC=srv/c\n", "C=srv/c"},
        {"[Drives]\nC=\n", "C="},
        {"[Drives]\nC=,fixed\n", "C=,fixed"},
        {"[Shares]\n\\\\server=/mnt/s\n", "\\\\server=/mnt/s"},
        {"[Shares]\n\\\\server\\share\\sub=/mnt/s\n", "\\\\server\\share\\sub=/mnt/s"},
        {"[Shares]\n\\\\\\share=/mnt/s\n", "\\\\\\share=/mnt/s"},
        {"[Shares]\n\\\\?\\C:=/mnt/s\n", "\\\\?\\C:=/mnt/s"},
        {"[Shares]\nserver\\share=/mnt/s\n", "server\\share=/mnt/s"},
        {"[Shares]\n\\\\server\\a/b=/mnt/s\n", "\\\\server\\a/b=/mnt/s"},  // a/b is no share
        {"[Shares]\n\\\\s\\h=mnt\n", "\\\\s\\h=mnt"},
    };
    for (const auto& c : cases) {
        std::string fault;
        const auto map = DriveMap::FromIniText(c.text, &fault);
        EXPECT_EQ(map.has_value(), *c.fault == '\0') << c.text;
        EXPECT_EQ(fault, c.fault) << c.text;
    }
    const auto map = DriveMap::FromIniText(cases[0].text).value();
    EXPECT_EQ(map.FindDrive('d')->kind, DriveKind::Cdrom);
    EXPECT_EQ(*map.FindShare("S", "H"), "/mnt/h");

    // Share names match without regard to ASCII case, but a trail byte is no letter: ア (83 41)
    // and ャ (83 61) name two shares.
    const auto kana = DriveMap::FromIniText("[Shares]\n\\\\s\\ア=/mnt/a\n").value();
    EXPECT_NE(kana.FindShare("s", test::Sjis("ア")), nullptr);
    EXPECT_EQ(kana.FindShare("s", test::Sjis("ャ")), nullptr);
    EXPECT_EQ(map.FindDrive('Z')->unixFolder, "/");
}

class DriveMapLoadTest : public ::testing::Test {
protected:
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
    for (const auto& c : cases) {
        ::setenv("FERROLIN_DRIVES", c.file.c_str(), 1);
        const auto fault = DriveMap::LoadCurrent();
        ASSERT_EQ(fault.has_value(), c.faultLine.has_value()) << c.file;
        if (fault) {
            EXPECT_EQ(fault->file, c.file);
            EXPECT_EQ(fault->line, *c.faultLine);
            EXPECT_EQ(ToUnixPath("Z:\\tmp\\x"), std::nullopt) << c.file;
        } else {
            EXPECT_EQ(ToUnixPath("C:\\x").value(), "/srv/c/x");
        }
    }
    ::unsetenv("FERROLIN_DRIVES");
    EXPECT_FALSE(DriveMap::LoadCurrent().has_value());
    EXPECT_EQ(ToUnixPath("Z:\\tmp\\x").value(), "/tmp/x");
}

}  // namespace
}  // namespace ferrolin
