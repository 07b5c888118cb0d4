/*
 * Checks how CAccountAggregator::Aggregate moves a shown CProgressDlg as it runs, stage by stage.
 * Each case gets a fresh headless backend, a fresh dialog and a fake host holding three income
 * records, and its arrange hook injects at most one cursor fault. The run's result, the overall
 * bar's final position, the captions recorded on the dialog and its repaint count are then
 * compared with the stage the run should have reached.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aggregation/AccountAggregator.h"
#include "tests/aggregation/AggregatorFixture.h"
#include "tests/support/FakeHost.h"
#include "tests/support/StrictHeadlessBackend.h"
#include "ui/progress/ProgressDlg.h"

namespace ferrolin {
namespace {

// The aggregation drives the overall bar from 0 to 500 in four stages and pulses once per record
// read. Each overall step repaints seven times (a whole pulse and its own), each pulse six times.
struct Stage {
    int barPosition;
    int captionCount;  // percentages shown
};
// Every position is its Advance target plus the number of stages finished, and every caption count
// is a tenth of the target plus that same number: 302 = 300 + 2 and 32 = 30 + 2.
constexpr Stage kAfterStart = {101, 11};    // Advance(0, 100)
constexpr Stage kAfterBinding = {302, 32};  // Advance(100, 300)
constexpr Stage kAfterCount = {403, 43};    // Advance(300, 400)
constexpr Stage kDone = {504, 54};          // Advance(400, 500)

TEST(AggregateProgress, StagesAndOnePulsePerRecord) {
    // pulses is how many per-record pulses the case expects, so the repaint total can be derived
    // from it.
    struct Case {
        std::string name;
        std::function<void(FakeHost&)> arrange;
        bool result;
        Stage stage;
        int pulses;
    } cases[] = {
        {"complete", [](FakeHost&) {}, true, kDone, 3},
        {"cursor not made", [](FakeHost& h) { h.cursor.createFails = true; }, false, kAfterStart,
         0},
        {"count fails", [](FakeHost& h) { h.cursor.getSumCountResult = 1; }, false, kAfterBinding,
         0},
        {"positioning fails", [](FakeHost& h) { h.cursor.setMovePosResult = 1; }, false,
         kAfterCount, 0},
        {"second read fails", [](FakeHost& h) { h.cursor.moveNextFailAt = 1; }, false, kAfterCount,
         2},
        {"end of data before the count", [](FakeHost& h) { h.cursor.count = 5; }, true, kDone, 4},
    };
    for (const Case& c : cases) {
        test::StrictHeadlessBackend ui;
        CProgressDlg dialog;
        // An ASSERT failure here returns from the whole test, so the remaining cases are not run.
        ASSERT_TRUE(dialog.Create(nullptr));
        dialog.ShowWindow(true);
        dialog.StartOverall();
        // Clearing after StartOverall leaves out the setup's repaints and captions, so only what
        // Aggregate causes is counted.
        ui.ClearRecords();

        FakeHost host;
        for (int i = 0; i < 3; ++i)
            host.cursor.records.push_back(MakeAccountRecord(i, test::kIncome));
        c.arrange(host);
        CAccountSumList list;
        CAccountAggregator aggregator;
        aggregator.SetAccountSums(&list);
        aggregator.SetProgressDialog(&dialog);

        EXPECT_EQ(aggregator.Aggregate(0, test::Query(1, 12), MakeDataSetInfo("DATA0001", 1)),
                  c.result)
            << c.name;
        EXPECT_EQ(dialog.m_overallBar.GetPos(), c.stage.barPosition) << c.name;
        const std::vector<std::string> captions = ui.CaptionsOf(dialog.GetSafeHwnd());
        EXPECT_EQ(static_cast<int>(captions.size()), c.stage.captionCount) << c.name;
        // For "complete", 7 * 504 + 6 * 3 = 3546 repaints; for "cursor not made", 7 * 101 = 707.
        EXPECT_EQ(ui.RepaintsOf(dialog.GetSafeHwnd()), 7 * c.stage.barPosition + 6 * c.pulses)
            << c.name;
        dialog.DestroyWindow();
    }
}

}  // namespace
}  // namespace ferrolin
