#pragma once
// Runs a fixture's statements into a new store inside one transaction of the load's own, as
// `sqlite3` runs BEGIN; + fixture + COMMIT;, so that no row is committed on its own. A fixture
// may still hold transactions of its own: the load's transaction is committed before one begins
// (BEGIN, or SAVEPOINT outside a transaction) and taken up again after it ends, so the
// fixture's COMMIT, ROLLBACK and savepoints mean what they mean to SQLite. ATTACH, DETACH and
// VACUUM, which SQLite refuses inside a transaction, run between two of the load's.

#include <sqlite3.h>

#include "platform/result/Result.h"
#include "quorvel/tool/FixtureStatements.h"

namespace quorvel {

// Success when every statement ran and all is committed; otherwise one line such as
// "line 12: no such table: nowhere", naming the line on which the failing statement starts.
// A fixture whose own transaction is still open at its end fails too: its rows would otherwise
// be lost, or kept, without a word.
ferrolin::Result<void> RunFixture(sqlite3* db, FixtureStatements& statements);

}  // namespace quorvel
