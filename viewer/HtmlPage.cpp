#include "viewer/HtmlPage.h"

#include "viewer/HtmlText.h"
#include "viewer/PageSections.h"
#include "viewer/PageStyle.h"
#include "viewer/ViewTexts.h"

namespace ferrolin::view {
namespace {

void AppendAboutRow(std::string& html, std::string_view caption, std::string_view text) {
    html += "<tr><th>" + EscapeHtml(caption) + "</th><td>" + IsolatedText(text) + "</td></tr>\n";
}

void AppendAbout(std::string& html, const ReportModel& report, std::string_view reportName) {
    html += "<table class=\"about\">\n";
    AppendAboutRow(html, kCompanyCaption, report.companyName);
    AppendAboutRow(html, kPeriodCaption,
                   DateText(report.periodFrom) + " 〜 " + DateText(report.periodTo));
    AppendAboutRow(html, kProgramCaption, report.programName + " " + report.programVersion);
    AppendAboutRow(html, kConnectedCaption, report.connectedProgramVersion);
    AppendAboutRow(html, kFunctionCaption, report.functionId);
    AppendAboutRow(html, kReportFileCaption, reportName);
    html += "</table>\n";
}

void AppendHeading(std::string& html, std::string_view id, std::string_view title) {
    html += "<h2 id=\"";
    html += id;
    html += "\">" + EscapeHtml(title) + "</h2>\n";
}

void AppendAbsent(std::string& html) {
    html += "<p class=\"absent\">" + EscapeHtml(kNotInReport) + "</p>\n";
}

// The report states no date but its fiscal year's first and last days, so the page makes up
// none: the balance sheet stands at the year's last day ("2025年3月31日現在"), the other
// statements cover the year ("自 2024年4月1日　至 2025年3月31日").
std::string AsOfText(const ReportModel& report) {
    if (report.periodTo.empty()) return {};
    return IsolatedText(DateText(report.periodTo)) + EscapeHtml(kAsOfMark);
}

std::string PeriodText(const ReportModel& report) {
    if (report.periodFrom.empty() && report.periodTo.empty()) return {};
    return EscapeHtml(kPeriodFromMark) + " " + IsolatedText(DateText(report.periodFrom)) + "　" +
           EscapeHtml(kPeriodToMark) + " " + IsolatedText(DateText(report.periodTo));
}

// What a printed statement carries at the top of each of its pages: its title, its date, the
// company and the unit of its amounts.
std::string PrintedHead(std::string_view title, std::string_view dateHtml,
                        const ReportModel& report) {
    return "<div class=\"statement-title\">" + EscapeHtml(title) +
           "</div>\n<div class=\"statement-date\">" + std::string(dateHtml) +
           "</div>\n<div class=\"statement-company\"><span class=\"company\">" +
           IsolatedText(report.companyName) + "</span><span class=\"unit\">" +
           EscapeHtml(kUnitYen) + "</span></div>\n";
}

// A statement the report carries starts a printed page; `pageClass` names a page of another
// size (the statement of changes in net assets prints on landscape pages).
void OpenStatement(std::string& html, std::string_view id, std::string_view pageClass = {}) {
    html += "<section class=\"printed-statement";
    if (!pageClass.empty()) html += " " + std::string(pageClass);
    html += "\" id=\"" + std::string(id) + "\">\n";
}

std::size_t LinesOf(const std::vector<StatementNode>& nodes) {
    std::size_t lines = nodes.size();
    for (const StatementNode& node : nodes) lines += LinesOf(node.children);
    return lines;
}

// Room for the whole page at once: a page of a million lines is some 100 MiB, and a string that
// doubled its way there would hold the old copy beside the new one at each step. A statement line
// takes about a hundred bytes of HTML and its label; the rest of the page is small.
std::size_t PageBytesFor(const ReportModel& report) {
    std::size_t lines = 0;
    for (const std::optional<Statement>* statement :
         {&report.balanceSheet, &report.incomeStatement, &report.costOfGoodsManufactured}) {
        if (*statement) lines += LinesOf((*statement)->nodes);
    }
    return (std::size_t{64} << 10) + lines * 112;
}

}  // namespace

std::string BuildPage(const ReportModel& report, const std::vector<CheckResult>& checks,
                      const Footings& footings, std::string_view reportName) {
    std::string html;
    html.reserve(PageBytesFor(report));
    html += "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
            EscapeHtml(kPageTitle) + " " + EscapeHtml(report.companyName) + "</title>\n<style>";
    html += kPageStyle;
    html += "</style>\n</head>\n<body>\n<h1>" + EscapeHtml(kPageTitle) + "</h1>\n";
    AppendAbout(html, report, reportName);

    AppendHeading(html, "checks", kChecksTitle);
    AppendChecks(html, report, checks, footings);

    const std::string asOf = AsOfText(report);
    const std::string period = PeriodText(report);
    if (report.balanceSheet) {
        OpenStatement(html, "balance-sheet");
        AppendBalanceSheet(html, *report.balanceSheet, footings,
                           PrintedHead(kBalanceSheetTitle, asOf, report));
        html += "</section>\n";
    } else {
        AppendHeading(html, "balance-sheet", kBalanceSheetTitle);
        AppendAbsent(html);
    }
    if (report.incomeStatement) {
        OpenStatement(html, "income-statement");
        AppendStatement(html, *report.incomeStatement, footings,
                        PrintedHead(kIncomeStatementTitle, period, report));
        html += "</section>\n";
    } else {
        AppendHeading(html, "income-statement", kIncomeStatementTitle);
        AppendAbsent(html);
    }
    // The schedule belongs only to data sets that keep manufacturing cost.
    if (report.costOfGoodsManufactured) {
        OpenStatement(html, "cost-of-goods-manufactured");
        AppendStatement(html, *report.costOfGoodsManufactured, footings,
                        PrintedHead(kCostOfGoodsManufacturedTitle, period, report));
        html += "</section>\n";
    }
    const bool members = report.equity && report.equity->select == "2";
    const std::string_view equityTitle = members ? kMembersEquityTitle : kShareholdersEquityTitle;
    if (report.equity && !report.equity->columns.empty()) {
        OpenStatement(html, "equity", "landscape");
        AppendEquityStatement(html, *report.equity, footings,
                              PrintedHead(equityTitle, period, report));
        html += "</section>\n";
    } else {
        AppendHeading(html, "equity", equityTitle);
        AppendAbsent(html);
    }
    // The notes list is written only when the host's notes were read.
    if (report.notes) {
        AppendHeading(html, "notes", kNotesTitle);
        AppendNotes(html, *report.notes);
    }
    html += "</body>\n</html>\n";
    return html;
}

}  // namespace ferrolin::view
