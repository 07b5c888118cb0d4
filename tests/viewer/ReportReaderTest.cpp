/*
 * Checks the report reader against the shared fixture text. test::ReadModel turns that text into a
 * ReportModel for the tests of what is read, while ReadReport and ReadReportFile are called
 * directly where only the reason for a refusal matters. Together the tests cover the system
 * fields, each statement as a tree of sections, items and totals, the equity columns, the notes,
 * and statements the report leaves out. They also pin the exact one-line reason for every refusal,
 * from malformed bytes and wrong encodings to files refused by path or size.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "tests/support/TempFolder.h"
#include "tests/viewer/ViewerFixture.h"
#include "viewer/ReportReader.h"

namespace ferrolin::view {
namespace {

using test::AsWritten;
using test::ReportText;
using test::Without;
using Kind = StatementNode::Kind;

// The basic fields stay the text the report carries: the period dates are compared as strings such
// as "20240401", not as parsed dates.
TEST(ReportReaderTest, ReadsTheSystemAndBasicSections) {
    const ReportModel report = test::ReadModel(ReportText());
    EXPECT_EQ(report.companyName, "株式会社ＡＢＣ製作所");
    EXPECT_EQ(report.periodFrom, "20240401");
    EXPECT_EQ(report.periodTo, "20250331");
    EXPECT_EQ(report.programName, "Quorvel２０");
    EXPECT_EQ(report.programVersion, "20.00.0X");
    EXPECT_EQ(report.connectedProgramVersion, "20.00.00");
    EXPECT_EQ(report.functionId, "3");
}

// The balance sheet's top level holds three nodes, and FindNode looks up a node by its element
// name for the deeper checks.
TEST(ReportReaderTest, ReadsSectionsItemsAndTotalsAsTheReportCarriesThem) {
    const ReportModel report = test::ReadModel(ReportText());
    ASSERT_TRUE(report.balanceSheet);
    const Statement& bs = *report.balanceSheet;
    ASSERT_EQ(bs.nodes.size(), 3u);
    EXPECT_EQ(bs.nodes[0].element, "Assets");
    EXPECT_EQ(bs.nodes[0].label, "資産の部合計");
    EXPECT_EQ(bs.nodes[0].amount, 1010000);

    const StatementNode* current = FindNode(bs, "CurrentAssets");
    ASSERT_NE(current, nullptr);
    ASSERT_EQ(current->children.size(), 2u);
    EXPECT_EQ(current->children[0].kind, Kind::Item);
    EXPECT_EQ(current->children[0].label, "現金預金");
    EXPECT_EQ(current->children[0].amount, 400000);

    // An empty Amount is 0; a section without its account has neither label nor amount.
    EXPECT_EQ(FindNode(bs, "IntangibleAssets")->amount, 0);
    // An absent account differs from an empty one: IntangibleAssets with an empty Amount reads as
    // 0, while DeferredAssets has no amount at all (nullopt) and an empty label.
    const StatementNode* deferred = FindNode(bs, "DeferredAssets");
    EXPECT_EQ(deferred->kind, Kind::Section);
    EXPECT_EQ(deferred->label, "");
    EXPECT_EQ(deferred->amount, std::nullopt);
    EXPECT_TRUE(deferred->children.empty());
    // Negative amounts keep their sign, here -30000 in the third line under NetAssets.
    EXPECT_EQ(FindNode(bs, "NetAssets")->children[2].amount, -30000);

    ASSERT_TRUE(report.incomeStatement);
    const Statement& pl = *report.incomeStatement;
    // A total such as GrossProfit is its own node kind, distinct from both a section and an item.
    EXPECT_EQ(FindNode(pl, "GrossProfit")->kind, Kind::Total);
    EXPECT_EQ(FindNode(pl, "GrossProfit")->amount, 400000);
    // A section with no lines between its tags is still a section.
    EXPECT_EQ(FindNode(pl, "ExtraordinaryIncome")->kind, Kind::Section);
    // Entities are resolved once, by the parser.
    EXPECT_EQ(FindNode(pl, "SellingGeneralAndAdministrativeExpenses")->children[1].label,
              "地代家賃<本社>&\"倉庫'");

    // The cost of goods manufactured schedule is read as a third statement beside the balance
    // sheet and income statement.
    ASSERT_TRUE(report.costOfGoodsManufactured);
    EXPECT_EQ(FindNode(*report.costOfGoodsManufactured, "CostFinishedGoods")->amount, 500000);
}

// The equity select value is kept as the string "1".
TEST(ReportReaderTest, ReadsTheEquityStatementAndTheNotes) {
    const ReportModel report = test::ReadModel(ReportText());
    ASSERT_TRUE(report.equity);
    EXPECT_EQ(report.equity->select, "1");
    ASSERT_EQ(report.equity->columns.size(), 3u);
    const EquityColumn& retained = report.equity->columns[1];
    EXPECT_EQ(retained.account, "繰越利益剰余金");
    // The retained column balances: 185000 at the previous end plus 95000 of changes gives 280000
    // at the current end.
    EXPECT_EQ(retained.previousPeriodEnd, 185000);
    EXPECT_EQ(retained.totalChanges, 95000);
    ASSERT_EQ(retained.changes.size(), 1u);
    EXPECT_EQ(retained.changes[0].reason, "当期純利益");
    EXPECT_EQ(retained.changes[0].amount, 95000);
    EXPECT_EQ(retained.currentPeriodEnd, 280000);
    // A total the report omits reads as nullopt, not as 0.
    EXPECT_EQ(report.equity->columns[0].totalChanges, std::nullopt);
    EXPECT_EQ(report.equity->columns[2].currentPeriodEnd, -30000);

    // Notes form a tree: the second entry holds no lines of its own, only one child entry whose
    // two lines still carry the decoded '&' and '<'.
    ASSERT_TRUE(report.notes);
    ASSERT_EQ(report.notes->size(), 2u);
    EXPECT_EQ((*report.notes)[0].element, "NotesGoingConcernAssumption");
    EXPECT_EQ((*report.notes)[0].lines, std::vector<std::string>{"該当事項はありません。"});
    const NoteEntry& policy = (*report.notes)[1];
    EXPECT_TRUE(policy.lines.empty());
    ASSERT_EQ(policy.children.size(), 1u);
    EXPECT_EQ(policy.children[0].element, "DepreciationMethodFixedAssets");
    EXPECT_EQ(policy.children[0].lines,
              (std::vector<std::string>{"有形固定資産：定率法", "R&D費用 <注>"}));
}

// Each optional statement is absent on its own: removing one leaves the others read.
TEST(ReportReaderTest, StatementsTheReportLeavesOutAreAbsent) {
    const ReportModel withoutSchedule =
        test::ReadModel(Without(ReportText(), "ScheduleCostGoodsManufactured"));
    EXPECT_FALSE(withoutSchedule.costOfGoodsManufactured);
    EXPECT_TRUE(withoutSchedule.notes);

    const ReportModel withoutNotes =
        test::ReadModel(Without(ReportText(), "ListNotesNonConsolidated"));
    EXPECT_FALSE(withoutNotes.notes);
    EXPECT_TRUE(withoutNotes.costOfGoodsManufactured);
}

// Every refusal is a single line naming the kind of fault, with a line number where the parser or
// reader has one.
TEST(ReportReaderTest, RefusesWhatIsNotAReportWithOneLine) {
    const std::string report = AsWritten(ReportText());
    std::string notCp932 = report;
    // The offset 15 is the length of "<KOMONSAKINAME>", so the two bytes land at the start of that
    // element's text.
    notCp932.insert(notCp932.find("<KOMONSAKINAME>") + 15, "\x85\x40");  // a row with no characters
    std::string deep = "<REPORT>";
    // 300 nested elements under REPORT, more than the depth of 256 the parser's own message
    // quotes.
    for (int i = 0; i < 300; ++i) deep += "<a>";
    // In the many-lines case, the value "1", a newline and 80 nines is quoted back as 1, "\x0A"
    // and 58 nines followed by an ellipsis, so the quoted value is cut short.
    const struct {
        const char* what;
        std::string bytes;
        std::string failure;
    } cases[] = {
        {"truncated", report.substr(0, report.size() / 2),
         "not well-formed XML (line 88: expected '>')"},
        {"empty", "", "not well-formed XML (line 1: Document is empty)"},
        {"another document", AsWritten("<html><body>x</body></html>\n"),
         "not a report (the document is html, not REPORT)"},
        {"no DATA", AsWritten(test::Without(ReportText(), "DATA")),
         "not a report (line 2: REPORT has no DATA)"},
        {"not code page 932", notCp932, "not code page 932 text (line 12)"},
        {"a document type with entities",
         AsWritten("<?xml version=\"1.0\"?>\n<!DOCTYPE REPORT [<!ENTITY a \"aaaa\">\n"
                   "<!ENTITY b \"&a;&a;&a;&a;\">]>\n<REPORT>&b;</REPORT>\n"),
         "not a report (it declares a document type)"},
        {"an amount with a decimal point",
         AsWritten(test::WithAmount(ReportText(), "NetSales", "900000.5")),
         "not a report (line 71: Amount of NetSales is \"900000.5\", not a whole number of yen)"},
        {"an item that is not an amount",
         AsWritten(ReportText().replace(ReportText().find(">400000<"), 8, ">４００<")),
         "not a report (line 39: the amount of Item is \"４００\", not a whole number of yen)"},

        // A value quoted back is cut short and shows its control bytes: the line stays one line.
        {"an amount of many lines",
         AsWritten(test::WithAmount(ReportText(), "NetSales", "1&#10;" + std::string(80, '9'))),
         "not a report (line 71: Amount of NetSales is \"1\\x0A" + std::string(58, '9') +
             "…\", not a whole number of yen)"},
        // The parser's own bounds are no fault of the text, and are said as what they are.
        {"nesting deeper than the parser goes", AsWritten(deep),
         "beyond the XML reader's limits (line 1: Excessive depth in document: 256 use "
         "XML_PARSE_HUGE option)"},
    };
    // Each case must fail, and its reason is compared only when it did; a case that wrongly
    // succeeds reports only the failed expectation.
    for (const auto& c : cases) {
        const Result<ReportModel> read = ReadReport(c.bytes);
        EXPECT_FALSE(read) << c.what;
        if (!read) {
            EXPECT_EQ(read.Why(), c.failure) << c.what;
        }
    }
}

TEST(ReportReaderTest, RefusesAMissingFileAFolderAndAHugeFile) {
    test::TempFolder folder;
    EXPECT_EQ(ReadReportFile(folder.Path() / "missing.xml").Why(),
              "cannot be opened: No such file or directory");
    // A folder passed as the report is refused as "not a file" rather than with an error from
    // opening it.
    EXPECT_EQ(ReadReportFile(folder.Path()).Why(), "not a file");

    test::WriteFileBytes(folder.Path() / "report.xml", AsWritten(ReportText()));
    EXPECT_TRUE(ReadReportFile(folder.Path() / "report.xml"));

    // A file far beyond any report is refused by its size, before a byte of it is read.
    test::WriteFileBytes(folder.Path() / "huge.xml", AsWritten(ReportText()));
    // The file grows to 256 MiB plus one byte, and the message calls that 257 MiB, so a size just
    // over a whole MiB is shown as the next MiB up.
    std::filesystem::resize_file(folder.Path() / "huge.xml", (std::uintmax_t{256} << 20) + 1);
    EXPECT_EQ(ReadReportFile(folder.Path() / "huge.xml").Why(),
              "too large for a report (257 MiB; at most 256 MiB)");
}

}  // namespace
}  // namespace ferrolin::view
