// The balance sheet, the income statement and the schedule of cost of goods manufactured as
// tables of lines: a section is its heading, its lines and its total (the amount on the
// section's start tag), indented by depth. The report's Label of a section names the account that
// totals it (資産の部合計), so it labels the total line; the heading is the section's usual name.

#include <string_view>

#include "viewer/HtmlText.h"
#include "viewer/PageSections.h"
#include "viewer/ViewTexts.h"
#include "viewer/YenText.h"

namespace ferrolin::view {

std::string_view HeadingOf(const StatementNode& node) {
    const StatementElementText* known = FindStatementElement(node.element);
    if (known != nullptr && known->section) return known->heading;
    return node.label.empty() ? std::string_view(node.element) : std::string_view(node.label);
}

namespace {

// The report's label; without one, the usual name of the line.
std::string_view TotalLabelOf(const StatementNode& node) {
    if (!node.label.empty()) return node.label;
    const StatementElementText* known = FindStatementElement(node.element);
    return known != nullptr ? known->fixedLabel : std::string_view(node.element);
}

void AppendLine(std::string& html, std::string_view rowClass, int depth, std::string_view element,
                std::string_view label, const std::optional<Yen>& amount,
                std::string_view note = {}) {
    html += "<tr class=\"";
    html += rowClass;
    html += "\"";
    if (!element.empty()) html += " data-element=\"" + EscapeHtml(element) + "\"";
    html += "><td class=\"label d" + std::to_string(depth) + "\">" + IsolatedText(label);
    html += note;
    html += "</td><td class=\"yen\">" + AmountCell(amount) + "</td></tr>\n";
}

// The mark on each line of an account listed under more than one subsection, naming them.
std::string RepeatedNote(const RepeatedItem& repeated) {
    std::string note = "<span class=\"repeated-mark\">" + EscapeHtml(kRepeatedMark) + "（";
    for (std::size_t i = 0; i < repeated.sections.size(); ++i)
        note += (i == 0 ? "" : "・") + IsolatedText(HeadingOf(*repeated.sections[i]));
    return note + "）</span>";
}

class LinesWriter {
public:
    LinesWriter(std::string& html, const Footings& footings) : m_html(html), m_footings(footings) {}

    void Nodes(const std::vector<StatementNode>& nodes, int depth) {
        for (const StatementNode& node : nodes) Node(node, depth);
    }

    void Node(const StatementNode& node, int depth) {
        switch (node.kind) {
            case StatementNode::Kind::Item:
                Item(node, depth);
                break;
            case StatementNode::Kind::Total:
                AppendLine(m_html, "subtotal", depth, node.element, TotalLabelOf(node),
                           node.amount);
                break;
            case StatementNode::Kind::Section:
                Section(node, depth);
                break;
        }
    }

private:
    void Item(const StatementNode& node, int depth) {
        const auto repeated = m_footings.repeatedLines.find(&node);
        if (repeated == m_footings.repeatedLines.end()) {
            AppendLine(m_html, "item", depth, {}, node.label, node.amount);
            return;
        }
        AppendLine(m_html, "item repeated", depth, {}, node.label, node.amount,
                   RepeatedNote(m_footings.repeated[repeated->second]));
    }

    // Its heading, its lines and its total; a total that the report does not give is the lines'
    // sum, marked as such, and a total its lines do not add up to is followed by their sum.
    void Section(const StatementNode& node, int depth) {
        m_html += "<tr class=\"heading\"><td class=\"label d" + std::to_string(depth) +
                  "\" colspan=\"2\">" + IsolatedText(HeadingOf(node)) + "</td></tr>\n";
        Nodes(node.children, depth + 1);
        const auto found = m_footings.sections.find(&node);
        const SectionFooting* footing =
            found == m_footings.sections.end() ? nullptr : &found->second;
        if (!node.amount && footing != nullptr && !node.children.empty()) {
            AppendLine(m_html, "total listed", depth, node.element,
                       std::string(TotalLabelOf(node)) + std::string(kListedTotalMark),
                       footing->listed);
            return;
        }
        AppendLine(m_html, "total", depth, node.element, TotalLabelOf(node), node.amount);
        if (footing == nullptr || !footing->compared || footing->compared->holds) return;
        m_html += "<tr class=\"footing differs\" data-element=\"" + EscapeHtml(node.element) +
                  "\"><td class=\"label d" + std::to_string(depth) + "\">" +
                  EscapeHtml(kFootingListedCaption) + "（" + EscapeHtml(kFootingDifferenceCaption) +
                  " " + FormatYen(footing->compared->difference) + "）</td><td class=\"yen\">" +
                  FormatYen(footing->compared->made) + "</td></tr>\n";
    }

    std::string& m_html;
    const Footings& m_footings;
};

// The statement's lines as one table, written straight into the page (a statement can run to a
// million lines); `head` is its <thead> (none for the two sides of the balance sheet, whose
// wrapper carries it).
template <typename WriteRows>
void AppendTable(std::string& html, const WriteRows& writeRows, std::string_view head = {}) {
    html += "<table class=\"statement\">\n";
    if (!head.empty()) {
        html += "<thead>\n";
        html += head;
        html += "</thead>\n";
    }
    html += "<tbody>\n";
    writeRows();
    html += "</tbody>\n</table>\n";
}

// The column heads over one column of lines.
std::string ColumnHeadCells() {
    return "<th class=\"label\">" + EscapeHtml(kAccountColumn) + "</th><th class=\"yen\">" +
           EscapeHtml(kAmountColumn) + "</th>";
}

}  // namespace

void AppendBalanceSheet(std::string& html, const Statement& statement, const Footings& footings,
                        std::string_view printedHead) {
    // One table holds both sides so that its head, with the column heads of each side, repeats
    // on every printed page however long either side runs.
    html += "<table class=\"sides\">\n<thead>\n" + PrintedHeadRow(printedHead, 2);
    const std::string sideHead = "<th class=\"side\"><table class=\"statement\"><tr>" +
                                 ColumnHeadCells() + "</tr></table></th>";
    html += "<tr class=\"column-head\">" + sideHead + sideHead + "</tr>\n</thead>\n";
    // Each side is written from the model's own nodes: the footing knows them by address.
    LinesWriter lines(html, footings);
    const auto side = [&](bool right) {
        for (const StatementNode& node : statement.nodes) {
            if (IsOnRightSide(node) == right) lines.Node(node, 0);
        }
    };
    html += "<tbody><tr><td class=\"side\">\n";
    AppendTable(html, [&] { side(false); });
    html += "</td><td class=\"side\">\n";
    AppendTable(html, [&] {
        side(true);
        AppendLine(html, "grand computed", 0, "LiabilitiesAndNetAssets",
                   std::string(kLiabilitiesAndNetAssetsTotal) + std::string(kComputedMark),
                   footings.liabilitiesAndNetAssets);
    });
    html += "</td></tr></tbody>\n</table>\n";
}

void AppendStatement(std::string& html, const Statement& statement, const Footings& footings,
                     std::string_view printedHead) {
    AppendTable(
        html, [&] { LinesWriter(html, footings).Nodes(statement.nodes, 0); },
        PrintedHeadRow(printedHead, 2) + "<tr class=\"column-head\">" + ColumnHeadCells() +
            "</tr>\n");
}

}  // namespace ferrolin::view
