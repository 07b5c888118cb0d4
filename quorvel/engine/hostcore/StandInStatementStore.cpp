#include "quorvel/engine/hostcore/StandInStatementStore.h"

#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "host/HostTaskMemory.h"
#include "quorvel/engine/store/CheckedRows.h"
#include "quorvel/engine/store/ColumnRules.h"
#include "quorvel/engine/store/Statement.h"

namespace quorvel {

std::int32_t StandInStatementStore::GetDataType02(std::int32_t kind, char** text,
                                                  std::int32_t* length) {
    // Setting *text to null before any other return means every failing path hands back null.
    if (text == nullptr) return kEngineBadArgument;
    *text = nullptr;
    if (!m_binding.HasAll()) return kEngineNotBound;
    // Selected by the data ID alone and matched on kind here, so that a broken kind is seen.
    Statement query(m_store.Db(),
                    "SELECT data_id, kind, body FROM statement_text WHERE data_id IN (?1, ?2) "
                    "ORDER BY data_id, kind");
    query.BindKey(1, 2, m_binding.DataId());
    CheckedRows rows(m_store, kStatementTextRules, query);
    std::optional<std::string> body;
    // The loop runs until kEngineNotFound even after a match, so a broken row anywhere in the
    // result still fails the call with its own status.
    for (std::int32_t status; (status = rows.Next()) != kEngineNotFound;) {
        if (status != kEngineOk) return status;
        // Only the first matching row is taken, which is the one with the lowest data_id under the
        // ORDER BY.
        if (!body && rows.Row().Int(1) == kind) body = rows.Row().Text(2);
    }
    if (!body) return kEngineNotFound;
    // The length is handed out as int32, so this check keeps the cast in the last step from
    // overflowing.
    if (body->size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        m_store.Report("statement_text (kind " + std::to_string(kind) +
                       "): body is too long to hand out");
        return kEngineBadData;
    }
    char* block = static_cast<char*>(ferrolin::CoTaskMemAlloc(body->size() + 1));
    // If allocation fails, the call answers kEngineStoreError and *text stays null.
    if (block == nullptr) return kEngineStoreError;
    std::memcpy(block, body->data(), body->size());
    block[body->size()] = '\0';
    *text = block;
    if (length != nullptr) *length = static_cast<std::int32_t>(body->size());
    return kEngineOk;
}

}  // namespace quorvel
