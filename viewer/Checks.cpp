/*
 * Runs a fixed table of five accounting equations against a ReportModel: one for the balance sheet
 * and four for the income statement. Each CheckDefinition reaches its statement through a member
 * pointer and names a result element and its signed parts. Run looks up every term with TermOf,
 * gathers what is lacking into one Japanese text, and compares the result's amount with the signed
 * sum of the parts. RunChecks returns one CheckResult per table row, in table order. AllHold and
 * DescribeCheck only read those results.
 */
#include "viewer/Checks.h"

#include <utility>

#include "viewer/ViewTexts.h"

namespace ferrolin::view {
namespace {

struct Part {
    // Either +1 or -1 in the table: the part is added or subtracted.
    int sign;
    std::string_view element;
};

// An equation: result = sum of the parts, all in one statement.
struct CheckDefinition {
    std::string_view title;
    // A pointer to a member of ReportModel, so one table can reach either statement; it is read
    // with report.*statement.
    std::optional<Statement> ReportModel::*statement;
    std::string_view statementElement;
    // Used only in the Japanese text when the whole statement is absent; statementElement names it
    // in the English description.
    std::string_view statementTitle;
    std::string_view result;
    std::vector<Part> parts;
};

// clang-format off
const CheckDefinition kChecks[] = {
    {"貸借対照表：資産 ＝ 負債 ＋ 純資産", &ReportModel::balanceSheet, "BalanceSheet", kBalanceSheetTitle,
     "Assets", {{+1, "Liabilities"}, {+1, "NetAssets"}}},
    {"売上総利益 ＝ 売上高 − 売上原価", &ReportModel::incomeStatement, "IncomeStatement", kIncomeStatementTitle,
     "GrossProfit", {{+1, "NetSales"}, {-1, "CostOfSales"}}},
    {"営業利益 ＝ 売上総利益 − 販売費及び一般管理費", &ReportModel::incomeStatement,
     "IncomeStatement", kIncomeStatementTitle, "OperatingIncome",
     {{+1, "GrossProfit"}, {-1, "SellingGeneralAndAdministrativeExpenses"}}},
    {"経常利益 ＝ 営業利益 ＋ 営業外収益 − 営業外費用", &ReportModel::incomeStatement,
     "IncomeStatement", kIncomeStatementTitle, "OrdinaryIncome",
     {{+1, "OperatingIncome"}, {+1, "NonOperatingIncome"}, {-1, "NonOperatingExpenses"}}},
    {"税引前当期純利益 ＝ 経常利益 ＋ 特別利益 − 特別損失", &ReportModel::incomeStatement,
     "IncomeStatement", kIncomeStatementTitle, "IncomeBeforeIncomeTaxes",
     {{+1, "OrdinaryIncome"}, {+1, "ExtraordinaryIncome"}, {-1, "ExtraordinaryLoss"}}},
};
// clang-format on

// The term, and what the report lacks for it ("" when it gives the amount).
std::pair<CheckTerm, std::string> TermOf(const Statement& statement, int sign,
                                         std::string_view element) {
    const StatementNode* node = FindNode(statement, element);
    // The statement has no such line: there is no label, the amount is 0, and the term is not
    // present.
    if (node == nullptr) {
        return {{sign, element, {}, 0, false},
                "「" + std::string(UsualNameOf(element)) + "」" + std::string(kCheckLineMissing)};
    }
    // The line exists but carries no amount: its label is kept, and the amount counts as 0.
    if (!node->amount) {
        return {{sign, element, node->label, 0, false},
                "「" + std::string(UsualNameOf(element)) + "」" + std::string(kCheckAmountMissing)};
    }
    return {{sign, element, node->label, *node->amount, true}, {}};
}

void AddMissing(std::string& missing, const std::string& what) {
    if (what.empty()) return;
    if (!missing.empty()) missing += "、";
    missing += what;
}

CheckResult Run(const ReportModel& report, const CheckDefinition& definition) {
    // missing starts empty, so Made() stays true until some figure is lacking.
    CheckResult check{definition.title, definition.statementElement, definition.result, {}, {}, {}};
    const std::optional<Statement>& statement = report.*definition.statement;
    // An absent statement leaves terms empty, which is how DescribeCheck tells this case apart.
    if (!statement) {
        check.missing =
            "「" + std::string(definition.statementTitle) + "」" + std::string(kCheckLineMissing);
        return check;
    }
    // The result is pushed first, so terms.front() is the result and later terms are the parts.
    auto [result, missing] = TermOf(*statement, +1, definition.result);
    check.terms.push_back(std::move(result));
    AddMissing(check.missing, missing);
    std::vector<SignedAmount> parts;
    for (const Part& part : definition.parts) {
        auto [term, lacks] = TermOf(*statement, part.sign, part.element);
        // A lacking part still enters the sum, as 0. The comparison is computed anyway, but a
        // non-empty missing text means it is ignored.
        parts.push_back({term.sign, term.amount});
        check.terms.push_back(std::move(term));
        AddMissing(check.missing, lacks);
    }
    // Up to four amounts of at most 18 digits each: their sums stay inside 64 bits.
    check.comparison = Compare(check.terms.front().amount, parts).value();
    return check;
}

}  // namespace

std::vector<CheckResult> RunChecks(const ReportModel& report) {
    std::vector<CheckResult> results;
    // Checks that cannot be made are still returned, so every row of the table yields a result.
    for (const CheckDefinition& definition : kChecks) results.push_back(Run(report, definition));
    return results;
}

bool AllHold(const std::vector<CheckResult>& checks) {
    for (const CheckResult& check : checks) {
        if (!check.Holds()) return false;
    }
    return true;
}

std::string DescribeCheck(const CheckResult& check) {
    if (!check.Made()) {
        std::string lacking;
        for (const CheckTerm& term : check.terms) {
            if (term.present) continue;
            // The first name gets a leading space and later ones ", ", so the text reads "for
            // NetSales, CostOfSales".
            lacking += lacking.empty() ? " " : ", ";
            lacking += term.element;
        }
        const std::string what = check.terms.empty()
                                     ? "the report has no " + std::string(check.statement)
                                     : "the report gives no amount for" + lacking;
        return std::string(check.result) + ": cannot be made, " + what;
    }
    std::string text;
    for (std::size_t i = 0; i < check.terms.size(); ++i) {
        const CheckTerm& term = check.terms[i];
        // The result's sign is never shown; "=" comes before the second term and each later term's
        // sign before it.
        if (i == 1) {
            text += " = ";
        } else if (i > 1) {
            text += term.sign > 0 ? " + " : " - ";
        }
        text.append(term.element).append(" ").append(std::to_string(term.amount));
    }
    const Comparison& c = check.comparison;
    // The sum is shown only with two or more parts; with one part it would equal that part.
    if (check.terms.size() > 2) text += " (" + std::to_string(c.made) + ")";
    text += ": difference " + std::to_string(c.difference) + " yen (truncation allows " +
            std::to_string(c.allowed.low) + " to " + std::to_string(c.allowed.high) +
            "): " + (c.holds ? "holds" : "FAILS");
    return text;
}

}  // namespace ferrolin::view
