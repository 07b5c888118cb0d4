// The report's placement as both systems do it: written into a new file beside the path, put in
// place only when whole, never over a file that appeared meanwhile, and nothing left behind by a
// run that fails.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/io/File.h"
#include "platform/io/PlacedFile.h"
#include "tests/support/TempFolder.h"

namespace ferrolin {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::WriteFileBytes;

std::string NameOf(const fs::path& path) {
    const std::u8string name = path.filename().u8string();
    return std::string(name.begin(), name.end());
}

class PlacedFileTest : public ::testing::Test {
protected:
    fs::path At(const std::string& name) const { return m_folder.Path() / name; }
    std::string Windows(const std::string& name) const { return m_folder.WindowsPath(name); }

    // Writes `bytes` as the report `name` and commits it.
    bool Place(const std::string& name, Placement placement, const std::string& bytes = "report",
               const std::function<void()>& beforeCommit = {}) {
        CFile file;
        if (!file.OpenPlaced(Windows(name), placement)) return false;
        file.Write(bytes.data(), bytes.size());
        if (beforeCommit) beforeCommit();
        return file.Commit();
    }

    // The names in the folder other than those kept: a new file left behind would show here.
    std::vector<std::string> Others(std::initializer_list<std::string> keep) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder.Path())) {
            const std::string name = NameOf(entry.path());
            if (std::find(keep.begin(), keep.end(), name) == keep.end()) names.push_back(name);
        }
        return names;
    }

    test::TempFolder m_folder;
};

TEST_F(PlacedFileTest, ANewReportAppearsOnlyWhenCommitted) {
    CPlacedFile file;
    ASSERT_TRUE(file.Open(Windows("r.xml"), Placement::NewOnly));
    ASSERT_EQ(::write(file.Fd(), "ab", 2), 2);
    EXPECT_FALSE(fs::exists(At("r.xml")));  // nothing at the path while it is written
    // Only the new file, under a name of its own of fixed length.
    const std::vector<std::string> during = Others({});
    ASSERT_EQ(during.size(), 1u);
    EXPECT_EQ(during[0].rfind(".ferrolin-", 0), 0u) << during[0];
    EXPECT_EQ(during[0].size(), 26u) << during[0];
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(ReadFileBytes(At("r.xml")), "ab");
    EXPECT_TRUE(Others({"r.xml"}).empty());
}

// Whatever ends the report before it is committed (a failed write, a run abandoned after the
// user agreed to replace) leaves the path as it was and no new file behind.
TEST_F(PlacedFileTest, AFailedWriteLeavesThePathAsItWasAndNothingBehind) {
    for (const Placement placement : {Placement::NewOnly, Placement::Replace}) {
        SCOPED_TRACE(placement == Placement::NewOnly ? "new" : "replacing");
        fs::remove(At("r.xml"));
        if (placement == Placement::Replace) WriteFileBytes(At("r.xml"), "old");
        struct Breakable : CFile {
            // The descriptor now leads to the null device opened for reading: the next write
            // fails as a write to a broken disk would.
            void BreakWrites() {
                const int readOnly = ::open(FERROLIN_TEST_NULL_DEVICE, O_RDONLY);
                ASSERT_GE(readOnly, 0);
                ASSERT_NE(::dup2(readOnly, m_fd), -1);
                ::close(readOnly);
            }
        } file;
        ASSERT_TRUE(file.OpenPlaced(Windows("r.xml"), placement));
        file.Write("first line\r\n", 12);
        file.BreakWrites();
        EXPECT_THROW(file.Write("second line\r\n", 13), CFileException);
        file.Close();
        if (placement == Placement::Replace) {
            EXPECT_EQ(ReadFileBytes(At("r.xml")), "old");
        } else {
            EXPECT_FALSE(fs::exists(At("r.xml")));
        }
        EXPECT_TRUE(Others({"r.xml"}).empty());
    }
    {
        CPlacedFile abandoned;
        ASSERT_TRUE(abandoned.Open(Windows("r.xml"), Placement::Replace));
        ASSERT_EQ(::write(abandoned.Fd(), "new", 3), 3);
    }
    EXPECT_EQ(ReadFileBytes(At("r.xml")), "old");
    EXPECT_TRUE(Others({"r.xml"}).empty());
}

// Execute found no file: one that appears while the report is written (another user's, say) is
// never replaced, whatever it is, and the run fails.
TEST_F(PlacedFileTest, AFileThatAppearedMeanwhileIsNeverReplaced) {
    const std::vector<std::pair<const char*, std::function<void()>>> planted = {
        {"regular file", [&] { WriteFileBytes(At("r.xml"), "planted"); }},
        {"folder", [&] { fs::create_directory(At("r.xml")); }},
    };
    for (const auto& [what, plant] : planted) {
        SCOPED_TRACE(what);
        fs::remove_all(At("r.xml"));
        EXPECT_FALSE(Place("r.xml", Placement::NewOnly, "report", plant));
        EXPECT_TRUE(Others({"r.xml"}).empty());
        if (fs::is_regular_file(At("r.xml"))) {
            EXPECT_EQ(ReadFileBytes(At("r.xml")), "planted");
        }
    }
}

// Replacing: a regular file with one name is replaced whole; a folder or a file with a second
// name is left as it is and the run fails; with nothing there, the report is made new.
TEST_F(PlacedFileTest, ReplacesOnlyARegularFileWithOneName) {
    WriteFileBytes(At("r.xml"), "an older and longer report");
    ASSERT_TRUE(Place("r.xml", Placement::Replace, "new"));
    EXPECT_EQ(ReadFileBytes(At("r.xml")), "new");
    EXPECT_TRUE(Others({"r.xml"}).empty());

    WriteFileBytes(At("kept"), "kept");
    const std::vector<std::pair<const char*, std::function<void()>>> refused = {
        {"second name of a file", [&] { fs::create_hard_link(At("kept"), At("r.xml")); }},
        {"folder", [&] { fs::create_directory(At("r.xml")); }},
    };
    for (const auto& [what, make] : refused) {
        SCOPED_TRACE(what);
        fs::remove_all(At("r.xml"));
        make();
        EXPECT_FALSE(Place("r.xml", Placement::Replace));
        EXPECT_EQ(ReadFileBytes(At("kept")), "kept");
        EXPECT_TRUE(Others({"r.xml", "kept"}).empty());
    }
    fs::remove_all(At("r.xml"));
    EXPECT_TRUE(Place("r.xml", Placement::Replace, "made"));
    EXPECT_EQ(ReadFileBytes(At("r.xml")), "made");
}

TEST_F(PlacedFileTest, AMissingFolderOrAPathWithoutANameIsRefused) {
    for (const std::string& path : {Windows("no\\such\\r.xml"), Windows("r.xml\\")}) {
        CPlacedFile file;
        EXPECT_FALSE(file.Open(path, Placement::NewOnly)) << path;
        EXPECT_EQ(file.Fd(), -1) << path;
    }
    EXPECT_TRUE(Others({}).empty());
}

}  // namespace
}  // namespace ferrolin
