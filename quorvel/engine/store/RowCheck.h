#pragma once
// Checks the rows that a statement reads against the contract's column rules (ColumnRules.h),
// and names a broken one by its table, its key values and the column at fault, in one line.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result/Result.h"
#include "quorvel/engine/store/ColumnRules.h"
#include "quorvel/engine/store/Statement.h"

namespace quorvel {

// A stored text (UTF-8) as a message shows it, on one line: control bytes and bytes that are not
// UTF-8 as \xHH, a long text cut after its first characters.
std::string ShownText(std::string_view utf8);

// The most bytes that a data ID holds in code page 932.
inline constexpr std::size_t kDataIdMaxBytes = 15;

// Whether a TEXT or BLOB value of a column of `kind` keeps its rule as RowCheck::Check judges it:
// a TEXT converts to code page 932, and a data ID's code page 932 form has at most
// kDataIdMaxBytes bytes and no NUL. For quick scans that leave the naming of a row to Check.
bool TextKeepsRule(ColumnKind kind, int type, std::string_view raw);

class RowCheck {
public:
    // `query` must read every column of `rules` (by name, in any order, beside others).
    RowCheck(const TableRules& rules, const Statement& query);

    // Success when the current row of `query` keeps every rule; otherwise, for the first column
    // at fault in the rules' order, a failure whose line is such as
    //   account_amount (data_id D1, seq 3, amount_set 0, slot 2): debit holds the text 'abc',
    //   not an integer
    // A row whose key equals that of the row checked just before is refused too: a query that
    // reads its rows in key order thus finds every repeated key in passing.
    ferrolin::Result<void> Check(const Statement& query);
    // Forgets the row checked before, for a query that starts over.
    void Reset() { m_hasPrevious = false; }
    // The line for the current row when its reader found, by its own comparison, that its key
    // repeats the row before: Check's line for the row if it breaks a rule, else the repeat.
    std::string RepeatedKey(const Statement& query);

    // Whether a column of the row just checked holds an INTEGER, whatever else is wrong with it.
    bool IsInteger(int queryColumn) const { return m_types[queryColumn] == SQLITE_INTEGER; }
    // An integer column of the row just checked: valid where IsInteger, so in a row found whole.
    std::int64_t Int(int queryColumn) const { return m_ints[queryColumn]; }
    // A text column of the row just checked, as the engine hands it out: TEXT in code page 932,
    // BLOB byte for byte. Only valid after Check found the row whole.
    const std::string& Text(int queryColumn) const { return m_texts[queryColumn]; }

private:
    // Success when one column keeps its rule; otherwise what is wrong ("is NULL"), without the
    // row's or the column's name.
    ferrolin::Result<void> ProblemOf(const Statement& query, const ColumnRule& rule, int column);
    std::string RowName(const Statement& query) const;
    // The key columns' types and values as one byte string, into `key`.
    void KeyBytes(const Statement& query, std::string* key) const;

    const TableRules& m_rules;
    std::vector<int> m_columnOf;  // per rule: the query's column, -1 when it reads none
    std::vector<int> m_types;     // per query column: the SQLite type of the current row's value
    std::vector<std::int64_t> m_ints;  // per query column: the current row's INTEGER values
    std::vector<std::string> m_texts;
    std::string m_key;
    std::string m_previousKey;
    bool m_hasPrevious = false;
    // The last data ID that passed: the walks read one data set's rows, all with the same ID.
    std::string m_lastDataId;
    int m_lastDataIdType = SQLITE_NULL;
};

}  // namespace quorvel
