// Time per account record of Aggregate over records from the fake host cursor, without a
// progress dialog, so that the figure is the aggregation's own work (slot sums, name cut, entry
// allocation and append, the carry-forward pass).

#include <benchmark/benchmark.h>

#include <cstring>

#include "aggregation/AccountAggregator.h"
#include "tests/aggregation/AggregatorFixture.h"
#include "tests/support/FakeHost.h"

namespace ferrolin {
namespace {

void BM_Aggregate(benchmark::State& state) {
    const auto records = static_cast<std::uint32_t>(state.range(0));
    FakeHost host;
    // Every record has both names filled past 30 bytes and every slot of both sets used.
    AccountSumRecord pattern = MakeAccountRecord(0, 0x80000100u, 1);
    std::memset(pattern.formalName, 'F', 56);
    std::memset(pattern.secondName, 'S', 32);
    for (int k = 0; k < kAmountSlots; ++k) {
        pattern.debit0[k] = pattern.debit1[k] = 1234567 + k;
        pattern.credit0[k] = pattern.credit1[k] = 7654321 - k;
    }
    host.cursor.generate = [&](std::uint32_t i) {
        AccountSumRecord record = pattern;
        record.accountCode = static_cast<std::int32_t>(i);
        record.natureCode = i % 2 == 0 ? 0x80000100u : 0x40200020u;
        return record;
    };
    host.cursor.generatedCount = records;
    const DataSetInfo dataSet = MakeDataSetInfo("DATA0001", 1);
    const SumQuery query = test::Query(4, 9);  // a mid-year range: positions 4 to 9
    for (auto _ : state) {
        CAccountSumList list;
        CAccountAggregator aggregator;
        aggregator.SetAccountSums(&list);
        if (!aggregator.Aggregate(0, query, dataSet) || list.GetCount() != records) {
            state.SkipWithError("aggregation failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK(BM_Aggregate)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ferrolin
