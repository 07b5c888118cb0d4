#include "quorvel/tool/LoadCommand.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/paths/ReplacementAttributes.h"
#include "platform/paths/WholeFile.h"
#include "platform/text/TerminalText.h"
#include "quorvel/engine/store/StoreContract.h"
#include "quorvel/tool/FixtureRun.h"
#include "quorvel/tool/FixtureStatements.h"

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
std::string FillStore(const std::string& path, FixtureStatements& fixture) {
    sqlite3* db = nullptr;
    std::string error;
    // The tool has one thread: the connection needs no mutex of its own.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        error = sqlite3_errmsg(db);
    } else {
        // The file is new and discarded on failure, so nothing needs to reach the disk while the
        // fixture runs: the whole file is flushed once, before the rename. The journal stays in
        // memory, where it only holds pages that a fixture's own transaction changes: its
        // ROLLBACK must still work.
        sqlite3_exec(db, "PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF", nullptr, nullptr,
                     nullptr);
        error = RunFixture(db, fixture);
    }
    g_fileCloseFailed = false;
    if ((sqlite3_close(db) != SQLITE_OK || g_fileCloseFailed) && error.empty()) {
        error = "cannot close the new store";
    }
    return error;
}

// Checks the new store on a connection of its own: tables that the fixture made TEMP, or
// attached, are gone with the connection that ran it, so only what the store holds is checked.
std::string CheckStore(const std::string& path) {
    sqlite3* db = nullptr;
    std::string error;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        error = sqlite3_errmsg(db);
    } else {
        error = CheckContract(db);
        if (!error.empty()) {
            error = "not a host store: " + error;
        } else {
            error = CheckStoreRows(db);
        }
    }
    sqlite3_close(db);
    return error;
}

std::string BuildStore(const std::string& path, FixtureStatements& fixture) {
    std::string error = FillStore(path, fixture);
    return error.empty() ? CheckStore(path) : error;
}

// The store was written without waiting for the disk (a load's speed), so the whole file is
// flushed before it takes the old store's place: after a crash the store's name holds the old
// store or the new one, never a file whose pages never arrived. A write the disk lost shows here.
std::string FlushStore(const char* path) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::string("cannot open the new store to flush it: ") + std::strerror(errno);
    std::string error;
    if (fsync(fd) != 0) error = std::string("cannot flush the new store: ") + std::strerror(errno);
    if (close(fd) != 0 && error.empty()) {
        error = std::string("cannot close the new store: ") + std::strerror(errno);
    }
    return error;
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
    const FilePtr file(std::fopen(fixturePath.c_str(), "rb"));
    if (!file) {
        err << "quorvel-host: cannot read " << ferrolin::TerminalText(fixturePath) << ": "
            << std::strerror(errno) << '\n';
        return 1;
    }
    FixtureStatements fixture(file.get());
    // Built beside the store and renamed over it, so a failed load leaves the old store whole.
    std::vector<char> temp(storePath.begin(), storePath.end());
    const std::string suffix = ".loading-XXXXXX";
    temp.insert(temp.end(), suffix.begin(), suffix.end());
    temp.push_back('\0');
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        err << "quorvel-host: cannot create a file beside " << ferrolin::TerminalText(storePath)
            << ": " << std::strerror(errno) << '\n';
        return 1;
    }
    // mkstemp makes the file for its owner alone; a store is an ordinary file of the user's.
    const bool modeSet = ferrolin::ApplyReplacementAttributes(fd, ferrolin::AttributesOfNewFile());
    close(fd);
    std::string error;
    if (!modeSet) error = std::string("cannot set the new store's mode: ") + std::strerror(errno);
    if (error.empty()) error = BuildStore(temp.data(), fixture);
    if (error.empty()) error = FlushStore(temp.data());
    if (error.empty() && std::rename(temp.data(), storePath.c_str()) != 0) {
        error = std::string("cannot replace the store: ") + std::strerror(errno);
    }
    if (!error.empty()) {
        std::remove(temp.data());
        err << "quorvel-host: " << ferrolin::TerminalText(fixturePath) << ": "
            << ferrolin::TerminalText(error) << '\n';
        return 1;
    }
    ferrolin::FlushFolderOf(storePath);
    return 0;
}

}  // namespace quorvel
