#pragma once
// The parts of the page, each appended to the page's HTML in turn by HtmlPage.

#include <string>
#include <vector>

#include "viewer/Checks.h"
#include "viewer/Footing.h"
#include "viewer/ReportModel.h"

namespace ferrolin::view {

// The checks with their figures, the verdict and the truncation rule, the accounts listed twice
// and the footing.
void AppendChecks(std::string& html, const ReportModel& report,
                  const std::vector<CheckResult>& checks, const Footings& footings);
// Assets on the left, liabilities and net assets on the right.
void AppendBalanceSheet(std::string& html, const Statement& statement, const Footings& footings);
// The income statement and the schedule of cost of goods manufactured: one column of lines.
void AppendStatement(std::string& html, const Statement& statement, const Footings& footings);
// One column per component of net assets, one row per balance and change.
void AppendEquityStatement(std::string& html, const EquityStatement& equity,
                           const Footings& footings);
void AppendNotes(std::string& html, const std::vector<NoteEntry>& notes);

}  // namespace ferrolin::view
