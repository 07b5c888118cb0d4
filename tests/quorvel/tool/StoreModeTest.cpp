// The store that load makes is an ordinary file of the user's: its mode follows the umask, as
// any file the user makes does (POSIX only; on Windows it takes its folder's access rights).

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ios>

#include "quorvel/engine/store/StoreContract.h"
#include "tests/quorvel/support/ToolRun.h"
#include "tests/support/TempFolder.h"

namespace quorvel {
namespace {

using ferrolin::test::TempFolder;
using ferrolin::test::WriteFileBytes;

using test::RunTool;
using test::ToolRun;

TEST(QuorvelHostLoad, TheStoreIsAnOrdinaryFileOfTheUser) {
    TempFolder folder;
    const auto fixture = folder.Path() / "f.sql";
    WriteFileBytes(fixture, ContractSchemaSql());
    const auto store = folder.Path() / "s.db";
    for (const mode_t mask : {022, 027, 077}) {
        const mode_t old = umask(mask);
        const ToolRun run = RunTool(folder, {"load", fixture, store});
        umask(old);
        ASSERT_EQ(run.status, 0) << run.err;
        struct stat info {};
        ASSERT_EQ(stat(store.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask) << std::oct << mask;
    }
}

}  // namespace
}  // namespace quorvel
