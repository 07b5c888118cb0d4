// Time to write the report for account sum lists of 1,000, 10,000 and 100,000 entries, spread
// over every statement's categories, with notes.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "aggregation/amounts/AccountSumList.h"
#include "host/HostRecords.h"
#include "platform/paths/WindowsPath.h"
#include "report/ReportWriter.h"

namespace {

using namespace ferrolin;

// Posting natures of every item list, the unclassified noncurrent assets and the equity columns.
constexpr std::uint32_t kNatures[] = {
    0x80880100, 0x80848100, 0x80844100, 0x80842100, 0x80820100, 0x80480100, 0x80440100,
    0x80288000, 0x80281040, 0x80281048, 0x80280800, 0x40888100, 0x40884100, 0x40882100,
    0x40848100, 0x40844100, 0x40480100, 0x40440100, 0x40200100, 0x20800100, 0x20400100,
    0x20200100, 0x20108100, 0x20102100, 0x80840004,
};

// Builds `count` entries, each handed to the list by unique_ptr. Entry 0 is net income with status
// 2. The others cycle through kNatures and get status 3 when i % 4 == 1, else 0. Amounts repeat
// with the index: for index 14 the opening is 14000000, the change is 12345678*1-5000 = 12340678,
// and the closing is 26340678.
void Fill(CAccountSumList& list, int count) {
    auto add = [&](int index, std::uint32_t nature, std::int16_t status) {
        auto entry = std::make_unique<AccountSumEntry>();
        entry->accountCode = index * 10000;
        std::snprintf(entry->formalName, sizeof entry->formalName, "Account (%d)", index);
        entry->openingAmount = 1000000LL * (index % 97);
        entry->changeAmount = 12345678LL * (index % 13) - 5000;
        entry->closingAmount = entry->openingAmount + entry->changeAmount;
        entry->natureCode = nature;
        entry->status = status;
        list.Append(std::move(entry));
    };
    add(0, 0x40200040, 2);  // net income
    // With 25 natures, entry 26 takes the second one again.
    for (int i = 1; i < count; ++i) {
        add(i, kNatures[static_cast<std::size_t>(i) % std::size(kNatures)],
            static_cast<std::int16_t>(i % 4 == 1 ? 3 : 0));
    }
}

// Makes four note blocks of six lines each, 24 strings in all. Each block's first line becomes
// "<ID>" and its number.
std::vector<std::string> Notes() {
    std::vector<std::string> notes;
    for (int id : {1000010, 1010010, 1060010, 1170010}) {
        for (const char* line : {"", "", "", "<Disp>1", "<Value>", "<Line>a & b</Line>"})
            notes.push_back(line);
        // size()-6 is the first line of the block just pushed.
        notes[notes.size() - 6] = "<ID>" + std::to_string(id);
    }
    return notes;
}

// The time to write the whole report for `state.range(0)` entries; the bytes written beside it.
void BM_WriteReport(benchmark::State& state) {
    char folder[] = "/tmp/ferrolin-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr) {
        state.SkipWithError("no folder for the report");
        return;
    }
    // The writer is given the path in Windows form.
    const std::string path = ToWindowsPath(std::string(folder) + "/report.xml").value();
    DataSetInfo info{};
    std::strcpy(info.companyName, "Bench Co");
    info.periodStart = 20190401;
    info.periodEnd = 20200331;
    info.manufacturingCostFlag = 1;
    const std::vector<std::string> notes = Notes();
    // Every note display flag is set to 1.
    std::array<std::uint8_t, kNoteDisplayFlagCount> flags = {};
    flags.fill(1);

    // The list and the writer are set up once outside the timing, so the timing covers only
    // WriteReport. Each iteration rewrites the same file.
    const int count = static_cast<int>(state.range(0));
    CAccountSumList list;
    Fill(list, count);
    CReportWriter writer("Bench");
    writer.SetAccountSums(&list);
    writer.SetNotesAvailable(1);
    writer.SetNotes(&notes);
    writer.SetNoteDisplayFlags(flags);
    for (auto _ : state) {
        if (!writer.WriteReport(path, 3, info)) {
            state.SkipWithError("report not written");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
    // The size of the file left by the last iteration.
    state.counters["report_bytes"] =
        static_cast<double>(std::filesystem::file_size(std::string(folder) + "/report.xml"));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteReport)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
