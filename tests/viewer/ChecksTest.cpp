/*
 * Tests the viewer's arithmetic checks of a report. Each case edits the balancing test report's
 * text, reads it into a model and runs the checks. The five results are then sorted, by the name
 * each one carries, into those made and failing and those that could not be made. A second test
 * checks the figures a result keeps and the sentences DescribeCheck builds from them. It covers
 * both a check that was made and one that the report's missing amounts or missing statement
 * prevent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "tests/viewer/ViewerFixture.h"
#include "viewer/Checks.h"
#include "viewer/ReportReader.h"

namespace ferrolin::view {
namespace {

using test::ReplaceOnce;
using test::ReportText;
using test::WithAmount;
using test::Without;

// Reads the text with the fixture's reader and runs every check on the model. The tests expect
// five results, with the balance sheet check first and gross profit second.
std::vector<CheckResult> ChecksOf(const std::string& text) {
    return RunChecks(test::ReadModel(text));
}

// Names the checks that could be compared and did not hold. A set is used, so the order of the
// results does not matter.
std::set<std::string> Failing(const std::vector<CheckResult>& checks) {
    std::set<std::string> failing;
    for (const CheckResult& check : checks) {
        if (check.Made() && !check.Holds()) failing.insert(std::string(check.result));
    }
    return failing;
}

// Names the checks that could not be made for want of a figure. These are never counted among the
// failing ones.
std::set<std::string> NotMade(const std::vector<CheckResult>& checks) {
    std::set<std::string> notMade;
    for (const CheckResult& check : checks) {
        if (!check.Made()) notMade.insert(std::string(check.result));
    }
    return notMade;
}

// Each case changes the balancing report and names the checks that must fail then.
TEST(ChecksTest, EachCheckHoldsOrFailsOnItsOwnFigures) {
    using Edit = std::function<std::string(std::string)>;
    const struct {
        const char* what;
        Edit edit;
        std::set<std::string> failing;
        // Empty by default, so only the cases that remove a figure need to name what cannot be
        // made.
        std::set<std::string> notMade = {};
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
        {"a missing total is no figure to check",
         [](std::string t) { return Without(t, "GrossProfit"); },
         {},
         {"GrossProfit", "OperatingIncome"}},
        {"nor is a section's start tag without its Amount",
         [](std::string t) { return ReplaceOnce(t, " Amount=\"550000\"", ""); },
         {},
         {"Assets"}},
        {"nor a missing section",
         [](std::string t) { return Without(t, "NonOperatingIncome"); },
         {},
         {"OrdinaryIncome"}},
        {"a report without a balance sheet",
         [](std::string t) { return Without(t, "BalanceSheet"); },
         {},
         {"Assets"}},
        {"an empty DATA",
         [](std::string t) {
             // Erases everything between <DATA> and </DATA>, where 6 is the length of "<DATA>".
             // The tags stay, but every check loses its figures.
             return t.erase(t.find("<DATA>") + 6, t.find("</DATA>") - t.find("<DATA>") - 6);
         },
         {},
         {"Assets", "GrossProfit", "OperatingIncome", "OrdinaryIncome", "IncomeBeforeIncomeTaxes"}},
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
             // With gross profit at 400000, expenses of 500000 give an operating loss of 100000.
             // Each later total falls by the same 250000, so every check still holds on negative
             // figures.
             t = WithAmount(t, "SellingGeneralAndAdministrativeExpenses", "500000");
             t = WithAmount(t, "OperatingIncome", "-100000");
             t = WithAmount(t, "OrdinaryIncome", "-110000");
             return WithAmount(t, "IncomeBeforeIncomeTaxes", "-115000");
         },
         {}},
    };
    for (const auto& c : cases) {
        const std::vector<CheckResult> checks = ChecksOf(c.edit(ReportText()));
        // Every case must still give all five results, so an edit changes only whether a check
        // holds or is made.
        ASSERT_EQ(checks.size(), 5u) << c.what;
        EXPECT_EQ(Failing(checks), c.failing) << c.what;
        EXPECT_EQ(NotMade(checks), c.notMade) << c.what;
        // AllHold is true only when nothing fails and every check was made. A check that cannot be
        // made does not count as holding.
        EXPECT_EQ(AllHold(checks), c.failing.empty() && c.notMade.empty()) << c.what;
    }
}

TEST(ChecksTest, ACheckCarriesTheFiguresItCompared) {
    const std::vector<CheckResult> checks =
        ChecksOf(WithAmount(ReportText(), "Liabilities", "460001"));
    // The front result is the balance sheet check: Assets 1010000 against Liabilities 460001 plus
    // NetAssets 550000.
    const CheckResult& balance = checks.front();
    ASSERT_EQ(balance.terms.size(), 3u);
    EXPECT_EQ(balance.terms[0].label, "資産の部合計");
    EXPECT_EQ(balance.terms[1].amount, 460001);
    // made is the sum the check builds, 460001 + 550000 = 1010001. difference is the stated total
    // less that sum, 1010000 - 1010001 = -1, which lies outside the allowed 0 to 1.
    EXPECT_EQ(balance.comparison.made, 1010001);
    EXPECT_EQ(balance.comparison.difference, -1);
    EXPECT_EQ(balance.comparison.allowed.low, 0);
    EXPECT_EQ(balance.comparison.allowed.high, 1);
    EXPECT_EQ(DescribeCheck(balance),
              "Assets 1010000 = Liabilities 460001 + NetAssets 550000 (1010001): difference -1 "
              "yen (truncation allows 0 to 1): FAILS");
    // For gross profit the allowed range is -1 to 0, the other way round from the balance sheet's.
    // Here 900000 - 500000 = 400000 matches exactly.
    EXPECT_EQ(DescribeCheck(checks[1]),
              "GrossProfit 400000 = NetSales 900000 - CostOfSales 500000 (400000): difference 0 "
              "yen (truncation allows -1 to 0): holds");

    // Removes NetSales and then the first Amount="500000" attribute, which the expected text shows
    // belongs to CostOfSales, so gross profit has neither amount.
    const std::vector<CheckResult> lacking =
        ChecksOf(ReplaceOnce(Without(ReportText(), "NetSales"), " Amount=\"500000\"", ""));
    EXPECT_EQ(DescribeCheck(lacking[1]),
              "GrossProfit: cannot be made, the report gives no amount for NetSales, CostOfSales");
    // missing gives the same reasons in the report's language, one for an absent element and one
    // for an element without its amount.
    EXPECT_EQ(lacking[1].missing, "「売上高」がありません、「売上原価」の金額がありません");
    // When the whole statement is absent, the reason names the statement instead of its amounts.
    EXPECT_EQ(DescribeCheck(ChecksOf(Without(ReportText(), "IncomeStatement"))[1]),
              "GrossProfit: cannot be made, the report has no IncomeStatement");
}

}  // namespace
}  // namespace ferrolin::view
