// The report's tables: sizes, a few rows by their values and the shape rules the writers rely
// on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/EquityColumnTable.h"
#include "report/NoteElementTable.h"
#include "report/ReportTexts.h"
#include "report/StatementTrees.h"
#include "tests/support/Bytes.h"

namespace ferrolin::test {
namespace {

TEST(ReportTablesTest, NoteElementTableRowsAndEndRow) {
    // The last row, at index 177, is an end row with zero group, id and level and an empty element
    // name.
    ASSERT_EQ(NoteElementTable.size(), 178u);
    struct Row {
        std::size_t index;
        int group;
        int id;
        int level;
        const char* element;
    };
    const Row rows[] = {
        {0, 0, 1000010, 3, "NotesGoingConcernAssumption"},
        {66, 4, 1080050, 7, "NumberSharesIssuanceNewOrdinaryShares-P"},
        {133, 4, 1080720, 8, "TypeStocksCashDividendAfterPeriod"},
        {173, 9, 1150010, 3, "NotesMaterialSubsequentEvents"},
        {176, 10, 1170030, 4, "ItemDescriptionOtherNotes"},
        {177, 0, 0, 0, ""},
    };
    for (const Row& row : rows) {
        const NoteElement& note = NoteElementTable[row.index];
        EXPECT_EQ(note.group, row.group) << row.index;
        EXPECT_EQ(note.id, row.id) << row.index;
        EXPECT_EQ(note.level, row.level) << row.index;
        EXPECT_STREQ(note.element, row.element) << row.index;
    }
}

// The subtree walk needs levels that grow by at most one, level-3 rows that open a new group,
// and groups that stay inside the 50 display flags.
TEST(ReportTablesTest, NoteElementTableNestsAndGroupsAsTheWalkExpects) {
    // Starting at level 2 and group -1 lets the first row be level 3 and open group 0.
    int previousLevel = 2;
    int previousGroup = -1;
    for (std::size_t i = 0; i < kNoteElementRows; ++i) {
        const NoteElement& note = NoteElementTable[i];
        SCOPED_TRACE(i);
        EXPECT_GE(note.level, 3);
        EXPECT_LE(note.level, previousLevel + 1);
        EXPECT_GT(note.id, 0);
        // A level-3 row opens the next group, and a deeper row stays in the group of the row
        // before it, so the groups run upward from 0 with no gaps.
        const int expectedGroup = note.level == 3 ? previousGroup + 1 : previousGroup;
        EXPECT_EQ(note.group, expectedGroup);
        previousLevel = note.level;
        previousGroup = note.group;
    }
    // Ending at group 10 means eleven groups, all inside the display flag array.
    EXPECT_EQ(previousGroup, 10);
}

TEST(ReportTablesTest, EquityColumnSourcesCoverTheTwelveColumnsInOrder) {
    // Fourteen sources feed twelve columns, so some columns have two sources; rows 6 and 7 share
    // one nature code but go to the separate and voluntary reserve columns.
    ASSERT_EQ(EquityColumnTable.size(), 14u);
    EXPECT_EQ(EquityColumnTable[0].natureCode, 0x80288000u);
    EXPECT_EQ(EquityColumnTable[2].natureCode, 0x80288020u);
    EXPECT_EQ(EquityColumnTable[6].column, kSeparateReserveColumn);
    EXPECT_EQ(EquityColumnTable[7].column, kVoluntaryReserveColumn);
    EXPECT_EQ(EquityColumnTable[6].natureCode, EquityColumnTable[7].natureCode);
    EXPECT_EQ(EquityColumnTable[8].natureCode, 0x80281048u);
    EXPECT_EQ(EquityColumnTable[13].column, 11);
    EXPECT_EQ(EquityColumnTable[13].natureCode, 0x80220000u);
    // Starting from 0, each source's column must repeat the previous one or go up by one, so the
    // columns run in order with no gaps and end at 11, one per entry of the twelve column texts.
    int previous = 0;
    for (const EquityColumnSource& source : EquityColumnTable) {
        EXPECT_TRUE(source.column == previous || source.column == previous + 1);
        previous = source.column;
    }
    ASSERT_EQ(report_texts::kEquityColumnTexts.size(), 12u);
}

// Every start tag of a statement tree is closed in order, and every section and total carries
// a nature code.
TEST(ReportTablesTest, StatementTreesAreBalancedAndSized) {
    struct Tree {
        std::span<const StatementRow> rows;
        std::size_t size;
    };
    const Tree trees[] = {
        {BalanceSheetTree(), 35}, {IncomeStatementTree(), 31}, {CostOfGoodsManufacturedTree(), 20}};
    for (const Tree& tree : trees) {
        ASSERT_EQ(tree.rows.size(), tree.size);
        // open holds the start rows not yet closed. Start, total and other rows must sit at level
        // 2 plus the number of open rows, and an end row must match the latest open start by both
        // name and level.
        std::vector<const StatementRow*> open;
        for (const StatementRow& row : tree.rows) {
            SCOPED_TRACE(row.element);
            switch (row.kind) {
                case RowKind::Start:
                    EXPECT_EQ(row.level, 2 + static_cast<int>(open.size()));
                    open.push_back(&row);
                    break;
                case RowKind::End:
                    ASSERT_FALSE(open.empty());
                    EXPECT_STREQ(open.back()->element, row.element);
                    EXPECT_EQ(open.back()->level, row.level);
                    open.pop_back();
                    break;
                case RowKind::Total:
                    EXPECT_NE(row.code, 0u);
                    EXPECT_EQ(row.level, 2 + static_cast<int>(open.size()));
                    break;
                default:
                    EXPECT_EQ(row.level, 2 + static_cast<int>(open.size()));
                    if (row.kind == RowKind::Items) {
                        // An Items row must carry the code of the section start it sits in, which
                        // is how its accounts are found.
                        EXPECT_EQ(row.code, open.back()->code);
                    }
                    break;
            }
        }
        EXPECT_TRUE(open.empty());
    }
    // Row 29 is the last row before the income statement's closing row. The cost tree's row 18
    // carries the nature code of the sample's account for the cost of finished goods manufactured.
    EXPECT_EQ(IncomeStatementTree()[29].code, 0x40200040u);          // NetIncome
    EXPECT_EQ(CostOfGoodsManufacturedTree()[18].code, 0x40884200u);  // CostFinishedGoods
}

}  // namespace
}  // namespace ferrolin::test
