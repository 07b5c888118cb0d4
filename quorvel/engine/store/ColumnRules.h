#pragma once
// What each column of the store's contract may hold. The contract's CREATE TABLE text gives the
// tables and types; SQLite keeps 'abc' in an INTEGER column and a number in a TEXT one, and a
// store written by other means may have no types or NOT NULL at all, so `load` and the engine
// both check every value they take against these rules instead of trusting the declared types.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorvel {

enum class ColumnKind {
    Integer,  // an INTEGER value within [min, max]
    Text,     // TEXT with a code page 932 form, or a BLOB taken byte for byte
    DataId,   // Text whose code page 932 form fits the 15 bytes of a data set's ID, without NUL
};

enum class ColumnRole {
    Key,    // part of the row's primary key: names the row, and two rows may not share it
    Label,  // names the row in messages, but is not part of its key
    Value,
};

struct ColumnRule {
    std::string_view name;
    ColumnKind kind;
    ColumnRole role = ColumnRole::Value;
    // Integer columns: the range of the record field or interface value that the column fills.
    std::int64_t min = INT64_MIN;
    std::int64_t max = INT64_MAX;
};

struct TableRules {
    std::string_view table;
    std::span<const ColumnRule> columns;
};

extern const TableRules kHostSettingRules;
extern const TableRules kUserSelectionRules;
extern const TableRules kDataSetRules;
extern const TableRules kAccountRules;
extern const TableRules kAccountAmountRules;
extern const TableRules kStatementTextRules;

// Every table of the contract, in the contract's order.
std::span<const TableRules* const> ContractTableRules();

// The rule of the column `name`, or null.
const ColumnRule* FindRule(const TableRules& rules, std::string_view name);

// "a, b, c": every column of the rules, or only the key columns, for the SQL that reads a table.
std::string ColumnList(const TableRules& rules);
std::string KeyList(const TableRules& rules);

}  // namespace quorvel
