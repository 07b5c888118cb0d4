// The remembered-settings file: one line per user and data set, the latest saved last, replaced
// whole so that a failed save changes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <vector>

#include "tests/platform/paths/FailingSystemAnswers.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/SettingsFixture.h"
#include "ui/SettingsRecord.h"

namespace ferrolin {
namespace {

TEST_F(ConditionSettingsTest, MakesTheSettingsFolderWhenMissing) {
    host.files.folders[1] = tree.OnC("C:\\host\\settings\\");  // neither folder exists yet
    ASSERT_TRUE(Save(4, 3, 1, tree.OnC("C:\\Data\\report.xml")));
    EXPECT_TRUE(tree.IsFolder("c/host/settings"));
    const std::string first = test::ReadFileBytes(tree.Unix("c/host/settings/FerrolinBasic.env"));
    EXPECT_EQ(first, tree.OnC("USER01/1/3:4/3/1/C:\\Data\\report.xml\n"));
}

TEST_F(ConditionSettingsTest, SavesOneLinePerUserAndDataSetTheLatestLast) {
    host.files.folders[1] = tree.OnC("C:\\settings\\");
    ASSERT_TRUE(Save(4, 3, 1, tree.OnC("C:\\a.xml")));
    SetUser("USER01", 1, 4);
    ASSERT_TRUE(Save(1, 12, 2, tree.OnC("C:\\b.xml")));
    EXPECT_EQ(FileText(), tree.OnC("USER01/1/3:4/3/1/C:\\a.xml\nUSER01/1/4:1/12/2/C:\\b.xml\n"));

    SetUser("USER01", 1, 3);
    ASSERT_TRUE(Save(10, 3, 2, tree.OnC("C:\\c.xml")));
    EXPECT_EQ(FileText(), tree.OnC("USER01/1/4:1/12/2/C:\\b.xml\nUSER01/1/3:10/3/2/C:\\c.xml\n"));

    std::int16_t start = 0, end = 0, choice = 0;
    std::string path;
    ASSERT_TRUE(dlg.LoadSettings(&start, &end, &choice, &path));
    EXPECT_EQ(start, 10);
    EXPECT_EQ(end, 3);
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(path, tree.OnC("C:\\c.xml"));
}

TEST_F(ConditionSettingsTest, KeysMatchOnlyAtTheStartOfALine) {
    WriteSettings(tree.OnC("XUSER1/1/3:5/6/2/C:\\x.xml\n"));
    SetUser("USER1", 1, 3);
    std::int16_t start = 0, end = 0, choice = 0;
    std::string path = "untouched";
    EXPECT_FALSE(dlg.LoadSettings(&start, &end, &choice, &path));
    EXPECT_EQ(path, "untouched");

    ASSERT_TRUE(Save(4, 3, 1, tree.OnC("C:\\u.xml")));
    SetUser("XUSER1", 1, 3);
    ASSERT_TRUE(Save(7, 8, 1, tree.OnC("C:\\x2.xml")));
    EXPECT_EQ(FileText(), tree.OnC("USER1/1/3:4/3/1/C:\\u.xml\nXUSER1/1/3:7/8/1/C:\\x2.xml\n"));

    SetUser("USER1", 1, 3);
    ASSERT_TRUE(dlg.LoadSettings(&start, &end, &choice, &path));
    EXPECT_EQ(path, tree.OnC("C:\\u.xml"));
}

TEST_F(ConditionSettingsTest, WithoutAPathTheRememberedOneIsSaved) {
    dlg.m_rememberedPath = tree.OnC("C:\\mine.xml");
    ASSERT_TRUE(dlg.SaveSettings(4, 3, 1, nullptr));
    EXPECT_EQ(FileText(), tree.OnC("USER01/1/3:4/3/1/C:\\mine.xml\n"));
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
        {tree.OnC("USER01/1/3:4/3/1/C:\\r.xml"),
         true,
         {4, 3, 1, tree.OnC("C:\\r.xml")}},  // no final line feed
        {"A/1/1:1/1/1/\nUSER01/1/3:0/99/2/\nB", true, {0, 99, 2, ""}},
        {"USER01/1/3:x/y/z/p\n", true, {0, 0, 0, "p"}},
        // Longer than a record was ever allowed to be: read whole.
        {"USER01/1/3:4/3/1/" + std::string(600, 'p') + "\n",
         true,
         {4, 3, 1, std::string(600, 'p')}},
        // Saved with CR LF line ends: the CR before the line feed is not part of the path.
        {tree.OnC("A/1/1:1/1/1/\r\nUSER01/1/3:4/3/1/C:\\r.xml\r\n"),
         true,
         {4, 3, 1, tree.OnC("C:\\r.xml")}},
        {tree.OnC("USER01/1/3:4/3/1/C:\\r.xml\r"),
         true,
         {4, 3, 1, tree.OnC("C:\\r.xml\r")}},  // no line feed
        {"USER01/1/3:4\n", false, {}},         // cut before its values
        {tree.OnC("USER01/1/33:4/3/1/C:\\r.xml\n"), false, {}},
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
    WriteSettings(tree.OnC("A/1/1:1/1/1/C:\\a.xml"));
    ASSERT_TRUE(Save(4, 3, 1, tree.OnC("C:\\b.xml")));
    EXPECT_EQ(FileText(), tree.OnC("A/1/1:1/1/1/C:\\a.xml\nUSER01/1/3:4/3/1/C:\\b.xml\n"));
}

TEST_F(ConditionSettingsTest, AFailedSaveLeavesTheOldFileByteForByte) {
    if (const auto why = FileSizeLimit::Unavailable()) GTEST_SKIP() << *why;
    const std::string old =
        tree.OnC("A/1/1:1/1/1/C:\\a.xml\nUSER01/1/3:4/3/1/C:\\b.xml\nB/2/2:2/2/2/\n");
    WriteSettings(old);
    const std::size_t newSize = old.size() + 1;  // the record moves to the end with "C:\bb.xml"
    for (std::uint64_t limit = 0; limit < newSize; ++limit) {
        BOOL saved;
        {
            FileSizeLimit cap(limit);
            saved = Save(4, 3, 1, tree.OnC("C:\\bb.xml"));
        }
        EXPECT_FALSE(saved) << limit;
        EXPECT_EQ(FileText(), old) << limit;
    }
    // The file and its lock file; no temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tree.Unix("c/settings")),
                            std::filesystem::directory_iterator()),
              2);
    ASSERT_TRUE(Save(4, 3, 1, tree.OnC("C:\\bb.xml")));
    EXPECT_EQ(FileText(),
              tree.OnC("A/1/1:1/1/1/C:\\a.xml\nB/2/2:2/2/2/\nUSER01/1/3:4/3/1/C:\\bb.xml\n"));
}

TEST_F(ConditionSettingsTest, NothingIsSavedWithoutAUsableFolder) {
    host.files.folders.erase(1);
    EXPECT_FALSE(Save(4, 3, 1, tree.OnC("C:\\a.xml")));
    std::int16_t start = 0;
    EXPECT_FALSE(dlg.LoadSettings(&start, &start, &start, nullptr));

    host.files.folders[1] = tree.OnC("C:\\blocked\\settings\\");
    tree.MakeFile("c/blocked", "a file where the folder should be");
    EXPECT_FALSE(Save(4, 3, 1, tree.OnC("C:\\a.xml")));
    EXPECT_TRUE(std::filesystem::is_regular_file(tree.Unix("c/blocked")));
}

TEST_F(ConditionSettingsTest, ALockThatCannotBeHadFailsTheSaveAndKeepsTheFile) {
    const std::string old = tree.OnC("A/1/1:1/1/1/C:\\a.xml\n");
    WriteSettings(old);
    tree.MakeFolder("c/settings/FerrolinBasic.env.lock");
    EXPECT_FALSE(Save(4, 3, 1, tree.OnC("C:\\b.xml")));
    EXPECT_EQ(FileText(), old);
}

// A record is one line: a line break in the user ID or the path would end it early and leave the
// rest in the file as a record of its own, which that user's next run would then read.
TEST_F(ConditionSettingsTest, NoRecordIsWrittenFromALineBreakInAUserIdOrPath) {
    const std::string old = tree.OnC("A/1/1:1/1/1/C:\\a.xml\n");
    WriteSettings(old);
    const struct {
        const char* userId;
        std::string path;
    } cases[] = {{"U\nADMIN", tree.OnC("C:\\x.xml")},
                 {"U\rADMIN", tree.OnC("C:\\x.xml")},
                 {"U", tree.OnC("C:\\x.xml\nADMIN/1/1:4/3/1/C:\\evil.xml")},
                 {"U", tree.OnC("C:\\x.xml\r")}};
    for (const auto& c : cases) {
        SetUser(c.userId, 1, 1);
        EXPECT_FALSE(Save(4, 3, 1, c.path)) << c.userId << " " << c.path;
        EXPECT_EQ(FileText(), old);
    }
    SetUser("U", 1, 1);
    dlg.m_rememberedPath = tree.OnC("C:\\kept.xml\n");
    EXPECT_FALSE(dlg.SaveSettings(4, 3, 1, nullptr));
    EXPECT_EQ(FileText(), old);
}

// One failed answer (EIO from a network share) must not make the file count as missing: that
// save would replace every other user's records with this one. Whatever the save cannot be sure
// of skips it and leaves the file as it was.
TEST_F(ConditionSettingsTest, WhatTheSystemCannotAnswerForSkipsTheSave) {
    const std::string old = tree.OnC("A/1/1:1/1/1/C:\\a.xml\nUSER01/1/3:4/3/1/C:\\b.xml\n");
    dlg.m_strOutputPath = tree.OnC("C:\\out\\r.xml");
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
                test::FailingSystemAnswers failing(
                    {NativeEnding(c.failing), NativeEnding(c.failing + std::string("/"))}, error);
                saved = Save(4, 3, 2, tree.OnC("C:\\c.xml"));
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
    ASSERT_TRUE(
        Save(4, 3, 2, tree.OnC("C:\\c.xml")));  // answered truly, the same save goes through
}

// The user may choose the settings file, or its lock, as the report's path (and say yes to
// overwriting it): the report is then there, under that name or another, and a save would
// append a record to it or put the records in its place.
TEST_F(ConditionSettingsTest, NoRecordIsSavedIntoTheReportJustWritten) {
    tree.MakeFolder("c/settings");
    ExpectNoRecordIntoTheReport(
        {tree.C("\\settings\\FerrolinBasic.env"), tree.C("\\settings\\FerrolinBasic.env.lock")});
}

TEST_F(ConditionSettingsTest, NoRecordIsSavedIntoTheReportWrittenThroughALink) {
    tree.MakeFolder("c/settings");
    std::error_code error;
    std::filesystem::create_symlink(tree.Unix("c/settings"), tree.Unix("c/via"), error);
    if (error) GTEST_SKIP() << "no symbolic link can be made here: " << error.message();
    ExpectNoRecordIntoTheReport({tree.C("\\via\\FerrolinBasic.env")});
}

TEST_F(ConditionSettingsTest, ACancelledRunLeavesTheFileAlone) {
    const std::string old = tree.OnC("USER01/1/3:4/3/1/C:\\b.xml\n");
    WriteSettings(old);
    ui.ExpectMessageBox();  // the stop message
    EXPECT_EQ(Run([](CConditionDlg& d) { d.UserClick(IDC_CANCEL_BUTTON); }), IDC_CANCEL_BUTTON);
    EXPECT_EQ(FileText(), old);
}

}  // namespace
}  // namespace ferrolin
