#pragma once
// The parts of the page, each appended to the page's HTML in turn by HtmlPage.

#include <string>
#include <string_view>
#include <vector>

#include "viewer/Checks.h"
#include "viewer/Footing.h"
#include "viewer/ReportModel.h"

namespace ferrolin::view {

// A section's heading: its usual name, or for a section the writer does not write, the report's
// label or its element's name.
std::string_view HeadingOf(const StatementNode& node);

// The checks with their figures, the verdict and the truncation rule, the accounts listed twice
// and the footing.
void AppendChecks(std::string& html, const ReportModel& report,
                  const std::vector<CheckResult>& checks, const Footings& footings);

// Each printed statement is one table whose <thead> the browser repeats on every printed page:
// `printedHead` is the heading block it opens with (title, fiscal year, company, unit), followed
// by the table's column heads.

// Assets on the left, liabilities and net assets on the right.
void AppendBalanceSheet(std::string& html, const Statement& statement, const Footings& footings,
                        std::string_view printedHead);
// The income statement and the schedule of cost of goods manufactured: one column of lines.
void AppendStatement(std::string& html, const Statement& statement, const Footings& footings,
                     std::string_view printedHead);
// One column per component of net assets, one row per balance and change.
void AppendEquityStatement(std::string& html, const EquityStatement& equity,
                           const Footings& footings, std::string_view printedHead);
void AppendNotes(std::string& html, const std::vector<NoteEntry>& notes);

}  // namespace ferrolin::view
