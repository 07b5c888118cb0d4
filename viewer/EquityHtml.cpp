// The statement of changes in net assets as the report carries it: one column per
// ChangesNetAssetsItem, rows for the balances, each change reason and the total of changes.

#include <algorithm>
#include <functional>

#include "viewer/HtmlText.h"
#include "viewer/PageSections.h"
#include "viewer/ViewTexts.h"

namespace ferrolin::view {
namespace {

using CellOf = std::function<std::optional<Yen>(const EquityColumn&)>;

void AppendRow(std::string& html, const EquityStatement& equity, std::string_view rowClass,
               std::string_view caption, const CellOf& cell) {
    html += "<tr class=\"";
    html += rowClass;
    html += "\"><th>" + IsolatedText(caption) + "</th>";
    for (const EquityColumn& column : equity.columns)
        html += "<td class=\"yen\">" + AmountCell(cell(column)) + "</td>";
    html += "</tr>\n";
}

// The change reasons of all columns, each once, in the order they first appear.
std::vector<std::string> ReasonsOf(const EquityStatement& equity) {
    std::vector<std::string> reasons;
    for (const EquityColumn& column : equity.columns) {
        for (const EquityChange& change : column.changes) {
            if (std::find(reasons.begin(), reasons.end(), change.reason) == reasons.end())
                reasons.push_back(change.reason);
        }
    }
    return reasons;
}

}  // namespace

void AppendEquityStatement(std::string& html, const EquityStatement& equity,
                           std::string_view printedHead) {
    if (equity.columns.empty()) {
        html += "<p class=\"absent\">" + EscapeHtml(kNotInReport) + "</p>\n";
        return;
    }
    html += "<table class=\"equity\">\n<thead>\n" +
            PrintedHeadRow(printedHead, equity.columns.size() + 1) +
            "<tr class=\"column-head\"><th></th>";
    for (const EquityColumn& column : equity.columns)
        html += "<th class=\"column\">" + IsolatedText(column.account) + "</th>";
    html += "</tr>\n</thead>\n<tbody>\n";
    AppendRow(html, equity, "balance", kEquityPreviousPeriodEnd,
              [](const EquityColumn& c) { return c.previousPeriodEnd; });
    const std::vector<std::string> reasons = ReasonsOf(equity);
    if (!reasons.empty()) {
        html += "<tr class=\"group\"><th colspan=\"" + std::to_string(equity.columns.size() + 1) +
                "\">" + EscapeHtml(kEquityChanges) + "</th></tr>\n";
    }
    for (const std::string& reason : reasons) {
        AppendRow(html, equity, "change", reason, [&](const EquityColumn& c) {
            std::optional<Yen> sum;
            for (const EquityChange& change : c.changes) {
                if (change.reason == reason) sum = sum.value_or(0) + change.amount.value_or(0);
            }
            return sum;
        });
    }
    AppendRow(html, equity, "changes-total", kEquityTotalChanges,
              [](const EquityColumn& c) { return c.totalChanges; });
    AppendRow(html, equity, "balance", kEquityCurrentPeriodEnd,
              [](const EquityColumn& c) { return c.currentPeriodEnd; });
    html += "</tbody>\n</table>\n";
}

}  // namespace ferrolin::view
