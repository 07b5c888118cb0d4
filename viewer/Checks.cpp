#include "viewer/Checks.h"

#include <utility>

namespace ferrolin::view {
namespace {

struct Part {
    int sign;
    std::string_view element;
};

// An equation: result = sum of the parts, all in one statement.
struct CheckDefinition {
    std::string_view title;
    std::optional<Statement> ReportModel::*statement;
    std::string_view result;
    std::vector<Part> parts;
};

// clang-format off
const CheckDefinition kChecks[] = {
    {"貸借対照表：資産 ＝ 負債 ＋ 純資産", &ReportModel::balanceSheet, "Assets",
     {{+1, "Liabilities"}, {+1, "NetAssets"}}},
    {"売上総利益 ＝ 売上高 − 売上原価", &ReportModel::incomeStatement, "GrossProfit",
     {{+1, "NetSales"}, {-1, "CostOfSales"}}},
    {"営業利益 ＝ 売上総利益 − 販売費及び一般管理費", &ReportModel::incomeStatement,
     "OperatingIncome",
     {{+1, "GrossProfit"}, {-1, "SellingGeneralAndAdministrativeExpenses"}}},
    {"経常利益 ＝ 営業利益 ＋ 営業外収益 − 営業外費用", &ReportModel::incomeStatement,
     "OrdinaryIncome",
     {{+1, "OperatingIncome"}, {+1, "NonOperatingIncome"}, {-1, "NonOperatingExpenses"}}},
    {"税引前当期純利益 ＝ 経常利益 ＋ 特別利益 − 特別損失", &ReportModel::incomeStatement,
     "IncomeBeforeIncomeTaxes",
     {{+1, "OrdinaryIncome"}, {+1, "ExtraordinaryIncome"}, {-1, "ExtraordinaryLoss"}}},
};
// clang-format on

// A missing statement or element, or an empty Amount, counts as 0.
CheckTerm TermOf(const std::optional<Statement>& statement, int sign, std::string_view element) {
    const StatementNode* node = statement ? FindNode(*statement, element) : nullptr;
    if (node == nullptr) return {sign, element, {}, 0};
    return {sign, element, node->label, node->amount.value_or(0)};
}

}  // namespace

std::vector<CheckResult> RunChecks(const ReportModel& report) {
    std::vector<CheckResult> results;
    for (const CheckDefinition& definition : kChecks) {
        const std::optional<Statement>& statement = report.*definition.statement;
        CheckResult check{definition.title, definition.result, {}, 0, 0, {0, 0}, false};
        check.terms.push_back(TermOf(statement, +1, definition.result));
        // As an equation equal to 0: result - sum(sign * part) = 0.
        std::vector<SignedAmount> equation{{+1, check.terms.front().amount}};
        for (const Part& part : definition.parts) {
            check.terms.push_back(TermOf(statement, part.sign, part.element));
            const Yen amount = check.terms.back().amount;
            check.expected += part.sign * amount;
            equation.push_back({-part.sign, amount});
        }
        check.difference = check.terms.front().amount - check.expected;
        check.allowed = TruncationRange(equation);
        check.holds = check.allowed.Contains(check.difference);
        results.push_back(std::move(check));
    }
    return results;
}

bool AllHold(const std::vector<CheckResult>& checks) {
    for (const CheckResult& check : checks) {
        if (!check.holds) return false;
    }
    return true;
}

std::string DescribeCheck(const CheckResult& check) {
    std::string text;
    for (std::size_t i = 0; i < check.terms.size(); ++i) {
        const CheckTerm& term = check.terms[i];
        if (i == 1) {
            text += " = ";
        } else if (i > 1) {
            text += term.sign > 0 ? " + " : " - ";
        }
        text.append(term.element).append(" ").append(std::to_string(term.amount));
    }
    if (check.terms.size() > 2) text += " (" + std::to_string(check.expected) + ")";
    text += ": difference " + std::to_string(check.difference) + " yen (truncation allows " +
            std::to_string(check.allowed.low) + " to " + std::to_string(check.allowed.high) +
            "): " + (check.holds ? "holds" : "FAILS");
    return text;
}

}  // namespace ferrolin::view
