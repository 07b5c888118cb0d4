// The column rules against the contract they describe: a column added to the contract without a
// rule would go unchecked by load and the engine alike.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "quorvel/engine/store/ColumnRules.h"
#include "quorvel/engine/store/Statement.h"
#include "quorvel/engine/store/StoreContract.h"

namespace quorvel {
namespace {

// Opens a database in memory, runs the contract schema in it and compares the rules, table by
// table, with what SQLite reports for the tables it created.
TEST(ColumnRules, DescribeEveryColumnOfTheContractAndNothingElse) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, ContractSchemaSql(), nullptr, nullptr, nullptr), SQLITE_OK);
    std::vector<std::string> contractTables;
    {
        // Tables come back in the order the schema text creates them, so ContractTableRules must
        // list its tables in that same order for the check at the end to pass.
        Statement tables(db, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid");
        while (tables.Next() == Statement::Step::Row) contractTables.push_back(tables.Raw(0));
    }
    std::vector<std::string> ruleTables;
    for (const TableRules* rules : ContractTableRules()) {
        ruleTables.emplace_back(rules->table);
        std::vector<std::string> contract;
        std::vector<std::string> keys;
        {
            // pk is 0 for a column outside the primary key, so keys collects the key columns in
            // cid order, and the Key-role rules must follow that same column order.
            Statement columns(db, "SELECT name, pk FROM pragma_table_info(?1) ORDER BY cid");
            columns.BindText(1, rules->table);
            while (columns.Next() == Statement::Step::Row) {
                contract.push_back(columns.Raw(0));
                if (columns.Int(1) != 0) keys.push_back(columns.Raw(0));
            }
        }
        std::vector<std::string> described;
        std::vector<std::string> describedKeys;
        for (const ColumnRule& column : rules->columns) {
            described.emplace_back(column.name);
            if (column.role == ColumnRole::Key) describedKeys.emplace_back(column.name);
        }
        // Both checks compare ordered vectors, so the right columns listed in another order still
        // fail.
        EXPECT_EQ(described, contract) << rules->table;
        EXPECT_EQ(describedKeys, keys) << rules->table << ": the keys that name a row";
    }
    EXPECT_EQ(ruleTables, contractTables);
    sqlite3_close(db);
}

}  // namespace
}  // namespace quorvel
