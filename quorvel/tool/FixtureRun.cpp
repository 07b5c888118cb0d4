#include "quorvel/tool/FixtureRun.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {
namespace {

// What a statement does to transactions, as SQLite's authorizer tells while preparing it.
enum class Kind { Other, Begin, Commit, Rollback, OutsideTransaction };

int Classify(void* data, int action, const char* first, const char*, const char*, const char*) {
    Kind& kind = *static_cast<Kind*>(data);
    const std::string_view what = first != nullptr ? first : "";
    switch (action) {
        case SQLITE_TRANSACTION:
            kind = what == "BEGIN" ? Kind::Begin : what == "COMMIT" ? Kind::Commit : Kind::Rollback;
            break;
        case SQLITE_SAVEPOINT:
            // A savepoint outside any transaction begins one, as BEGIN does.
            if (what == "BEGIN") kind = Kind::Begin;
            break;
        case SQLITE_ATTACH:
        case SQLITE_DETACH:
            kind = Kind::OutsideTransaction;
            break;
        default:
            break;
    }
    return SQLITE_OK;
}

// The first character of the statement itself, past blanks and comments: the line it stands on
// is the one a failure names.
const char* StatementStart(const char* at, const char* end) {
    while (at < end) {
        if (std::string_view(" \t\n\f\r").find(*at) != std::string_view::npos) {
            ++at;
        } else if (end - at >= 2 && at[0] == '-' && at[1] == '-') {
            at = std::find(at, end, '\n');
        } else if (end - at >= 2 && at[0] == '/' && at[1] == '*') {
            const std::string_view rest(at + 2, static_cast<std::size_t>(end - at - 2));
            const std::size_t close = rest.find("*/");
            at = close == std::string_view::npos ? end : at + 2 + close + 2;
        } else {
            break;
        }
    }
    return at;
}

// VACUUM, which SQLite refuses inside a transaction, has no authorizer action of its own: it is
// known by its first word.
bool IsVacuum(const char* start, const char* end) {
    constexpr std::string_view kWord = "VACUUM";
    if (static_cast<std::size_t>(end - start) < kWord.size() ||
        strncasecmp(start, kWord.data(), kWord.size()) != 0) {
        return false;
    }
    const char* after = start + kWord.size();
    return after == end || !(std::isalnum(static_cast<unsigned char>(*after)) || *after == '_');
}

class FixtureRunner {
public:
    explicit FixtureRunner(sqlite3* db) : m_db(db) {
        sqlite3_set_authorizer(m_db, Classify, &m_kind);
    }
    FixtureRunner(const FixtureRunner&) = delete;
    FixtureRunner& operator=(const FixtureRunner&) = delete;
    ~FixtureRunner() { sqlite3_set_authorizer(m_db, nullptr, nullptr); }

    ferrolin::Result<void> Run(FixtureStatements& statements) {
        for (;;) {
            switch (statements.Next()) {
                case FixtureStatements::Step::End:
                    return Finish();
                case FixtureStatements::Step::Error:
                    return ferrolin::Failure{statements.Error()};
                case FixtureStatements::Step::Statement:
                    break;
            }
            if (auto ran = RunText(statements.Text(), statements.Line()); !ran) return ran;
        }
    }

private:
    // `text` is one statement as the fixture splits, which SQLite may still read as several.
    ferrolin::Result<void> RunText(std::string_view text, std::int64_t line) {
        const char* at = text.data();
        const char* const end = text.data() + text.size();
        for (;;) {
            const char* const start = StatementStart(at, end);
            if (start == end) return {};
            const std::int64_t startLine = line + std::count(text.data(), start, '\n');
            m_kind = Kind::Other;
            sqlite3_stmt* stmt = nullptr;
            const char* tail = nullptr;
            int rc = sqlite3_prepare_v2(m_db, start, static_cast<int>(end - start), &stmt, &tail);
            std::optional<std::string> error;
            if (rc != SQLITE_OK) {
                error = sqlite3_errmsg(m_db);
            } else if (stmt != nullptr) {
                if (m_kind == Kind::Other && IsVacuum(start, end))
                    m_kind = Kind::OutsideTransaction;
                if (auto prepared = Prepare(startLine); !prepared) {
                    error = prepared.Why();
                } else {
                    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                    }
                    if (rc != SQLITE_DONE) error = sqlite3_errmsg(m_db);
                }
            }
            sqlite3_finalize(stmt);
            if (error) {
                return ferrolin::Failure{"line " + std::to_string(startLine) + ": " + *error};
            }
            if (tail == nullptr || tail <= start) return {};
            at = tail;
        }
    }

    // Sets up the transaction that the statement prepared last runs in.
    ferrolin::Result<void> Prepare(std::int64_t line) {
        const Kind kind = m_kind;  // the load's own statements below are classified too
        switch (kind) {
            case Kind::Other:
                if (!m_own && sqlite3_get_autocommit(m_db)) {
                    if (!Exec("BEGIN")) return ferrolin::Failure{sqlite3_errmsg(m_db)};
                    m_own = true;
                }
                return {};
            case Kind::Begin:
            case Kind::OutsideTransaction:
                if (m_own) {
                    if (!Exec("COMMIT")) return ferrolin::Failure{sqlite3_errmsg(m_db)};
                    m_own = false;
                }
                if (kind == Kind::Begin && sqlite3_get_autocommit(m_db)) m_fixtureBegan = line;
                return {};
            case Kind::Commit:
            case Kind::Rollback:
                // The fixture has no transaction of its own: SQLite would say so, and ending the
                // load's instead would commit or drop rows that the fixture never asked about.
                if (m_own) {
                    return ferrolin::Failure{kind == Kind::Commit
                                                 ? "cannot commit - no transaction is active"
                                                 : "cannot rollback - no transaction is active"};
                }
                return {};
        }
        return {};
    }

    ferrolin::Result<void> Finish() {
        if (m_own) {
            if (!Exec("COMMIT")) {
                return ferrolin::Failure{std::string("cannot commit: ") + sqlite3_errmsg(m_db)};
            }
            m_own = false;
        } else if (!sqlite3_get_autocommit(m_db)) {
            return ferrolin::Failure{"line " + std::to_string(m_fixtureBegan) +
                                     ": the transaction begun here is never committed"};
        }
        return {};
    }

    bool Exec(const char* sql) {
        return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    sqlite3* m_db;
    Kind m_kind = Kind::Other;
    bool m_own = false;  // the load's own transaction is open
    std::int64_t m_fixtureBegan =
        0;  // the line of the statement that began the fixture's transaction
};

}  // namespace

ferrolin::Result<void> RunFixture(sqlite3* db, FixtureStatements& statements) {
    return FixtureRunner(db).Run(statements);
}

}  // namespace quorvel
