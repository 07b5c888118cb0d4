// The run's reads of the selected data set, its tax settings and the fiscal calendar note the
// host's read-failure statuses, and only those; a selection that could not be read is never
// walked with.

#include <gtest/gtest.h>

#include <functional>

#include "dataset/HostReadFault.h"
#include "dataset/PeriodMonths.h"
#include "dataset/SelectedDataSet.h"
#include "tests/support/FakeHost.h"

namespace ferrolin {
namespace {

struct FaultCase {
    const char* where;
    std::function<void(FakeHost&, std::int32_t)> fail;
};

const FaultCase kFaults[] = {
    {"GetCurUserID", [](FakeHost& host, std::int32_t s) { host.user.curUserResult = s; }},
    {"GetSelectedNo", [](FakeHost& host, std::int32_t s) { host.user.selectedNoResult = s; }},
    {"ReadyDat", [](FakeHost& host, std::int32_t s) { host.dataSets.readyResult = s; }},
    {"WalkDat", [](FakeHost& host, std::int32_t s) { host.dataSets.walkEndResult = s; }},
    {"HostTaxSettings Get", [](FakeHost& host, std::int32_t s) { host.taxSettings.getResult = s; }},
    {"GetAMonthByDate", [](FakeHost& host, std::int32_t s) { host.calendar.monthResult = s; }},
};

// The start of a run: the data set, its tax settings, its months.
void ReadAtTheStart() {
    HostDataSetTable* table = nullptr;
    DataSetInfo dataSet{};
    ReadSelectedDataSet(table, dataSet);
    TaxSettingsInfo tax{};
    ReadTaxSettings(tax, dataSet);
    std::int16_t first = 0;
    GetPeriodMonths(20020401, 20030331, &first, nullptr);
}

TEST(HostReadFault, EveryReadNotesTheReadFailureStatusesAndOnlyThem) {
    for (const FaultCase& c : kFaults) {
        for (const std::int32_t status : {-20, -21, 1, -1, -22}) {
            SCOPED_TRACE(std::string(c.where) + " " + std::to_string(status));
            FakeHost host;
            // The selected data set comes after the last one, so that the walk reaches its end.
            host.user.selectedNo2 = 2;
            host.dataSets.records = {MakeDataSetInfo("A", 1)};
            c.fail(host, status);
            ClearHostReadFault();
            ReadAtTheStart();
            EXPECT_EQ(HostReadFaultNoted(), status == -20 || status == -21);
        }
    }
    ClearHostReadFault();
}

TEST(HostReadFault, AnUnreadableSelectionIsNeverWalkedWith) {
    for (const bool userFails : {true, false}) {
        FakeHost host;
        host.dataSets.records = {MakeDataSetInfo("A", 0), MakeDataSetInfo("B", 1)};
        (userFails ? host.user.curUserResult : host.user.selectedNoResult) = -20;
        ClearHostReadFault();
        HostDataSetTable* table = nullptr;
        DataSetInfo out = MakeDataSetInfo("stale", 1);
        EXPECT_FALSE(ReadSelectedDataSet(table, out));
        EXPECT_EQ(out.dataNo, 0);
        EXPECT_EQ(out.dataId[0], '\0');
        EXPECT_EQ(host.dataSets.cursorsOpened, 0);
        EXPECT_TRUE(HostReadFaultNoted());
    }
    ClearHostReadFault();
}

}  // namespace
}  // namespace ferrolin
