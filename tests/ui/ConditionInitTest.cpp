// What the conditions dialog shows when it opens, and the data sets it refuses.

#include <gtest/gtest.h>

#include "tests/support/Environment.h"
#include "tests/ui/DialogFixture.h"
#include "ui/UiTexts.h"
#include "ui/progress/ProgressTexts.h"

namespace ferrolin {
namespace {

namespace t = ui_texts;

using ConditionInitTest = DialogFixture;

// Each case builds its own dialog on a fresh strict backend, so the refusal box is the only one
// recorded. Past data is refused with its own message whatever the company law flag is, and flags
// 0 and 2 both count as not converted.
TEST_F(ConditionInitTest, RefusesPastDataAndDataNotConvertedForTheCompanyLaw) {
    const struct {
        std::int32_t isPastData;
        std::int16_t companyLawFlag;
        const FixedText& message;
    } cases[] = {
        {1, 1, t::kPastData},
        {1, 0, t::kPastData},
        {0, 0, t::kNotCompanyLaw},
        {0, 2, t::kNotCompanyLaw},
    };
    for (const auto& c : cases) {
        test::StrictHeadlessBackend local;
        local.ExpectMessageBox();
        CConditionDlg refused(nullptr, "FerrolinBasic.env");
        refused.m_isPastData = c.isPastData;
        refused.m_companyLawFlag = c.companyLawFlag;
        EXPECT_EQ(refused.DoModal(), IDC_CANCEL_BUTTON);
        ASSERT_EQ(local.MessageBoxes().size(), 1u);
        const auto& box = local.MessageBoxes()[0];
        EXPECT_EQ(box.text, c.message.Cp932());
        EXPECT_EQ(box.caption, progress_texts::kMessageCaption.Cp932());
        EXPECT_EQ(box.Icon(), MB_ICONEXCLAMATION);
        EXPECT_EQ(box.Buttons(), MB_OK);
        // The box's owner is the dialog's own window, the first one the backend recorded.
        EXPECT_EQ(box.owner, local.Dialogs().front().hwnd);
    }
}

TEST_F(ConditionInitTest, WithoutARecordShowsThePeriodsMonthsAndTheHostFolder) {
    const struct {
        std::int32_t start, end;
        const char* startMonth;
        const char* endMonth;
    } cases[] = {
        {20020401, 20030331, "4", "3"},
        {20020101, 20021231, "1", "12"},
        {20021001, 20030930, "10", "9"},
    };
    // The host folder ends in a backslash, so the offered path is that folder with *.xml appended.
    host.files.folders[0] = tree.OnC("C:\\out\\");
    for (const auto& c : cases) {
        SetPeriod(c.start, c.end);
        Run([&](CConditionDlg& d) {
            // The months shown are the period's first and last month numbers with no leading zero;
            // for example, 20021001-20030930 gives 10 and 9.
            EXPECT_EQ(Control(IDC_START_MONTH).text, c.startMonth);
            EXPECT_EQ(Control(IDC_END_MONTH).text, c.endMonth);
            EXPECT_EQ(Control(IDC_OUTPUT_PATH).text, tree.OnC("C:\\out\\*.xml"));
            EXPECT_TRUE(Control(IDC_SHAREHOLDERS).checked);
            EXPECT_FALSE(Control(IDC_MEMBERS).checked);
            EXPECT_EQ(d.m_equityKind, kShareholdersEquity);
            // With no settings record, the path is not fixed and nothing is remembered.
            EXPECT_EQ(d.m_isPathFixed, 0);
            EXPECT_TRUE(d.m_rememberedPath.empty());
        });
    }
}

TEST_F(ConditionInitTest, FillsTheStaticsLimitsTheEditsAndFocusesTheStartMonth) {
    dlg.m_strCompany = " \x8A\x94\x8E\xAE\x89\xEF\x8E\xD0";  // " 株式会社"
    dlg.m_strPeriod =
        " 2002/04/01\x81\x60"
        "2003/03/31";
    Run([&](CConditionDlg&) {
        EXPECT_EQ(Control(IDC_COMPANY).text, dlg.m_strCompany);
        EXPECT_EQ(Control(IDC_PERIOD).text, dlg.m_strPeriod);
        EXPECT_EQ(Control(IDC_OUTPUT_PATH).limit, 255);
        EXPECT_EQ(Control(IDC_START_MONTH).limit, 2);
        EXPECT_EQ(Control(IDC_END_MONTH).limit, 2);
        EXPECT_TRUE(IsFocusedAndSelected(IDC_START_MONTH, 0));
        EXPECT_EQ(Control(IDC_OUTPUT_GROUP).text, t::kOutputGroup.Cp932());
        EXPECT_TRUE(Control(IDC_BROWSE).enabled);
        EXPECT_TRUE(Control(IDC_OUTPUT_PATH).enabled);
    });
}

TEST_F(ConditionInitTest, WithoutAHostFolderTheTemporaryFolderIsOffered) {
    tree.MakeFolder("c/temp");
    // The variable points at the tree's native folder. Since no host folder is set, the dialog
    // shows that folder in its C: form with *.xml appended.
    const test::ScopedEnvironment temp(test::kTempFolderVariable, tree.Unix("c/temp").string());
    Run([&](CConditionDlg&) {
        EXPECT_EQ(Control(IDC_OUTPUT_PATH).text, tree.OnC("C:\\temp\\*.xml"));
    });
}

// After the colon, a record holds the start month, end month, equity choice and path. Months are
// shown as stored, even 13 and 0, except a start of 0, which takes the period's first month.
TEST_F(ConditionInitTest, ARecordGivesMonthsChoiceAndPath) {
    const struct {
        std::string record;
        const char* startMonth;
        const char* endMonth;
        std::int16_t choice;
        bool members;
    } cases[] = {
        {tree.OnC("USER01/1/3:6/11/2/C:\\out\\r.xml\n"), "6", "11", 2, true},
        // start 0: the period's first
        {tree.OnC("USER01/1/3:0/9/2/C:\\out\\r.xml\n"), "4", "9", 2, true},
        {tree.OnC("USER01/1/3:13/0/3/C:\\out\\r.xml\n"), "13", "0", 3, false},  // shown unchecked
    };
    for (const auto& c : cases) {
        WriteSettings(c.record);
        Run([&](CConditionDlg& d) {
            EXPECT_EQ(Control(IDC_START_MONTH).text, c.startMonth);
            EXPECT_EQ(Control(IDC_END_MONTH).text, c.endMonth);
            // Only choice 2 checks Members; any other value checks Shareholders, yet the value
            // stays in m_equityKind until Execute.
            EXPECT_EQ(Control(IDC_MEMBERS).checked, c.members);
            EXPECT_EQ(Control(IDC_SHAREHOLDERS).checked, !c.members);
            EXPECT_EQ(d.m_equityKind, c.choice);
            EXPECT_EQ(Control(IDC_OUTPUT_PATH).text, tree.OnC("C:\\out\\r.xml"));
            // The record's path fills the edit and is also kept as the remembered path.
            EXPECT_EQ(d.m_rememberedPath, tree.OnC("C:\\out\\r.xml"));
        });
    }
}

TEST_F(ConditionInitTest, AnyChoiceButTwoIsStoredAsOneByExecute) {
    // The folder must exist so that the record's path passes Execute's checks and the dialog ends.
    tree.MakeFolder("c/out");
    WriteSettings(tree.OnC("USER01/1/3:4/3/7/C:\\out\\r.xml\n"));
    EXPECT_EQ(Run([](CConditionDlg& d) { d.UserClick(IDC_EXECUTE); }), IDC_EXECUTE);
    // Choice 7 from the record is stored as the shareholders kind.
    EXPECT_EQ(dlg.m_equityKind, kShareholdersEquity);
}

TEST_F(ConditionInitTest, AHostFixedPathLocksThePathAndSkipsTheOverwriteQuestion) {
    WriteSettings(tree.OnC("USER01/1/3:4/3/1/C:\\mine.xml\n"));
    // The file exists before Execute, which would otherwise ask before replacing it.
    tree.MakeFile("c/fixed.xml", "old report");
    // In the edit, the fixed path wins over the record's C:\mine.xml, while the record's path is
    // still remembered.
    dlg.m_strFixedPath = tree.OnC("C:\\fixed.xml");
    EXPECT_EQ(Run([&](CConditionDlg& d) {
                  EXPECT_EQ(Control(IDC_OUTPUT_PATH).text, tree.OnC("C:\\fixed.xml"));
                  EXPECT_FALSE(Control(IDC_OUTPUT_PATH).enabled);
                  EXPECT_FALSE(Control(IDC_BROWSE).enabled);
                  EXPECT_EQ(Control(IDC_OUTPUT_GROUP).text, t::kOutputGroupFixed.Cp932());
                  EXPECT_EQ(d.m_isPathFixed, 1);
                  EXPECT_EQ(d.m_rememberedPath, tree.OnC("C:\\mine.xml"));
                  // With the path edit and Browse disabled, Enter from the end month skips both
                  // and lands on Execute; the second Enter executes.
                  d.UserFocus(IDC_END_MONTH);
                  d.UserKeyDown(VK_RETURN, false, false, false);
                  EXPECT_EQ(FocusId(), IDC_EXECUTE);
                  d.UserKeyDown(VK_RETURN, false, false, false);
              }),
              IDC_EXECUTE);
    EXPECT_TRUE(ui.MessageBoxes().empty());  // no overwrite question
    EXPECT_EQ(dlg.m_strOutputPath, tree.OnC("C:\\fixed.xml"));
}

}  // namespace
}  // namespace ferrolin
