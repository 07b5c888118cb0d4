#pragma once
/* The SQL of the engine's heaviest reads: how the store is set up for reading and the account
 * walk. Plain C, so that the benchmark's floor program (bench/floor) runs the very same text
 * and the comparison measures only what the engine adds around SQLite. */

#ifdef __cplusplus
namespace quorvel {
#endif

/* The walk reads two tables side by side once, in index order. SQLite's own page cache, with no
 * memory mapping, keeps the engine's memory bounded whatever the store's size (a mapped store
 * counts towards the process's memory page by page as it is read). */
static const char kStoreReadPragmas[] = "PRAGMA cache_size = -2048; PRAGMA mmap_size = 0";

/* Both walks run in seq order, so the amounts of an account follow its row in one pass. Selected
 * by the data ID alone: amount set and slot are checked on every row rather than matched in SQL,
 * so a broken one is seen instead of silently not matched. The data ID is compared byte for byte
 * whatever collation a store declares, so every row of a walk holds the very value of its first
 * row (or, in a column of numeric affinity, a number, which that first row's check refuses): the
 * engine checks it once per walk instead of once per row. */
static const char kAccountCountSql[] =
    "SELECT count(*) FROM account WHERE data_id = ?1 COLLATE BINARY";
static const char kAccountsSql[] =
    "SELECT data_id, seq, account_code, formal_name, second_name, status, balance_side, "
    "nature_code FROM account WHERE data_id = ?1 COLLATE BINARY ORDER BY seq";
static const char kAmountsSql[] =
    "SELECT data_id, seq, amount_set, slot, debit, credit FROM account_amount "
    "WHERE data_id = ?1 COLLATE BINARY ORDER BY seq, amount_set, slot";

#ifdef __cplusplus
}  // namespace quorvel
#endif
