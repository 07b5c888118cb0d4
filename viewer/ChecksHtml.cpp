// The checks at the top of the page: the verdict first, then one row per check with the figures
// it compared, the difference and the difference truncation can make, then the rule itself; after
// them the accounts listed twice and the sections whose lines do not add up to their totals.

#include "viewer/HtmlText.h"
#include "viewer/PageSections.h"
#include "viewer/ViewTexts.h"
#include "viewer/YenText.h"

namespace ferrolin::view {
namespace {

// The report's own label is preferred; UsualNameOf supplies a name when the report gives none.
std::string_view TermName(const CheckTerm& term) {
    return term.label.empty() ? UsualNameOf(term.element) : std::string_view(term.label);
}

// "資産の部合計 82,781,500 ＝ 負債の部合計 44,141,300 ＋ 純資産の部合計 38,640,200（計
// 82,781,500）"
std::string FiguresOf(const CheckResult& check) {
    // For a check that cannot be made, the escaped Japanese text of what is lacking fills the
    // figures cell in place of the equation.
    if (!check.Made()) return EscapeHtml(check.missing);
    std::string text;
    for (std::size_t i = 0; i < check.terms.size(); ++i) {
        const CheckTerm& term = check.terms[i];
        if (i == 1) {
            text += " ＝ ";
        } else if (i > 1) {
            text += term.sign > 0 ? " ＋ " : " − ";
        }
        // data-element carries the English element name, while the visible name goes through
        // IsolatedText.
        text += "<span class=\"term\" data-element=\"" + EscapeHtml(term.element) + "\">" +
                IsolatedText(TermName(term)) + " <span class=\"yen\">" + FormatYen(term.amount) +
                "</span></span>";
    }
    // As in DescribeCheck, the "計" sum appears only when there are at least two parts.
    if (check.terms.size() > 2) text += "（計 " + FormatYen(check.comparison.made) + "）";
    return text;
}

std::string_view ResultClass(const CheckResult& check) {
    if (!check.Made()) return "cannot";
    return check.Holds() ? "holds" : "fails";
}

void AppendVerdict(std::string& html, const std::vector<CheckResult>& checks,
                   const Footings& footings) {
    // A check that cannot be made counts under cannot, never under fails, so the two verdict lines
    // stay separate.
    bool fails = false;
    bool cannot = false;
    for (const CheckResult& check : checks) {
        fails |= check.Made() && !check.Holds();
        cannot |= !check.Made();
    }
    const bool repeated = !footings.repeated.empty();
    // Sections that do not foot never change this verdict: only failed checks, checks not made and
    // repeated accounts do. Footings get their own verdict in AppendFootings.
    if (!fails && !cannot && !repeated) {
        html += "<p class=\"verdict holds\">" + EscapeHtml(kChecksAllHold) + "</p>\n";
        return;
    }
    html += "<div class=\"verdict fails\">";
    if (fails) html += "<p>" + EscapeHtml(kChecksSomeFail) + "</p>";
    if (cannot) html += "<p>" + EscapeHtml(kChecksSomeCannot) + "</p>";
    if (repeated) html += "<p>" + EscapeHtml(kRepeatedVerdict) + "</p>";
    html += "</div>\n";
}

void AppendRepeated(std::string& html, const Footings& footings) {
    if (footings.repeated.empty()) return;
    html += "<h3>" + EscapeHtml(kRepeatedTitle) + "</h3>\n<ul class=\"repeated\">\n";
    for (const RepeatedItem& item : footings.repeated) {
        html += "<li>" + IsolatedText(item.label) + " <span class=\"yen\">" +
                FormatYen(item.amount) + "</span>：" + EscapeHtml(kRepeatedReason);
        // The headings of the sections that list the item are joined with "、", the first without a
        // separator.
        for (std::size_t i = 0; i < item.sections.size(); ++i)
            html += (i == 0 ? "" : "、") + IsolatedText(HeadingOf(*item.sections[i]));
        // Items under NoncurrentAssets get an extra sentence after "。".
        if (item.parent->element == "NoncurrentAssets")
            html += "。" + EscapeHtml(kRepeatedNoncurrentReason);
        html += "</li>\n";
    }
    html += "</ul>\n";
}

// Each statement's sections whose lines do not add up to their total, in the page's order.
void AppendDifferingSections(std::string& html, const std::vector<StatementNode>& nodes,
                             const Footings& footings) {
    for (const StatementNode& node : nodes) {
        if (node.kind != StatementNode::Kind::Section) continue;
        // Children are walked before their parent's own row is added, so nested sections' rows
        // come before the section that holds them.
        AppendDifferingSections(html, node.children, footings);
        const auto found = footings.sections.find(&node);
        // A section is skipped when it has no footing entry, when no comparison was made for it,
        // or when its lines hold.
        if (found == footings.sections.end() || !found->second.compared ||
            found->second.compared->holds)
            continue;
        const Comparison& compared = *found->second.compared;
        html += "<tr class=\"differs\" data-element=\"" + EscapeHtml(node.element) + "\"><td>" +
                IsolatedText(HeadingOf(node)) + "</td><td class=\"yen\">" +
                FormatYen(compared.made) + "</td><td class=\"yen\">" + AmountCell(node.amount) +
                "</td><td class=\"yen\">" + FormatYen(compared.difference) +
                "</td><td class=\"yen\">" + FormatYen(compared.allowed.low) + " 〜 " +
                FormatYen(compared.allowed.high) + "</td></tr>\n";
    }
}

void AppendFootings(std::string& html, const ReportModel& report, const Footings& footings) {
    html += "<h3>" + EscapeHtml(kFootingTitle) + "</h3>\n";
    // The footing verdict depends only on the count of differences, not on the rows found below.
    const bool differ = footings.Differences() != 0;
    html += "<p class=\"footing-verdict\">" +
            EscapeHtml(differ ? kFootingSomeDiffer : kFootingAllFoot) + "</p>\n";
    std::string rows;
    // The statements are walked in a fixed order: balance sheet, income statement, then cost of
    // goods manufactured; absent ones add nothing.
    for (const std::optional<Statement>* statement :
         {&report.balanceSheet, &report.incomeStatement, &report.costOfGoodsManufactured}) {
        if (*statement) AppendDifferingSections(rows, (*statement)->nodes, footings);
    }
    // The table appears only when some section differs, but the verdict line and the rule are
    // always written.
    if (!rows.empty()) {
        html += "<table class=\"checks footings\">\n<tr><th>" + EscapeHtml(kFootingHeaderWhere) +
                "</th><th>" + EscapeHtml(kFootingHeaderListed) + "</th><th>" +
                EscapeHtml(kFootingHeaderTotal) + "</th><th>" + EscapeHtml(kCheckHeaderDifference) +
                "</th><th>" + EscapeHtml(kCheckHeaderAllowed) + "</th></tr>\n" + rows +
                "</table>\n";
    }
    html += "<p class=\"rule\">" + EscapeHtml(kFootingExplained) + "</p>\n";
}

}  // namespace

void AppendChecks(std::string& html, const ReportModel& report,
                  const std::vector<CheckResult>& checks, const Footings& footings) {
    // The verdict comes first, before any table, and covers checks and repeated accounts together.
    AppendVerdict(html, checks, footings);
    html += "<table class=\"checks\">\n<tr><th>" + EscapeHtml(kCheckHeaderName) + "</th><th>" +
            EscapeHtml(kCheckHeaderFigures) + "</th><th>" + EscapeHtml(kCheckHeaderDifference) +
            "</th><th>" + EscapeHtml(kCheckHeaderAllowed) + "</th><th>" +
            EscapeHtml(kCheckHeaderResult) + "</th></tr>\n";
    for (const CheckResult& check : checks) {
        const Comparison& c = check.comparison;
        const bool made = check.Made();
        // The difference and allowed cells stay empty for a check not made, since its comparison
        // holds no meaning then.
        html += std::string("<tr class=\"") + std::string(ResultClass(check)) + "\" data-check=\"" +
                EscapeHtml(check.result) + "\"><td>" + EscapeHtml(check.title) + "</td><td>" +
                FiguresOf(check) + "</td><td class=\"yen\">" +
                (made ? FormatYen(c.difference) : "") + "</td><td class=\"yen\">" +
                (made ? FormatYen(c.allowed.low) + " 〜 " + FormatYen(c.allowed.high) : "") +
                "</td><td class=\"result\">" +
                EscapeHtml(!made     ? kCheckCannot
                           : c.holds ? kCheckHolds
                                     : kCheckFails) +
                "</td></tr>\n";
    }
    // The truncation rule follows the checks table, then the repeated accounts and the footings
    // come in that order.
    html += "</table>\n<p class=\"rule\">" + EscapeHtml(kTruncationRule) + "</p>\n";
    AppendRepeated(html, footings);
    AppendFootings(html, report, footings);
}

}  // namespace ferrolin::view
