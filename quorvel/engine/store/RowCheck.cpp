/*
 * Checks each row a statement returns against its table's rules and names the row when one fails.
 * The constructor matches every rule to the statement column of the same name. Check then records
 * each column's type and integer once, tests every rule through ProblemOf, which leaves the code
 * page 932 form of texts in m_texts, and compares the row's key bytes with the previous row's. A
 * repeated key is therefore caught only when equal keys arrive next to each other, as the reading
 * queries' ORDER BY arranges. ShownText, Described, KeyShown and RowName render values for the
 * one-line messages.
 */
#include "quorvel/engine/store/RowCheck.h"

#include <cstdio>
#include <optional>

#include "platform/text/Cp932.h"

namespace quorvel {
namespace {

constexpr std::size_t kDataIdBytes = kDataIdMaxBytes;
// Messages show a long text's beginning only: a statement body may run to many lines.
constexpr std::size_t kShownChars = 40;

// Lead bytes 0x80–0xC1 and 0xF5–0xFF start no character and give 0; only the lead byte's range is
// judged here.
std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The length of the UTF-8 character at `pos`, 0 when the bytes there are not one.
std::size_t CharAt(std::string_view text, std::size_t pos) {
    const std::size_t length = Utf8Length(static_cast<unsigned char>(text[pos]));
    // A character cut off by the end of the text counts as invalid, as does any following byte
    // outside 10xxxxxx.
    if (length == 0 || pos + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

std::string HexByte(unsigned char byte) {
    // Five bytes hold the backslash, the x, two hex digits and the NUL: byte 0x1B gives "\x1B".
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
    return hex;
}

std::string BlobShown(std::string_view bytes) {
    std::string shown = "X'";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Only the first kShownChars bytes are shown: the bytes 01 02 FF give X'0102FF', and a
        // longer BLOB ends in "...".
        if (i == kShownChars) {
            shown += "...";
            break;
        }
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(bytes[i]));
        shown += hex;
    }
    return shown + "'";
}

// What a value is, for "holds ..." in a message.
std::string Described(const Statement& query, int column, int type) {
    switch (type) {
        case SQLITE_INTEGER:
            return "the integer " + std::to_string(query.Int(column));
        case SQLITE_FLOAT:
            return "the real number " + query.Raw(column);
        case SQLITE_TEXT:
            return "the text '" + ShownText(query.Raw(column)) + "'";
        case SQLITE_BLOB:
            return "the BLOB " + BlobShown(query.Raw(column));
        default:
            return "NULL";
    }
}

// A key value as it stands in the row's name: a text of a text column bare, as in "data_id D1".
std::string KeyShown(const Statement& query, int column, int type, ColumnKind kind) {
    // A text in a text column is shown bare, but text found in an integer column is quoted, so
    // walk_order 'abc' cannot be mistaken for a number.
    if (type == SQLITE_TEXT && kind != ColumnKind::Integer) return ShownText(query.Raw(column));
    if (type == SQLITE_TEXT) return "'" + ShownText(query.Raw(column)) + "'";
    if (type == SQLITE_NULL) return "NULL";
    if (type == SQLITE_BLOB) return BlobShown(query.Raw(column));
    return query.Raw(column);
}

// Why a UTF-8 text has no code page 932 form: the first character that has none.
std::string WhyNoCp932(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t length = CharAt(utf8, pos);
        // substr(2) drops the "\x", so byte 0xFF reads "byte FF".
        if (length == 0) return "is not UTF-8 (byte " + HexByte(utf8[pos]).substr(2) + ")";
        if (!ferrolin::Utf8ToCp932(utf8.substr(pos, length))) {
            // The mask keeps the payload bits of the lead byte (0x1F, 0x0F or 0x07 for 2, 3 or 4
            // bytes). For E2 82 AC: 0x2, then (0x2 << 6) | 0x02 = 0x82, then (0x82 << 6) | 0x2C =
            // 0x20AC, shown as U+20AC.
            unsigned long point = static_cast<unsigned char>(utf8[pos]) & (0xFF >> (length + 1));
            for (std::size_t i = 1; i < length; ++i) {
                point = (point << 6) | (static_cast<unsigned char>(utf8[pos + i]) & 0x3F);
            }
            char name[16];
            std::snprintf(name, sizeof name, "U+%04lX", point);
            return std::string("has no code page 932 form (") + name + ")";
        }
        pos += length;
    }
    // Reached when every character converts on its own but the whole text still does not.
    return "has no code page 932 form";
}

}  // namespace

std::string ShownText(std::string_view text) {
    std::string shown;
    std::size_t chars = 0;
    for (std::size_t pos = 0; pos < text.size(); ++chars) {
        if (chars == kShownChars) return shown + "...";
        const unsigned char byte = static_cast<unsigned char>(text[pos]);
        const std::size_t length = CharAt(text, pos);
        // Invalid UTF-8, control bytes and DEL are each shown as one \xNN and counted as one
        // character, so "a", a tab, "b" shows as "a\x09b".
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            shown += HexByte(byte);
            ++pos;
        } else {
            shown.append(text, pos, length);
            pos += length;
        }
    }
    return shown;
}

// A TEXT value must convert to code page 932 and a BLOB is taken as it is; any other type fails. A
// DataId must then be at most 15 bytes with no NUL, measured on the converted bytes.
bool TextKeepsRule(ColumnKind kind, int type, std::string_view raw) {
    std::optional<std::string> cp932;
    if (type == SQLITE_TEXT) {
        cp932 = ferrolin::Utf8ToCp932(raw);
        if (!cp932) return false;
        raw = *cp932;
    } else if (type != SQLITE_BLOB) {
        return false;
    }
    return kind != ColumnKind::DataId ||
           (raw.size() <= kDataIdBytes && raw.find('\0') == std::string_view::npos);
}

RowCheck::RowCheck(const TableRules& rules, const Statement& query)
    : m_rules(rules),
      m_columnOf(rules.columns.size(), -1),
      m_types(query.ColumnCount()),
      m_ints(query.ColumnCount()),
      m_texts(query.ColumnCount()) {
    // A rule with no matching column keeps -1, which Check reports. If the statement names a
    // column twice, the later one is used.
    for (int column = 0; column < query.ColumnCount(); ++column) {
        const std::string name = query.ColumnName(column);
        for (std::size_t rule = 0; rule < rules.columns.size(); ++rule) {
            if (rules.columns[rule].name == name) m_columnOf[rule] = column;
        }
    }
}

ferrolin::Result<void> RowCheck::Check(const Statement& query) {
    // Types first: rendering a value for a message converts it, after which its type is unknown.
    // Each integer is read once; the engine takes it from here rather than from the statement.
    for (std::size_t column = 0; column < m_types.size(); ++column) {
        // All types are read before any rule is checked, because rendering a value for a message
        // may convert it.
        sqlite3_value* value = query.Value(static_cast<int>(column));
        m_types[column] = sqlite3_value_type(value);
        if (m_types[column] == SQLITE_INTEGER) m_ints[column] = sqlite3_value_int64(value);
    }
    for (std::size_t rule = 0; rule < m_rules.columns.size(); ++rule) {
        const ColumnRule& column = m_rules.columns[rule];
        // Every rule must have been found in the statement, which is why KeyBytes can use
        // m_columnOf without a check for -1.
        if (m_columnOf[rule] < 0) {
            return ferrolin::Failure{std::string(m_rules.table) + ": the engine reads no column " +
                                     std::string(column.name)};
        }
        if (auto kept = ProblemOf(query, column, m_columnOf[rule]); !kept) {
            return ferrolin::Failure{RowName(query) + ": " + std::string(column.name) + " " +
                                     kept.Why()};
        }
    }
    KeyBytes(query, &m_key);
    // Only the previous row's key is kept, so equal keys that are not adjacent pass.
    if (m_hasPrevious && m_key == m_previousKey) {
        return ferrolin::Failure{RowName(query) + ": a second row with the same key"};
    }
    // Swapped, not copied: both buffers keep their room for the next rows.
    m_previousKey.swap(m_key);
    m_hasPrevious = true;
    return {};
}

std::string RowCheck::RepeatedKey(const Statement& query) {
    // After Reset, this row's own faults take precedence; a row that keeps every rule gets the
    // repeated-key message.
    Reset();
    if (auto checked = Check(query); !checked) return checked.Why();
    return RowName(query) + ": a second row with the same key";
}

ferrolin::Result<void> RowCheck::ProblemOf(const Statement& query, const ColumnRule& rule,
                                           int column) {
    const int type = m_types[column];
    // NULL is refused for every kind before any type test.
    if (type == SQLITE_NULL) return ferrolin::Failure{"is NULL"};
    if (rule.kind == ColumnKind::Integer) {
        if (type != SQLITE_INTEGER) {
            return ferrolin::Failure{"holds " + Described(query, column, type) +
                                     ", not an integer"};
        }
        const std::int64_t value = m_ints[column];
        // For example, intro_month 40000 fails with "is 40000, outside -32768 to 32767".
        if (value < rule.min || value > rule.max) {
            return ferrolin::Failure{"is " + std::to_string(value) + ", outside " +
                                     std::to_string(rule.min) + " to " + std::to_string(rule.max)};
        }
        return {};
    }
    if (type != SQLITE_TEXT && type != SQLITE_BLOB) {
        return ferrolin::Failure{"holds " + Described(query, column, type) + ", not a text"};
    }
    std::string& text = m_texts[column];
    const std::string_view raw = query.RawView(column);
    const bool isDataId = rule.kind == ColumnKind::DataId;
    // The cache is keyed on the raw bytes and the type together, so the same bytes once as a BLOB
    // and once as TEXT still convert separately.
    if (isDataId && type == m_lastDataIdType && raw == m_lastDataId) {
        return {};  // `text` still holds its code page 932 form from the row before
    }
    if (type == SQLITE_BLOB) {
        text.assign(raw);
    } else if (!ferrolin::Utf8ToCp932(raw, &text)) {
        // A failed conversion leaves `text` changed. Resetting the type to SQLITE_NULL prevents a
        // cache hit, because a NULL returns earlier and never reaches the comparison.
        if (isDataId) m_lastDataIdType = SQLITE_NULL;  // `text` no longer holds its form
        return ferrolin::Failure{"holds the text '" + ShownText(raw) + "', which " +
                                 WhyNoCp932(raw)};
    }
    if (isDataId) {
        if (text.find('\0') != std::string::npos) return ferrolin::Failure{"holds a NUL byte"};
        // A 16-byte ID reads "is 16 bytes in code page 932, more than 15".
        if (text.size() > kDataIdBytes) {
            return ferrolin::Failure{"is " + std::to_string(text.size()) +
                                     " bytes in code page 932, more than 15"};
        }
        m_lastDataId.assign(raw);
        m_lastDataIdType = type;
    }
    return {};
}

std::string RowCheck::RowName(const Statement& query) const {
    std::string name(m_rules.table);
    std::string keys;
    for (std::size_t rule = 0; rule < m_rules.columns.size(); ++rule) {
        const ColumnRule& column = m_rules.columns[rule];
        // Key and Label columns both name the row, as in "data_set (walk_order 3, data_id D1)";
        // rules without a column are skipped.
        if (column.role == ColumnRole::Value || m_columnOf[rule] < 0) continue;
        const int index = m_columnOf[rule];
        if (!keys.empty()) keys += ", ";
        keys +=
            std::string(column.name) + " " + KeyShown(query, index, m_types[index], column.kind);
    }
    return keys.empty() ? name : name + " (" + keys + ")";
}

void RowCheck::KeyBytes(const Statement& query, std::string* key) const {
    key->clear();
    for (std::size_t rule = 0; rule < m_rules.columns.size(); ++rule) {
        if (m_rules.columns[rule].role != ColumnRole::Key) continue;
        const int index = m_columnOf[rule];
        // Each key part starts with its type byte, so the integer 1 and the text "1" never give
        // equal bytes.
        key->push_back(static_cast<char>(m_types[index]));
        if (m_types[index] == SQLITE_INTEGER) {
            // Integers are appended as their 8 native bytes, read from m_ints rather than from the
            // statement.
            key->append(reinterpret_cast<const char*>(&m_ints[index]), sizeof m_ints[index]);
        } else {
            const std::string_view raw = query.RawView(index);
            // The 4-byte length before each text keeps ("ab", "c") apart from ("a", "bc"); the raw
            // bytes are compared, not their code page 932 form.
            const auto size = static_cast<std::uint32_t>(raw.size());
            key->append(reinterpret_cast<const char*>(&size), sizeof size).append(raw);
        }
    }
}

}  // namespace quorvel
