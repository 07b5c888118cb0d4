// Values that break the store's contract: `load` refuses them, and the engine, given a store
// written by other means, fails the call that reads them. One table drives both, and both must
// name the same table, row and column in the same words.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "host/HostTaskMemory.h"
#include "quorvel/engine/hostcore/StandInAccountSumCursor.h"
#include "quorvel/engine/hostcore/StandInDataSetTable.h"
#include "quorvel/engine/hostcore/StandInStatementStore.h"
#include "quorvel/engine/hostcore/StandInTaxSettings.h"
#include "quorvel/engine/hostcore/StandInUserSession.h"
#include "quorvel/engine/hostfile/StandInFileManager.h"
#include "quorvel/engine/hostlink/StandInConnection.h"
#include "quorvel/engine/store/ColumnRules.h"
#include "quorvel/engine/store/EngineHandles.h"
#include "quorvel/engine/store/EngineStatus.h"
#include "quorvel/engine/store/StoreContract.h"
#include "quorvel/engine/store/StoreScan.h"
#include "tests/quorvel/support/ToolRun.h"
#include "tests/support/Bytes.h"
#include "tests/support/Environment.h"
#include "tests/support/TempFolder.h"

namespace quorvel {
namespace {

using ferrolin::test::TempFolder;
using ferrolin::test::WriteFileBytes;

// The contract's tables and types without NOT NULL or keys, as a harness might write them:
// SQLite then keeps whatever it is given (types still convert lossless numeric text).
std::string LooseSchema() {
    // The comma before a table's key goes, the comment after it stays.
    const std::string schema = std::regex_replace(
        ContractSchemaSql(), std::regex(",([^\\n]*\\n)\\s*PRIMARY KEY \\([^)]*\\)"), "$1");
    return std::regex_replace(schema, std::regex(" NOT NULL| PRIMARY KEY"), "");
}

// One data set, selected, with two accounts, their amounts and two saved texts.
constexpr const char* kGoodData = R"sql(
INSERT INTO host_setting VALUES ('current_user', 'USER01'), ('app_folder_0', 'C:\out\');
INSERT INTO user_selection VALUES ('USER01', 1, 1);
INSERT INTO data_set (walk_order, data_id, data_no, company_name, period_start, period_end)
  VALUES (1, 'D1', 1, '株式会社あ', 20240401, 20250331);
INSERT INTO account VALUES ('D1', 1, 100, '現金', '', 0, 1, 2156400640),
                           ('D1', 2, 200, '売上高', '', 0, 2, 1082163200);
INSERT INTO account_amount VALUES ('D1', 1, 0, 0, 324000, 0), ('D1', 2, 0, 0, 0, 5);
INSERT INTO statement_text VALUES ('D1', 0, '注記'), ('D1', 100, 'InputMode=1');
)sql";

// The engine call that reads the broken value. None: no call reads the row, since a call finds
// rows by the key that is broken (load alone can refuse it).
enum class Call {
    None,
    ExpSysLink,
    CurrentUser,
    AppFolder,
    SelectedNo,
    Walk,
    Selected,
    TaxSettings,
    Cursor,
    Notes
};

struct Case {
    const char* breaks;  // SQL run after the good data
    Call call;
    const char* problem;  // the line, after "quorvel: " or "quorvel-host: FIXTURE: "
};

const Case kCases[] = {
    // Each kind of wrong value in an amount.
    {"UPDATE account_amount SET debit = 'abc' WHERE seq = 1", Call::Cursor,
     "account_amount (data_id D1, seq 1, amount_set 0, slot 0): debit holds the text 'abc', not "
     "an integer"},
    {"UPDATE account_amount SET debit = '12abc' WHERE seq = 1", Call::Cursor,
     "account_amount (data_id D1, seq 1, amount_set 0, slot 0): debit holds the text '12abc', "
     "not an integer"},
    {"UPDATE account_amount SET debit = 1.9 WHERE seq = 1", Call::Cursor,
     "account_amount (data_id D1, seq 1, amount_set 0, slot 0): debit holds the real number 1.9, "
     "not an integer"},
    {"UPDATE account_amount SET credit = X'00FF' WHERE seq = 2", Call::Cursor,
     "account_amount (data_id D1, seq 2, amount_set 0, slot 0): credit holds the BLOB X'00FF', "
     "not an integer"},
    {"UPDATE account_amount SET debit = NULL WHERE seq = 1", Call::Cursor,
     "account_amount (data_id D1, seq 1, amount_set 0, slot 0): debit is NULL"},
    // The same faults in a row after a whole one, which the walk reads by its quicker path.
    {"UPDATE account_amount SET credit = 2.5 WHERE seq = 2", Call::Cursor,
     "account_amount (data_id D1, seq 2, amount_set 0, slot 0): credit holds the real number 2.5, "
     "not an integer"},
    // Keys out of range or of the wrong kind, shown as they stand.
    {"UPDATE account_amount SET amount_set = 2 WHERE seq = 2", Call::Cursor,
     "account_amount (data_id D1, seq 2, amount_set 2, slot 0): amount_set is 2, outside 0 to 1"},
    {"UPDATE account_amount SET slot = 15 WHERE seq = 2", Call::Cursor,
     "account_amount (data_id D1, seq 2, amount_set 0, slot 15): slot is 15, outside 0 to 14"},
    {"UPDATE account_amount SET slot = -1 WHERE seq = 1", Call::Cursor,
     "account_amount (data_id D1, seq 1, amount_set 0, slot -1): slot is -1, outside 0 to 14"},
    {"UPDATE account_amount SET seq = 'x2' WHERE seq = 2", Call::Cursor,
     "account_amount (data_id D1, seq 'x2', amount_set 0, slot 0): seq holds the text 'x2', not "
     "an integer"},
    {"UPDATE account_amount SET seq = NULL WHERE seq = 2", Call::Cursor,
     "account_amount (data_id D1, seq NULL, amount_set 0, slot 0): seq is NULL"},
    // A repeated key, as a store without its primary key can hold.
    {"INSERT INTO account_amount VALUES ('D1', 2, 0, 0, 1, 1)", Call::Cursor,
     "account_amount (data_id D1, seq 2, amount_set 0, slot 0): a second row with the same key"},
    // Accounts: names, numbers that do not fit their record fields, keys.
    {"UPDATE account SET formal_name = 'caf' || char(233) WHERE seq = 2", Call::Cursor,
     "account (data_id D1, seq 2): formal_name holds the text 'café', which has no code page 932 "
     "form (U+00E9)"},
    {"UPDATE account SET second_name = CAST(X'41FF' AS TEXT) WHERE seq = 1", Call::Cursor,
     "account (data_id D1, seq 1): second_name holds the text 'A\\xFF', which is not UTF-8 "
     "(byte FF)"},
    {"UPDATE account SET second_name = NULL WHERE seq = 1", Call::Cursor,
     "account (data_id D1, seq 1): second_name is NULL"},
    {"UPDATE account SET seq = NULL WHERE seq = 2", Call::Cursor,
     "account (data_id D1, seq NULL): seq is NULL"},
    {"UPDATE account SET status = 128 WHERE seq = 1", Call::Cursor,
     "account (data_id D1, seq 1): status is 128, outside -128 to 127"},
    {"UPDATE account SET balance_side = -1 WHERE seq = 1", Call::Cursor,
     "account (data_id D1, seq 1): balance_side is -1, outside 0 to 255"},
    {"UPDATE account SET nature_code = 4294967296 WHERE seq = 1", Call::Cursor,
     "account (data_id D1, seq 1): nature_code is 4294967296, outside 0 to 4294967295"},
    {"UPDATE account SET account_code = '7a' WHERE seq = 1", Call::Cursor,
     "account (data_id D1, seq 1): account_code holds the text '7a', not an integer"},
    {"UPDATE account SET account_code = 2147483648 WHERE seq = 2", Call::Cursor,
     "account (data_id D1, seq 2): account_code is 2147483648, outside -2147483648 to 2147483647"},
    {"UPDATE account SET second_name = NULL WHERE seq = 2", Call::Cursor,
     "account (data_id D1, seq 2): second_name is NULL"},
    {"UPDATE account SET status = X'01' WHERE seq = 2", Call::Cursor,
     "account (data_id D1, seq 2): status holds the BLOB X'01', not an integer"},
    {"INSERT INTO account VALUES ('D1', 1, 101, 'x', '', 0, 1, 1)", Call::Cursor,
     "account (data_id D1, seq 1): a second row with the same key"},
    // The data set: its ID, its company name, numbers of the record.
    {"UPDATE data_set SET data_id = '0123456789abcdef'", Call::Walk,
     "data_set (walk_order 1, data_id 0123456789abcdef): data_id is 16 bytes in code page 932, "
     "more than 15"},
    {"UPDATE data_set SET data_id = X'443100'", Call::Walk,
     "data_set (walk_order 1, data_id X'443100'): data_id holds a NUL byte"},
    {"UPDATE data_set SET company_name = '株式会社' || char(128512)", Call::Selected,
     "data_set (walk_order 1, data_id D1): company_name holds the text '株式会社😀', which has "
     "no code page 932 form (U+1F600)"},
    {"UPDATE data_set SET data_no = 'one'", Call::Selected,
     "data_set (walk_order 1, data_id D1): data_no holds the text 'one', not an integer"},
    {"UPDATE data_set SET intro_month = 32768", Call::Walk,
     "data_set (walk_order 1, data_id D1): intro_month is 32768, outside -32768 to 32767"},
    {"UPDATE data_set SET company_law_flag = 256", Call::Walk,
     "data_set (walk_order 1, data_id D1): company_law_flag is 256, outside 0 to 255"},
    {"UPDATE data_set SET period_end = NULL", Call::Selected,
     "data_set (walk_order 1, data_id D1): period_end is NULL"},
    {"UPDATE data_set SET walk_order = 1.5", Call::Walk,
     "data_set (walk_order 1.5, data_id D1): walk_order holds the real number 1.5, not an "
     "integer"},
    {"UPDATE data_set SET amount_basis_flag = 'yes'", Call::TaxSettings,
     "data_set (walk_order 1, data_id D1): amount_basis_flag holds the text 'yes', not an "
     "integer"},
    {"UPDATE data_set SET tax_settings_readable = NULL", Call::TaxSettings,
     "data_set (walk_order 1, data_id D1): tax_settings_readable is NULL"},
    // The saved texts, the user's selection, the host's settings.
    {"UPDATE statement_text SET body = '注記' || char(233) WHERE kind = 0", Call::Notes,
     "statement_text (data_id D1, kind 0): body holds the text '注記é', which has no code page "
     "932 form (U+00E9)"},
    {"UPDATE statement_text SET kind = 'abc' WHERE kind = 100", Call::Notes,
     "statement_text (data_id D1, kind 'abc'): kind holds the text 'abc', not an integer"},
    {"UPDATE user_selection SET selected_no2 = 2147483648", Call::SelectedNo,
     "user_selection (user_id USER01): selected_no2 is 2147483648, outside -2147483648 to "
     "2147483647"},
    {"UPDATE host_setting SET value = NULL WHERE key = 'current_user'", Call::CurrentUser,
     "host_setting (key current_user): value is NULL"},
    {"UPDATE host_setting SET value = 'C:\\' || char(10) || char(233) WHERE key = 'app_folder_0'",
     Call::AppFolder,
     "host_setting (key app_folder_0): value holds the text 'C:\\\\x0Aé', which has no code page "
     "932 form (U+00E9)"},
    // A setting the engine hands out as a number, read by the same rule at load; the value is
    // shown on one line whatever it holds.
    {"INSERT INTO host_setting VALUES ('exp_sys_link', 'abc')", Call::ExpSysLink,
     "host_setting (key exp_sys_link): value holds the text 'abc', not a decimal 32-bit integer"},
    {"INSERT INTO host_setting VALUES ('exp_sys_link', '1' || char(10) || '2')", Call::ExpSysLink,
     "host_setting (key exp_sys_link): value holds the text '1\\x0A2', not a decimal 32-bit "
     "integer"},
    // Keys by which the engine finds its rows.
    {"UPDATE account_amount SET data_id = NULL WHERE seq = 2", Call::None,
     "account_amount (data_id NULL, seq 2, amount_set 0, slot 0): data_id is NULL"},
    {"UPDATE account SET data_id = 'ABCDEFGHIJKLMNOPQ' WHERE seq = 2", Call::None,
     "account (data_id ABCDEFGHIJKLMNOPQ, seq 2): data_id is 17 bytes in code page 932, more than "
     "15"},
    {"UPDATE user_selection SET user_id = NULL", Call::None,
     "user_selection (user_id NULL): user_id is NULL"},
    // A store without the contract's types keeps a number in a text column as a number.
    {"DROP TABLE host_setting; CREATE TABLE host_setting (key, value);"
     "INSERT INTO host_setting VALUES ('current_user', 7)",
     Call::CurrentUser, "host_setting (key current_user): value holds the integer 7, not a text"},
};

// Runs the call on the store that QUORVEL_STORE names; kEngineBadData when it failed so.
std::int32_t Answer(Call call) {
    HostStore store;
    switch (call) {
        case Call::None:
            break;
        case Call::ExpSysLink:
            return StandInConnection(store).ExpSysLink();
        case Call::CurrentUser: {
            char user[ferrolin::kUserIdSize] = {};
            return StandInUserSession(store).GetCurUserID(user);
        }
        case Call::AppFolder:
            // The call can only answer an empty folder; the reported line says why.
            return StandInFileManager(store).GetAppFolderPath(0).empty() ? kEngineBadData : 0;
        case Call::SelectedNo: {
            std::int32_t no1 = 0;
            std::int32_t no2 = 0;
            return StandInUserSession(store).GetSelectedNo("USER01", &no1, &no2);
        }
        case Call::Walk: {
            StandInDataSetTable table(store);
            ferrolin::HostDatCursor cursor = 0;
            table.GetDatCursor(&cursor);
            EXPECT_EQ(table.ReadyDat(cursor, 0), 0);
            ferrolin::DataSetInfo info;
            std::int32_t status = 0;
            while ((status = table.WalkDat(&info, cursor)) == 0) {
            }
            return status;
        }
        case Call::Selected:
            return StandInDataSetTable(store).GetSelectedInfo() == nullptr ? kEngineBadData : 0;
        case Call::TaxSettings: {
            StandInTaxSettings tax(store);
            tax.AttachSetMgr(EngineSetMgr());
            tax.SetCurDataID("D1");
            ferrolin::TaxSettingsInfo info;
            return tax.Get(&info);
        }
        case Call::Cursor: {
            StandInAccountSumCursor cursor(store);
            cursor.AttachSetMgr(EngineSetMgr());
            cursor.SetCurDataID("D1");
            cursor.AttachOptLink(EngineOptLink());
            ferrolin::SumQuery query{};
            EXPECT_EQ(cursor.MoveReady(1, 0, 0, &query, nullptr, 0), 0);
            ferrolin::AccountSumRecord record;
            std::int32_t status = 0;
            while ((status = cursor.MoveNext(&record)) == 0) {
            }
            return status;
        }
        case Call::Notes: {
            StandInStatementStore statements(store);
            statements.AttachSetMgr(EngineSetMgr());
            statements.SetCurDataID("D1");
            statements.AttachOptLink(EngineOptLink());
            char* text = nullptr;
            std::int32_t length = 0;
            const std::int32_t status = statements.GetDataType02(0, &text, &length);
            ferrolin::CoTaskMemFree(text);
            return status;
        }
    }
    return 0;
}

void BuildWithSqlite(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error != nullptr ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

TEST(BrokenStoreValues, LoadRefusesThemAndTheEngineFailsTheCallThatReadsThem) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.breaks);
        TempFolder folder;
        const std::string fixture = LooseSchema() + kGoodData + c.breaks + ";\n";
        const auto fixturePath = folder.Path() / "f.sql";
        WriteFileBytes(fixturePath, fixture);

        const auto loaded = folder.Path() / "loaded.db";
        const test::ToolRun load =
            test::RunTool(folder, {"load", fixturePath.string(), loaded.string()});
        EXPECT_EQ(load.status, 1);
        EXPECT_EQ(load.err,
                  "quorvel-host: " + fixturePath.string() + ": " + std::string(c.problem) + "\n");
        EXPECT_FALSE(std::filesystem::exists(loaded));
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            EXPECT_EQ(entry.path().filename().string().find(".loading-"), std::string::npos);
        }
        if (c.call == Call::None) continue;

        const auto written = folder.Path() / "written.db";
        BuildWithSqlite(written, fixture);
        ferrolin::test::SetEnvironment("QUORVEL_STORE", written.string());
        testing::internal::CaptureStderr();
        const std::int32_t status = Answer(c.call);
        const std::string said = testing::internal::GetCapturedStderr();
        ferrolin::test::UnsetEnvironment("QUORVEL_STORE");
        EXPECT_EQ(status, kEngineBadData);
        EXPECT_EQ(said, "quorvel: " + std::string(c.problem) + "\n");
    }
}

// The contract's tables with their keys and defaults but without types or NOT NULL: every
// broken value but a repeated key gets in, and the quick scan, which leaves repeated keys to the
// key's index, judges each table first.
std::string KeyedUntypedSchema() {
    return std::regex_replace(ContractSchemaSql(), std::regex(" NOT NULL| TEXT\\b| INTEGER\\b"),
                              "");
}

// Load's quick scan passes a table only when the row-by-row check finds nothing in it, so what
// load says is that check's verdict, word for word, on typed stores as on untyped ones.
TEST(BrokenStoreValues, TheQuickScanPassesNoTableThatTheRowCheckRefuses) {
    for (const std::string& schema : {std::string(ContractSchemaSql()), KeyedUntypedSchema()}) {
        int broken = 0;
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.breaks);
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db, (schema + kGoodData).c_str(), nullptr, nullptr, nullptr),
                      SQLITE_OK);
            // The contract's types and keys keep some breaks out (a NULL, a repeated key).
            if (sqlite3_exec(db, c.breaks, nullptr, nullptr, nullptr) == SQLITE_OK) {
                const auto verdict = CheckStoreRowsOneByOne(db);
                EXPECT_FALSE(verdict);
                const auto quick = CheckStoreRows(db);
                EXPECT_EQ(quick.Ok(), verdict.Ok());
                EXPECT_EQ(quick.Why(), verdict.Why());
                ++broken;
            }
            sqlite3_close(db);
        }
        EXPECT_GE(broken, 25);
    }
}

TEST(BrokenStoreValues, TheQuickScanPassesTheGoodDataWithoutReadingItRowByRow) {
    for (const std::string& schema : {std::string(ContractSchemaSql()), KeyedUntypedSchema()}) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, (schema + kGoodData).c_str(), nullptr, nullptr, nullptr),
                  SQLITE_OK);
        for (const TableRules* rules :
             {&kAccountRules, &kAccountAmountRules, &kStatementTextRules, &kUserSelectionRules}) {
            EXPECT_TRUE(TableSurelyKeepsRules(db, *rules)) << rules->table;
        }
        // No unique index of the key, or a TEMP table in the way: the scan cannot tell.
        EXPECT_EQ(TableSurelyKeepsRules(db, kDataSetRules), schema != ContractSchemaSql());
        ASSERT_EQ(sqlite3_exec(db, "CREATE TEMP TABLE account (x)", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        EXPECT_FALSE(TableSurelyKeepsRules(db, kAccountRules));
        sqlite3_close(db);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, (LooseSchema() + kGoodData).c_str(), nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_FALSE(TableSurelyKeepsRules(db, kAccountAmountRules));
    const auto checked = CheckStoreRows(db);
    EXPECT_TRUE(checked) << checked.Why();
    sqlite3_close(db);
}

TEST(BrokenStoreValues, TheGoodDataPassesBoth) {
    // The cases above break this data one value at a time; whole, it is a store like any other.
    TempFolder folder;
    const std::string fixture = LooseSchema() + kGoodData;
    WriteFileBytes(folder.Path() / "f.sql", fixture);
    const test::ToolRun load = test::RunTool(
        folder, {"load", (folder.Path() / "f.sql").string(), (folder.Path() / "s.db").string()});
    EXPECT_EQ(load.status, 0) << load.err;
    BuildWithSqlite(folder.Path() / "w.db", fixture);
    ferrolin::test::SetEnvironment("QUORVEL_STORE", (folder.Path() / "w.db").string());
    testing::internal::CaptureStderr();
    EXPECT_EQ(Answer(Call::CurrentUser), 0);
    EXPECT_EQ(Answer(Call::AppFolder), 0);
    EXPECT_EQ(Answer(Call::SelectedNo), 0);
    EXPECT_EQ(Answer(Call::Walk), kEngineNotFound);
    EXPECT_EQ(Answer(Call::Selected), 0);
    EXPECT_EQ(Answer(Call::TaxSettings), 0);
    EXPECT_EQ(Answer(Call::Cursor), ferrolin::kHostEndOfData);
    EXPECT_EQ(Answer(Call::Notes), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ferrolin::test::UnsetEnvironment("QUORVEL_STORE");
}

}  // namespace
}  // namespace quorvel
