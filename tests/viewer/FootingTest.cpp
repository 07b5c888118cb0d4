/*
 * Tests FootReport, which checks that each section's listed lines add up to its total and that
 * each equity column's rows add up. It also checks that the equity statement's closing balances
 * tie to the balance sheet's net assets. Each case edits the balanced test report, reads and foots
 * it, and finds the differing places by walking every statement tree and equity column. That set
 * is compared with the one the case names. Further tests cover a section without its own amount,
 * an account repeated under several subsections, and sums too large for 64 bits, which FootReport
 * refuses with a reason.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "tests/viewer/ViewerFixture.h"
#include "viewer/Footing.h"
#include "viewer/ReportReader.h"

namespace ferrolin::view {
namespace {

using test::ReplaceOnce;
using test::ReportText;
using test::WithAmount;
using test::WithLineIn;

// The elements of the sections, and the account names of the equity columns, that do not foot;
// "NetAssetsTie" when the equity statement's closing balances miss the balance sheet's.
std::set<std::string> Differing(const ReportModel& report, const Footings& footings) {
    // Walks each tree depth first, children before the node itself. A node with no entry in the
    // footings, or one that was not compared, adds nothing.
    std::set<std::string> differing;
    std::function<void(const std::vector<StatementNode>&)> walk =
        [&](const std::vector<StatementNode>& nodes) {
            for (const StatementNode& node : nodes) {
                walk(node.children);
                const auto found = footings.sections.find(&node);
                // compared is empty for a section that was not checked against its lines.
                if (found != footings.sections.end() && found->second.compared &&
                    !found->second.compared->holds)
                    differing.insert(std::string(node.element));
            }
        };
    // Pointers to the three optional statements let one loop skip any statement the report lacks.
    for (const auto* statement :
         {&report.balanceSheet, &report.incomeStatement, &report.costOfGoodsManufactured}) {
        if (*statement) walk((*statement)->nodes);
    }
    // report.equity is dereferenced directly, so the report must carry an equity statement.
    for (const EquityColumn& column : report.equity->columns) {
        // at() throws for a column with no footing, so FootReport must give a footing for every
        // column.
        const EquityColumnFooting& footing = footings.equityColumns.at(&column);
        // The " balances" and " changes" suffixes tell column entries apart from element names in
        // the one set.
        if (!footing.balances.holds) differing.insert(column.account + " balances");
        if (footing.changes && !footing.changes->holds)
            differing.insert(column.account + " changes");
    }
    if (footings.netAssets && !footings.netAssets->compared.holds) differing.insert("NetAssetsTie");
    return differing;
}

// Each footing rule on the balanced report, holding within the truncation rule and failing by one
// yen beyond it.
TEST(FootingTest, EachRuleHoldsOrDiffersOnTheListedLines) {
    using Edit = std::function<std::string(std::string)>;
    // In these cases a section whose lines sum one yen under its total holds, while two yen under
    // or one yen over differs.
    const struct {
        const char* what;
        Edit edit;
        std::set<std::string> differing;
    } cases[] = {
        {"the balanced report", [](std::string t) { return t; }, {}},
        {"an item one yen short, as truncating two items can make",
         [](std::string t) { return ReplaceOnce(t, "\"現金預金\">400000", "\"現金預金\">399999"); },
         {}},
        {"two yen short: beyond the rule",
         [](std::string t) { return ReplaceOnce(t, "\"現金預金\">400000", "\"現金預金\">399998"); },
         {"CurrentAssets"}},
        {"one yen over: truncation only lowers the items' true amounts",
         [](std::string t) { return ReplaceOnce(t, "\"現金預金\">400000", "\"現金預金\">400001"); },
         {"CurrentAssets"}},
        {"a subsection against its section",
         [](std::string t) { return WithAmount(t, "InvestmentsAndOtherAssets", "100002"); },
         {"NoncurrentAssets", "InvestmentsAndOtherAssets"}},
        {"an income statement section",
         [](std::string t) { return WithAmount(t, "NonOperatingExpenses", "20002"); },
         {"NonOperatingExpenses"}},
        {"a schedule section",
         [](std::string t) { return WithAmount(t, "LaborCost", "149998"); },
         {"LaborCost"}},
        {"a negative item counts with its sign",
         [](std::string t) { return ReplaceOnce(t, ">-30000<", ">-30002<"); },
         {"NetAssets"}},
        {"an equity column's balances",
         [](std::string t) {
             // Raising one column's closing balance by 2 breaks that column's own balances and,
             // through their sum, the tie to net assets.
             return ReplaceOnce(t, "<BalanceEndCurrentPeriod>280000<",
                                "<BalanceEndCurrentPeriod>280002<");
         },
         {"繰越利益剰余金 balances", "NetAssetsTie"}},
        {"an equity column's change rows against their total",
         [](std::string t) { return ReplaceOnce(t, "<Amount>95000<", "<Amount>90000<"); },
         {"繰越利益剰余金 changes"}},
        {"a total of changes with no row listed under it is not footed",
         [](std::string t) {
             // Inserts a total of changes of 1000 with no rows and raises the closing balance by
             // the same 1000. The column still balances and its changes are not compared, but the
             // closing balances no longer tie to net assets.
             return ReplaceOnce(t, "<BalanceEndCurrentPeriod>300000<",
                                "<ChangesItemsDuringPeriod><TotalChangesItemsDuringPeriod>1000"
                                "</TotalChangesItemsDuringPeriod></ChangesItemsDuringPeriod>"
                                "<BalanceEndCurrentPeriod>301000<");
         },
         {"NetAssetsTie"}},
        {"the closing balances against the balance sheet's net assets",
         [](std::string t) {
             // Moving both the opening and closing balances of the negative column by 10000 keeps
             // the column balanced. It does, however, shift the sum of closing balances away from
             // the balance sheet's net assets.
             t = ReplaceOnce(t, "<BalanceEndPreviousPeriod>-30000<",
                             "<BalanceEndPreviousPeriod>-40000<");
             return ReplaceOnce(t, "<BalanceEndCurrentPeriod>-30000<",
                                "<BalanceEndCurrentPeriod>-40000<");
         },
         {"NetAssetsTie"}},
    };
    for (const auto& c : cases) {
        const ReportModel report = test::ReadModel(c.edit(ReportText()));
        const Result<Footings> footings = FootReport(report);
        // A case that FootReport refuses is reported with its reason and skipped, so the lines
        // below never touch an empty result.
        EXPECT_TRUE(footings) << c.what << ": " << footings.Why();
        if (!footings) continue;
        EXPECT_EQ(Differing(report, *footings), c.differing) << c.what;
        // Differences() must count exactly the places the walk found.
        EXPECT_EQ(footings->Differences(), c.differing.size()) << c.what;
        // No case lists an account twice, so none may report a repeated item.
        EXPECT_TRUE(footings->repeated.empty()) << c.what;
    }
}

// A section without an amount of its own (the income taxes always; a section whose account the
// host lacks) is not compared: its lines give the total the page shows, and its parent counts them.
TEST(FootingTest, ASectionWithoutItsAmountStandsForItsLines) {
    std::string text = ReportText();
    // Dropping the label and Amount attributes leaves CurrentLiabilities with no amount of its
    // own. Its parent, Liabilities, then counts its lines instead.
    text = ReplaceOnce(text, "<CurrentLiabilities Label=\"流動負債合計\" Amount=\"250000\">",
                       "<CurrentLiabilities>");
    const ReportModel report = test::ReadModel(text);
    const Footings footings = FootReport(report).Value();
    const StatementNode* taxes = FindNode(*report.incomeStatement, "IncomeTaxes");
    // IncomeTaxes is never compared; listed holds the sum of its lines, 40000.
    EXPECT_FALSE(footings.sections.at(taxes).compared);
    EXPECT_EQ(footings.sections.at(taxes).listed, 40000);
    const StatementNode* liabilities = FindNode(*report.balanceSheet, "Liabilities");
    EXPECT_TRUE(footings.sections.at(liabilities).compared->holds);
    // Liabilities still foots at 460000, with CurrentLiabilities standing for the sum of its
    // lines.
    EXPECT_EQ(footings.sections.at(liabilities).listed, 460000);
}

TEST(FootingTest, AnAccountUnderSeveralSubsectionsIsFoundOnEachLine) {
    const std::string line = "\t\t\t\t\t\t<Item Label=\"電話加入権\">10000</Item>";
    // The same label and amount are added under two subsections of NoncurrentAssets. The expected
    // results show the account is already listed under PropertyPlantAndEquipment, which gives
    // three lines in all.
    std::string text = WithLineIn(ReportText(), "IntangibleAssets", line);
    text = WithLineIn(text, "InvestmentsAndOtherAssets", line);
    const ReportModel report = test::ReadModel(text);
    const Footings footings = FootReport(report).Value();
    ASSERT_EQ(footings.repeated.size(), 1u);
    const RepeatedItem& repeated = footings.repeated.front();
    EXPECT_EQ(repeated.label, "電話加入権");
    EXPECT_EQ(repeated.amount, 10000);
    EXPECT_EQ(repeated.parent->element, "NoncurrentAssets");
    ASSERT_EQ(repeated.sections.size(), 3u);
    EXPECT_EQ(repeated.sections[0]->element, "PropertyPlantAndEquipment");
    EXPECT_EQ(repeated.sections[2]->element, "InvestmentsAndOtherAssets");
    EXPECT_EQ(repeated.lines.size(), 3u);
    // Each of the three lines maps to index 0, the only repeated item.
    for (const StatementNode* itemLine : repeated.lines)
        EXPECT_EQ(footings.repeatedLines.at(itemLine), 0u);

    // Not the same account: another amount, or twice in one subsection.
    for (const std::string& other :
         {WithLineIn(ReportText(), "IntangibleAssets", "<Item Label=\"電話加入権\">10001</Item>"),
          WithLineIn(ReportText(), "PropertyPlantAndEquipment",
                     "<Item Label=\"電話加入権\">10000</Item>")}) {
        EXPECT_TRUE(FootReport(test::ReadModel(other))->repeated.empty());
    }
}

// Amounts of up to 18 digits each: a section can list enough of them to leave 64 bits.
TEST(FootingTest, SumsThatLeave64BitsAreSaidNotWrapped) {
    // Ten amounts of 999999999999999999 sum to nearly 10^19, above the largest signed 64-bit value
    // of about 9.22 × 10^18.
    const std::string big = "<Item Label=\"大\">999999999999999999</Item>";
    std::string text = ReportText();
    for (int i = 0; i < 10; ++i) text = WithLineIn(text, "CurrentAssets", big);
    EXPECT_EQ(FootReport(test::ReadModel(text)).Why(),
              "the amounts of CurrentAssets cannot be added in 64 bits");

    std::string changes = ReportText();
    for (int i = 0; i < 10; ++i) {
        // Each pair cancels, yet the expected reason shows that FootReport still refuses to add
        // the column.
        changes = WithLineIn(changes, "ChangesItemsDuringPeriod",
                             "<ChangesItem><Reason>増資</Reason><Amount>999999999999999999"
                             "</Amount></ChangesItem><ChangesItem><Reason>減資</Reason><Amount>"
                             "-999999999999999999</Amount></ChangesItem>");
    }
    EXPECT_EQ(FootReport(test::ReadModel(changes)).Why(),
              "the amounts of 繰越利益剰余金 cannot be added in 64 bits");

    std::string right = ReportText();
    for (int i = 0; i < 10; ++i) {
        // Ten further Liabilities sections make the right side, Liabilities plus NetAssets, too
        // large to add.
        right =
            WithLineIn(right, "BalanceSheet",
                       "<Liabilities Label=\"負債\" Amount=\"999999999999999999\"></Liabilities>");
    }
    EXPECT_EQ(FootReport(test::ReadModel(right)).Why(),
              "the amounts of Liabilities and NetAssets cannot be added in 64 bits");
}

}  // namespace
}  // namespace ferrolin::view
