/*
 * Gives, for each table of the store's contract, the ordered rules that RowCheck applies to every
 * column it reads, and builds the column lists that the reading SQL names. Each table's rules are
 * a constexpr array wrapped in a TableRules that carries the table's name. ContractTableRules
 * lists all six tables in one fixed order, FindRule looks a column up by name, and ColumnList and
 * KeyList join the names.
 */
#include "quorvel/engine/store/ColumnRules.h"

#include <array>

namespace quorvel {
namespace {

using Kind = ColumnKind;
using Role = ColumnRole;

// The ranges are those of the fields that the values fill (host/HostRecords.h) or of the
// interface values that hand them out; a value outside would reach the component changed.
constexpr std::int64_t kInt32Min = INT32_MIN;
constexpr std::int64_t kInt32Max = INT32_MAX;

constexpr std::array kHostSetting = {
    ColumnRule{"key", Kind::Text, Role::Key},
    ColumnRule{"value", Kind::Text},
};

constexpr std::array kUserSelection = {
    ColumnRule{"user_id", Kind::Text, Role::Key},
    ColumnRule{"selected_no1", Kind::Integer, Role::Value, kInt32Min, kInt32Max},
    ColumnRule{"selected_no2", Kind::Integer, Role::Value, kInt32Min, kInt32Max},
};

// walk_order alone is the key; data_id is only a Label, so it names the row in messages, but two
// data set rows may hold the same data_id without breaking the key rule.
constexpr std::array kDataSet = {
    ColumnRule{"walk_order", Kind::Integer, Role::Key},
    ColumnRule{"data_id", Kind::DataId, Role::Label},
    ColumnRule{"data_no", Kind::Integer, Role::Value, kInt32Min, kInt32Max},
    ColumnRule{"company_name", Kind::Text},
    ColumnRule{"period_start", Kind::Integer, Role::Value, kInt32Min, kInt32Max},
    ColumnRule{"period_end", Kind::Integer, Role::Value, kInt32Min, kInt32Max},
    ColumnRule{"manufacturing_cost_flag", Kind::Integer, Role::Value, kInt32Min, kInt32Max},
    ColumnRule{"period15_flag", Kind::Integer, Role::Value, kInt32Min, kInt32Max},
    ColumnRule{"intro_month", Kind::Integer, Role::Value, INT16_MIN, INT16_MAX},
    ColumnRule{"company_law_flag", Kind::Integer, Role::Value, 0, UINT8_MAX},
    // Only told apart from 0, so any integer is a meaningful answer.
    ColumnRule{"tax_settings_readable", Kind::Integer},
    ColumnRule{"amount_basis_flag", Kind::Integer, Role::Value, 0, UINT8_MAX},
};

// nature_code is the only rule here whose upper bound lies past the int32 range, running from 0 to
// UINT32_MAX.
constexpr std::array kAccount = {
    ColumnRule{"data_id", Kind::DataId, Role::Key},
    ColumnRule{"seq", Kind::Integer, Role::Key},
    ColumnRule{"account_code", Kind::Integer, Role::Value, kInt32Min, kInt32Max},
    ColumnRule{"formal_name", Kind::Text},
    ColumnRule{"second_name", Kind::Text},
    ColumnRule{"status", Kind::Integer, Role::Value, INT8_MIN, INT8_MAX},
    ColumnRule{"balance_side", Kind::Integer, Role::Value, 0, UINT8_MAX},
    ColumnRule{"nature_code", Kind::Integer, Role::Value, 0, UINT32_MAX},
};

// amount_set takes 0 or 1 and slot takes 0 to 14, and both are key parts, so one data_id and seq
// can hold at most 2 × 15 = 30 rows; debit and credit have no bounds and keep the full int64
// default.
constexpr std::array kAccountAmount = {
    ColumnRule{"data_id", Kind::DataId, Role::Key},
    ColumnRule{"seq", Kind::Integer, Role::Key},
    ColumnRule{"amount_set", Kind::Integer, Role::Key, 0, 1},
    ColumnRule{"slot", Kind::Integer, Role::Key, 0, 14},
    ColumnRule{"debit", Kind::Integer},
    ColumnRule{"credit", Kind::Integer},
};

constexpr std::array kStatementText = {
    ColumnRule{"data_id", Kind::DataId, Role::Key},
    // The kind that GetDataType02 is asked for is a 32-bit value; no other could ever be read.
    ColumnRule{"kind", Kind::Integer, Role::Key, kInt32Min, kInt32Max},
    ColumnRule{"body", Kind::Text},
};

// Walks the columns in rule order, so the list follows the declaration. With keysOnly, Label and
// Value columns are skipped: KeyList(kAccountAmountRules) gives "data_id, seq, amount_set, slot".
std::string JoinNames(const TableRules& rules, bool keysOnly) {
    std::string list;
    for (const ColumnRule& column : rules.columns) {
        if (keysOnly && column.role != Role::Key) continue;
        if (!list.empty()) list += ", ";
        list += column.name;
    }
    return list;
}

}  // namespace

const TableRules kHostSettingRules{"host_setting", kHostSetting};
const TableRules kUserSelectionRules{"user_selection", kUserSelection};
const TableRules kDataSetRules{"data_set", kDataSet};
const TableRules kAccountRules{"account", kAccount};
const TableRules kAccountAmountRules{"account_amount", kAccountAmount};
const TableRules kStatementTextRules{"statement_text", kStatementText};

std::span<const TableRules* const> ContractTableRules() {
    // Built once on the first call; the returned span points into this static array, so it stays
    // valid for the life of the program.
    static const std::array<const TableRules*, 6> tables = {
        &kHostSettingRules, &kUserSelectionRules, &kDataSetRules,
        &kAccountRules,     &kAccountAmountRules, &kStatementTextRules};
    return tables;
}

// A linear search with a byte-for-byte name comparison; the first rule with the name wins.
const ColumnRule* FindRule(const TableRules& rules, std::string_view name) {
    for (const ColumnRule& rule : rules.columns) {
        if (rule.name == name) return &rule;
    }
    return nullptr;
}

std::string ColumnList(const TableRules& rules) { return JoinNames(rules, false); }
std::string KeyList(const TableRules& rules) { return JoinNames(rules, true); }

}  // namespace quorvel
