#pragma once
// The checks that a report holds together, on the report's own figures: the balance sheet
// balances and the income statement's totals follow from its sections. A section's amount is the
// one on its start tag, and an empty Amount is 0, as the report writes 0. A check is not made
// when a figure it needs is not in the report at all: the statement, the section or total line,
// or the Amount that a section's start tag carries whenever the host has its account. No check
// adds up Item lines: that is the footing's work, which a correct report need not pass.

#include <string>
#include <string_view>
#include <vector>

#include "viewer/Comparison.h"
#include "viewer/ReportModel.h"

namespace ferrolin::view {

// One amount that a check compares: `sign` * the amount of `element`.
struct CheckTerm {
    int sign;
    std::string_view element;
    std::string label;  // the report's Label of the element; empty when it has none
    Yen amount;
    bool present;  // false when the report does not give this amount
};

struct CheckResult {
    std::string_view title;        // Japanese, for the page
    std::string_view statement;    // the statement's element: "BalanceSheet", "IncomeStatement"
    std::string_view result;       // the element the equation gives (its amount is terms[0])
    std::vector<CheckTerm> terms;  // terms[0] = result; the others make it up
    Comparison comparison;         // meaningful only when Made()
    // When the check could not be made: what the report lacks, in the page's words (Japanese).
    std::string missing;

    bool Made() const { return missing.empty(); }
    bool Holds() const { return Made() && comparison.holds; }
};

std::vector<CheckResult> RunChecks(const ReportModel& report);
// Every check was made, and each holds.
bool AllHold(const std::vector<CheckResult>& checks);

// "Assets 100 = Liabilities 60 + NetAssets 40 (100): difference 0 yen (truncation allows -1 to
// 2): holds", or "GrossProfit: cannot be made, the report gives no amount for NetSales".
std::string DescribeCheck(const CheckResult& check);

}  // namespace ferrolin::view
