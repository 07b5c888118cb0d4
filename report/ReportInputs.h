#pragma once
// What the sections of DATA read: the run's totals, its notes and the window that owns the
// warnings. CReportWriter fills one record from its setters and hands it, read-only, to each
// section writer; nothing in it is owned, as the run sequence keeps the list and the notes lines
// until the report is written.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "aggregation/amounts/AccountSumList.h"
#include "host/HostStatementStore.h"
#include "platform/window/WindowTypes.h"

namespace ferrolin {

struct ReportInputs {
    const CAccountSumList* accountSums = nullptr;     // null: no accounts
    HWND ownerWindow = 0;                             // 0: no misclassification warning
    std::int16_t equityKind = 1;                      // EquityStatementKind, 1 or 2
    const std::vector<std::string>* notes = nullptr;  // the notes text's lines; null: none
    std::array<std::uint8_t, kNoteDisplayFlagCount> noteFlags = {};  // by note group
};

}  // namespace ferrolin
