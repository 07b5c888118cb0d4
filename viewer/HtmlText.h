#pragma once
// Pieces of the page's HTML: every text from the report goes through EscapeHtml.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "viewer/ReportModel.h"

namespace ferrolin::view {

// The text with & < > " ' written as character references, safe in content and attributes.
std::string EscapeHtml(std::string_view text);

// A text taken from the report, as page content: escaped, each bidirectional control shown as a
// visible mark such as "[U+202E]" instead of acting, and isolated in <bdi>, so that a crafted
// label can neither reorder the figures printed beside it nor hide what it holds.
std::string IsolatedText(std::string_view text);

// An amount cell's text: FormatYen, or nothing when the report gives no amount.
std::string AmountCell(const std::optional<Yen>& yen);

// The first row of a printed statement's <thead>: the heading block across all its columns.
std::string PrintedHeadRow(std::string_view printedHead, std::size_t columns);

// "2024年4月1日" for "20240401"; any other text as it stands.
std::string DateText(std::string_view yyyymmdd);

}  // namespace ferrolin::view
