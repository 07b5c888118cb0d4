#pragma once
// A prepared SQLite statement with bound parameters. Every query of the engine goes through it,
// so no value is ever pasted into SQL text.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

class Statement {
public:
    enum class Step { Row, Done, Error };

    Statement(sqlite3* db, const char* sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    bool Ok() const { return m_stmt != nullptr; }
    // The database's message for the last failure, or that a value could not be handed out.
    std::string Error() const;

    Statement& BindText(int index, std::string_view utf8);
    Statement& BindBlob(int index, std::string_view bytes);
    Statement& BindNull(int index);
    // A key that the component hands over in code page 932 (a data ID, a user ID): bound as the
    // UTF-8 text at `textIndex` and as the raw bytes at `blobIndex`, so that a query written
    // "IN (?textIndex, ?blobIndex)" finds the row whether the store keeps it as TEXT or as BLOB.
    Statement& BindKey(int textIndex, int blobIndex, std::string_view cp932);
    // The same key bound once, in the form `table` keeps it: the UTF-8 text when a row of `table`
    // has that text in `column`, else the raw bytes. Walks written "column = ?index" then run in
    // index order; "IN (...)" would make the database sort the whole walk first. False, with
    // nothing bound, when the store fails to answer whether such a row exists: binding the bytes
    // then would make a walk that finds nothing look like a data set without rows.
    bool BindStoredKey(int index, const char* table, const char* column, std::string_view cp932);

    // Inline: the account walk steps some three million rows.
    Step Next() {
        m_valueLost = false;
        const int rc = m_stmt != nullptr ? sqlite3_step(m_stmt) : SQLITE_ERROR;
        return rc == SQLITE_ROW ? Step::Row : rc == SQLITE_DONE ? Step::Done : Step::Error;
    }
    void Reset();  // keeps the bindings

    int ColumnCount() const;
    std::string ColumnName(int column) const;
    // SQLITE_INTEGER, _FLOAT, _TEXT, _BLOB or _NULL: what the value is, whatever the column's
    // declared type (SQLite keeps 'abc' in an INTEGER column). Read before any other accessor
    // of the column, which may convert the value.
    int Type(int column) const;
    // The value as an integer, converted as SQLite converts: check Type first.
    std::int64_t Int(int column) const;
    // The stored bytes as they are (UTF-8 for TEXT).
    std::string Raw(int column) const;
    // The same bytes without a copy, valid until the statement steps on. A value that SQLite
    // could not hand out (out of memory) reads as empty and is noted for ValueLost.
    std::string_view RawView(int column) const;
    // Whether a value of the current row could not be read: the row is then no row to judge.
    bool ValueLost() const { return m_valueLost; }
    // The value itself, for reading its type and contents with one call into the database per
    // column (each sqlite3_column_* call goes through the statement's checks again). The value
    // is unprotected, which is safe because the engine reads a store from one thread only.
    sqlite3_value* Value(int column) const { return sqlite3_column_value(m_stmt, column); }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    mutable bool m_valueLost = false;
};

// The store's one line for a read of `table` that failed: "account cannot be read: disk I/O error".
std::string ReadFailure(std::string_view table, const Statement& query);

}  // namespace quorvel
