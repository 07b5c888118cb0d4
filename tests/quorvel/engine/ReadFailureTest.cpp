// A store that fails to answer: every engine call that reads it, failed at each of its reads in
// turn (an I/O error, or a store that another program holds), from there on or at that read
// alone, answers the read-failure status after one line naming the table, and never "no row" or a
// result made from what it could read.
// Stores whose contract tables are views are refused when they are opened.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <regex>
#include <thread>

#include "host/HostTaskMemory.h"
#include "quorvel/engine/hostcore/StandInAccountSumCursor.h"
#include "quorvel/engine/hostcore/StandInDataSetTable.h"
#include "quorvel/engine/hostcore/StandInStatementStore.h"
#include "quorvel/engine/hostcore/StandInTaxSettings.h"
#include "quorvel/engine/hostcore/StandInUserSession.h"
#include "quorvel/engine/hostlink/StandInConnection.h"
#include "quorvel/engine/store/EngineHandles.h"
#include "quorvel/engine/store/EngineStatus.h"
#include "quorvel/engine/store/StoreContract.h"
#include "tests/quorvel/support/FailingVfs.h"
#include "tests/quorvel/support/StoreFixture.h"
#include "tests/quorvel/support/ToolRun.h"
#include "tests/support/Bytes.h"
#include "tests/support/Environment.h"

namespace quorvel {
namespace {

using test::FailingVfs;
using test::StoreFixture;

// Enough accounts, with long enough names, that the walk reads page after page of the store
// while it hands out records, and a notes text that runs over several pages of its own.
constexpr const char* kData = R"sql(
INSERT INTO host_setting VALUES ('current_user', 'USER01'), ('exp_sys_link', '0');
INSERT INTO user_selection VALUES ('USER01', 1, 2);
INSERT INTO data_set (walk_order, data_id, data_no, company_name, period_start, period_end,
  amount_basis_flag) VALUES (1, 'D1', 1, 'A', 20240401, 20250331, 1),
                            (2, 'D2', 2, 'B', 20240401, 20250331, 1);
WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 200)
  INSERT INTO account SELECT 'D2', x, 1000 + x, 'A' || x || hex(zeroblob(150)), '', 0, 1,
                             2156400640 FROM n;
WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 200)
  INSERT INTO account_amount SELECT 'D2', x, s, 0, x, 0 FROM n, (SELECT 0 AS s UNION SELECT 1);
INSERT INTO statement_text VALUES ('D2', 0, 'Note=1'), ('D2', 1000, hex(zeroblob(20000)));
)sql";

// The engine's answer for one call as the component would take it: the first non-zero status of
// its steps, and for the walks how they ended.
struct EngineCall {
    const char* name;
    const char* tables;  // those whose failed read the call names: a regex alternative
    std::int32_t whole;  // the answer on a store that answers
    std::function<std::int32_t(HostStore&)> run;
};

std::int32_t WalkDataSets(HostStore& store) {
    StandInDataSetTable table(store);
    ferrolin::HostDatCursor cursor = 0;
    table.GetDatCursor(&cursor);
    if (const std::int32_t status = table.ReadyDat(cursor, 0); status != 0) return status;
    ferrolin::DataSetInfo info;
    std::int32_t status = 0;
    while ((status = table.WalkDat(&info, cursor)) == 0) {
    }
    return status;
}

std::int32_t WalkAccounts(HostStore& store) {
    StandInAccountSumCursor cursor(store);
    cursor.AttachSetMgr(EngineSetMgr());
    cursor.SetCurDataID("D2");
    cursor.AttachOptLink(EngineOptLink());
    ferrolin::SumQuery query{};
    if (const std::int32_t status = cursor.MoveReady(1, 0, 0, &query, nullptr, 0); status != 0) {
        return status;
    }
    std::uint32_t count = 0;
    if (const std::int32_t status = cursor.GetSumCount(&count); status != 0) return status;
    EXPECT_EQ(count, 200u);
    ferrolin::AccountSumRecord record;
    std::int32_t status = 0;
    std::uint32_t records = 0;
    while ((status = cursor.MoveNext(&record)) == 0) ++records;
    if (status == ferrolin::kHostEndOfData) {
        EXPECT_EQ(records, 200u);
    }
    return status;
}

std::int32_t ReadNotes(HostStore& store) {
    StandInStatementStore statements(store);
    statements.AttachSetMgr(EngineSetMgr());
    statements.SetCurDataID("D2");
    statements.AttachOptLink(EngineOptLink());
    char* text = nullptr;
    std::int32_t length = 0;
    const std::int32_t status = statements.GetDataType02(1000, &text, &length);
    if (status == 0) {
        EXPECT_EQ(length, 40000);
    }
    if (status != 0) {
        EXPECT_EQ(text, nullptr);
    }
    ferrolin::CoTaskMemFree(text);
    return status;
}

const EngineCall kCalls[] = {
    {"ExpSysLink", "host_setting", 0,
     [](HostStore& store) { return StandInConnection(store).ExpSysLink(); }},
    {"GetCurUserID", "host_setting", 0,
     [](HostStore& store) {
         char user[ferrolin::kUserIdSize] = {};
         return StandInUserSession(store).GetCurUserID(user);
     }},
    {"GetSelectedNo", "user_selection", 0,
     [](HostStore& store) {
         std::int32_t no1 = 0;
         std::int32_t no2 = 0;
         return StandInUserSession(store).GetSelectedNo("USER01", &no1, &no2);
     }},
    {"ReadyDat and WalkDat", "data_set", kEngineNotFound, WalkDataSets},
    {"HostTaxSettings Get", "data_set", 0,
     [](HostStore& store) {
         StandInTaxSettings tax(store);
         tax.AttachSetMgr(EngineSetMgr());
         tax.SetCurDataID("D2");
         ferrolin::TaxSettingsInfo info{};
         const std::int32_t status = tax.Get(&info);
         if (status == 0) {
             EXPECT_EQ(info.amountBasisFlag, 1);
         }
         return status;
     }},
    {"the account-sum cursor", "account|account_amount", ferrolin::kHostEndOfData, WalkAccounts},
    {"GetDataType02", "statement_text", 0, ReadNotes},
};

// A fresh connection for every run, so that each starts from the same cache; opened while the
// file system still answers, as a failed open is the connection's own failure.
std::int32_t RunOnFreshStore(const EngineCall& call, const StoreFixture& fixture, FailingVfs& vfs,
                             FailingVfs::Fault fault, int allowed, bool once, std::string* said) {
    HostStore store;
    vfs.CountOnly(fault);
    const auto opened = store.OpenPath(fixture.StorePath().string());
    EXPECT_TRUE(opened) << opened.Why();
    // Nobody else holds the store: a busy answer is the file system's, and waiting would only
    // make the test slow.
    sqlite3_busy_timeout(store.Db(), 0);
    if (allowed < 0) {
        vfs.CountOnly(fault);
    } else {
        vfs.FailAfter(fault, allowed, once);
    }
    testing::internal::CaptureStderr();
    const std::int32_t status = call.run(store);
    *said = testing::internal::GetCapturedStderr();
    return status;
}

TEST(StoreReadFailure, EveryCallFailedAtAnyOfItsReadsAnswersTheReadFailureStatus) {
    const StoreFixture fixture(kData);
    FailingVfs vfs;
    for (const FailingVfs::Fault fault : {FailingVfs::Fault::ReadError, FailingVfs::Fault::Busy}) {
        for (const EngineCall& call : kCalls) {
            SCOPED_TRACE(call.name);
            std::string said;
            ASSERT_EQ(RunOnFreshStore(call, fixture, vfs, fault, -1, false, &said), call.whole);
            EXPECT_EQ(said, "");
            const int operations = vfs.Operations();
            ASSERT_GT(operations, 0);
            const std::regex line(std::string("quorvel: (") + call.tables +
                                  ") cannot be read: [^\n]+\n");
            for (const bool once : {false, true}) {
                for (int allowed = 0; allowed < operations; ++allowed) {
                    SCOPED_TRACE((once ? "failing only after " : "failing after ") +
                                 std::to_string(allowed));
                    EXPECT_EQ(RunOnFreshStore(call, fixture, vfs, fault, allowed, once, &said),
                              kEngineStoreError);
                    EXPECT_GT(vfs.Failures(), 0);
                    EXPECT_TRUE(std::regex_match(said, line)) << said;
                }
            }
        }
    }
}

TEST(StoreReadFailure, AStoreHeldByAWriterIsWaitedFor) {
    const StoreFixture fixture(kData);
    HostStore store;
    ASSERT_TRUE(store.OpenPath(fixture.StorePath().string()));
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(fixture.StorePath().string().c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread release([writer] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr);
    });
    char user[ferrolin::kUserIdSize] = {};
    EXPECT_EQ(StandInUserSession(store).GetCurUserID(user), 0);
    EXPECT_STREQ(user, "USER01");
    release.join();
    sqlite3_close(writer);
}

// A view reads whatever its SQL computes, a recursive one without end: the store is refused as
// it is opened, before anything reads it, and so is a fixture that `load` would make of it.
// A contract table replaced by `replace` is refused with `problem` when the store is opened, at
// once, and by load.
void ExpectRefusedWhenOpened(const char* replace, const std::string& problem) {
    SCOPED_TRACE(problem);
    const StoreFixture fixture(replace);
    const auto started = std::chrono::steady_clock::now();
    HostStore store;
    testing::internal::CaptureStderr();
    EXPECT_EQ(StandInConnection(store).Initiate(), kEngineStoreError);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "quorvel: host store " + fixture.StorePath().string() + ": " + problem + "\n");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));

    const auto fixturePath = fixture.Folder().Path() / "f.sql";
    ferrolin::test::WriteFileBytes(fixturePath, std::string(ContractSchemaSql()) + replace + ";\n");
    const auto loaded = fixture.Folder().Path() / "loaded.db";
    const test::ToolRun load =
        test::RunTool(fixture.Folder(), {"load", fixturePath.string(), loaded.string()});
    EXPECT_EQ(load.status, 1);
    EXPECT_EQ(load.err,
              "quorvel-host: " + fixturePath.string() + ": not a host store: " + problem + "\n");
    EXPECT_FALSE(std::filesystem::exists(loaded));
}

TEST(StoreReadFailure, ContractTablesThatAreViewsAreRefusedWhenTheStoreIsOpened) {
    ExpectRefusedWhenOpened(
        "DROP TABLE data_set; CREATE TABLE data_rows AS SELECT 1 AS walk_order, 'D1' AS data_id,"
        " 1 AS data_no, 'A' AS company_name, 20240401 AS period_start, 20250331 AS period_end,"
        " 0 AS manufacturing_cost_flag, 0 AS period15_flag, 0 AS intro_month,"
        " 1 AS company_law_flag, 1 AS tax_settings_readable, 0 AS amount_basis_flag;"
        "CREATE VIEW data_set AS SELECT * FROM data_rows",
        "table data_set is a view, not a table");
    ExpectRefusedWhenOpened(
        "DROP TABLE account; CREATE VIEW account AS WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL "
        "SELECT x + 1 FROM n) SELECT 'D1' AS data_id, x AS seq, x AS account_code, 'a' AS "
        "formal_name, '' AS second_name, 0 AS status, 1 AS balance_side, 0 AS nature_code FROM n",
        "table account is a view, not a table");
}

TEST(StoreReadFailure, AContractTableThatIsAVirtualTableIsRefusedWhenTheStoreIsOpened) {
    if (!sqlite3_compileoption_used("ENABLE_FTS5")) {
        GTEST_SKIP() << "this SQLite is built without FTS5, the virtual table module the case "
                        "makes its table with (the Windows build's SQLite from "
                        "scripts/windows-deps)";
    }
    ExpectRefusedWhenOpened(
        "DROP TABLE statement_text;"
        "CREATE VIRTUAL TABLE statement_text USING fts5(data_id, kind, body)",
        "table statement_text is a virtual table, not a table");
}

}  // namespace
}  // namespace quorvel
