#pragma once
// Footing: whether the lines the report lists under a total add up to it, as an accountant foots
// printed statements. The report lists only the accounts whose amount is not 0 after truncation
// and whose status lets them be listed, while each total is the host's own account, so a correct
// report need not foot: a difference here is shown and explained, and never fails the report.
// What does fail it is an account listed under more than one subsection of one section, which the
// host's setting of that account's nature causes and which counts it twice on the page.

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/result/Result.h"
#include "viewer/Comparison.h"
#include "viewer/ReportModel.h"

namespace ferrolin::view {

// A section of the balance sheet, the income statement or the schedule of cost of goods
// manufactured: its items and child sections against the amount on its start tag.
struct SectionFooting {
    Yen listed;                          // what its lines make (a child without Amount: its lines)
    std::optional<Comparison> compared;  // none when the start tag carries no Amount
};

// One column of the equity statement.
struct EquityColumnFooting {
    Comparison balances;  // current balance against previous balance + total of changes
    // The listed change rows against the total of changes; none when the column lists no row.
    std::optional<Comparison> changes;
    // The change rows of each reason added up: the page shows a reason as one line.
    std::map<std::string_view, Yen> changeByReason;
};

// The equity statement's closing balances together against the balance sheet's net assets.
struct NetAssetsFooting {
    Yen netAssets;
    Comparison compared;  // its `made` is the closing balances together
};

// An Item that stands, with the same label and amount, under more than one subsection of one
// section: every line where it stands.
struct RepeatedItem {
    std::string label;
    Yen amount;
    const StatementNode* parent;                 // the section whose subsections list it
    std::vector<const StatementNode*> sections;  // the subsections, in report order
    std::vector<const StatementNode*> lines;     // its Item lines, in report order
};

struct Footings {
    std::unordered_map<const StatementNode*, SectionFooting> sections;
    std::unordered_map<const EquityColumn*, EquityColumnFooting> equityColumns;
    std::optional<NetAssetsFooting> netAssets;  // when the report has both statements' figures
    Yen liabilitiesAndNetAssets = 0;            // the balance sheet's right side added up
    std::vector<RepeatedItem> repeated;
    std::unordered_map<const StatementNode*, std::size_t> repeatedLines;  // index in `repeated`

    // The number of comparisons that do not foot.
    std::size_t Differences() const;
};

// Fails when the report's amounts cannot be added in 64 bits, with one line naming where, for the
// refusal: no page is made then.
Result<Footings> FootReport(const ReportModel& report);

// A line of the balance sheet's right side, liabilities and net assets, which the page adds up.
bool IsOnRightSide(const StatementNode& node);

}  // namespace ferrolin::view
