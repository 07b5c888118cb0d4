// Execute's checks in their order: the month range, the introduction month, then the output path.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "tests/platform/paths/FailingSystemAnswers.h"
#include "tests/ui/DialogFixture.h"
#include "ui/UiTexts.h"
#include "ui/progress/ProgressTexts.h"

namespace ferrolin {
namespace {

namespace t = ui_texts;

constexpr int kGo = IDC_EXECUTE;
constexpr int kPath = -IDC_OUTPUT_PATH;

// A path typed before Execute, the user's answers, the messages shown and where it ends.
struct PathCase {
    std::string path;
    std::vector<int> answers;
    std::vector<const FixedText*> messages;
    int outcome;
};

class ConditionExecuteTest : public DialogFixture {
protected:
    // Each case's path checked in turn: its messages and outcome; where it goes, the path taken.
    void ExpectChecked(const std::vector<PathCase>& cases) {
        for (const auto& c : cases) {
            ui.ClearRecords();
            for (const int answer : c.answers) ui.AnswerNext(answer);
            ExpectErrorBoxes(c.messages);
            EXPECT_EQ(Execute("4", "3", c.path), c.outcome) << c.path;
            std::vector<std::string> expected;
            for (const FixedText* m : c.messages) expected.push_back(m->Cp932());
            std::vector<std::string> shown = Messages();
            if (c.outcome != kGo && !shown.empty()) shown.pop_back();  // the stop message at close
            EXPECT_EQ(shown, expected) << c.path;
            ExpectBoxesWellFormed();
            if (c.outcome == kGo) {
                EXPECT_EQ(dlg.m_strOutputPath, c.path);
            }
        }
    }
    // Types the months and the path, presses Execute and reports where it left the user: the
    // result when the dialog ended, else the focused control's id (negated).
    int Execute(const std::string& start, const std::string& end, const std::string& path) {
        int outcome = 0;
        Run([&](CConditionDlg& d) {
            d.UserType(IDC_START_MONTH, start);
            d.UserType(IDC_END_MONTH, end);
            d.UserType(IDC_OUTPUT_PATH, path);
            d.UserClick(IDC_EXECUTE);
            outcome = d.IsEnded() ? d.GetResult() : -FocusId();
            if (!d.IsEnded() && FocusId() != 0 && Control(FocusId()).kind == ControlKind::Edit) {
                EXPECT_EQ(Control(FocusId()).selStart, 0);
                EXPECT_EQ(Control(FocusId()).selEnd,
                          static_cast<int>(Control(FocusId()).text.size()));
            }
        });
        return outcome;
    }
    // Every box is the dialog's, titled 決算書; questions ask Yes/No, the rest are errors.
    void ExpectBoxesWellFormed() const {
        for (const auto& box : ui.MessageBoxes()) {
            EXPECT_EQ(box.caption, progress_texts::kMessageCaption.Cp932());
            const bool question =
                box.text == t::kCreateFolder.Cp932() || box.text == t::kOverwrite.Cp932();
            if (box.text == t::kStopped.Cp932()) continue;
            EXPECT_EQ(box.Buttons(), question ? MB_YESNO : MB_OK) << box.text;
            EXPECT_EQ(box.Icon(), question ? MB_ICONQUESTION : MB_ICONEXCLAMATION) << box.text;
        }
    }
    // Declares the boxes with only OK among `messages`; the questions take the queued answers.
    void ExpectErrorBoxes(const std::vector<const FixedText*>& messages) {
        for (const FixedText* m : messages)
            if (m != &t::kCreateFolder && m != &t::kOverwrite) ui.ExpectMessageBox();
    }
    std::string FirstMessage() const { return Messages().empty() ? "" : Messages().front(); }
};

TEST_F(ConditionExecuteTest, MonthRangesAreHeldAgainstThePeriodAndTheIntroductionMonth) {
    constexpr int kStart = -IDC_START_MONTH;
    constexpr int kEnd = -IDC_END_MONTH;
    const struct {
        std::int32_t periodStart, periodEnd;
        std::int16_t introMonth;
        const char* start;
        const char* end;
        int outcome;
        const FixedText* message;
    } cases[] = {
        {20020401, 20030331, 0, "4", "3", kGo, nullptr},
        {20020401, 20030331, 0, "1", "3", kGo, nullptr},
        {20020401, 20030331, 0, "10", "1", kGo, nullptr},
        {20020401, 20030331, 0, "3", "4", kEnd, &t::kBadRange},
        {20020401, 20030331, 0, "13", "3", kStart, &t::kBadRange},
        {20020401, 20030331, 0, "", "3", kStart, &t::kBadRange},
        {20020401, 20030331, 0, "4", "13", kEnd, &t::kBadRange},
        {20020101, 20021231, 0, "1", "12", kGo, nullptr},
        {20020101, 20021231, 0, "5", "4", kStart, &t::kBadRange},
        {20020101, 20021231, 0, "0", "5", kStart, &t::kBadRange},
        {20020101, 20021231, 0, "5", "0", kEnd, &t::kBadRange},
        {20020401, 20020930, 0, "4", "9", kGo, nullptr},
        {20020401, 20020930, 0, "3", "9", kStart, &t::kBadRange},
        {20020401, 20020930, 0, "4", "10", kStart, &t::kBadRange},
        {20021001, 20030630, 0, "2", "8", kEnd, &t::kBadRange},  // start in the second year
        {20020401, 20030331, 4, "4", "6", kEnd, &t::kBeforeIntroduction},
        {20020401, 20030331, 4, "4", "7", kGo, nullptr},  // may start before it
        {20020401, 20030331, 4, "7", "3", kGo, nullptr},
    };
    tree.MakeFolder("c/out");
    for (const auto& c : cases) {
        ui.ClearRecords();
        SetPeriod(c.periodStart, c.periodEnd);
        dlg.m_introMonth = c.introMonth;
        const std::string label = std::to_string(c.periodStart) + " " + c.start + "-" + c.end;
        if (c.message != nullptr) ui.ExpectMessageBox();
        EXPECT_EQ(Execute(c.start, c.end, tree.OnC("C:\\out\\r.xml")), c.outcome) << label;
        EXPECT_EQ(FirstMessage(), c.message ? c.message->Cp932() : std::string()) << label;
        ExpectBoxesWellFormed();
    }
}

TEST_F(ConditionExecuteTest, OutputPathsAreCheckedInOrder) {
    tree.MakeFolder("c/a");
    tree.MakeFolder("c/dir.xml");
    tree.MakeFile("c/x.xml", "old");
    ExpectChecked({
        {tree.C("\\temp\\*.xml"), {}, {&t::kBadPathText}, kPath},  // the default pattern
        {tree.C("\\a\\\\b.xml"), {}, {&t::kBadPathText}, kPath},
        {"C:|b.xml", {}, {&t::kBadPathText}, kPath},
        {tree.C("\\a\\"), {}, {&t::kNoFileName}, kPath},
        {tree.C("\\dir.xml"), {}, {&t::kNoFileName}, kPath},  // a directory named as a file
        {tree.C("\\x.xml"), {IDNO}, {&t::kOverwrite}, kPath},
        {tree.C("\\x.xml"), {IDYES}, {&t::kOverwrite}, kGo},
        {tree.C("\\new\\sub\\r.xml"), {IDNO}, {&t::kCreateFolder}, kPath},
        {tree.C("\\new\\sub\\r.xml"), {IDYES}, {&t::kCreateFolder}, kGo},
        {"Q:\\r.xml", {IDYES}, {&t::kCreateFolder}, kGo},  // no drive behind it: nothing to make
    });
    EXPECT_TRUE(tree.IsFolder("c/new/sub"));
    EXPECT_TRUE(tree.IsFolder("c/a"));
}

TEST_F(ConditionExecuteTest, OtherDrivesAndSharesAreCheckedByTheirKind) {
    if (const auto why = TempDriveTree::OtherDrivesUnavailable()) GTEST_SKIP() << *why;
    ExpectChecked({
        {"D:\\r.xml", {}, {&t::kBadDrive}, kPath},  // CD-ROM
        {"\\\\server\\other\\r.xml", {}, {&t::kBadDrive}, kPath},
        {"\\\\server\\share\\report.xml", {}, {}, kGo},
    });
}

// A link at the path is an existing entry, whether or not anything lies at its end.
TEST_F(ConditionExecuteTest, ALinkAtThePathIsAnEntry) {
    tree.MakeFolder("c/dir.xml");
    std::error_code error;
    std::filesystem::create_symlink(tree.Unix("c/elsewhere.xml"), tree.Unix("c/dangling.xml"),
                                    error);
    if (error) GTEST_SKIP() << "no symbolic link can be made here: " << error.message();
    std::filesystem::create_symlink(tree.Unix("c/dir.xml"), tree.Unix("c/to-dir.xml"));
    ExpectChecked({
        {tree.C("\\dangling.xml"), {IDNO}, {&t::kOverwrite}, kPath},
        {tree.C("\\dangling.xml"), {IDYES}, {&t::kOverwrite}, kGo},
        {tree.C("\\to-dir.xml"), {}, {&t::kNoFileName}, kPath},  // a link to a folder is a folder
    });
    EXPECT_FALSE(tree.Exists("c/elsewhere.xml"));
}

TEST_F(ConditionExecuteTest, AFolderThatCannotBeMadeTakesBackTheOnesMadeBeforeIt) {
    if (const auto why = TempDriveTree::NameTooLongUnavailable()) GTEST_SKIP() << *why;
    tree.MakeFolder("c/a");
    ExpectChecked({
        {tree.C("\\a\\b\\") + TempDriveTree::NameTooLong() + "\\r.xml",
         {IDYES},
         {&t::kCreateFolder, &t::kCreateFolderFailed},
         kPath},
    });
    EXPECT_TRUE(tree.IsFolder("c/a"));
    EXPECT_FALSE(tree.Exists("c/a/b"));  // made, then removed when the next folder failed
}

// A folder or file that the system cannot answer for (EIO from a network share, a folder on the
// way that may not be searched) counts as there: no folder is offered for creation, and the user
// is asked before the report may replace whatever is at the path. The report may replace a file
// only when the user said yes.
TEST_F(ConditionExecuteTest, WhatTheSystemCannotAnswerForCountsAsThere) {
    tree.MakeFolder("c/out");
    const struct {
        std::string path;
        std::vector<std::string> failing;  // endings of the Unix paths whose answers fail
        std::vector<int> answers;
        std::vector<const FixedText*> messages;
        int outcome;
        Placement placement;
    } cases[] = {
        // Answered truly, for comparison: a missing folder is offered, a missing file is new.
        {tree.OnC("C:\\new\\r.xml"), {}, {IDNO}, {&t::kCreateFolder}, kPath, Placement::NewOnly},
        {tree.OnC("C:\\out\\r.xml"), {}, {}, {}, kGo, Placement::NewOnly},
        {tree.OnC("C:\\new\\r.xml"), {"/new", "/new/"}, {}, {}, kGo, Placement::NewOnly},
        {tree.OnC("C:\\out\\r.xml"),
         {"/r.xml"},
         {IDNO},
         {&t::kOverwrite},
         kPath,
         Placement::NewOnly},
        {tree.OnC("C:\\out\\r.xml"),
         {"/r.xml"},
         {IDYES},
         {&t::kOverwrite},
         kGo,
         Placement::Replace},
    };
    for (const int error : {EIO, EACCES}) {
        for (const auto& c : cases) {
            ui.ClearRecords();
            for (const int answer : c.answers) ui.AnswerNext(answer);
            ExpectErrorBoxes(c.messages);
            dlg.m_outputPlacement = Placement::NewOnly;
            int outcome;
            {
                std::vector<std::string> endings;
                for (const std::string& ending : c.failing) endings.push_back(NativeEnding(ending));
                test::FailingSystemAnswers failing(endings, error);
                outcome = Execute("4", "3", c.path);
            }
            const std::string label = c.path + " failing " + std::to_string(c.failing.size()) +
                                      " errno " + std::to_string(error);
            EXPECT_EQ(outcome, c.outcome) << label;
            std::vector<std::string> expected;
            for (const FixedText* m : c.messages) expected.push_back(m->Cp932());
            std::vector<std::string> shown = Messages();
            if (c.outcome != kGo && !shown.empty()) shown.pop_back();  // the stop message
            EXPECT_EQ(shown, expected) << label;
            EXPECT_EQ(dlg.m_outputPlacement, c.placement) << label;
        }
    }
    EXPECT_FALSE(tree.Exists("c/new"));
}

TEST_F(ConditionExecuteTest, AnEmptyPathAsksForOneWithTheFileDialog) {
    ui.CancelFileDialog();
    ui.ExpectMessageBox();
    EXPECT_EQ(Execute("4", "3", ""), -IDC_EXECUTE);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().front(), t::kNoPath.Cp932());
    EXPECT_EQ(ui.FileDialogs().size(), 1u);
}

TEST_F(ConditionExecuteTest, ExecuteHandsBackTheTypedChoices) {
    tree.MakeFolder("c/out");
    EXPECT_EQ(Run([&](CConditionDlg& d) {
                  d.UserType(IDC_START_MONTH, "10");
                  d.UserType(IDC_END_MONTH, "12");
                  d.UserType(IDC_OUTPUT_PATH, tree.OnC("C:\\out\\r.xml"));
                  d.UserClick(IDC_MEMBERS);
                  d.UserClick(IDC_EXECUTE);
              }),
              IDC_EXECUTE);
    EXPECT_EQ(dlg.m_strStartMonth, "10");
    EXPECT_EQ(dlg.m_strEndMonth, "12");
    EXPECT_EQ(dlg.m_strOutputPath, tree.OnC("C:\\out\\r.xml"));
    EXPECT_EQ(dlg.m_equityKind, kMembersEquity);
    EXPECT_FALSE(tree.Exists("c/out/r.xml"));  // Execute only checks; the run writes
}

}  // namespace
}  // namespace ferrolin
