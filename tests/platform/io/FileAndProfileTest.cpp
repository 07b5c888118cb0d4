#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/io/File.h"
#include "platform/io/ProfileReader.h"
#include "tests/support/TempFolder.h"

namespace ferrolin {
namespace {

using test::ReadFileBytes;
using test::TempFolder;
using test::WriteFileBytes;

TEST(File, ReplacesOnCommitAndIsNotShared) {
    TempFolder folder;
    WriteFileBytes(folder.Path() / "r.xml", "old contents");
    CFile file;
    ASSERT_TRUE(file.OpenPlaced(folder.WindowsPath("r.xml"), Placement::Replace));
    file.Write("new", 3);
    CFile second;
    EXPECT_FALSE(second.OpenPlaced(folder.WindowsPath("r.xml"), Placement::Replace));
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(ReadFileBytes(folder.Path() / "r.xml"), "new");
    EXPECT_FALSE(file.IsOpen());
    EXPECT_THROW(file.Write("x", 1), CFileException);  // closed: the file error
    EXPECT_FALSE(file.Commit());
}

// Only a regular file is read: a folder, or nothing, is no file to read.
TEST(File, ReadsOnlyARegularFile) {
    TempFolder folder;
    WriteFileBytes(folder.Path() / "support.inf", "[s]\r\n");
    std::filesystem::create_directory(folder.Path() / "folder.inf");
    CFile file;
    ASSERT_TRUE(file.Open(folder.WindowsPath("support.inf"), CFile::modeRead));
    char bytes[16] = {};
    EXPECT_EQ(file.Read(bytes, sizeof bytes), 5u);
    EXPECT_EQ(std::string(bytes, 5), "[s]\r\n");
    EXPECT_EQ(file.Read(bytes, sizeof bytes), 0u);
    for (const char* name : {"folder.inf", "none.inf"}) {
        EXPECT_FALSE(file.Open(folder.WindowsPath(name), CFile::modeRead)) << name;
        EXPECT_FALSE(file.IsOpen()) << name;
        EXPECT_THROW(file.Read(bytes, 1), CFileException) << name;
    }
}

TEST(ProfileReader, ReadsAsTheTargetCheckNeeds) {
    TempFolder folder;
    WriteFileBytes(folder.Path() / "def.ini",
                   "; target\r\n[programlevel]\r\n  Mz31 =  2  \r\nLONG=12345678901234567890\r\n");
    const std::string path = folder.WindowsPath("def.ini");
    EXPECT_EQ(GetPrivateProfileStringA("ProgramLevel", "MZ31", "1", 16, path), "2");
    EXPECT_EQ(GetPrivateProfileStringA("ProgramLevel", "MZ32", "1", 16, path), "1");
    EXPECT_EQ(GetPrivateProfileStringA("Other", "MZ31", "1", 16, path), "1");
    EXPECT_EQ(GetPrivateProfileStringA("ProgramLevel", "LONG", "1", 16, path), "123456789012345");
    EXPECT_EQ(
        GetPrivateProfileStringA("ProgramLevel", "MZ31", "1", 16, folder.WindowsPath("none.ini")),
        "1");
}

// The file of the recorded Windows cases for GetPrivateProfileStringA, with each of the line ends
// Windows reads: CR LF, CR alone and LF alone.
std::string RecordedFile(const std::string& lineEnd) {
    std::string text;
    for (const char* line :
         {"[section1]", "name1=val1", "name2=\"val2\"", "name3", "name4=a", "[section2]",
          "[ section3 ]", "  name5  =  v 5  ", "q1='one'", "q2=\"two'", "q3=\"", "q4=\"a\"b\"",
          "q5=\" 2 \"", "q6=''", ";name6=x", "MZ31=\"2\""}) {
        text += line + lineEnd;
    }
    return text;
}

TEST(ProfileReader, ReadsAsWindowsWhateverTheLineEnds) {
    struct Case {
        const char* section;
        const char* key;
        const char* defaultValue;
        std::size_t size;
        const char* value;
    } cases[] = {
        {"section1", "name1", "default", 260, "val1"},
        {"section1", "NaMe1", "default", 260, "val1"},
        {"SECTION1", "name4", "default", 260, "a"},
        {"section1", "notakey", "default", 260, "default"},
        {"notasection", "name1", "default", 260, "default"},
        {"section2", "DoesntExist", "", 260, ""},
        // A line without "=" is no key.
        {"section1", "name3", "default", 260, "default"},
        // Cut to size - 1 bytes; nothing when there is no room for more than the end.
        {"section1", "name1", "default", 4, "val"},
        {"section1", "name1", "default", 5, "val1"},
        {"section1", "name4", "default", 1, ""},
        {"section1", "name1", "default", 0, ""},
        // The default loses its trailing blanks, and only those.
        {"section1", "notakey", "default  ", 260, "default"},
        {"section1", "notakey", "one two  ", 260, "one two"},
        {"section1", "notakey", "one two", 260, "one two"},
        {"section1", "notakey", "  lead", 260, "  lead"},
        // Blanks around section names, keys and values are not part of them.
        {"section3", "name5", "default", 260, "v 5"},
        // A value in matching quotation marks is given without them; other quotes stay.
        {"section1", "name2", "default", 260, "val2"},
        {"section3", "q1", "default", 260, "one"},
        {"section3", "q2", "default", 260, "\"two'"},
        {"section3", "q3", "default", 260, "\""},
        {"section3", "q4", "default", 260, "a\"b"},
        {"section3", "q5", "default", 260, " 2 "},
        {"section3", "q6", "default", 260, ""},
        {"section3", "MZ31", "1", 16, "2"},
        {"section3", "q5", "default", 3, " 2"},  // the quotes go before the cut
        // A comment line is no key.
        {"section3", ";name6", "default", 260, "default"},
        {"section3", "name6", "default", 260, "default"},
    };
    for (const char* lineEnd : {"\r\n", "\r", "\n"}) {
        TempFolder folder;
        WriteFileBytes(folder.Path() / "t.ini", RecordedFile(lineEnd));
        const std::string path = folder.WindowsPath("t.ini");
        for (const Case& c : cases) {
            EXPECT_EQ(GetPrivateProfileStringA(c.section, c.key, c.defaultValue, c.size, path),
                      c.value)
                << testing::PrintToString(std::string(lineEnd)) << " [" << c.section << "] "
                << c.key << " size " << c.size;
        }
    }
}

TEST(ProfileReader, AFileThatCannotBeReadWholeGivesTheDefaultOrNothing) {
    TempFolder folder;
    WriteFileBytes(folder.Path() / "t.ini", "[s]\r\nk=v\r\n");
    std::filesystem::create_directory(folder.Path() / "folder.ini");
    EXPECT_EQ(ReadProfileString("s", "k", "d ", 16, folder.WindowsPath("t.ini")), "v");
    EXPECT_EQ(ReadProfileString("s", "x", "d ", 16, folder.WindowsPath("t.ini")), "d");
    for (const char* name : {"none.ini", "folder.ini"}) {
        EXPECT_EQ(GetPrivateProfileStringA("s", "k", "d ", 16, folder.WindowsPath(name)), "d")
            << name;
        EXPECT_EQ(ReadProfileString("s", "k", "d ", 16, folder.WindowsPath(name)), std::nullopt)
            << name;
    }
}

}  // namespace
}  // namespace ferrolin
