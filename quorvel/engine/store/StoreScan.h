#pragma once
// A quick look at one table of the contract, for `load`: whether every row surely keeps the
// column rules (ColumnRules.h) and no two rows share a key. One pass in table order reads each
// value once and only judges it (no message, no key kept, no sort); texts that repeat the row
// before pass at once and the others are converted many at a time; repeated keys are left to the
// unique index of the table's PRIMARY KEY. "Not surely" is no verdict: the row-by-row check
// (RowCheck) then finds the broken row and names it, so what `load` says stays exactly what that
// check says.

#include <sqlite3.h>

#include "quorvel/engine/store/ColumnRules.h"

namespace quorvel {

// True only when the row-by-row check would find nothing wrong in `rules`' table. False also
// when the quick look cannot tell: the table is not an ordinary table of the main database
// (a view, a virtual table, one that a TEMP table hides), its key has no unique index of its
// PRIMARY KEY, or the database fails to answer.
bool TableSurelyKeepsRules(sqlite3* db, const TableRules& rules);

}  // namespace quorvel
