#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "tests/viewer/ViewerFixture.h"
#include "viewer/Checks.h"
#include "viewer/ReportReader.h"

namespace ferrolin::view {
namespace {

using test::ReportText;
using test::WithAmount;
using test::Without;

std::vector<CheckResult> ChecksOf(const std::string& text) {
    const ReadOutcome outcome = ReadReport(test::AsWritten(text));
    EXPECT_TRUE(outcome.report) << outcome.failure;
    return RunChecks(outcome.report.value_or(ReportModel{}));
}

std::set<std::string> Failing(const std::vector<CheckResult>& checks) {
    std::set<std::string> failing;
    for (const CheckResult& check : checks) {
        if (!check.holds) failing.insert(std::string(check.result));
    }
    return failing;
}

std::string ReplaceOnce(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// Each case changes the balancing report and names the checks that must fail then.
TEST(ChecksTest, EachCheckHoldsOrFailsOnItsOwnFigures) {
    using Edit = std::function<std::string(std::string)>;
    const struct {
        const char* what;
        Edit edit;
        std::set<std::string> failing;
    } cases[] = {
        {"the balancing report", [](std::string t) { return t; }, {}},
        {"the balance sheet off by one yen",
         [](std::string t) { return WithAmount(t, "Liabilities", "460001"); },
         {"Assets"}},
        {"assets one yen over, as truncating three amounts can make",
         [](std::string t) { return WithAmount(t, "Assets", "1010001"); },
         {}},
        {"assets two yen over: beyond the rule",
         [](std::string t) { return WithAmount(t, "Assets", "1010002"); },
         {"Assets"}},
        {"ordinary income one yen over: within the rule of four amounts",
         [](std::string t) { return WithAmount(t, "OrdinaryIncome", "140001"); },
         {}},
        {"ordinary income two yen over: beyond it",
         [](std::string t) { return WithAmount(t, "OrdinaryIncome", "140002"); },
         {"OrdinaryIncome"}},
        {"net sales off",
         [](std::string t) { return WithAmount(t, "NetSales", "900100"); },
         {"GrossProfit"}},
        {"selling and administrative expenses off",
         [](std::string t) {
             return WithAmount(t, "SellingGeneralAndAdministrativeExpenses", "250100");
         },
         {"OperatingIncome"}},
        {"non-operating expenses off",
         [](std::string t) { return WithAmount(t, "NonOperatingExpenses", "20100"); },
         {"OrdinaryIncome"}},
        {"extraordinary loss off",
         [](std::string t) { return WithAmount(t, "ExtraordinaryLoss", "5100"); },
         {"IncomeBeforeIncomeTaxes"}},
        {"an empty Amount counts as 0",
         [](std::string t) { return WithAmount(t, "NetAssets", ""); },
         {"Assets"}},
        {"a missing total counts as 0",
         [](std::string t) { return Without(t, "GrossProfit"); },
         {"GrossProfit", "OperatingIncome"}},
        {"items are never added up",
         [](std::string t) { return ReplaceOnce(t, "\"現金預金\">400000", "\"現金預金\">1"); },
         {}},
        {"a report without cost of goods manufactured",
         [](std::string t) { return Without(t, "ScheduleCostGoodsManufactured"); },
         {}},
        {"a report without notes",
         [](std::string t) { return Without(t, "ListNotesNonConsolidated"); },
         {}},
        {"an operating loss carried through",
         [](std::string t) {
             t = WithAmount(t, "SellingGeneralAndAdministrativeExpenses", "500000");
             t = WithAmount(t, "OperatingIncome", "-100000");
             t = WithAmount(t, "OrdinaryIncome", "-110000");
             return WithAmount(t, "IncomeBeforeIncomeTaxes", "-115000");
         },
         {}},
    };
    for (const auto& c : cases) {
        const std::vector<CheckResult> checks = ChecksOf(c.edit(ReportText()));
        ASSERT_EQ(checks.size(), 5u) << c.what;
        EXPECT_EQ(Failing(checks), c.failing) << c.what;
        EXPECT_EQ(AllHold(checks), c.failing.empty()) << c.what;
    }
}

TEST(ChecksTest, ACheckCarriesTheFiguresItCompared) {
    const std::vector<CheckResult> checks =
        ChecksOf(WithAmount(ReportText(), "Liabilities", "460001"));
    const CheckResult& balance = checks.front();
    ASSERT_EQ(balance.terms.size(), 3u);
    EXPECT_EQ(balance.terms[0].label, "資産の部合計");
    EXPECT_EQ(balance.terms[1].amount, 460001);
    EXPECT_EQ(balance.expected, 1010001);
    EXPECT_EQ(balance.difference, -1);
    EXPECT_EQ(balance.allowed.low, 0);
    EXPECT_EQ(balance.allowed.high, 1);
    EXPECT_EQ(DescribeCheck(balance),
              "Assets 1010000 = Liabilities 460001 + NetAssets 550000 (1010001): difference -1 "
              "yen (truncation allows 0 to 1): FAILS");
    EXPECT_EQ(DescribeCheck(checks[1]),
              "GrossProfit 400000 = NetSales 900000 - CostOfSales 500000 (400000): difference 0 "
              "yen (truncation allows -1 to 0): holds");
}

}  // namespace
}  // namespace ferrolin::view
