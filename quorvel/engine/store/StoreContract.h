#pragma once
// The store's contract: the tables and columns that every host store has, as the CREATE TABLE
// text that fixtures, samples and outside harnesses write. Columns may be added to a store; none
// of these may be missing.

#include <sqlite3.h>

#include <string>

#include "platform/result/Result.h"

namespace quorvel {

// The contract's CREATE TABLE statements: host-store.sql beside this header, byte for byte, built
// into the library (EmbedText.cmake), so that the stores that fixtures write and the reference
// that CheckContract reads them against come from the one text.
const char* ContractSchemaSql();

// Whether the contract has a table of this name (compared as SQLite compares names).
bool IsContractTable(const std::string& name);

// Success when `db` has every table and column of the contract; otherwise a message naming the
// first missing table or column.
ferrolin::Result<void> CheckContract(sqlite3* db);

// Success when every row of every contract table keeps the column rules (ColumnRules.h) and no two
// rows of a table share a key; otherwise the one line that names the first broken row, or says
// that a table cannot be read. `db` must hold the contract's tables (CheckContract). A table that
// a quick scan (StoreScan.h) finds whole is not read row by row.
ferrolin::Result<void> CheckStoreRows(sqlite3* db);
// The same verdict, every table read row by row: what the quick scans must agree with.
ferrolin::Result<void> CheckStoreRowsOneByOne(sqlite3* db);

}  // namespace quorvel
