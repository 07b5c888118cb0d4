#pragma once
// The page an accountant reads: one self-contained UTF-8 HTML document (its style inside, no
// script, nothing fetched) with the checks at the top; printed, each statement starts an A4 page
// of its own (see PageStyle.h).

#include <string>
#include <string_view>
#include <vector>

#include "viewer/Checks.h"
#include "viewer/Footing.h"
#include "viewer/ReportModel.h"

namespace ferrolin::view {

// `reportName` is shown as the report file's name (UTF-8).
std::string BuildPage(const ReportModel& report, const std::vector<CheckResult>& checks,
                      const Footings& footings, std::string_view reportName);

}  // namespace ferrolin::view
