/*
 * Wraps one prepared SQLite statement: the constructor prepares it, the Bind calls fill its
 * parameters, Next steps through rows and the accessors read the current row. A statement that did
 * not prepare keeps a null handle, so binds and Reset do nothing, ColumnCount is 0 and Next
 * reports Error. RawView records a value SQLite could not hand out in m_valueLost, which Next
 * clears and Error reports ahead of the database's message.
 */
#include "quorvel/engine/store/Statement.h"

#include "platform/text/Cp932.h"

namespace quorvel {

Statement::Statement(sqlite3* db, const char* sql) : m_db(db) {
    if (db == nullptr) return;
    // Leaving the handle null keeps Ok() false for a statement that did not prepare; finalizing a
    // null handle is a no-op in SQLite.
    if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

std::string Statement::Error() const {
    // A lost value leaves no error in the database, so its note has to come first.
    if (m_valueLost) return "a value could not be read (out of memory)";
    return m_db != nullptr ? sqlite3_errmsg(m_db) : "no database";
}

std::string ReadFailure(std::string_view table, const Statement& query) {
    return std::string(table) + " cannot be read: " + query.Error();
}

Statement& Statement::BindText(int index, std::string_view utf8) {
    if (m_stmt != nullptr) {
        sqlite3_bind_text64(m_stmt, index, utf8.data(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    return *this;
}

Statement& Statement::BindBlob(int index, std::string_view bytes) {
    if (m_stmt != nullptr) {
        sqlite3_bind_blob64(m_stmt, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    }
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (m_stmt != nullptr) sqlite3_bind_null(m_stmt, index);
    return *this;
}

Statement& Statement::BindKey(int textIndex, int blobIndex, std::string_view cp932) {
    // A key that does not convert binds NULL as text, which matches nothing in "IN (...)", so only
    // the raw bytes can find its row.
    if (const auto utf8 = ferrolin::Cp932ToUtf8(cp932)) {
        BindText(textIndex, *utf8);
    } else {
        BindNull(textIndex);
    }
    return BindBlob(blobIndex, cp932);
}

bool Statement::BindStoredKey(int index, const char* table, const char* column,
                              std::string_view cp932) {
    const auto utf8 = ferrolin::Cp932ToUtf8(cp932);
    // Bytes that are not code page 932 cannot equal any stored UTF-8 text, so they are bound as a
    // BLOB without a probe.
    if (utf8) {
        // Table and column are the engine's own names, never data.
        const std::string sql =
            std::string("SELECT 1 FROM ") + table + " WHERE " + column + " = ?1 LIMIT 1";
        Statement probe(m_db, sql.c_str());
        probe.BindText(1, *utf8);
        switch (probe.Next()) {
            case Step::Row:
                BindText(index, *utf8);
                return true;
            case Step::Done:
                break;
            case Step::Error:
                // Nothing is bound here, so the caller must not run its walk.
                return false;
        }
    }
    // Reached when the key does not convert or no row holds it as text.
    BindBlob(index, cp932);
    return true;
}

void Statement::Reset() {
    if (m_stmt != nullptr) sqlite3_reset(m_stmt);
}

int Statement::ColumnCount() const { return m_stmt != nullptr ? sqlite3_column_count(m_stmt) : 0; }

std::string Statement::ColumnName(int column) const {
    const char* name = sqlite3_column_name(m_stmt, column);
    return name != nullptr ? name : "";
}

int Statement::Type(int column) const { return sqlite3_column_type(m_stmt, column); }

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(m_stmt, column); }

std::string Statement::Raw(int column) const { return std::string(RawView(column)); }

std::string_view Statement::RawView(int column) const {
    sqlite3_value* value = Value(column);
    // A BLOB as stored; any other value as its text (a number rendered by SQLite, in place).
    const void* data = sqlite3_value_type(value) == SQLITE_BLOB
                           ? sqlite3_value_blob(value)
                           : static_cast<const void*>(sqlite3_value_text(value));
    if (data == nullptr) {
        // Only NULL and an empty BLOB have no bytes to point at: a text, also one rendered from
        // a number, always has its terminator.
        const int type = sqlite3_value_type(value);
        if (type != SQLITE_NULL && !(type == SQLITE_BLOB && sqlite3_value_bytes(value) == 0)) {
            m_valueLost = true;
        }
        return {};
    }
    // The byte count is read after the pointer, so it measures the form just fetched: INTEGER 42
    // gives the two bytes "42".
    return std::string_view(static_cast<const char*>(data),
                            static_cast<std::size_t>(sqlite3_value_bytes(value)));
}

}  // namespace quorvel
