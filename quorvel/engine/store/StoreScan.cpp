#include "quorvel/engine/store/StoreScan.h"

#include <strings.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Cp932.h"
#include "quorvel/engine/store/RowCheck.h"
#include "quorvel/engine/store/Statement.h"

namespace quorvel {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// The row-by-row check reads the table by its bare name, which a TEMP table of that name would
// take; the quick look reads main's table, so it answers only when there is no other.
bool IsOnlyMainTable(sqlite3* db, std::string_view table) {
    Statement query(db,
                    "SELECT schema, type FROM pragma_table_list WHERE name = ?1 COLLATE NOCASE");
    query.BindText(1, table);
    int found = 0;
    bool plain = false;
    while (query.Next() == Statement::Step::Row) {
        ++found;
        plain = query.Raw(0) == "main" && query.Raw(1) == "table";
    }
    return found == 1 && plain;
}

// A unique index that the table's PRIMARY KEY made, over key columns alone: two rows whose keys
// the row-by-row check would find equal (same types, same bytes) are equal to it too, under any
// of SQLite's collations, so it would have refused the second. Only such an index is trusted,
// never one that a fixture adds.
bool KeyIsUnique(sqlite3* db, const TableRules& rules) {
    Statement indexes(db,
                      "SELECT name FROM pragma_index_list(?1, 'main') "
                      "WHERE \"unique\" = 1 AND origin = 'pk' AND partial = 0");
    indexes.BindText(1, rules.table);
    while (indexes.Next() == Statement::Step::Row) {
        Statement columns(db,
                          "SELECT cid, name, coll FROM pragma_index_xinfo(?1, 'main') "
                          "WHERE key = 1");
        columns.BindText(1, indexes.Raw(0));
        int keyColumns = 0;
        bool usable = true;
        while (usable && columns.Next() == Statement::Step::Row) {
            ++keyColumns;
            const std::string name = columns.Raw(1);
            const std::string collation = columns.Raw(2);
            bool isKey = false;
            for (const ColumnRule& column : rules.columns) {
                isKey = isKey || (column.role == ColumnRole::Key && SameName(column.name, name));
            }
            usable = columns.Int(0) >= 0 && isKey &&
                     (SameName(collation, "BINARY") || SameName(collation, "NOCASE") ||
                      SameName(collation, "RTRIM"));
        }
        if (usable && keyColumns > 0) return true;
    }
    return false;
}

// Texts converted in one go: UTF-8 and code page 932 start afresh at a line feed, so the texts
// joined by line feeds convert exactly when each of them does, and a conversion costs far more to
// set up than to run.
class TextBatch {
public:
    bool Add(std::string_view text) {
        m_joined.append(text).push_back('\n');
        return m_joined.size() < kBatchBytes || Flush();
    }
    bool Flush() {
        const bool converts = m_joined.empty() || ferrolin::Utf8ToCp932(m_joined).has_value();
        m_joined.clear();
        return converts;
    }

private:
    static constexpr std::size_t kBatchBytes = 64 * 1024;
    std::string m_joined;
};

// One column of the scan: its rule, and the last TEXT that passed (keys repeat row after row).
struct ScannedColumn {
    const ColumnRule* rule;
    std::string lastText;
    bool hasLastText = false;
};

// Every value of the table read once in table order, judged as RowCheck judges it but without a
// word about it: a table of a large company holds millions of amount rows.
bool EveryValueKeepsItsRule(sqlite3* db, const TableRules& rules) {
    const std::string sql = "SELECT " + ColumnList(rules) + " FROM main." + Quoted(rules.table);
    Statement query(db, sql.c_str());
    std::vector<ScannedColumn> columns;
    for (const ColumnRule& rule : rules.columns) columns.push_back({&rule, {}, false});
    TextBatch batch;
    Statement::Step step;
    while ((step = query.Next()) == Statement::Step::Row) {
        // Checked after each row: a value that could not be handed out reads as empty.
        if (query.ValueLost()) return false;
        for (int index = 0; index < static_cast<int>(columns.size()); ++index) {
            ScannedColumn& column = columns[static_cast<std::size_t>(index)];
            const ColumnRule& rule = *column.rule;
            const int type = query.Type(index);
            if (rule.kind == ColumnKind::Integer) {
                if (type != SQLITE_INTEGER) return false;
                if (rule.min == INT64_MIN && rule.max == INT64_MAX) continue;
                const std::int64_t value = query.Int(index);
                if (value < rule.min || value > rule.max) return false;
                continue;
            }
            if (type != SQLITE_TEXT) {
                if (!TextKeepsRule(rule.kind, type, query.RawView(index))) return false;
                continue;
            }
            const std::string_view text = query.RawView(index);
            if (column.hasLastText && text == column.lastText) continue;
            // A data ID's length is that of its own code page 932 form.
            const bool keeps = rule.kind == ColumnKind::DataId
                                   ? TextKeepsRule(rule.kind, SQLITE_TEXT, text)
                                   : batch.Add(text);
            if (!keeps) return false;
            column.lastText.assign(text);
            column.hasLastText = true;
        }
    }
    return step == Statement::Step::Done && batch.Flush();
}

}  // namespace

bool TableSurelyKeepsRules(sqlite3* db, const TableRules& rules) {
    if (!IsOnlyMainTable(db, rules.table) || !KeyIsUnique(db, rules)) return false;
    return EveryValueKeepsItsRule(db, rules);
}

}  // namespace quorvel
