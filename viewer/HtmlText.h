#pragma once
// Pieces of the page's HTML: every text from the report goes through EscapeHtml.

#include <optional>
#include <string>
#include <string_view>

#include "viewer/ReportModel.h"

namespace ferrolin::view {

// The text with & < > " ' written as character references, safe in content and attributes.
std::string EscapeHtml(std::string_view text);

// An amount cell's text: FormatYen, or nothing when the report gives no amount.
std::string AmountCell(const std::optional<Yen>& yen);

// "2024年4月1日" for "20240401"; any other text as it stands.
std::string DateText(std::string_view yyyymmdd);

}  // namespace ferrolin::view
