// The checks at the top of the page: the verdict first, then one row per check with the figures
// it compared, the difference and the difference truncation can make, then the rule itself.

#include "viewer/HtmlText.h"
#include "viewer/PageSections.h"
#include "viewer/ViewTexts.h"
#include "viewer/YenText.h"

namespace ferrolin::view {
namespace {

std::string TermName(const CheckTerm& term) {
    if (!term.label.empty()) return term.label;
    const StatementElementText* known = FindStatementElement(term.element);
    if (known == nullptr) return std::string(term.element);
    return std::string(known->section ? known->heading : known->fixedLabel);
}

// "資産の部合計 82,781,500 ＝ 負債の部合計 44,141,300 ＋ 純資産の部合計 38,640,200（82,781,500）"
std::string FiguresOf(const CheckResult& check) {
    std::string text;
    for (std::size_t i = 0; i < check.terms.size(); ++i) {
        const CheckTerm& term = check.terms[i];
        if (i == 1) {
            text += " ＝ ";
        } else if (i > 1) {
            text += term.sign > 0 ? " ＋ " : " − ";
        }
        text += "<span class=\"term\" data-element=\"" + EscapeHtml(term.element) + "\">" +
                IsolatedText(TermName(term)) + " <span class=\"yen\">" + FormatYen(term.amount) +
                "</span></span>";
    }
    if (check.terms.size() > 2) text += "（計 " + FormatYen(check.expected) + "）";
    return text;
}

}  // namespace

void AppendChecks(std::string& html, const std::vector<CheckResult>& checks) {
    const bool all = AllHold(checks);
    html += std::string("<p class=\"verdict ") + (all ? "holds" : "fails") + "\">" +
            EscapeHtml(all ? kChecksAllHold : kChecksSomeFail) + "</p>\n";
    html += "<table class=\"checks\">\n<tr><th>" + EscapeHtml(kCheckHeaderName) + "</th><th>" +
            EscapeHtml(kCheckHeaderFigures) + "</th><th>" + EscapeHtml(kCheckHeaderDifference) +
            "</th><th>" + EscapeHtml(kCheckHeaderAllowed) + "</th><th>" +
            EscapeHtml(kCheckHeaderResult) + "</th></tr>\n";
    for (const CheckResult& check : checks) {
        html += std::string("<tr class=\"") + (check.holds ? "holds" : "fails") +
                "\" data-check=\"" + EscapeHtml(check.result) + "\"><td>" +
                EscapeHtml(check.title) + "</td><td>" + FiguresOf(check) +
                "</td><td class=\"yen\">" + FormatYen(check.difference) +
                "</td><td class=\"yen\">" + FormatYen(check.allowed.low) + " 〜 " +
                FormatYen(check.allowed.high) + "</td><td class=\"result\">" +
                EscapeHtml(check.holds ? kCheckHolds : kCheckFails) + "</td></tr>\n";
    }
    html += "</table>\n<p class=\"rule\">" + EscapeHtml(kTruncationRule) + "</p>\n";
}

}  // namespace ferrolin::view
