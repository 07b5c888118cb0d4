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

}  // namespace

std::string BuildPage(const ReportModel& report, const std::vector<CheckResult>& checks,
                      const Footings& footings, std::string_view reportName) {
    std::string html;
    html += "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
            EscapeHtml(kPageTitle) + " " + EscapeHtml(report.companyName) + "</title>\n<style>";
    html += kPageStyle;
    html += "</style>\n</head>\n<body>\n<h1>" + EscapeHtml(kPageTitle) + "</h1>\n";
    AppendAbout(html, report, reportName);

    AppendHeading(html, "checks", kChecksTitle);
    AppendChecks(html, report, checks, footings);

    AppendHeading(html, "balance-sheet", kBalanceSheetTitle);
    if (report.balanceSheet) {
        AppendBalanceSheet(html, *report.balanceSheet, footings);
    } else {
        AppendAbsent(html);
    }
    AppendHeading(html, "income-statement", kIncomeStatementTitle);
    if (report.incomeStatement) {
        AppendStatement(html, *report.incomeStatement, footings);
    } else {
        AppendAbsent(html);
    }
    // The schedule belongs only to data sets that keep manufacturing cost.
    if (report.costOfGoodsManufactured) {
        AppendHeading(html, "cost-of-goods-manufactured", kCostOfGoodsManufacturedTitle);
        AppendStatement(html, *report.costOfGoodsManufactured, footings);
    }
    const bool members = report.equity && report.equity->select == "2";
    AppendHeading(html, "equity", members ? kMembersEquityTitle : kShareholdersEquityTitle);
    if (report.equity) {
        AppendEquityStatement(html, *report.equity, footings);
    } else {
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
