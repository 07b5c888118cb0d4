#include "quorvel/engine/store/HostStore.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "platform/text/Cp932.h"
#include "platform/text/TerminalText.h"
#include "quorvel/engine/store/CheckedRows.h"
#include "quorvel/engine/store/ColumnRules.h"
#include "quorvel/engine/store/EngineStatus.h"
#include "quorvel/engine/store/NumericSetting.h"
#include "quorvel/engine/store/RowCheck.h"
#include "quorvel/engine/store/Statement.h"
#include "quorvel/engine/store/StoreContract.h"
#include "quorvel/engine/store/StoreReadSql.h"
#include "quorvel/engine/store/StoreVariable.h"

namespace quorvel {
namespace {

// How long a read waits for a writer that holds the store (another program updating it) before
// it counts as failed.
constexpr int kBusyTimeoutMs = 5000;

// The store is a file from outside: its schema may hold views, triggers and functions that the
// engine never asked for. SQLite's defensive mode and an untrusted schema keep them from doing
// more than reading, and a busy store is waited for instead of failing at once.
bool HardenConnection(sqlite3* db) {
    int on = 0;
    return sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, &on) == SQLITE_OK && on == 1 &&
           sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &on) == SQLITE_OK && on == 0 &&
           sqlite3_busy_timeout(db, kBusyTimeoutMs) == SQLITE_OK;
}

}  // namespace

HostStore::~HostStore() { Close(); }

ferrolin::Result<void> HostStore::Open() {
    if (m_db != nullptr) return {};
    const std::optional<std::string> path = StoreVariable();
    if (!path || path->empty()) return ferrolin::Failure{"QUORVEL_STORE names no host store"};
    return OpenPath(*path);
}

ferrolin::Result<void> HostStore::OpenPath(const std::string& path) {
    if (m_db != nullptr) return {};
    sqlite3* db = nullptr;
    std::optional<std::string> problem;
    // One thread reads the store (the component has no other), so the connection needs no mutex
    // of its own; without one, the checks' many column reads per row stay cheap.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        problem = sqlite3_errmsg(db);
    } else if (!HardenConnection(db)) {
        problem = std::string("cannot be opened defensively: ") + sqlite3_errmsg(db);
    } else if (auto contract = CheckContract(db); !contract) {
        problem = contract.Why();
    }
    if (problem) {
        sqlite3_close(db);
        return ferrolin::Failure{"host store " + path + ": " + *problem};
    }
    sqlite3_exec(db, kStoreReadPragmas, nullptr, nullptr, nullptr);
    m_db = db;
    return {};
}

void HostStore::Close() {
    // An engine object may still hold a statement (a cursor the component keeps after a failed
    // walk); the database then closes when that statement is finalized.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

sqlite3* HostStore::Db() {
    if (m_db == nullptr) {
        if (auto opened = Open(); !opened) Report(opened.Why());
    }
    return m_db;
}

ferrolin::Result<std::string> HostStore::TextSetting(std::string_view key,
                                                     std::string_view defaultValue) {
    Statement query(Db(), "SELECT key, value FROM host_setting WHERE key = ?1");
    query.BindText(1, key);
    CheckedRows rows(*this, kHostSettingRules, query);
    std::optional<std::string> value;
    for (std::int32_t status; (status = rows.Next()) != kEngineNotFound;) {
        // The rows have reported the fault: that line is the failure's.
        if (status != kEngineOk) return ferrolin::Failure{m_lastReport, status};
        value = rows.Row().Text(1);
    }
    if (value) return std::move(*value);
    if (auto fallback = ferrolin::Utf8ToCp932(defaultValue)) return std::move(*fallback);
    // The engine's own defaults are all code page 932 text; this is a mistake of the caller.
    return ferrolin::Failure{
        "the default of host setting " + std::string(key) + " has no code page 932 form",
        kEngineStoreError};
}

ferrolin::Result<std::int32_t> HostStore::IntSetting(std::string_view key,
                                                     std::int32_t defaultValue) {
    const auto text = TextSetting(key, std::to_string(defaultValue));
    if (!text) return text.Fault();
    const auto value = ParseNumericSetting(*text);
    if (!value) {
        ferrolin::Failure failure{NumericSettingProblem(key, *text), kEngineBadData};
        Report(failure.why);
        return failure;
    }
    return *value;
}

void HostStore::Report(const std::string& problem) {
    if (problem == m_lastReport) return;
    m_lastReport = problem;
    std::fprintf(stderr, "quorvel: %s\n", ferrolin::TerminalText(problem).c_str());
}

}  // namespace quorvel
