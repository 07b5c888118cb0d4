#include "quorvel/engine/store/StoreContract.h"

#include <utility>
#include <vector>

#include "quorvel/engine/store/ColumnRules.h"
#include "quorvel/engine/store/NumericSetting.h"
#include "quorvel/engine/store/RowCheck.h"
#include "quorvel/engine/store/Statement.h"
#include "quorvel/engine/store/StoreScan.h"

namespace quorvel {
namespace {

struct TableColumns {
    std::string table;
    std::vector<std::string> columns;
};

// The columns of `table`, none when there is no such table; a schema that cannot be read is a
// failure, never taken for a missing table.
ferrolin::Result<std::vector<std::string>> ColumnsOf(sqlite3* db, const std::string& table) {
    std::vector<std::string> columns;
    Statement query(db, "SELECT name FROM pragma_table_info(?1)");
    query.BindText(1, table);
    Statement::Step step;
    while ((step = query.Next()) == Statement::Step::Row) columns.push_back(query.Raw(0));
    if (step == Statement::Step::Error || query.ValueLost()) {
        return ferrolin::Failure{ReadFailure(table, query)};
    }
    return columns;
}

// What the store's schema makes of a name: "table", or what else stands there ("a view", "a
// virtual table"). A view reads whatever its SQL computes, a recursive one without end, so a
// contract table must hold its rows itself.
std::string KindOf(sqlite3* db, const std::string& table) {
    Statement query(db,
                    "SELECT type, sql LIKE 'CREATE VIRTUAL%' FROM main.sqlite_schema "
                    "WHERE name = ?1 COLLATE NOCASE AND type IN ('table', 'view')");
    query.BindText(1, table);
    if (query.Next() != Statement::Step::Row) return "unreadable (" + query.Error() + ")";
    if (query.Raw(0) == "view") return "a view";
    return query.Int(1) != 0 ? "a virtual table" : "table";
}

// The contract's tables and columns, read back from an in-memory database built from the schema.
const std::vector<TableColumns>& ContractTables() {
    static const std::vector<TableColumns> tables = [] {
        std::vector<TableColumns> result;
        sqlite3* db = nullptr;
        if (sqlite3_open(":memory:", &db) == SQLITE_OK &&
            sqlite3_exec(db, ContractSchemaSql(), nullptr, nullptr, nullptr) == SQLITE_OK) {
            Statement names(db,
                            "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid");
            while (names.Next() == Statement::Step::Row) {
                std::string table = names.Raw(0);
                auto columns = ColumnsOf(db, table);
                result.push_back(
                    {table, columns ? std::move(*columns) : std::vector<std::string>()});
            }
        }
        sqlite3_close(db);
        return result;
    }();
    return tables;
}

}  // namespace

bool IsContractTable(const std::string& name) {
    for (const TableColumns& table : ContractTables()) {
        if (sqlite3_stricmp(table.table.c_str(), name.c_str()) == 0) return true;
    }
    return false;
}

ferrolin::Result<void> CheckContract(sqlite3* db) {
    const auto& tables = ContractTables();
    if (tables.empty()) return ferrolin::Failure{"the store contract could not be read"};
    Statement probe(db, "SELECT count(*) FROM sqlite_schema");
    if (probe.Next() != Statement::Step::Row) {
        return ferrolin::Failure{"not a readable store: " + probe.Error()};
    }
    for (const TableColumns& expected : tables) {
        const auto present = ColumnsOf(db, expected.table);
        if (!present) return present.Fault();
        if (present->empty()) return ferrolin::Failure{"missing table " + expected.table};
        if (std::string kind = KindOf(db, expected.table); kind != "table") {
            return ferrolin::Failure{"table " + expected.table + " is " + kind + ", not a table"};
        }
        for (const std::string& column : expected.columns) {
            bool found = false;
            for (const std::string& name : *present) found = found || name == column;
            if (!found) {
                return ferrolin::Failure{"table " + expected.table + " has no column " + column};
            }
        }
    }
    return {};
}

namespace {

// Every row of one table, in key order so that a repeated key shows as two rows side by side: one
// pass, read through the key's index when the store has one.
ferrolin::Result<void> CheckTableRows(sqlite3* db, const TableRules& rules) {
    const std::string sql = "SELECT " + ColumnList(rules) + " FROM " + std::string(rules.table) +
                            " ORDER BY " + KeyList(rules);
    Statement query(db, sql.c_str());
    RowCheck check(rules, query);
    for (;;) {
        const Statement::Step step = query.Next();
        if (step == Statement::Step::Done) return {};
        if (step == Statement::Step::Error)
            return ferrolin::Failure{ReadFailure(rules.table, query)};
        ferrolin::Result<void> kept = check.Check(query);
        if (query.ValueLost()) return ferrolin::Failure{ReadFailure(rules.table, query)};
        if (!kept) return kept;
        // A setting the engine reads as a number is held to that reading here too.
        if (&rules == &kHostSettingRules && IsNumericSetting(check.Text(0)) &&
            !ParseNumericSetting(check.Text(1))) {
            return ferrolin::Failure{NumericSettingProblem(check.Text(0), check.Text(1))};
        }
    }
}

}  // namespace

ferrolin::Result<void> CheckStoreRows(sqlite3* db) {
    for (const TableRules* rules : ContractTableRules()) {
        // A table that the quick look finds whole needs no pass of its own; host_setting, a
        // handful of rows held to the numeric settings' reading too, always has one.
        if (rules != &kHostSettingRules && TableSurelyKeepsRules(db, *rules)) continue;
        if (auto checked = CheckTableRows(db, *rules); !checked) return checked;
    }
    return {};
}

ferrolin::Result<void> CheckStoreRowsOneByOne(sqlite3* db) {
    for (const TableRules* rules : ContractTableRules()) {
        if (auto checked = CheckTableRows(db, *rules); !checked) return checked;
    }
    return {};
}

}  // namespace quorvel
