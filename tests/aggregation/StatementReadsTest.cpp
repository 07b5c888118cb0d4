/*
 * Exercises the aggregator's reads of host statement texts through the fake statement store. The
 * tests cover which host calls each read makes, how every failure reads as unset or empty, and
 * that texts come back unaltered. The fixture takes the task-memory counters when it is built.
 * TearDown then requires the allocations and the releases made during the test each to equal the
 * number of texts the fake store handed out, so each handed-out text is freed exactly once.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "aggregation/AccountAggregator.h"
#include "host/HostTaskMemory.h"
#include "tests/support/FakeHost.h"

namespace ferrolin {
namespace {

// Every text handed out during the test's life must be released exactly once.
class StatementReadsTest : public ::testing::Test {
protected:
    // Only the counters' differences since construction are compared, so memory used before the
    // fixture existed does not count.
    void TearDown() override {
        const TaskMemoryCounts now = GetTaskMemoryCounts();
        EXPECT_EQ(now.allocations - before.allocations, host.store.textsHandedOut);
        EXPECT_EQ(now.releases - before.releases, host.store.textsHandedOut);
    }
    // Replaces any earlier entry for this kind; result defaults to 0, a successful read.
    void SetText(std::int32_t kind, std::string text, std::int32_t result = 0) {
        host.store.kinds[kind] = FakeStatementKind{std::move(text), result, true};
    }

    TaskMemoryCounts before = GetTaskMemoryCounts();
    FakeHost host;
    CAccountAggregator aggregator;
};

// Each read repeats the same four calls: attach the set manager, select the current data ID,
// attach the option link, then Get for the kind. Kind 100 backs the input mode and kind 0 the note
// setting.
TEST_F(StatementReadsTest, ReadsBoundToTheSelectedDataSet) {
    SetText(100, "InputMode=1\r\n");
    SetText(0, "Note=1\r\n");
    EXPECT_TRUE(aggregator.IsInputModeSet());
    EXPECT_TRUE(aggregator.IsNoteSet());
    const std::vector<std::string> calls = {"AttachSetMgr",  "SetCurDataID", "AttachOptLink",
                                            "Get(100)",      "AttachSetMgr", "SetCurDataID",
                                            "AttachOptLink", "Get(0)"};
    EXPECT_EQ(host.store.calls, calls);
    EXPECT_EQ(host.store.dataIdSet, "DATA0001");
    EXPECT_EQ(host.store.attachedSetMgr, host.setMgr);
    EXPECT_EQ(host.store.attachedOptLink, host.optLink);
    // Each read has its own store; the last one stays with the aggregator.
    EXPECT_EQ(host.store.created, 2);
    // The second read's store is the one left with the aggregator, so only the first is destroyed.
    EXPECT_EQ(host.store.destroyed, 1);
    EXPECT_NE(aggregator.m_pStatementStore, nullptr);
}

// Every pass restores all three texts and a selected data set, then applies one fault; each read
// must then report unset or empty without leaking a text.
TEST_F(StatementReadsTest, FailedReadsReleaseTheirTextAndReadAsNothing) {
    const std::function<void()> faults[] = {
        [&] { host.store.createFails = true; },
        [&] { host.dataSets.selected.reset(); },
        [&] { host.store.kinds.clear(); },  // no text at all
        [&] {
            // A non-zero result with text still handed out checks that failed reads release the
            // text they received.
            for (std::int32_t kind : {100, 0, 1000}) host.store.kinds[kind].result = 4;
        },
        [&] {
            // The same failure with no text handed out must not release anything.
            for (std::int32_t kind : {100, 0, 1000}) {
                host.store.kinds[kind].result = 4;
                host.store.kinds[kind].textOnFailure = false;
            }
        },
    };
    for (const auto& fault : faults) {
        SetText(100, "InputMode=1\r\n[Note_01]\r\nDisp=1\r\n");
        SetText(0, "Note=1\r\n");
        SetText(1000, "a\r\nb");
        host.store.createFails = false;
        host.dataSets.selected = MakeDataSetInfo("DATA0001", 1);
        fault();

        EXPECT_FALSE(aggregator.IsInputModeSet());
        EXPECT_FALSE(aggregator.IsNoteSet());
        std::array<std::uint8_t, kNoteDisplayFlagCount> flags{};
        aggregator.ReadNoteDisplayFlags(flags);
        EXPECT_EQ(flags, (std::array<std::uint8_t, kNoteDisplayFlagCount>{}));
        // Starting from "stale" shows that a failed read clears the output rather than leaving it
        // alone.
        std::string notes = "stale";
        aggregator.ReadNotesText(notes);
        EXPECT_EQ(notes, "");

        TaskMemText text;
        std::int32_t length = 0;
        EXPECT_FALSE(aggregator.ReadStatementData(1000, text, length));
        EXPECT_EQ(text, nullptr);
    }
}

TEST_F(StatementReadsTest, ReadsTheTextsWhole) {
    SetText(100, "[Main]\r\nInputMode=2\r\n[Note_01]\r\nDisp=1\r\n[Note_02]\r\nDisp=300\r\n");
    SetText(1000, "&lt;N1&gt;\r\n\x92\x8D\x8B\x4C\r\n");
    std::array<std::uint8_t, kNoteDisplayFlagCount> flags{};
    aggregator.ReadNoteDisplayFlags(flags);
    EXPECT_EQ(flags[0], 1);
    // 300 keeps only its low eight bits, 300 - 256 = 44; flags[2] stays 0 because there are only
    // two sections.
    EXPECT_EQ(flags[1], 44);
    EXPECT_EQ(flags[2], 0);
    std::string notes;
    aggregator.ReadNotesText(notes);
    // The notes text comes back byte for byte, entity text and non-ASCII bytes included.
    EXPECT_EQ(notes, "&lt;N1&gt;\r\n\x92\x8D\x8B\x4C\r\n");

    TaskMemText text;
    std::int32_t length = 0;
    ASSERT_TRUE(aggregator.ReadStatementData(100, text, length));
    EXPECT_STREQ(text.get(),
                 "[Main]\r\nInputMode=2\r\n[Note_01]\r\nDisp=1\r\n[Note_02]\r\nDisp=300\r\n");
}

}  // namespace
}  // namespace ferrolin
