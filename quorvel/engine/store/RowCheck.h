#pragma once
// Checks the rows that a statement reads against the contract's column rules (ColumnRules.h),
// and names a broken one by its table, its key values and the column at fault, in one line.

#include <string>
#include <vector>

#include "quorvel/engine/store/ColumnRules.h"
#include "quorvel/engine/store/Statement.h"

namespace quorvel {

class RowCheck {
public:
    // `query` must read every column of `rules` (by name, in any order, beside others).
    RowCheck(const TableRules& rules, const Statement& query);

    // Empty when the current row of `query` keeps every rule; otherwise, for the first column at
    // fault in the rules' order, one line such as
    //   account_amount (data_id D1, seq 3, amount_set 0, slot 2): debit holds the text 'abc',
    //   not an integer
    // A row whose key equals that of the row checked just before is refused too: a query that
    // reads its rows in key order thus finds every repeated key in passing.
    std::string Check(const Statement& query);
    // Forgets the row checked before, for a query that starts over.
    void Reset() { m_hasPrevious = false; }

    // A text column of the row just checked, as the engine hands it out: TEXT in code page 932,
    // BLOB byte for byte. Only valid after Check found the row whole.
    const std::string& Text(int queryColumn) const { return m_texts[queryColumn]; }

private:
    std::string ProblemOf(const Statement& query, const ColumnRule& rule, int column);
    std::string RowName(const Statement& query) const;
    std::string KeyBytes(const Statement& query) const;

    const TableRules& m_rules;
    std::vector<int> m_columnOf;  // per rule: the query's column, -1 when it reads none
    std::vector<int> m_types;     // per query column: the SQLite type of the current row's value
    std::vector<std::string> m_texts;
    std::string m_previousKey;
    bool m_hasPrevious = false;
    // The last data ID that passed: the walks read one data set's rows, all with the same ID.
    std::string m_lastDataId;
};

}  // namespace quorvel
