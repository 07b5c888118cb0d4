#pragma once
// Where a run stands on the progress dialog's overall scale after each of its stages. The
// aggregation fills the first half, the report the second; each stage advances the bar from the
// milestone before it to its own, so consecutive stages share their end value.

#include <cstdint>

namespace ferrolin {

inline constexpr std::int16_t kProgressStart = 0;

// The aggregation: begun, its account cursor made, the accounts counted, every account totalled.
inline constexpr std::int16_t kProgressAggregationBegun = 100;
inline constexpr std::int16_t kProgressCursorMade = 300;
inline constexpr std::int16_t kProgressAccountsCounted = 400;
inline constexpr std::int16_t kProgressAccountsTotalled = 500;

// The report starts where the aggregation ended (the run sequence hands it this base) and moves
// the bar by these amounts after its SYSTEM and BASIC sections, then to the end after DATA.
inline constexpr std::int16_t kReportProgressBase = kProgressAccountsTotalled;
inline constexpr std::int16_t kReportProgressAfterSystem = 100;
inline constexpr std::int16_t kReportProgressAfterBasic = 200;

// The top of the overall bar: the run is done.
inline constexpr std::int16_t kProgressEnd = 1000;

}  // namespace ferrolin
