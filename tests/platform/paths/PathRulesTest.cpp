// The rules of Windows-form paths that are the project's own code on every system: the root
// parser, the shell's root functions, splitting, and reading a drive map's text.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/paths/PathRoot.h"
#include "platform/paths/PathServices.h"
#include "platform/paths/WindowsPath.h"
#include "tests/support/Bytes.h"

namespace ferrolin {
namespace {

// "表" in code page 932: its trail byte is a backslash.
const std::string kHyo = "\x95\x5C";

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

TEST(SplitPathTest, SplitsByCharacter) {
    const struct {
        std::string path, drive, dir, fname, ext;
    } cases[] = {
        {"C:\\a\\b.xml", "C:", "\\a\\", "b", ".xml"},
        {"C:x.tar.gz", "C:", "", "x.tar", ".gz"},
        {"C:\\a.b\\c", "C:", "\\a.b\\", "c", ""},
        {"\\\\srv\\sh\\f.txt", "", "\\\\srv\\sh\\", "f", ".txt"},
        {"a/b\\c.", "", "a/b\\", "c", "."},
        {"C:\\" + kHyo + "x.xml", "C:", "\\", kHyo + "x", ".xml"},
        {"C:\\" + kHyo + "\\", "C:", "\\" + kHyo + "\\", "", ""},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        std::string drive, dir, fname, ext;
        _splitpath(c.path, &drive, &dir, &fname, &ext);
        EXPECT_EQ(drive, c.drive) << c.path;
        EXPECT_EQ(dir, c.dir) << c.path;
        EXPECT_EQ(fname, c.fname) << c.path;
        EXPECT_EQ(ext, c.ext) << c.path;
    }
}

// The shell strips the last part until a root is left ("\", "X:\", or a network path with no
// backslash after its share name); a path that runs out of parts first fails, cut as far as it
// went. Skipping the root needs a drive's "X:\", a "\" or a whole \\server\share.
TEST(PathRootTest, SkipAndStripFindTheRootAsTheShellDoes) {
    const struct {
        std::string path;
        std::optional<std::size_t> skip;
        BOOL stripped;
        std::string root;
    } cases[] = {
        {"C:\\a\\b\\", 3, 1, "C:\\"},
        {"C:\\", 3, 1, "C:\\"},
        {"C:\\" + kHyo + "\\x", 3, 1, "C:\\"},
        {"C:a", std::nullopt, 0, "C:"},
        {"C:", std::nullopt, 0, "C:"},
        {"\\\\server\\share\\a\\", 15, 1, "\\\\server\\share"},
        {"\\\\server\\share", 14, 1, "\\\\server\\share"},
        {"\\\\server", std::nullopt, 1, "\\\\server"},
        {"\\\\a", std::nullopt, 1, "\\\\a"},
        {"\\\\a\\", std::nullopt, 1, "\\\\a\\"},
        {"\\\\", std::nullopt, 1, "\\\\"},
        {"\\\\a\\\\b", std::nullopt, 1, "\\\\a\\"},  // an empty share name
        {"\\\\?\\C:\\x", 7, 0, "\\\\?\\C:\\"},
        {"\\a\\b", 1, 1, "\\"},
        {"a\\b", std::nullopt, 0, ""},
        {"", std::nullopt, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathSkipRootA(c.path), c.skip) << c.path;
        std::string path = c.path;
        EXPECT_EQ(PathStripToRootA(&path), c.stripped) << c.path;
        EXPECT_EQ(path, c.root) << c.path;
    }
}

TEST(DriveMapTest, AWrongEntryIsNamedWithTheRuleItBreaksAndNothingIsTaken) {
    using enum DriveMapRule;
    const struct {
        const char* text;
        const char* fault;  // empty: the map is taken
        DriveMapRule broken;
    } cases[] = {
        {"[Drives]\nC=/srv/c\nd=/srv/d,CDROM\n[Shares]\n\\\\s\\h=/mnt/h\n", "", None},
        {"[Other]\nwhatever\n[Drives]\n; a comment\n", "", None},
        {"[Drives]\nCD=/srv/c\n", "CD=/srv/c", DriveLetter},
        {"[Drives]\n1=/srv/c\n", "1=/srv/c", DriveLetter},
        {"[Drives]\nC=/srv/c,floppy\n", "C=/srv/c,floppy", DriveType},
        {"[Drives]\nC=srv/c,floppy\n", "C=srv/c,floppy", DriveType},  // the type is read first
        {"[Drives]\nC=srv/c\n", "C=srv/c", Folder},
        {"[Drives]\nC=\n", "C=", Folder},
        {"[Drives]\nC=,fixed\n", "C=,fixed", Folder},
        {"[Shares]\n\\\\server=/mnt/s\n", "\\\\server=/mnt/s", ShareName},
        {"[Shares]\n\\\\server\\share\\sub=/mnt/s\n", "\\\\server\\share\\sub=/mnt/s", ShareName},
        {"[Shares]\n\\\\\\share=/mnt/s\n", "\\\\\\share=/mnt/s", ShareName},
        {"[Shares]\n\\\\?\\C:=/mnt/s\n", "\\\\?\\C:=/mnt/s", ShareName},
        {"[Shares]\nserver\\share=/mnt/s\n", "server\\share=/mnt/s", ShareName},
        {"[Shares]\n\\\\server\\a/b=/mnt/s\n", "\\\\server\\a/b=/mnt/s",
         ShareName},  // a/b is no share
        {"[Shares]\n\\\\s\\h=mnt\n", "\\\\s\\h=mnt", Folder},
    };
    for (const auto& c : cases) {
        const Result<DriveMap> map = DriveMap::FromIniText(c.text);
        EXPECT_EQ(map.Ok(), *c.fault == '\0') << c.text;
        if (map) continue;
        EXPECT_EQ(map.Why(), c.fault) << c.text;
        EXPECT_EQ(static_cast<DriveMapRule>(map.Fault().code), c.broken) << c.text;
    }
    const DriveMap map = DriveMap::FromIniText(cases[0].text).Value();
    EXPECT_EQ(map.FindDrive('d')->kind, DriveKind::Cdrom);
    EXPECT_EQ(*map.FindShare("S", "H"), "/mnt/h");

    // Share names match without regard to ASCII case, but a trail byte is no letter: ア (83 41)
    // and ャ (83 61) name two shares.
    const DriveMap kana = DriveMap::FromIniText("[Shares]\n\\\\s\\ア=/mnt/a\n").Value();
    EXPECT_NE(kana.FindShare("s", test::Sjis("ア")), nullptr);
    EXPECT_EQ(kana.FindShare("s", test::Sjis("ャ")), nullptr);
    EXPECT_EQ(map.FindDrive('Z')->unixFolder, "/");
}

}  // namespace
}  // namespace ferrolin
