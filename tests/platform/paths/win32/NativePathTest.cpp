// Windows-form paths on Windows: no drive map, each drive and share is itself, and the rules of
// the root, "." and ".." and control bytes are the same as over the drive map.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/paths/WindowsPath.h"
#include "tests/platform/paths/win32/NativeTree.h"
#include "tests/support/Bytes.h"

namespace ferrolin {
namespace {

TEST(NativePathTest, EachDriveAndShareIsItselfAndDotsStayWithinItsRoot) {
    const std::string hyou = "\x95\x5C";  // 表: trail byte 0x5C stays part of the name
    const struct {
        std::string path;
        std::optional<std::string> native;  // UTF-8
    } cases[] = {
        {"C:\\a\\" + hyou + "\\x.xml", "C:\\a\\表\\x.xml"},
        {"c:\\", "C:\\"},
        {"C:\\a\\", "C:\\a\\"},  // still names a folder only
        {"C:\\..\\escaped.xml", "C:\\escaped.xml"},
        {"C:\\out\\..\\..\\newdir\\x.xml", "C:\\newdir\\x.xml"},
        {"C:\\a\\.\\b\\..\\x.xml", "C:\\a\\x.xml"},
        {"C:/a/../../x.xml", "C:\\x.xml"},
        {"C:\\a\\" + hyou + "\\..\\..\\..\\x", "C:\\x"},
        {"Q:\\x", "Q:\\x"},  // whether a drive is there is the system's to say
        {"\\\\server\\share\\..\\..\\x.xml", "\\\\server\\share\\x.xml"},
        {"//srv/sh/a/../b", "\\\\srv\\sh\\b"},
        {"1:\\x", std::nullopt},  // no drive has that name
        {"\\\\server", std::nullopt},
        {"\\\\\\share\\x", std::nullopt},
        {"\\\\?\\C:\\x", std::nullopt},  // device paths skip the rules: refused
        {"\\\\.\\pipe\\x", std::nullopt},
        {"", std::nullopt},
        {"C:\\z.xml\r", std::nullopt},  // Windows refuses control bytes in names
        {std::string("C:\\a\0b", 6), std::nullopt},
        {"C:\\a\\\x81", std::nullopt},  // half a character
    };
    for (const auto& c : cases) EXPECT_EQ(ToUnixPath(c.path), c.native) << c.path;

    const auto mapped = MapPath("\\\\Server\\Share\\a\\" + hyou + "\\");
    ASSERT_TRUE(mapped);
    EXPECT_EQ(mapped->folder, "\\\\Server\\Share\\");
    EXPECT_EQ(mapped->parts, (std::vector<std::string>{"a", "表"}));
    EXPECT_TRUE(mapped->endsInSeparator);
    EXPECT_EQ(MapPath("d:x")->folder.substr(1), ":\\");
}

TEST(NativePathTest, NativePathsComeBackOnlyWhenTheyConvertBack) {
    EXPECT_EQ(ToWindowsPath("C:\\tmp\\表").value(), "C:\\tmp\\" + test::Sjis("表"));
    EXPECT_EQ(ToWindowsPath("C:/a/b").value(), "C:\\a\\b");
    EXPECT_EQ(ToWindowsPath("\\\\srv\\sh\\x").value(), "\\\\srv\\sh\\x");
    // ¥ would become 5C, a separator; 〜 the 81 60 that reads back as ～.
    EXPECT_EQ(ToWindowsPath("C:\\a¥b"), std::nullopt);
    EXPECT_EQ(ToWindowsPath("C:\\prog〜x"), std::nullopt);
}

class NativeCurrentFolderTest : public ::testing::Test {
protected:
    void SetUp() override { m_saved = std::filesystem::current_path(); }
    void TearDown() override { std::filesystem::current_path(m_saved); }
    test::NativeTree tree;
    std::filesystem::path m_saved;
};

TEST_F(NativeCurrentFolderTest, DriveRelativeRootedAndRelativePathsTakeTheCurrentFolder) {
    tree.MakeFolder("work/表");
    std::filesystem::current_path(tree.Native("work/表"));
    EXPECT_EQ(CurrentWindowsFolder(), tree.Windows("work/表"));
    const std::string drive = tree.Utf8().substr(0, 2);  // "C:"
    EXPECT_EQ(ToUnixPath("x.xml"), tree.Utf8("work/表/x.xml"));
    EXPECT_EQ(ToUnixPath("..\\x.xml"), tree.Utf8("work/x.xml"));
    EXPECT_EQ(ToUnixPath(drive + "x.xml"), tree.Utf8("work/表/x.xml"));
    EXPECT_EQ(ToUnixPath("\\x.xml"), drive + "\\x.xml");
    EXPECT_EQ(ToUnixPath("..\\..\\..\\..\\..\\..\\..\\..\\x.xml"), drive + "\\x.xml");
    const std::string other = drive == "Q:" ? "R:" : "Q:";
    EXPECT_EQ(ToUnixPath(other + "x.xml"), other + "\\x.xml");  // not current: the drive's root
}

// A current folder whose name has no code page 932 form of its own is no name of the system's:
// a relative path stays relative to it, and a rooted one has no drive to be below.
TEST_F(NativeCurrentFolderTest, ACurrentFolderThatDoesNotConvertBackIsNotTaken) {
    tree.MakeFolder("a¥b");
    std::filesystem::current_path(tree.Native("a¥b"));
    EXPECT_EQ(CurrentWindowsFolder(), std::nullopt);
    EXPECT_EQ(ToUnixPath("x.xml"), "x.xml");
    EXPECT_EQ(ToUnixPath("a\\..\\..\\x.xml"), "x.xml");
    EXPECT_EQ(ToUnixPath("\\x.xml"), std::nullopt);
}

TEST(NativeDriveMapTest, NoDriveMapIsRead) {
    ASSERT_EQ(::_putenv_s("FERROLIN_DRIVES", "Z:\\no\\such\\map.ini"), 0);
    EXPECT_TRUE(DriveMap::LoadCurrent());
    EXPECT_TRUE(DriveMap::Current().drives.empty());
    EXPECT_EQ(ToUnixPath("C:\\x").value(), "C:\\x");
    ::_putenv_s("FERROLIN_DRIVES", "");
}

}  // namespace
}  // namespace ferrolin
