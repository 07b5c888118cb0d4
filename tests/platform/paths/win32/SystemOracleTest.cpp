// The project's own versions of the shell's root functions, of the root that GetDriveTypeA takes,
// of GetPrivateProfileStringA and of MulDiv, against Windows' own, case by case. They are the
// project's code on both systems so that the product does not depend on the ANSI code page or on
// the Windows version; where Windows answers otherwise the row names why the project keeps its
// answer.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "gui/wx/DialogUnits.h"
#include "platform/io/ProfileReader.h"
#include "platform/paths/PathServices.h"
#include "tests/platform/paths/win32/NativeTree.h"
#include "tests/platform/paths/win32/SystemAnswers.h"

namespace ferrolin {
namespace {

// "表" in code page 932: its trail byte is a backslash. Windows' A functions walk it as one
// character only where the ANSI code page is 932.
const std::string kHyo = "\x95\x5C";

// The reason shared by the two rows that start with a lone backslash. Both rows differ only in
// what is skipped, not in what is stripped.
constexpr const char* kSingleBackslash =
    "a leading backslash is the root of the current folder's drive, and the project skips it as "
    "one; Wine's PathSkipRootA skips no root there";

// Windows' A functions split double-byte text by the ANSI code page. Rows holding kHyo mean one
// character only where that code page is 932.
bool AnsiIs932() { return test::SystemAnsiCodePage() == 932; }

// One row of a comparison table: the input, and either null or the text that ExpectDifference
// prints when the two answers match after all.
struct RootCase {
    std::string path;
    const char* difference = nullptr;  // why the project answers otherwise; null: they agree
};

// A row that names a difference must still show one, so that the table says what Windows does.
void ExpectDifference(bool differs, const std::string& what, const char* why) {
    // Fails a row whose stated difference is gone, so a stale reason cannot stay in the table
    // unnoticed.
    EXPECT_TRUE(differs) << what << " now agrees; the row's reason no longer holds: " << why;
}

// For each path, compares the stripped text, the strip flag and the skip index of the project's
// functions with Windows' answers. The stripped text and flag must always agree; only the skip
// index may differ, and only where a row gives a reason.
TEST(SystemOracleTest, ShellRootFunctionsAnswerAsWindows) {
    const RootCase cases[] = {
        {"C:\\a\\b\\"},
        {"C:\\"},
        {"c:\\a"},
        {"C:a"},
        {"C:"},
        {"C:/a"},
        {"\\a\\b", kSingleBackslash},
        {"\\", kSingleBackslash},
        {"a\\b"},
        {""},
        {"\\\\server\\share\\a\\"},
        {"\\\\server\\share",
         "the project skips a share named whole, which the output path's "
         "checks take as its root; Wine wants a backslash after it"},
        {"\\\\server"},
        {"\\\\a\\"},
        {"\\\\"},
        {"\\\\a\\\\b",
         "an empty share name names no share, so the project gives no root; Wine "
         "skips the empty name as a share's"},
        {"\\\\?\\C:\\x"},
        {"C:\\" + kHyo + "\\x"},
        {kHyo + "\\x"},
        {"\\\\" + kHyo + "\\s\\x"},
    };
    for (const auto& c : cases) {
        // Windows' A functions read the ANSI code page: a row with 表 compares only where it is
        // 932 (the ja_JP prefix), the project's answer being the same on every system.
        if (c.path.find(kHyo) != std::string::npos && !AnsiIs932()) continue;
        // The project's PathStripToRootA rewrites the string it is pointed at, so it gets a copy
        // and c.path stays intact for the system call and for skipping.
        std::string project = c.path;
        const BOOL projectStripped = PathStripToRootA(&project);
        const test::SystemStrip system = test::SystemPathStripToRoot(c.path);
        // Both skip answers are optional indexes, so a null on one side and an index on the other
        // also counts as a difference.
        const std::optional<std::size_t> projectSkip = PathSkipRootA(c.path);
        const std::optional<std::size_t> systemSkip = test::SystemPathSkipRoot(c.path);
        // Stripping agrees everywhere; only skipping has differences.
        EXPECT_EQ(projectStripped != 0, system.stripped) << c.path;
        EXPECT_EQ(project, system.path) << c.path;
        if (c.difference) {
            ExpectDifference(projectSkip != systemSkip, "PathSkipRootA " + c.path, c.difference);
        } else {
            EXPECT_EQ(projectSkip, systemSkip) << c.path;
        }
    }
}

TEST(SystemOracleTest, OnlyARootHasADriveType) {
    // The tree is made only to learn which drive the temporary folder is on.
    const test::NativeTree tree;
    // Windows() is the tree folder's code page 932 form; its first two bytes are the drive letter
    // and colon.
    const std::string drive = tree.Windows().substr(0, 2);  // the temporary folder's, "C:"
    const RootCase cases[] = {
        {drive + "\\"},
        {drive},
        {drive + "/"},
        {drive + "\\a"},
        {drive + "\\..",
         "Windows resolves the dots before it asks; the project takes only a root's own text, as "
         "its checks ask for a root they have cut out themselves"},
        {"Q:\\"},
        {"Q:"},
        {"Z:\\"},
        {"1:\\"},
        {"\\",
         "Windows takes a lone backslash for the current folder's drive; the project names a drive "
         "or a share in every root it asks for"},
        {""},
        {"\\\\?\\" + drive + "\\",
         "a device path reaches past the path rules, and the project refuses it everywhere"},
    };
    for (const auto& c : cases) {
        // Both sides receive the same text as the root. Rows that are not bare roots, such as
        // drive + "\a", test whether both refuse them alike.
        const UINT project = GetDriveTypeA(c.path);
        const unsigned system = test::SystemDriveType(c.path);
        if (c.difference) {
            ExpectDifference(project != system, "GetDriveTypeA " + c.path, c.difference);
        } else {
            EXPECT_EQ(project, system) << c.path;
        }
    }
}

// Writes one file with many INI layouts and reads each row's key through both readers with the
// same section, key, default and buffer size.
TEST(SystemOracleTest, ProfileStringsAreReadAsWindowsReadsThem) {
    const test::NativeTree tree;
    // Every line ends in CR LF except the [Unix] section, which uses LF alone. [main] repeats
    // [Main] in another case, and [ Other ] has spaces inside its brackets.
    tree.MakeFile("def.ini",
                  "; a comment\r\n"
                  "[Main]\r\n"
                  "Key=value\r\n"
                  "  Spaced  =   padded value   \r\n"
                  "Quoted=\"in quotes\"\r\n"
                  "Single='single'\r\n"
                  "Half=\"open\r\n"
                  "Mixed=\"a'\r\n"
                  "Empty=\r\n"
                  "dup=first\r\n"
                  "dup=second\r\n"
                  "NoEquals\r\n"
                  "Eq=a=b\r\n"
                  "[ Other ]\r\n"
                  "Key = other\r\n"
                  "[main]\r\n"
                  "late=in a second section of the same name\r\n"
                  "[Unix]\n"
                  "Lf=line feeds only\n");
    // Both readers get the same code page 932 name of the file.
    const std::string file = tree.Windows("def.ini");
    const struct {
        const char* section;
        const char* key;
        const char* defaultValue;
        // The buffer size given to both readers. The rows with sizes 5, 1 and 4 compare how a
        // value or default that does not fit is cut.
        std::size_t size;
        const char* difference;
    } cases[] = {
        {"Main", "Key", "", 256, nullptr},
        {"MAIN", "key", "", 256, nullptr},
        {"Main", "Spaced", "", 256, nullptr},
        {"Main", "Quoted", "", 256, nullptr},
        {"Main", "Single", "", 256, nullptr},
        {"Main", "Half", "", 256, nullptr},
        {"Main", "Mixed", "", 256, nullptr},
        {"Main", "Empty", "def", 256, nullptr},
        {"Main", "missing", "def  ", 256, nullptr},
        {"Main", "dup", "", 256, nullptr},
        {"Main", "NoEquals", "def", 256, nullptr},
        {"Main", "Eq", "", 256, nullptr},
        {"Other", "Key", "", 256, nullptr},
        {"Main", "late", "def", 256,
         "Windows reads only the first section of a name; the project's reader (IniText::Find) "
         "finds the key in a later one: a fault of the reader, reported"},
        {"Unix", "Lf", "", 256, nullptr},
        {"Main", "Spaced", "", 5, nullptr},
        {"Main", "Spaced", "", 1, nullptr},
        {"Main", "Quoted", "", 4, nullptr},
        {"None", "Key", "default", 4, nullptr},
    };
    // Each row reads through both readers and compares the full returned strings. A row with a
    // reason must instead show a difference.
    for (const auto& c : cases) {
        const std::string project =
            GetPrivateProfileStringA(c.section, c.key, c.defaultValue, c.size, file);
        const std::string system =
            test::SystemProfileString(c.section, c.key, c.defaultValue, c.size, file);
        if (c.difference) {
            ExpectDifference(project != system, std::string("[") + c.section + "] " + c.key,
                             c.difference);
        } else {
            EXPECT_EQ(project, system) << "[" << c.section << "] " << c.key << " size " << c.size;
        }
    }
    // The tree never creates this file, so this compares both readers on a file that does not
    // exist.
    const std::string missing = tree.Windows("none.ini");
    EXPECT_EQ(GetPrivateProfileStringA("Main", "Key", "def", 256, missing),
              test::SystemProfileString("Main", "Key", "def", 256, missing));
}

// Reason for the single MulDiv row where the answers are expected to differ.
constexpr const char* kIntMin =
    "the exact result is INT_MIN, which fits: the project gives it; Wine counts it as an overflow "
    "(-1). Dialog units never come near it";

// Compares rounding, signs, a zero divisor and results too large for an int. For example, 281 * 7
// / 4 is exactly 491.75, and both sides must round it to the same int.
TEST(SystemOracleTest, MulDivRoundsAsWindows) {
    const struct {
        int a, b, c;
        const char* difference;
    } cases[] = {
        {281, 7, 4, nullptr},      {167, 15, 8, nullptr},
        {1, 1, 2, nullptr},        {-1, 1, 2, nullptr},
        {3, 1, 2, nullptr},        {-7, 6, 4, nullptr},
        {7, -6, 4, nullptr},       {7, 6, -4, nullptr},
        {-7, -6, -4, nullptr},     {5, 1, 3, nullptr},
        {-5, 1, 3, nullptr},       {1, 1, 0, nullptr},
        {0, 5, -3, nullptr},       {INT_MAX, INT_MAX, INT_MAX, nullptr},
        {INT_MAX, 2, 1, nullptr},  {INT_MAX, 1, -1, nullptr},
        {INT_MIN, 1, 1, kIntMin},  {INT_MIN, -1, 1, nullptr},
        {INT_MIN, 1, -1, nullptr}, {INT_MAX, INT_MAX, 2, nullptr},
    };
    for (const auto& c : cases) {
        const int project = MulDiv(c.a, c.b, c.c);
        const int system = test::SystemMulDiv(c.a, c.b, c.c);
        // Labels a failing row with its three arguments, since the table holds no names.
        const std::string what = "MulDiv(" + std::to_string(c.a) + ", " + std::to_string(c.b) +
                                 ", " + std::to_string(c.c) + ")";
        if (c.difference) {
            ExpectDifference(project != system, what, c.difference);
        } else {
            EXPECT_EQ(project, system) << what;
        }
    }
}

}  // namespace
}  // namespace ferrolin
