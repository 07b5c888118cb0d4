// The remembered-settings file: one line per user and data set, the latest saved last, replaced
// whole so that a failed save changes nothing.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <vector>

#include "tests/platform/paths/FailingSystemAnswers.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/DialogFixture.h"
#include "ui/SettingsRecord.h"

namespace ferrolin {
namespace {

class ConditionSettingsTest : public DialogFixture {
protected:
    std::string FileText() const {
        return test::ReadFileBytes(tree.Unix("c/settings/FerrolinBasic.env"));
    }
    void SetUser(const char* userId, std::int32_t no1, std::int32_t no2) {
        std::memset(dlg.m_userId, 0, sizeof dlg.m_userId);
        std::strcpy(dlg.m_userId, userId);
        dlg.m_selectedNo1 = no1;
        dlg.m_selectedNo2 = no2;
    }
    BOOL Save(std::int16_t start, std::int16_t end, std::int16_t choice, const std::string& path) {
        return dlg.SaveSettings(start, end, choice, &path);
    }
};

TEST_F(ConditionSettingsTest, MakesTheSettingsFolderWhenMissing) {
    host.files.folders[1] = "C:\\host\\settings\\";  // neither folder exists yet
    ASSERT_TRUE(Save(4, 3, 1, "C:\\Data\\report.xml"));
    EXPECT_TRUE(tree.IsFolder("c/host/settings"));
    const std::string first = test::ReadFileBytes(tree.Unix("c/host/settings/FerrolinBasic.env"));
    EXPECT_EQ(first, "USER01/1/3:4/3/1/C:\\Data\\report.xml\n");
}

TEST_F(ConditionSettingsTest, SavesOneLinePerUserAndDataSetTheLatestLast) {
    host.files.folders[1] = "C:\\settings\\";
    ASSERT_TRUE(Save(4, 3, 1, "C:\\a.xml"));
    SetUser("USER01", 1, 4);
    ASSERT_TRUE(Save(1, 12, 2, "C:\\b.xml"));
    EXPECT_EQ(FileText(), "USER01/1/3:4/3/1/C:\\a.xml\nUSER01/1/4:1/12/2/C:\\b.xml\n");

    SetUser("USER01", 1, 3);
    ASSERT_TRUE(Save(10, 3, 2, "C:\\c.xml"));
    EXPECT_EQ(FileText(), "USER01/1/4:1/12/2/C:\\b.xml\nUSER01/1/3:10/3/2/C:\\c.xml\n");

    std::int16_t start = 0, end = 0, choice = 0;
    std::string path;
    ASSERT_TRUE(dlg.LoadSettings(&start, &end, &choice, &path));
    EXPECT_EQ(start, 10);
    EXPECT_EQ(end, 3);
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(path, "C:\\c.xml");
}

TEST_F(ConditionSettingsTest, KeysMatchOnlyAtTheStartOfALine) {
    WriteSettings("XUSER1/1/3:5/6/2/C:\\x.xml\n");
    SetUser("USER1", 1, 3);
    std::int16_t start = 0, end = 0, choice = 0;
    std::string path = "untouched";
    EXPECT_FALSE(dlg.LoadSettings(&start, &end, &choice, &path));
    EXPECT_EQ(path, "untouched");

    ASSERT_TRUE(Save(4, 3, 1, "C:\\u.xml"));
    SetUser("XUSER1", 1, 3);
    ASSERT_TRUE(Save(7, 8, 1, "C:\\x2.xml"));
    EXPECT_EQ(FileText(), "USER1/1/3:4/3/1/C:\\u.xml\nXUSER1/1/3:7/8/1/C:\\x2.xml\n");

    SetUser("USER1", 1, 3);
    ASSERT_TRUE(dlg.LoadSettings(&start, &end, &choice, &path));
    EXPECT_EQ(path, "C:\\u.xml");
}

TEST_F(ConditionSettingsTest, WithoutAPathTheRememberedOneIsSaved) {
    dlg.m_rememberedPath = "C:\\mine.xml";
    ASSERT_TRUE(dlg.SaveSettings(4, 3, 1, nullptr));
    EXPECT_EQ(FileText(), "USER01/1/3:4/3/1/C:\\mine.xml\n");
    dlg.m_rememberedPath.clear();
    ASSERT_TRUE(dlg.SaveSettings(5, 3, 2, nullptr));
    EXPECT_EQ(FileText(), "USER01/1/3:5/3/2/\n");
}

TEST_F(ConditionSettingsTest, ReadsRecordsAsTheyStand) {
    const struct {
        std::string file;
        bool found;
        SettingsValues values;
    } cases[] = {
        {"USER01/1/3:4/3/1/C:\\r.xml", true, {4, 3, 1, "C:\\r.xml"}},  // no final line feed
        {"A/1/1:1/1/1/\nUSER01/1/3:0/99/2/\nB", true, {0, 99, 2, ""}},
        {"USER01/1/3:x/y/z/p\n", true, {0, 0, 0, "p"}},
        // Longer than a record was ever allowed to be: read whole.
        {"USER01/1/3:4/3/1/" + std::string(600, 'p') + "\n",
         true,
         {4, 3, 1, std::string(600, 'p')}},
        // Saved with CR LF line ends: the CR before the line feed is not part of the path.
        {"A/1/1:1/1/1/\r\nUSER01/1/3:4/3/1/C:\\r.xml\r\n", true, {4, 3, 1, "C:\\r.xml"}},
        {"USER01/1/3:4/3/1/C:\\r.xml\r", true, {4, 3, 1, "C:\\r.xml\r"}},  // no line feed
        {"USER01/1/3:4\n", false, {}},                                     // cut before its values
        {"USER01/1/33:4/3/1/C:\\r.xml\n", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        WriteSettings(c.file);
        SettingsValues got{-1, -1, -1, "untouched"};
        EXPECT_EQ(dlg.LoadSettings(&got.startMonth, &got.endMonth, &got.choice, &got.path),
                  c.found ? 1 : 0)
            << c.file;
        const SettingsValues& want = c.found ? c.values : SettingsValues{-1, -1, -1, "untouched"};
        EXPECT_EQ(got.startMonth, want.startMonth) << c.file;
        EXPECT_EQ(got.endMonth, want.endMonth) << c.file;
        EXPECT_EQ(got.choice, want.choice) << c.file;
        EXPECT_EQ(got.path, want.path) << c.file;
    }
}

TEST_F(ConditionSettingsTest, AFileCutShortKeepsItsLastRecordWhole) {
    WriteSettings("A/1/1:1/1/1/C:\\a.xml");
    ASSERT_TRUE(Save(4, 3, 1, "C:\\b.xml"));
    EXPECT_EQ(FileText(), "A/1/1:1/1/1/C:\\a.xml\nUSER01/1/3:4/3/1/C:\\b.xml\n");
}

TEST_F(ConditionSettingsTest, AFailedSaveLeavesTheOldFileByteForByte) {
    if (const auto why = FileSizeLimit::Unavailable()) GTEST_SKIP() << *why;
    const std::string old = "A/1/1:1/1/1/C:\\a.xml\nUSER01/1/3:4/3/1/C:\\b.xml\nB/2/2:2/2/2/\n";
    WriteSettings(old);
    const std::size_t newSize = old.size() + 1;  // the record moves to the end with "C:\bb.xml"
    for (std::uint64_t limit = 0; limit < newSize; ++limit) {
        BOOL saved;
        {
            FileSizeLimit cap(limit);
            saved = Save(4, 3, 1, "C:\\bb.xml");
        }
        EXPECT_FALSE(saved) << limit;
        EXPECT_EQ(FileText(), old) << limit;
    }
    // The file and its lock file; no temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tree.Unix("c/settings")),
                            std::filesystem::directory_iterator()),
              2);
    ASSERT_TRUE(Save(4, 3, 1, "C:\\bb.xml"));
    EXPECT_EQ(FileText(), "A/1/1:1/1/1/C:\\a.xml\nB/2/2:2/2/2/\nUSER01/1/3:4/3/1/C:\\bb.xml\n");
}

TEST_F(ConditionSettingsTest, NothingIsSavedWithoutAUsableFolder) {
    host.files.folders.erase(1);
    EXPECT_FALSE(Save(4, 3, 1, "C:\\a.xml"));
    std::int16_t start = 0;
    EXPECT_FALSE(dlg.LoadSettings(&start, &start, &start, nullptr));

    host.files.folders[1] = "C:\\blocked\\settings\\";
    tree.MakeFile("c/blocked", "a file where the folder should be");
    EXPECT_FALSE(Save(4, 3, 1, "C:\\a.xml"));
    EXPECT_TRUE(std::filesystem::is_regular_file(tree.Unix("c/blocked")));
}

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

TEST_F(ConditionSettingsTest, ALockThatCannotBeHadFailsTheSaveAndKeepsTheFile) {
    const std::string old = "A/1/1:1/1/1/C:\\a.xml\n";
    WriteSettings(old);
    tree.MakeFolder("c/settings/FerrolinBasic.env.lock");
    EXPECT_FALSE(Save(4, 3, 1, "C:\\b.xml"));
    EXPECT_EQ(FileText(), old);
}

// A record is one line: a line break in the user ID or the path would end it early and leave the
// rest in the file as a record of its own, which that user's next run would then read.
TEST_F(ConditionSettingsTest, NoRecordIsWrittenFromALineBreakInAUserIdOrPath) {
    const std::string old = "A/1/1:1/1/1/C:\\a.xml\n";
    WriteSettings(old);
    const struct {
        const char* userId;
        std::string path;
    } cases[] = {{"U\nADMIN", "C:\\x.xml"},
                 {"U\rADMIN", "C:\\x.xml"},
                 {"U", "C:\\x.xml\nADMIN/1/1:4/3/1/C:\\evil.xml"},
                 {"U", "C:\\x.xml\r"}};
    for (const auto& c : cases) {
        SetUser(c.userId, 1, 1);
        EXPECT_FALSE(Save(4, 3, 1, c.path)) << c.userId << " " << c.path;
        EXPECT_EQ(FileText(), old);
    }
    SetUser("U", 1, 1);
    dlg.m_rememberedPath = "C:\\kept.xml\n";
    EXPECT_FALSE(dlg.SaveSettings(4, 3, 1, nullptr));
    EXPECT_EQ(FileText(), old);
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

// One failed answer (EIO from a network share) must not make the file count as missing: that
// save would replace every other user's records with this one. Whatever the save cannot be sure
// of skips it and leaves the file as it was.
TEST_F(ConditionSettingsTest, WhatTheSystemCannotAnswerForSkipsTheSave) {
    const std::string old = "A/1/1:1/1/1/C:\\a.xml\nUSER01/1/3:4/3/1/C:\\b.xml\n";
    dlg.m_strOutputPath = "C:\\out\\r.xml";
    tree.MakeFolder("c/out");
    tree.MakeFile("c/out/r.xml", "report");
    const struct {
        const char* failing;
        bool folderMade;
    } cases[] = {
        {"/FerrolinBasic.env", true},
        {"/FerrolinBasic.env.lock", true},
        {"/r.xml", true},      // the report, which the save must not be made into
        {"/settings", true},   // the folder itself
        {"/settings", false},  // a folder that may or may not be there is not made
    };
    for (const int error : {EIO, EACCES}) {
        for (const auto& c : cases) {
            std::filesystem::remove_all(tree.Unix("c/settings"));
            if (c.folderMade) WriteSettings(old);
            BOOL saved, loaded;
            {
                test::FailingSystemAnswers failing({c.failing, c.failing + std::string("/")},
                                                   error);
                saved = Save(4, 3, 2, "C:\\c.xml");
                std::int16_t start = 0;
                loaded = dlg.LoadSettings(&start, &start, &start, nullptr);
            }
            EXPECT_FALSE(saved) << c.failing << " " << error;
            if (c.folderMade) {
                EXPECT_EQ(FileText(), old) << c.failing << " " << error;
            } else {
                EXPECT_FALSE(tree.Exists("c/settings")) << error;
            }
            if (std::string_view(c.failing) == "/FerrolinBasic.env") {
                EXPECT_FALSE(loaded) << error;
            }
        }
    }
    ASSERT_TRUE(Save(4, 3, 2, "C:\\c.xml"));  // answered truly, the same save goes through
}

// The user may choose the settings file, or its lock, as the report's path (and say yes to
// overwriting it): the report is then there, under that name or another, and a save would
// append a record to it or put the records in its place.
TEST_F(ConditionSettingsTest, NoRecordIsSavedIntoTheReportJustWritten) {
    const std::string report = "<REPORT/>\r\n";
    tree.MakeFolder("c/settings");
    std::filesystem::create_symlink(tree.Unix("c/settings"), tree.Unix("c/via"));
    for (const char* reportPath : {"C:\\settings\\FerrolinBasic.env", "C:\\via\\FerrolinBasic.env",
                                   "C:\\settings\\FerrolinBasic.env.lock"}) {
        std::filesystem::remove(tree.Unix("c/settings/FerrolinBasic.env"));
        std::filesystem::remove(tree.Unix("c/settings/FerrolinBasic.env.lock"));
        const bool atLock = std::string_view(reportPath).ends_with(".lock");
        tree.MakeFile(atLock ? "c/settings/FerrolinBasic.env.lock" : "c/settings/FerrolinBasic.env",
                      report);
        dlg.m_strOutputPath = reportPath;
        EXPECT_FALSE(Save(4, 3, 1, reportPath)) << reportPath;
        const std::string written = test::ReadFileBytes(tree.Unix(
            atLock ? "c/settings/FerrolinBasic.env.lock" : "c/settings/FerrolinBasic.env"));
        EXPECT_EQ(written, report) << reportPath;
        EXPECT_EQ(tree.Exists("c/settings/FerrolinBasic.env"), !atLock) << reportPath;
    }
}

TEST_F(ConditionSettingsTest, ACancelledRunLeavesTheFileAlone) {
    const std::string old = "USER01/1/3:4/3/1/C:\\b.xml\n";
    WriteSettings(old);
    EXPECT_EQ(Run([](CConditionDlg& d) { d.UserClick(IDC_CANCEL_BUTTON); }), IDC_CANCEL_BUTTON);
    EXPECT_EQ(FileText(), old);
}

}  // namespace
}  // namespace ferrolin
