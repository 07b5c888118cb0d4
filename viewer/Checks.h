#pragma once
// The checks that a report holds together, on the report's own figures: the balance sheet
// balances and the income statement's totals follow from its sections. A section's amount is the
// one on its start tag; a missing element or an empty Amount counts as 0. No check adds up Item
// lines: unclassified noncurrent assets are listed under three sections and items of some
// statuses are not written, so such sums differ on correct reports.

#include <string>
#include <string_view>
#include <vector>

#include "viewer/ReportModel.h"
#include "viewer/TruncationRule.h"

namespace ferrolin::view {

// One amount that a check compares: `sign` * the amount of `element`.
struct CheckTerm {
    int sign;
    std::string_view element;
    std::string label;  // the report's Label of the element; empty when it has none
    Yen amount;
};

struct CheckResult {
    std::string_view title;        // Japanese, for the page
    std::string_view result;       // the element the equation gives (its amount is terms[0])
    std::vector<CheckTerm> terms;  // terms[0] = result; the others make it up
    Yen expected;                  // what the other terms make
    Yen difference;                // result - expected
    DifferenceRange allowed;
    bool holds;
};

std::vector<CheckResult> RunChecks(const ReportModel& report);
bool AllHold(const std::vector<CheckResult>& checks);

// "Assets 100 = Liabilities 60 + NetAssets 40: difference 0 yen (truncation allows -1 to 2): holds"
std::string DescribeCheck(const CheckResult& check);

}  // namespace ferrolin::view
