/*
 * Tests the progress dialog against a strict headless window backend. The fixture creates and
 * shows the dialog and starts the overall run, then clears the backend's records, so each test
 * sees only what its own calls record. The tests cover the dialog template and the two bars bound
 * at creation. They check that Advance sets a caption whenever the value reaches a multiple of ten
 * (one per cent of the 0 to 1000 range) and steps the overall bar once per value. They also check
 * that Pulse brings the dialog to the front while it refills the pulse bar.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/StrictHeadlessBackend.h"
#include "ui/progress/ProgressDlg.h"
#include "ui/progress/ProgressTexts.h"

namespace ferrolin {
namespace {

// Builds the caption that Advance is expected to set for a whole per cent, as the bytes the
// backend records.
std::string Caption(int percent) {
    // "集計中 " then the number then the full-width per cent sign, in code page 932.
    return "\x8F\x57\x8C\x76\x92\x86 " + std::to_string(percent) + "\x81\x93";
}

class ProgressDlgTest : public ::testing::Test {
protected:
    // ClearRecords comes last, so creating, showing and starting the run leave no captions,
    // repaints or changes in the counts each test checks.
    void SetUp() override {
        ASSERT_TRUE(dialog.Create(nullptr));
        dialog.ShowWindow(true);
        dialog.StartOverall();
        ui.ClearRecords();
    }
    HWND Hwnd() const { return dialog.GetSafeHwnd(); }
    // Control 1017 is the pulse bar, as the template test shows. The pointer is dereferenced
    // directly, so the control must exist once Create has run.
    const WindowState& Pulse() const { return *dialog.FindControl(1017); }
    const WindowState& Self() const { return *dialog.GetState(); }

    test::StrictHeadlessBackend ui;
    // Declared after the backend, so the dialog is built after it and destroyed before it.
    CProgressDlg dialog;
};

TEST_F(ProgressDlgTest, TemplateIsHiddenAlwaysOnTopWithoutCloseBox) {
    const DialogTemplate& t = ProgressDialogTemplate();
    EXPECT_EQ(t.id, 131);
    // The template carries no system menu, is not visible at creation, and is system-modal.
    EXPECT_EQ(t.styles & (DS_SYSMENU | DS_VISIBLE), 0u);
    EXPECT_NE(t.styles & DS_SYSMODAL, 0u);
    // Control 1016, the overall bar, is smooth; 1017, the pulse bar, is not.
    ASSERT_EQ(t.controls.size(), 2u);
    EXPECT_EQ(t.controls[0].id, 1016);
    EXPECT_NE(t.controls[0].styles & CS_SMOOTH, 0u);
    EXPECT_EQ(t.controls[1].id, 1017);
    EXPECT_EQ(t.controls[1].styles & CS_SMOOTH, 0u);
}

TEST_F(ProgressDlgTest, CreatedDialogStartsWithTheTemplateCaptionAndBindsBothBars) {
    EXPECT_EQ(dialog.GetWindowText(), progress_texts::kCaption.Cp932());
    EXPECT_EQ(dialog.m_overallBar.GetDlgCtrlID(), 1016);
    EXPECT_EQ(dialog.m_pulseBar.GetDlgCtrlID(), 1017);
    int low = -1, high = -1;
    dialog.m_overallBar.GetRange(low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 1000);
    EXPECT_EQ(dialog.FindControl(1016)->step, 1);
}

TEST_F(ProgressDlgTest, AdvanceOverTheFirstTenthShowsElevenCaptionsAndStepsOncePerValue) {
    // Values 0 to 100 inclusive are 101 values. Their eleven multiples of ten give the captions 0
    // to 10 per cent, and one step each takes the bar from 0 to 101.
    dialog.Advance(0, 100);
    std::vector<std::string> expected;
    for (int percent = 0; percent <= 10; ++percent) expected.push_back(Caption(percent));
    EXPECT_EQ(ui.CaptionsOf(Hwnd()), expected);
    EXPECT_EQ(dialog.m_overallBar.GetPos(), 101);
    // Per value: six pulse repaints and one of its own.
    EXPECT_EQ(ui.RepaintsOf(Hwnd()), 101 * 7);
    // The six bring-to-top calls per value match the six that a single Pulse makes.
    EXPECT_EQ(Self().topCount, 101 * 6);
}

TEST_F(ProgressDlgTest, AdvanceBetweenMultiplesOfTenLeavesTheCaption) {
    dialog.Advance(5, 9);
    EXPECT_TRUE(ui.CaptionsOf(Hwnd()).empty());
    EXPECT_EQ(dialog.GetWindowText(), progress_texts::kCaption.Cp932());
    EXPECT_EQ(dialog.m_overallBar.GetPos(), 5);
}

TEST_F(ProgressDlgTest, ReversedRangeDoesNothingAtAll) {
    // A start above the end is turned away before any step, so nothing reaches the backend.
    dialog.Advance(9, 5);
    EXPECT_TRUE(ui.Changes().empty());
    EXPECT_TRUE(ui.Repaints().empty());
    EXPECT_EQ(Self().topCount, 0);
}

TEST_F(ProgressDlgTest, PulseEndsEmptyWithTheDialogInFront) {
    dialog.Pulse();
    EXPECT_EQ(Pulse().pos, 0);
    EXPECT_EQ(Pulse().rangeLow, 0);
    EXPECT_EQ(Pulse().rangeHigh, 5);
    EXPECT_EQ(Self().topCount, 6);
    EXPECT_EQ(Self().foregroundCount, 6);
    EXPECT_EQ(ui.RepaintsOf(Hwnd()), 6);
}

TEST_F(ProgressDlgTest, FullRunEndsFullAtOneHundredPerCent) {
    // The run's stages as the aggregation and the report advance over them, written out here
    // so that a change of the milestones (ProgressMilestones.h) shows in this test.
    const std::int16_t stages[][2] = {{0, 100},   {100, 300}, {300, 400}, {400, 500},
                                      {500, 600}, {600, 700}, {700, 1000}};
    // Each stage starts where the previous one ended, so every shared end value is advanced over
    // twice.
    for (const auto& stage : stages) dialog.Advance(stage[0], stage[1]);
    EXPECT_EQ(dialog.m_overallBar.GetPos(), 1000);
    EXPECT_EQ(dialog.GetWindowText(), Caption(100));
    // The shared ends 10, 30, 40, 50, 60 and 70 % are each set twice.
    EXPECT_EQ(ui.CaptionsOf(Hwnd()).size(), 101u + 6u);
}

}  // namespace
}  // namespace ferrolin
