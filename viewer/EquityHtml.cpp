// The statement of changes in net assets as the report carries it: one column per
// ChangesNetAssetsItem, rows for the balances, each change reason and the total of changes.

#include <algorithm>
#include <functional>

#include "viewer/HtmlText.h"
#include "viewer/PageSections.h"
#include "viewer/ViewTexts.h"
#include "viewer/YenText.h"

namespace ferrolin::view {
namespace {

using CellOf = std::function<std::optional<Yen>(const EquityColumn&)>;

// Writes one row with a header cell and one cell per column in column order, so every row lines up
// with the column heads. `cell` picks the value, and a null value goes to AmountCell like any
// other.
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
            // A linear search over a vector keeps first-appearance order, which the rows below
            // follow.
            if (std::find(reasons.begin(), reasons.end(), change.reason) == reasons.end())
                reasons.push_back(change.reason);
        }
    }
    return reasons;
}

// Under each column, what does not add up: its balances, or its change rows against their total.
void AppendFootingRow(std::string& html, const EquityStatement& equity, const Footings& footings) {
    std::string cells;
    bool differs = false;
    // Every column gets a cell, empty when it foots or has no footing, so the row stays aligned
    // under its column.
    for (const EquityColumn& column : equity.columns) {
        cells += "<td class=\"foot\">";
        const auto found = footings.equityColumns.find(&column);
        if (found != footings.equityColumns.end()) {
            const EquityColumnFooting& footing = found->second;
            if (!footing.balances.holds) {
                cells += EscapeHtml(kEquityBalancesDiffer) + " " +
                         FormatYen(footing.balances.difference);
                differs = true;
            }
            if (footing.changes && !footing.changes->holds) {
                // The line break appears only when a balances note was written just before it in
                // the same cell.
                cells += (footing.balances.holds ? "" : "<br>") + EscapeHtml(kEquityChangesDiffer) +
                         " " + FormatYen(footing.changes->difference);
                differs = true;
            }
        }
        cells += "</td>";
    }
    // The built cells are dropped when every column foots, so a statement that adds up shows no
    // footing row at all.
    if (!differs) return;
    html += "<tr class=\"footing differs\"><th>" + EscapeHtml(kEquityFootingCaption) + "</th>" +
            cells + "</tr>\n<tr class=\"footing-note\"><td colspan=\"" +
            std::to_string(equity.columns.size() + 1) + "\">" +
            EscapeHtml(kEquityFootingExplained) + "</td></tr>\n";
}

// The columns' closing balances together against the balance sheet's net assets.
void AppendNetAssetsTie(std::string& html, const Footings& footings) {
    // Absent when the balance sheet has no NetAssets amount, or when footing stopped before the
    // tie.
    if (!footings.netAssets) return;
    const NetAssetsFooting& tie = *footings.netAssets;
    html += std::string("<p class=\"tie ") + (tie.compared.holds ? "holds" : "differs") + "\">" +
            EscapeHtml(kNetAssetsTieCaption) + "：" + FormatYen(tie.compared.made) + " ／ " +
            FormatYen(tie.netAssets) + "（" + EscapeHtml(kFootingDifferenceCaption) + " " +
            FormatYen(tie.compared.difference) + "）</p>\n";
}

}  // namespace

// The rows follow a fixed order: previous balance, then change reasons, the total of changes and
// the current balance. The footing row comes last, and the net assets tie goes after the table.
void AppendEquityStatement(std::string& html, const EquityStatement& equity,
                           const Footings& footings, std::string_view printedHead) {
    // With no columns there is nothing to head the table, so only the not-in-report note is
    // written.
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
    // The group heading appears only when some column lists a change row.
    if (!reasons.empty()) {
        html += "<tr class=\"group\"><th colspan=\"" + std::to_string(equity.columns.size() + 1) +
                "\">" + EscapeHtml(kEquityChanges) + "</th></tr>\n";
    }
    for (const std::string& reason : reasons) {
        // A reason's cell is the sum of that column's rows of that reason from the footings. A
        // column with no footing, or no row of that reason, gets a null cell.
        AppendRow(html, equity, "change", reason, [&](const EquityColumn& c) -> std::optional<Yen> {
            const auto footing = footings.equityColumns.find(&c);
            if (footing == footings.equityColumns.end()) return std::nullopt;
            const auto sum = footing->second.changeByReason.find(reason);
            if (sum == footing->second.changeByReason.end()) return std::nullopt;
            return sum->second;
        });
    }
    AppendRow(html, equity, "changes-total", kEquityTotalChanges,
              [](const EquityColumn& c) { return c.totalChanges; });
    AppendRow(html, equity, "balance", kEquityCurrentPeriodEnd,
              [](const EquityColumn& c) { return c.currentPeriodEnd; });
    AppendFootingRow(html, equity, footings);
    html += "</tbody>\n</table>\n";
    AppendNetAssetsTie(html, footings);
}

}  // namespace ferrolin::view
