// The report's placement where only Windows gives it a meaning: read-only files, device names,
// reparse points on the way, paths longer than MAX_PATH.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/io/File.h"
#include "platform/io/PlacedFile.h"
#include "tests/support/TempFolder.h"

namespace ferrolin {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::WriteFileBytes;

bool UnderWine() {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

bool Place(const std::string& path, Placement placement, const std::string& bytes = "report") {
    CFile file;
    if (!file.OpenPlaced(path, placement)) return false;
    file.Write(bytes.data(), bytes.size());
    return file.Commit();
}

std::size_t Entries(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A file the user may not write is not replaced: the run fails as the report's open always did.
TEST(WindowsPlacedFile, AReadOnlyFileIsNotReplaced) {
    test::TempFolder folder;
    const fs::path path = folder.Path() / "r.xml";
    WriteFileBytes(path, "kept");
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_FALSE(Place(folder.WindowsPath("r.xml"), Placement::Replace));
    EXPECT_EQ(ReadFileBytes(path), "kept");
    EXPECT_EQ(Entries(folder.Path()), 1u);
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
}

// A device's name in any folder names the device, never a file: it is neither read nor written.
TEST(WindowsPlacedFile, ADeviceNameIsNoFile) {
    test::TempFolder folder;
    for (const char* name : {"NUL", "nul.xml", "COM1", "CON"}) {
        CFile file;
        EXPECT_FALSE(file.Open(folder.WindowsPath(name), CFile::modeRead)) << name;
        EXPECT_FALSE(Place(folder.WindowsPath(name), Placement::Replace)) << name;
        EXPECT_FALSE(Place(folder.WindowsPath(name), Placement::NewOnly)) << name;
    }
    EXPECT_EQ(Entries(folder.Path()), 0u);
}

// A reparse point on the way (a symbolic link or junction to a folder) may lead anywhere: the
// report is not written through one.
TEST(WindowsPlacedFile, AReparsePointOnTheWayIsRefused) {
    if (UnderWine()) GTEST_SKIP() << "Wine shows a symbolic link to a folder as the folder itself";
    test::TempFolder folder;
    fs::create_directory(folder.Path() / "real");
    std::error_code error;
    fs::create_directory_symlink(folder.Path() / "real", folder.Path() / "link", error);
    if (error) GTEST_SKIP() << "symbolic links need a privilege here: " << error.message();
    EXPECT_FALSE(Place(folder.WindowsPath("link\\r.xml"), Placement::NewOnly));
    EXPECT_EQ(Entries(folder.Path() / "real"), 0u);
    EXPECT_TRUE(Place(folder.WindowsPath("real\\r.xml"), Placement::NewOnly));
}

// While the report is written its folder, and every folder above it, stays where it was checked:
// none can be renamed away and replaced by another.
TEST(WindowsPlacedFile, TheFoldersOnTheWayStayWhileTheReportIsWritten) {
    if (UnderWine())
        GTEST_SKIP() << "Wine lets a folder held open without delete sharing be renamed";
    test::TempFolder folder;
    fs::create_directories(folder.Path() / "a" / "b");
    CPlacedFile file;
    ASSERT_TRUE(file.Open(folder.WindowsPath("a\\b\\r.xml"), Placement::NewOnly));
    for (const char* below : {"a", "a\\b"}) {
        std::error_code error;
        fs::rename(folder.Path() / below, folder.Path() / "moved", error);
        EXPECT_TRUE(error) << below;
    }
    ASSERT_TRUE(file.Commit());
    EXPECT_TRUE(fs::is_regular_file(folder.Path() / "a" / "b" / "r.xml"));
    fs::rename(folder.Path() / "a", folder.Path() / "moved");  // free once the report is in place
}

// A report deep below its drive's root is written whole, however long its path.
TEST(WindowsPlacedFile, APathLongerThanMaxPathIsWritten) {
    test::TempFolder folder;
    std::string below;
    fs::path deep = folder.Path();
    while (below.size() < MAX_PATH + 20) {
        below += std::string(60, 'd') + "\\";
        deep /= std::string(60, 'd');
    }
    fs::create_directories(deep);
    ASSERT_TRUE(Place(folder.WindowsPath(below + "r.xml"), Placement::NewOnly, "deep"));
    EXPECT_EQ(ReadFileBytes(deep / "r.xml"), "deep");
    ASSERT_TRUE(Place(folder.WindowsPath(below + "r.xml"), Placement::Replace, "deeper"));
    EXPECT_EQ(ReadFileBytes(deep / "r.xml"), "deeper");
    // Listed by the system's own call in the long form: the C++ library stops at MAX_PATH.
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((L"\\\\?\\" + deep.wstring() + L"\\*").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    std::vector<std::wstring> names;
    do {
        if (std::wstring(found.cFileName) != L"." && std::wstring(found.cFileName) != L"..")
            names.push_back(found.cFileName);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    EXPECT_EQ(names, std::vector<std::wstring>{L"r.xml"});
}

}  // namespace
}  // namespace ferrolin
