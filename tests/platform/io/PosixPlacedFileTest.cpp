// The report's placement where only Linux gives it a meaning: permissions, groups and the umask,
// symbolic links at the path and on the way (inside the drive's mapped folder), FIFOs, and
// another user's sticky folder.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/io/File.h"
#include "platform/io/PlacedFile.h"
#include "tests/support/OtherUser.h"
#include "tests/support/TempDriveTree.h"
#include "tests/support/TempFolder.h"

namespace ferrolin {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::WriteFileBytes;

// C: is the tree's folder "c"; "outside", beside it, is no drive's.
class PosixPlacedFileTest : public ::testing::Test {
protected:
    PosixPlacedFileTest() { m_tree.MakeFolder("c/out"); }

    fs::path C() const { return m_tree.Unix("c"); }
    fs::path Out() const { return m_tree.Unix("c/out"); }

    // Writes `bytes` as the report at `path` and commits it.
    bool Place(const std::string& path, Placement placement, const std::string& bytes = "report",
               const std::function<void()>& beforeCommit = {}) {
        CPlacedFile file;
        if (!file.Open(path, placement)) return false;
        EXPECT_EQ(::write(file.Fd(), bytes.data(), bytes.size()),
                  static_cast<ssize_t>(bytes.size()));
        if (beforeCommit) beforeCommit();
        return file.Commit();
    }

    // Names in the folder other than `keep`: a new file left behind would show here.
    std::vector<std::string> Others(const fs::path& folder, const std::string& keep) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename() != keep) names.push_back(entry.path().filename());
        }
        return names;
    }

    TempDriveTree m_tree;
};

mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
}

TEST_F(PosixPlacedFileTest, ANewReportAppearsOnlyWhenCommittedWithTheUsualPermissions) {
    const mode_t mask = ::umask(022);
    {
        CPlacedFile file;
        ASSERT_TRUE(file.Open("C:\\out\\r.xml", Placement::NewOnly));
        ASSERT_EQ(::write(file.Fd(), "ab", 2), 2);
        EXPECT_FALSE(fs::exists(Out() / "r.xml"));  // nothing at the path while it is written
        EXPECT_EQ(Others(Out(), "").size(), 1u);    // only the new file, under its own name
        ASSERT_TRUE(file.Commit());
    }
    ::umask(mask);
    EXPECT_EQ(ReadFileBytes(Out() / "r.xml"), "ab");
    EXPECT_EQ(ModeOf(Out() / "r.xml"), 0644u);
    EXPECT_TRUE(Others(Out(), "r.xml").empty());
}

// Execute found no file: a link that appears while the report is written is never replaced, nor
// followed.
TEST_F(PosixPlacedFileTest, ALinkThatAppearedMeanwhileIsNeverReplaced) {
    const fs::path path = Out() / "r.xml";
    const auto plant = [&] { fs::create_symlink(m_tree.Unix("elsewhere"), path); };
    EXPECT_FALSE(Place("C:\\out\\r.xml", Placement::NewOnly, "report", plant));
    EXPECT_TRUE(Others(Out(), "r.xml").empty());
    EXPECT_FALSE(fs::exists(m_tree.Unix("elsewhere")));
}

// Replacing: only a regular file with one link at the path itself is replaced; it keeps its
// permissions and its group.
TEST_F(PosixPlacedFileTest, ReplacesOnlyARegularFileWithOneLinkKeepingItsPermissionsAndGroup) {
    const fs::path path = Out() / "r.xml";
    WriteFileBytes(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    // Root may give any group; another user keeps one of theirs.
    const gid_t group = ::geteuid() == 0 ? 4242 : before.st_gid;
    ASSERT_EQ(::chown(path.c_str(), static_cast<uid_t>(-1), group), 0);
    ASSERT_TRUE(Place("C:\\out\\r.xml", Placement::Replace, "new"));
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_EQ(ModeOf(path), 0640u);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_gid, group);
    EXPECT_NE(after.st_ino, before.st_ino);

    const fs::path kept = m_tree.Unix("kept");
    WriteFileBytes(kept, "kept");
    const std::vector<std::pair<const char*, std::function<void()>>> refused = {
        {"link to a file", [&] { fs::create_symlink(kept, path); }},
        {"second hard link", [&] { fs::create_hard_link(kept, path); }},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"folder", [&] { fs::create_directory(path); }},
    };
    for (const auto& [what, make] : refused) {
        SCOPED_TRACE(what);
        fs::remove_all(path);
        make();
        EXPECT_FALSE(Place("C:\\out\\r.xml", Placement::Replace));
        EXPECT_EQ(ReadFileBytes(kept), "kept");
        EXPECT_TRUE(Others(Out(), "r.xml").empty());
    }
    fs::remove_all(path);
    EXPECT_TRUE(Place("C:\\out\\r.xml", Placement::Replace, "made"));  // none there: made new
    EXPECT_EQ(ReadFileBytes(path), "made");
}

// The folder is walked anew at write time: a link on the way is followed only while it stays
// inside the drive's mapped folder.
TEST_F(PosixPlacedFileTest, LinksOnTheWayStayInsideTheMappedFolder) {
    const fs::path outside = m_tree.Unix("outside");
    fs::create_directories(outside);
    fs::create_directories(C() / "real" / "deep");
    struct Case {
        const char* what;
        fs::path link;
        fs::path target;
        bool written;
    };
    const std::vector<Case> cases = {
        {"absolute link inside", C() / "in-abs", C() / "real", true},
        {"relative link inside", C() / "out" / "in-rel", "../real/deep", true},
        {"absolute link outside", C() / "out-abs", outside, false},
        {"relative link climbing out", C() / "out-rel", "../outside", false},
        {"link to the map's parent", C() / "up", "..", false},
        {"loop", C() / "loop", "loop", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_symlink(c.target, c.link);
        const std::string linkName = c.link.lexically_relative(C()).string();
        std::string path = "C:\\" + linkName + "\\r.xml";
        for (char& ch : path) ch = ch == '/' ? '\\' : ch;
        EXPECT_EQ(Place(path, Placement::NewOnly), c.written);
        EXPECT_TRUE(fs::is_empty(outside));
    }
    EXPECT_EQ(ReadFileBytes(C() / "real" / "r.xml"), "report");
    EXPECT_EQ(ReadFileBytes(C() / "real" / "deep" / "r.xml"), "report");
}

// Where no new file can be made beside it (a folder the user may not add to, a sticky folder
// whose file is another user's) the agreed file is written as it is, as the report always was;
// a new report there fails.
TEST_F(PosixPlacedFileTest, WhereNoNewFileCanBeMadeTheAgreedFileIsWrittenInPlace) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make another user's sticky folder";
    fs::permissions(m_tree.Unix(""), fs::perms::all);
    fs::permissions(C(), fs::perms::all);
    const fs::path locked = C() / "locked";
    const fs::path sticky = C() / "sticky";
    fs::create_directories(locked);
    fs::create_directories(sticky);
    for (const fs::path& folder : {locked, sticky}) {
        WriteFileBytes(folder / "r.xml", "old");
        ASSERT_EQ(::chmod((folder / "r.xml").c_str(), 0666), 0);
    }
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    ASSERT_EQ(::chmod(sticky.c_str(), 01777), 0);
    EXPECT_TRUE(test::RunAsOtherUser([&] {
        return Place("C:\\locked\\r.xml", Placement::Replace, "new") &&
               Place("C:\\sticky\\r.xml", Placement::Replace, "new") &&
               !Place("C:\\locked\\n.xml", Placement::NewOnly);
    }));
    EXPECT_EQ(ReadFileBytes(locked / "r.xml"), "new");
    EXPECT_EQ(ReadFileBytes(sticky / "r.xml"), "new");
    EXPECT_TRUE(Others(locked, "r.xml").empty());
    EXPECT_TRUE(Others(sticky, "r.xml").empty());
    ::chmod(locked.c_str(), 0755);
}

// The report never replaces a symbolic link at its path, a FIFO or a device, nor writes through
// them: the open fails, nothing at the link's end is made or emptied, and nothing waits for a
// reader.
TEST(File, WritesOnlyARegularFileAtThePathItself) {
    test::TempFolder folder;
    const auto at = [&](const char* name) { return folder.Path() / name; };
    WriteFileBytes(at("kept.xml"), "kept");
    std::filesystem::create_symlink(at("kept.xml"), at("to-file.xml"));
    std::filesystem::create_symlink(at("made.xml"), at("dangling.xml"));
    ASSERT_EQ(::mkfifo(at("fifo.xml").c_str(), 0600), 0);
    for (const char* name : {"to-file.xml", "dangling.xml", "fifo.xml"}) {
        CFile file;
        EXPECT_FALSE(file.OpenPlaced(folder.WindowsPath(name), Placement::Replace)) << name;
        EXPECT_FALSE(file.IsOpen()) << name;
    }
    EXPECT_EQ(ReadFileBytes(at("kept.xml")), "kept");
    EXPECT_FALSE(std::filesystem::exists(at("made.xml")));
}

}  // namespace
}  // namespace ferrolin
