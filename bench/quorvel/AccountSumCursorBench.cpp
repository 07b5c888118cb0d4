// Walks the stand-in account-sum cursor over stores of 1,000, 10,000 and 100,000 accounts, each
// account with 13 slots in both amount sets: the time per record of the engine's reading.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "quorvel/engine/hostcore/StandInAccountSumCursor.h"
#include "quorvel/engine/store/EngineHandles.h"
#include "quorvel/engine/store/StoreContract.h"

namespace {

// Runs one or more SQL statements. On failure it prints SQLite's message and frees it, returning
// true only when every statement ran.
bool Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
    std::fprintf(stderr, "%s\n", error);
    sqlite3_free(error);
    return false;
}

// Builds a fresh store for `accounts` accounts in one transaction. An old file at the path is
// removed first, so the schema is created anew. Each account seq gets one account row with code
// seq*10000 and 26 amount rows (2 sets of 13 slots). The fourth amount value is 1234567*(slot+1),
// so slot 12 holds 16049371 in both sets.
bool BuildStore(const std::string& path, int accounts) {
    unlink(path.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return false;
    // Journal and sync are turned off because the store is thrown away after the run; each later
    // step runs only while `ok` holds.
    bool ok = Exec(db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF") &&
              Exec(db, quorvel::ContractSchemaSql()) && Exec(db, "BEGIN");
    sqlite3_stmt* account = nullptr;
    sqlite3_stmt* amount = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO account VALUES ('B', ?1, ?2, '売掛金' || ?1, '売掛', 0, 1, "
                       "0x80880004)",
                       -1, &account, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO account_amount VALUES ('B', ?1, ?2, ?3, ?4, ?5)", -1,
                       &amount, nullptr);
    // The loop stops at the first insert that does not finish with SQLITE_DONE.
    for (int seq = 1; ok && seq <= accounts; ++seq) {
        sqlite3_bind_int(account, 1, seq);
        sqlite3_bind_int(account, 2, seq * 10000);
        ok = sqlite3_step(account) == SQLITE_DONE;
        // Reset after each step so the same statement can be bound and run again.
        sqlite3_reset(account);
        for (int set = 0; set < 2; ++set) {
            for (int slot = 0; ok && slot < 13; ++slot) {
                sqlite3_bind_int(amount, 1, seq);
                sqlite3_bind_int(amount, 2, set);
                sqlite3_bind_int(amount, 3, slot);
                sqlite3_bind_int64(amount, 4, 1234567LL * (slot + 1));
                sqlite3_bind_int64(amount, 5, 7654321LL * (set + 1));
                ok = sqlite3_step(amount) == SQLITE_DONE;
                sqlite3_reset(amount);
            }
        }
    }
    sqlite3_finalize(account);
    sqlite3_finalize(amount);
    // COMMIT only when every insert succeeded.
    ok = ok && Exec(db, "COMMIT");
    sqlite3_close(db);
    return ok;
}

// The walk of the stand-in account-sum cursor over a store of `state.range(0)` accounts, from
// MoveReady to the last record. The store is built once per size, outside the timing.
void BM_CursorWalk(benchmark::State& state) {
    const int accounts = static_cast<int>(state.range(0));
    // mkdtemp replaces the six X's in place, so the template must be a writable array.
    char folder[] = "/tmp/quorvel-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr) {
        state.SkipWithError("no folder for the store");
        return;
    }
    const std::string path = std::string(folder) + "/store.db";
    if (!BuildStore(path, accounts)) {
        state.SkipWithError("cannot build the store");
        return;
    }
    quorvel::HostStore store;
    if (!store.OpenPath(path)) {
        state.SkipWithError("cannot open the store");
        return;
    }
    // The cursor is given the set manager, the data ID "B" used by every inserted row, and the
    // option link before any walk.
    quorvel::StandInAccountSumCursor cursor(store);
    cursor.AttachSetMgr(quorvel::EngineSetMgr());
    cursor.SetCurDataID("B");
    cursor.AttachOptLink(quorvel::EngineOptLink());
    ferrolin::SumQuery query{};
    ferrolin::AccountSumRecord record;
    for (auto _ : state) {
        // Each iteration restarts the walk with MoveReady and closes it with MoveFinish, so every
        // iteration reads the whole store.
        cursor.MoveReady(1, 0, 0, &query, nullptr, 0);
        std::int64_t walked = 0;
        std::int64_t check = 0;
        // MoveNext gives 0 while it has filled `record`.
        while (cursor.MoveNext(&record) == 0) {
            ++walked;
            check += record.debit1[12];
        }
        cursor.MoveFinish();
        // Every account was built with 16049371 in slot 12, so for 1000 accounts `check` must be
        // 16049371000.
        if (walked != accounts || check != 1234567LL * 13 * walked) {
            state.SkipWithError("the walk did not read the store as built");
            break;
        }
    }
    // Items are records, so the reported rate is per record read.
    state.SetItemsProcessed(state.iterations() * accounts);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CursorWalk)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
