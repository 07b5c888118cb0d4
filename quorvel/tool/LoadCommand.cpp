#include "quorvel/tool/LoadCommand.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string_view>

#include "platform/text/TerminalText.h"
#include "quorvel/engine/store/StoreContract.h"
#include "quorvel/tool/FixtureRun.h"
#include "quorvel/tool/FixtureStatements.h"
#include "quorvel/tool/StoreFiles.h"

namespace quorvel {
namespace {

// Closes the file when the load ends, however it ends.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// SQLite closes its files without telling the caller when the close fails (it only logs it), yet
// a failed close is where a network share reports a write it lost: the log is watched for it.
bool g_fileCloseFailed = false;

void NoteSqliteLog(void*, int code, const char*) {
    if (code == SQLITE_IOERR_CLOSE || code == SQLITE_IOERR_DIR_CLOSE) g_fileCloseFailed = true;
}

// Runs the fixture into the new database at `path`.
ferrolin::Result<void> FillStore(const std::string& path, FixtureStatements& fixture) {
    sqlite3* db = nullptr;
    ferrolin::Result<void> filled;
    // The tool has one thread: the connection needs no mutex of its own.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        filled = ferrolin::Failure{sqlite3_errmsg(db)};
    } else {
        // The file is new and discarded on failure, so nothing needs to reach the disk while the
        // fixture runs: the whole file is flushed once, before the rename. The journal stays in
        // memory, where it only holds pages that a fixture's own transaction changes: its
        // ROLLBACK must still work.
        sqlite3_exec(db, "PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF", nullptr, nullptr,
                     nullptr);
        filled = RunFixture(db, fixture);
    }
    g_fileCloseFailed = false;
    if ((sqlite3_close(db) != SQLITE_OK || g_fileCloseFailed) && filled) {
        filled = ferrolin::Failure{"cannot close the new store"};
    }
    return filled;
}

// Checks the new store on a connection of its own: tables that the fixture made TEMP, or
// attached, are gone with the connection that ran it, so only what the store holds is checked.
ferrolin::Result<void> CheckStore(const std::string& path) {
    sqlite3* db = nullptr;
    ferrolin::Result<void> checked;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        checked = ferrolin::Failure{sqlite3_errmsg(db)};
    } else if (auto contract = CheckContract(db); !contract) {
        checked = ferrolin::Failure{"not a host store: " + contract.Why()};
    } else {
        checked = CheckStoreRows(db);
    }
    sqlite3_close(db);
    return checked;
}

// A fixture that refers to a table of the contract the store does not have, or leaves one out,
// was written without the contract before its data: the line says how a store is made.
bool LacksTheContract(const std::string& error) {
    if (error.find("not a host store: missing table ") != std::string::npos) return true;
    constexpr std::string_view kNoSuchTable = "no such table: ";
    const std::size_t at = error.find(kNoSuchTable);
    if (at == std::string::npos) return false;
    std::string table = error.substr(at + kNoSuchTable.size());
    if (table.rfind("main.", 0) == 0) table.erase(0, 5);
    return IsContractTable(table);
}

ferrolin::Result<void> BuildStore(const std::string& path, FixtureStatements& fixture) {
    ferrolin::Result<void> built = FillStore(path, fixture);
    if (built) built = CheckStore(path);
    if (!built && LacksTheContract(built.Why())) {
        return ferrolin::Failure{built.Why() +
                                 " (a store is the contract first: quorvel-host schema, then the "
                                 "data; see docs/stand-in-host.md)"};
    }
    return built;
}

}  // namespace

int RunLoad(const std::string& fixturePath, const std::string& storePath, std::ostream& err) {
    // A load is one thread parsing statement after statement: SQLite's mutexes and memory
    // statistics would take a lock at every allocation of its parser. (Refused, harmlessly, once
    // SQLite has started.)
    sqlite3_config(SQLITE_CONFIG_SINGLETHREAD);
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    sqlite3_config(SQLITE_CONFIG_LOG, NoteSqliteLog, nullptr);
    // Read a chunk at a time: a fixture of a large company runs to hundreds of megabytes.
    const ferrolin::Result<std::FILE*> opened = OpenFixture(fixturePath);
    if (!opened) {
        err << "quorvel-host: cannot read " << ferrolin::TerminalText(fixturePath) << ": "
            << ferrolin::TerminalText(opened.Why()) << '\n';
        return 1;
    }
    const FilePtr file(*opened);
    FixtureStatements fixture(file.get());
    // Built beside the store and put in its place, so a failed load leaves the old store whole.
    const ferrolin::Result<std::string> temp = CreateFileBeside(storePath);
    if (!temp) {
        err << "quorvel-host: cannot create a file beside " << ferrolin::TerminalText(storePath)
            << ": " << ferrolin::TerminalText(temp.Why()) << '\n';
        return 1;
    }
    ferrolin::Result<void> loaded = BuildStore(*temp, fixture);
    if (loaded) loaded = FlushNewStore(*temp);
    if (loaded) loaded = ReplaceStore(*temp, storePath);
    if (!loaded) {
        RemoveNewStore(*temp);
        err << "quorvel-host: " << ferrolin::TerminalText(fixturePath) << ": "
            << ferrolin::TerminalText(loaded.Why()) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace quorvel
