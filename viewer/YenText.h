#pragma once
// Amounts as text: the report's form (plain signed decimal, empty for 0) read exactly, and the
// page's form (thousands separators, the accounting sign △ for a negative amount).

#include <optional>
#include <string>
#include <string_view>

#include "viewer/ReportModel.h"

namespace ferrolin::view {

// The report writes whole yen: an optional minus sign and digits, or nothing for 0. Anything else
// (a plus sign, blanks, a decimal point, more than 18 digits) is not an amount of the report:
// nullopt. The bound keeps every sum the checks make inside 64 bits.
std::optional<Yen> ParseReportYen(std::string_view text);

// "1,234,567", "△1,234,567", "0".
std::string FormatYen(Yen yen);

}  // namespace ferrolin::view
