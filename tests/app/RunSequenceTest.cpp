// Whole runs through the conditions dialog with the headless back end: what the user sees, in
// which order, what the host is told, and which files are written.

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <optional>
#include <tuple>

#include "app/AppTexts.h"
#include "platform/window/WindowServices.h"
#include "tests/app/AppFixture.h"
#include "tests/support/StrictHeadlessBackend.h"
#include "tests/support/StrictReport.h"
#include "ui/ConditionDialogTemplate.h"
#include "ui/progress/ProgressDlg.h"
#include "ui/progress/ProgressTexts.h"

namespace ferrolin::test {
namespace {

// ProgressDialogMade counts any dialog record with this template ID as the progress dialog.
constexpr int kProgressTemplate = 131;

// Also notes, for every message box, whether its owner window was visible when it was shown.
class ObservingBackend : public StrictHeadlessBackend {
public:
    // Looks the owner up among the back end's own windows before delegating, so an owner it does
    // not know is recorded as not visible.
    int MessageBox(HWND owner, const std::string& text, const std::string& caption,
                   UINT type) override {
        const WindowState* window = FindLocalWindow(owner);
        ownerVisible.push_back(window != nullptr && window->visible);
        return HeadlessBackend::MessageBox(owner, text, caption, type);
    }
    // One entry per MessageBox call, in call order, so index 0 and back() line up with the boxes
    // the tests read.
    std::vector<bool> ownerVisible;
};

class RunSequenceTest : public AppTest {
protected:
    // Every test starts with an accepted target and one data set numbered 1 for company ABC, with
    // fiscal year 20020401 to 20030331. Folder slot 1 points at an empty temporary folder, given
    // with its trailing backslash, where SettingsFile() looks for the settings file.
    RunSequenceTest() {
        InstallTarget();
        DataSetInfo dataSet = MakeDataSetInfo("DATA0001", 1, 20020401, 20030331);
        std::strcpy(dataSet.companyName, "ABC");
        host.dataSets.records.push_back(dataSet);
        host.files.folders[1] = settingsFolder.WindowsPath() + "\\";
        outputPath = outputFolder.WindowsPath("report.xml");
    }

    // The user types the output path and presses Execute (F12).
    void ExecuteWith(const std::string& path) {
        // The action is only queued. It runs when the next modal dialog opens inside Run, which is
        // why the path is captured by value.
        ui.DriveNextModal([path](CDialog& dialog) {
            dialog.UserType(IDC_OUTPUT_PATH, path);
            // F12 is sent with all three flags false.
            dialog.UserKeyDown(VK_F12, false, false, false);
        });
    }

    bool ProgressDialogMade() const {
        for (const auto& record : ui.Dialogs())
            if (record.templateId == kProgressTemplate) return true;
        return false;
    }
    std::filesystem::path SettingsFile() const {
        return settingsFolder.Path() / "FerrolinBasic.env";
    }

    ObservingBackend ui;
    TempFolder settingsFolder;
    TempFolder outputFolder;
    std::string outputPath;
};

// A successful run ends with exit status 0 and the queued dialog action used. The report passes
// the strict check, and the settings file holds one line for user01 that ends in the typed path
// and a newline.
TEST_F(RunSequenceTest, WrittenReportSavesSettingsAndReportsAfterTheProgressDialogIsGone) {
    ExecuteWith(outputPath);
    ui.ExpectMessageBox();  // the report is written
    CLinkApp& app = MakeApp("100,1024,7,");

    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(ui.AllQueuedUsed());
    EXPECT_TRUE(IsStrictReportFile(outputFolder.Path() / "report.xml"));
    EXPECT_EQ(ReadFileBytes(SettingsFile()), "user01/1/1:4/3/1/" + outputPath + "\n");

    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    const auto& box = ui.MessageBoxes()[0];
    EXPECT_EQ(box.text, app_texts::kReportWritten.Cp932());
    EXPECT_EQ(box.caption, progress_texts::kMessageCaption.Cp932());
    EXPECT_EQ(box.Icon(), MB_ICONINFORMATION);
    EXPECT_NE(box.owner, 0);
    EXPECT_FALSE(ui.ownerVisible[0]);  // the progress dialog had gone
    EXPECT_FALSE(ui.WaitCursorShown());
    // The last two transport lines are the post with result 0, followed by the final re-enable of
    // window 100.
    const auto lines = transport.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(), "EnableWindow 100 1");
    EXPECT_EQ(lines[lines.size() - 2], "PostMessage 100 1024 7 0");
}

TEST_F(RunSequenceTest, ProgressDialogIsParentedToTheHostWindow) {
    ExecuteWith(outputPath);
    ui.ExpectMessageBox();  // the report is written
    EXPECT_EQ(MakeApp("100,1024,7,").Run(), 0);
    EXPECT_TRUE(IsStrictReportFile(outputFolder.Path() / "report.xml"));

    bool parented = false;
    // Looks for a SetParent event whose last field is the host window 100; the other fields of the
    // event are not checked.
    for (const auto& event : transport.Lines())
        parented = parented || (event.starts_with("SetParent ") && event.ends_with(" 100"));
    EXPECT_TRUE(parented);
}

// The settings file already remembers Z:\old\chosen.xml, and the command line fixes the output
// path. The user presses F12 without typing, the report goes to the host's path, and the
// remembered line stays byte for byte as it was.
TEST_F(RunSequenceTest, HostFixedPathKeepsTheRememberedPath) {
    WriteFileBytes(SettingsFile(), "user01/1/1:5/9/2/Z:\\old\\chosen.xml\n");
    ui.DriveNextModal([](CDialog& dialog) { dialog.UserKeyDown(VK_F12, false, false, false); });
    ui.ExpectMessageBox();  // the report is written
    CLinkApp& app = MakeApp("100,1024,7," + outputPath);

    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(IsStrictReportFile(outputFolder.Path() / "report.xml"));
    EXPECT_EQ(ReadFileBytes(SettingsFile()), "user01/1/1:5/9/2/Z:\\old\\chosen.xml\n");
}

// Cancel gives exit status 1 and posts 1. No progress dialog is made, and because the folder
// started empty, the absence of the file shows that nothing was saved.
TEST_F(RunSequenceTest, CancelMakesNoProgressDialogAndLeavesTheSettingsAlone) {
    ui.DriveNextModal([](CDialog& dialog) { dialog.UserClick(IDC_CANCEL_BUTTON); });
    ui.ExpectMessageBox();  // the stop message
    CLinkApp& app = MakeApp("100,1024,7,");

    EXPECT_EQ(app.Run(), 1);
    EXPECT_FALSE(ProgressDialogMade());
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
    const auto lines = transport.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "PostMessage 100 1024 7 1");
}

// With companyLawFlag 0 the only data set is refused before any conditions dialog. The refusal is
// the sole message box, and the run counts as cancelled.
TEST_F(RunSequenceTest, RefusedDataSetIsACancelledRun) {
    host.dataSets.records[0].companyLawFlag = 0;
    ui.ExpectMessageBox();  // the refusal
    CLinkApp& app = MakeApp("");

    EXPECT_EQ(app.Run(), 1);
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_FALSE(ProgressDialogMade());
}

TEST_F(RunSequenceTest, FailedAggregationFailsTheRunWithoutTouchingTheReportFile) {
    // The account record together with moveNextFailAt 0 makes the aggregation fail.
    host.cursor.records.push_back(MakeAccountRecord(100, 0x80000000u));
    host.cursor.moveNextFailAt = 0;
    // An existing file at the output path stays as it was.
    WriteFileBytes(outputFolder.Path() / "report.xml", "previous");
    // Because report.xml already exists, an overwrite question is asked, and the queued IDYES
    // answers it. Even after that yes, the failed run leaves the file's content as previous.
    ui.AnswerNext(IDYES);  // overwrite it
    ExecuteWith(outputPath);
    ui.ExpectMessageBox();  // the failed report
    CLinkApp& app = MakeApp("100,1024,7,");

    EXPECT_EQ(app.Run(), 2);
    EXPECT_EQ(ReadFileBytes(outputFolder.Path() / "report.xml"), "previous");
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
    ASSERT_FALSE(ui.MessageBoxes().empty());
    const auto& box = ui.MessageBoxes().back();
    EXPECT_EQ(box.text, app_texts::kReportFailed.Cp932());
    EXPECT_EQ(box.Icon(), MB_ICONEXCLAMATION);
    EXPECT_TRUE(ui.ownerVisible.back());  // shown while the progress dialog is up
    const auto lines = transport.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "PostMessage 100 1024 7 2");
}

// RefuseNextModal keeps the conditions dialog from appearing, which fails the run with status 2
// before any progress dialog.
TEST_F(RunSequenceTest, DialogThatCannotBeShownFailsTheRun) {
    ui.RefuseNextModal();
    CLinkApp& app = MakeApp("");

    EXPECT_EQ(app.Run(), 2);
    EXPECT_FALSE(ProgressDialogMade());
}

// The host could not read what the run needs, before, during or after the conditions dialog:
// each time the run fails as a failed walk does, with nothing written, saved or asked for.
struct HostReadFaultCase {
    // The generator below turns this into the test instance's name.
    const char* where;
    // Whether the conditions dialog opens before the fault, and so whether the queued Execute
    // action is consumed.
    bool dialogShown;
    // Plants the failing status on the fake host. The lambdas in the table capture nothing, so
    // they convert to this plain function pointer.
    void (*fail)(FakeHost& host, std::int32_t status);
};

const HostReadFaultCase kHostReadFaults[] = {
    {"ExpSysLink", false, [](FakeHost& h, std::int32_t s) { h.connection.expSysLinkResult = s; }},
    {"GetCurUserID", false, [](FakeHost& h, std::int32_t s) { h.user.curUserResult = s; }},
    {"GetSelectedNo", false, [](FakeHost& h, std::int32_t s) { h.user.selectedNoResult = s; }},
    // The walk meets the fault before it reaches the selected data set.
    {"WalkDat", false,
     [](FakeHost& h, std::int32_t s) {
         // Selected number 2 lies past the only record, number 1, so the walk reads on to its end,
         // where walkEndResult is returned.
         h.user.selectedNo2 = 2;
         h.dataSets.walkEndResult = s;
     }},
    {"HostTaxSettings Get", false,
     [](FakeHost& h, std::int32_t s) { h.taxSettings.getResult = s; }},
    {"the fiscal calendar", true, [](FakeHost& h, std::int32_t s) { h.calendar.monthResult = s; }},
    // Read only when the user has no remembered path for this data set.
    {"the default output folder", true,
     [](FakeHost& h, std::int32_t s) {
         // The settings line the test writes belongs to user01, so user02 has no remembered path
         // and folder slot 0 must be read.
         h.user.userId = "user02";
         h.files.results[0] = s;
     }},
    {"the settings folder", true, [](FakeHost& h, std::int32_t s) { h.files.results[1] = s; }},
    {"MoveReady", true, [](FakeHost& h, std::int32_t s) { h.cursor.moveReadyResult = s; }},
    // The selection read again for the saved texts after the walk has bound the cursor.
    {"GetSelectedInfo", true,
     [](FakeHost& h, std::int32_t s) {
         // The first selection read succeeds and only a later one returns the status.
         h.dataSets.selectedResult = s;
         h.dataSets.selectedReadsBeforeFault = 1;
     }},
    {"GetDataType02", true,
     [](FakeHost& h, std::int32_t s) {
         // Kind 100 answers InputMode=1 with status 0 so the run goes on, while kind 0 returns no
         // text together with the failing status.
         h.store.kinds[100] = {"InputMode=1", 0};
         h.store.kinds[0] = {std::nullopt, s};
     }},
};

class HostReadFaultRunTest
    : public RunSequenceTest,
      public testing::WithParamInterface<std::tuple<HostReadFaultCase, std::int32_t>> {};

TEST_P(HostReadFaultRunTest, FailsTheRunWithNothingWrittenOrSaved) {
    // Each parameter pairs one fault with status -20 or -21. The settings file is prefilled so the
    // test can show it is never rewritten.
    const auto& [c, status] = GetParam();
    c.fail(host, status);
    const std::string remembered = "user01/1/1:5/9/2/Z:\\old\\chosen.xml\n";
    WriteFileBytes(SettingsFile(), remembered);
    ExecuteWith(outputPath);
    ui.ExpectMessageBox();  // the failed report
    CLinkApp& app = MakeApp("100,1024,7,");

    EXPECT_EQ(app.Run(), 2);
    // When the fault comes before the dialog, the queued Execute action is never consumed, so
    // AllQueuedUsed is false exactly then.
    EXPECT_EQ(ui.AllQueuedUsed(), c.dialogShown);
    EXPECT_FALSE(std::filesystem::exists(outputFolder.Path() / "report.xml"));
    EXPECT_EQ(ReadFileBytes(SettingsFile()), remembered);
    // Exactly one box, the failed report: no overwrite or other question was asked, since
    // report.xml does not exist.
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(ui.MessageBoxes()[0].text, app_texts::kReportFailed.Cp932());
    EXPECT_EQ(ui.MessageBoxes()[0].Icon(), MB_ICONEXCLAMATION);
    const auto lines = transport.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "PostMessage 100 1024 7 2");
}

// Eleven faults times two statuses give 22 instances. The generator replaces every
// non-alphanumeric character with an underscore and appends _unreadable for -20 or _broken for
// -21, so HostTaxSettings Get with -21 becomes HostTaxSettings_Get_broken, a name gtest accepts
// and no other case repeats.
INSTANTIATE_TEST_SUITE_P(EveryCall, HostReadFaultRunTest,
                         testing::Combine(testing::ValuesIn(kHostReadFaults),
                                          testing::Values(-20, -21)),
                         [](const testing::TestParamInfo<HostReadFaultRunTest::ParamType>& param) {
                             std::string name = std::get<0>(param.param).where;
                             for (char& ch : name) {
                                 // isalnum is given an unsigned char value, since passing a
                                 // negative char other than EOF is undefined behaviour.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name +
                                    (std::get<1>(param.param) == -20 ? "_unreadable" : "_broken");
                         });

}  // namespace
}  // namespace ferrolin::test
