// The balance sheet, the income statement and the schedule of cost of goods manufactured as
// tables of lines: a section is its heading, its lines and its total (the amount on the
// section's start tag), indented by depth. The report's Label of a section names the account that
// totals it (資産の部合計), so it labels the total line; the heading is the section's usual name.

#include <string_view>

#include "viewer/HtmlText.h"
#include "viewer/PageSections.h"
#include "viewer/ViewTexts.h"

namespace ferrolin::view {
namespace {

std::string_view HeadingOf(const StatementNode& node) {
    const StatementElementText* known = FindStatementElement(node.element);
    if (known != nullptr && known->section) return known->heading;
    return node.label.empty() ? std::string_view(node.element) : std::string_view(node.label);
}

// The report's label; without one, the usual name of the line.
std::string_view TotalLabelOf(const StatementNode& node) {
    if (!node.label.empty()) return node.label;
    const StatementElementText* known = FindStatementElement(node.element);
    return known != nullptr ? known->fixedLabel : std::string_view(node.element);
}

void AppendLine(std::string& html, std::string_view rowClass, int depth, std::string_view element,
                std::string_view label, const std::optional<Yen>& amount) {
    html += "<tr class=\"";
    html += rowClass;
    html += "\"";
    if (!element.empty()) html += " data-element=\"" + EscapeHtml(element) + "\"";
    html += "><td class=\"label d" + std::to_string(depth) + "\">" + IsolatedText(label) +
            "</td><td class=\"yen\">" + AmountCell(amount) + "</td></tr>\n";
}

void AppendNodes(std::string& html, const std::vector<StatementNode>& nodes, int depth) {
    for (const StatementNode& node : nodes) {
        switch (node.kind) {
            case StatementNode::Kind::Item:
                AppendLine(html, "item", depth, {}, node.label, node.amount);
                break;
            case StatementNode::Kind::Total:
                AppendLine(html, "subtotal", depth, node.element, TotalLabelOf(node), node.amount);
                break;
            case StatementNode::Kind::Section:
                html += "<tr class=\"heading\"><td class=\"label d" + std::to_string(depth) +
                        "\" colspan=\"2\">" + IsolatedText(HeadingOf(node)) + "</td></tr>\n";
                AppendNodes(html, node.children, depth + 1);
                AppendLine(html, "total", depth, node.element, TotalLabelOf(node), node.amount);
                break;
        }
    }
}

// The statement's lines as one table; `head` is its <thead> (none for the two sides of the
// balance sheet, whose wrapper carries it).
void AppendTable(std::string& html, const std::vector<StatementNode>& nodes,
                 std::string_view head = {}, std::string_view extraRows = {}) {
    html += "<table class=\"statement\">\n";
    if (!head.empty()) {
        html += "<thead>\n";
        html += head;
        html += "</thead>\n";
    }
    html += "<tbody>\n";
    AppendNodes(html, nodes, 0);
    html += extraRows;
    html += "</tbody>\n</table>\n";
}

// The column heads over one column of lines.
std::string ColumnHeadCells() {
    return "<th class=\"label\">" + EscapeHtml(kAccountColumn) + "</th><th class=\"yen\">" +
           EscapeHtml(kAmountColumn) + "</th>";
}

bool IsRightSide(const StatementNode& node) {
    return node.element == "Liabilities" || node.element == "NetAssets";
}

}  // namespace

void AppendBalanceSheet(std::string& html, const Statement& statement,
                        std::string_view printedHead) {
    std::vector<StatementNode> left;
    std::vector<StatementNode> right;
    Yen rightTotal = 0;
    for (const StatementNode& node : statement.nodes) {
        (IsRightSide(node) ? right : left).push_back(node);
        if (IsRightSide(node)) rightTotal += node.amount.value_or(0);
    }
    std::string closing;
    AppendLine(closing, "grand computed", 0, "LiabilitiesAndNetAssets",
               std::string(kLiabilitiesAndNetAssetsTotal) + std::string(kComputedMark), rightTotal);
    // One table holds both sides so that its head, with the column heads of each side, repeats
    // on every printed page however long either side runs.
    html += "<table class=\"sides\">\n<thead>\n" + PrintedHeadRow(printedHead, 2);
    const std::string sideHead = "<th class=\"side\"><table class=\"statement\"><tr>" +
                                 ColumnHeadCells() + "</tr></table></th>";
    html += "<tr class=\"column-head\">" + sideHead + sideHead + "</tr>\n</thead>\n";
    html += "<tbody><tr><td class=\"side\">\n";
    AppendTable(html, left);
    html += "</td><td class=\"side\">\n";
    AppendTable(html, right, {}, closing);
    html += "</td></tr></tbody>\n</table>\n";
}

void AppendStatement(std::string& html, const Statement& statement, std::string_view printedHead) {
    AppendTable(html, statement.nodes,
                PrintedHeadRow(printedHead, 2) + "<tr class=\"column-head\">" + ColumnHeadCells() +
                    "</tr>\n");
}

}  // namespace ferrolin::view
