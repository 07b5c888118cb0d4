// The remembered-settings file where only Linux gives a case its meaning: saves that run at once
// in processes of their own, what else than a file other users may put at its path (links,
// FIFOs), and the permission bits and group that a replacement keeps.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/ui/SettingsFixture.h"

namespace ferrolin {
namespace {

// Runs that save at once (other users sharing the folder, or the same user's second run) each
// keep their record: without the lock, two read-merge-replace cycles overlap and the later
// rename drops the earlier record. The first round also makes the settings folder at once, where
// the runs that lose the race to create it must still save.
TEST_F(ConditionSettingsTest, SavesRunAtOnceKeepEveryRecord) {
    constexpr int kRounds = 25;
    constexpr int kRuns = 3;
    std::string expected;
    for (int round = 0; round < kRounds; ++round) {
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        std::vector<pid_t> runs;
        for (int run = 0; run < kRuns; ++run) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(start[1]);
                char go;
                (void)!::read(start[0], &go, 1);  // all runs leave the barrier together
                SetUser(("RUN" + std::to_string(run)).c_str(), 1, round);
                ::_exit(Save(4, 3, 1, "C:\\r.xml") ? 0 : 1);
            }
            runs.push_back(pid);
        }
        ::close(start[0]);
        ::close(start[1]);  // releases the barrier
        for (const pid_t pid : runs) {
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        const std::string text = FileText();
        for (int run = 0; run < kRuns; ++run) {
            const std::string line =
                "RUN" + std::to_string(run) + "/1/" + std::to_string(round) + ":4/3/1/C:\\r.xml\n";
            EXPECT_NE(text.find(line), std::string::npos) << "round " << round << ": " << line;
        }
        ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), (round + 1) * kRuns);
    }
}

// The settings folder may be shared: whoever else may write it can put anything at the file's
// path. Only a regular file with one link is read or replaced; anything else is left as it is,
// and nothing it leads to is read into the folder.
TEST_F(ConditionSettingsTest, AnythingButASoleFileAtThePathIsLeftAloneAndNotRead) {
    const std::string report = "<REPORT>the user's own report</REPORT>";
    tree.MakeFolder("c/out");
    tree.MakeFile("c/out/r.xml", report);
    const auto settings = tree.Unix("c/settings/FerrolinBasic.env");
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"link to the report",
         [&] { std::filesystem::create_symlink(tree.Unix("c/out/r.xml"), settings); }},
        {"second name of the report",
         [&] { std::filesystem::create_hard_link(tree.Unix("c/out/r.xml"), settings); }},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(settings.c_str(), 0666), 0); }},
        {"folder", [&] { std::filesystem::create_directory(settings); }},
    };
    for (const auto& c : cases) {
        tree.MakeFolder("c/settings");
        c.make();
        const auto before = std::filesystem::symlink_status(settings).type();
        EXPECT_FALSE(Save(4, 3, 1, "C:\\a.xml")) << c.what;
        std::int16_t start = 0;
        std::string path;
        EXPECT_FALSE(dlg.LoadSettings(&start, &start, &start, &path)) << c.what;
        EXPECT_EQ(std::filesystem::symlink_status(settings).type(), before) << c.what;
        EXPECT_EQ(test::ReadFileBytes(tree.Unix("c/out/r.xml")), report) << c.what;
        for (const auto& entry : std::filesystem::directory_iterator(tree.Unix("c/settings"))) {
            if (entry.is_regular_file() && !entry.is_symlink() && entry.path() != settings) {
                EXPECT_EQ(test::ReadFileBytes(entry.path()), "") << c.what << ": " << entry.path();
            }
        }
        std::filesystem::remove_all(tree.Unix("c/settings"));
    }
}

// Another user who saves into a shared folder replaces the file with one of their own: it keeps
// the file's permission bits (with no execute or set-ID bit) and group, whatever that user's
// umask, so the file is no more and no less open to the others than it was.
TEST_F(ConditionSettingsTest, AReplacementKeepsThePermissionsAndTheGroup) {
    const auto settings = tree.Unix("c/settings/FerrolinBasic.env");
    const bool root = ::geteuid() == 0;
    const struct {
        mode_t mode;  // 0: no file before
        gid_t group;
        mode_t umask;
        mode_t expectedMode;
    } cases[] = {
        {06777, ::getegid(), 077, 0666},
        {0640, root ? gid_t{4242} : ::getegid(), 022, 0640},
        {0, 0, 027, 0640},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(tree.Unix("c/settings"));
        if (c.mode != 0) {
            WriteSettings("A/1/1:1/1/1/\n");
            ASSERT_EQ(::chown(settings.c_str(), static_cast<uid_t>(-1), c.group), 0);
            ASSERT_EQ(::chmod(settings.c_str(), c.mode), 0);
        }
        const mode_t savedMask = ::umask(c.umask);
        const BOOL saved = Save(4, 3, 1, "C:\\a.xml");
        ::umask(savedMask);
        EXPECT_TRUE(saved) << std::oct << c.mode;
        struct stat info {};
        ASSERT_EQ(::stat(settings.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.expectedMode) << std::oct << c.mode;
        if (c.mode != 0) {
            EXPECT_EQ(info.st_gid, c.group) << std::oct << c.mode;
        }
    }
}

}  // namespace
}  // namespace ferrolin
