// The stand-in host's store as an outside harness writes it: the input's first byte chooses the
// contract's CREATE TABLE text (even, as '0') or the same tables without types, NOT NULL or keys
// (odd, as '1': NULLs, wrong types and repeated keys get in); the rest is SQL run after it. Load's
// row check judges the store, then the engine objects read it as a run does. What load accepts, the
// engine hands out unchanged and never refuses; what the engine refuses, load refused, and the
// engine said why.

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "host/HostTaskMemory.h"
#include "quorvel/engine/hostcore/StandInAccountSumCursor.h"
#include "quorvel/engine/hostcore/StandInDataSetTable.h"
#include "quorvel/engine/hostcore/StandInStatementStore.h"
#include "quorvel/engine/hostcore/StandInTaxSettings.h"
#include "quorvel/engine/hostcore/StandInUserSession.h"
#include "quorvel/engine/hostlink/StandInConnection.h"
#include "quorvel/engine/store/ColumnRules.h"
#include "quorvel/engine/store/EngineHandles.h"
#include "quorvel/engine/store/EngineStatus.h"
#include "quorvel/engine/store/HostStore.h"
#include "quorvel/engine/store/Statement.h"
#include "quorvel/engine/store/StoreContract.h"

namespace ferrolin {
namespace {

using quorvel::kEngineBadData;
using quorvel::kEngineStoreError;

constexpr std::size_t kMaxInput = 4096;
// The SQL may run this many progress ticks in all, so that no input (a table doubled by
// INSERT ... SELECT again and again) builds a store too large to walk many times a second.
constexpr int kOpsPerTick = 100;
constexpr int kMaxTicks = 400;
// The cursor walk stops there, as the component's own loop has an end.
constexpr std::uint32_t kMaxRecords = 5000;

int g_ticks = 0;

int CountTick(void*) { return ++g_ticks > kMaxTicks ? 1 : 0; }

bool IsContractTable(const char* name) {
    if (name == nullptr) return false;
    for (const quorvel::TableRules* rules : quorvel::ContractTableRules()) {
        if (rules->table == name) return true;
    }
    return false;
}

// Only rows of the contract's tables are written or read: no ATTACH, PRAGMA, schema change or
// transaction, and no random values, so that an input always builds the same store.
int Authorize(void*, int action, const char* first, const char* second, const char*, const char*) {
    switch (action) {
        case SQLITE_INSERT:
        case SQLITE_UPDATE:
        case SQLITE_DELETE:
        case SQLITE_READ:
            return IsContractTable(first) ? SQLITE_OK : SQLITE_DENY;
        case SQLITE_SELECT:
            return SQLITE_OK;
        case SQLITE_FUNCTION:
            // The function's name comes second.
            return std::string_view(second) == "random" || std::string_view(second) == "randomblob"
                       ? SQLITE_DENY
                       : SQLITE_OK;
        default:
            return SQLITE_DENY;
    }
}

// The contract's tables with their columns only, as a harness that ignores the contract's types
// and keys might write them.
std::string UntypedSchemaSql() {
    std::string sql;
    for (const quorvel::TableRules* rules : quorvel::ContractTableRules()) {
        sql += "CREATE TABLE " + std::string(rules->table) + " (" + quorvel::ColumnList(*rules) +
               ");\n";
    }
    return sql;
}

// Runs the fixture's statements one by one; a statement that fails is passed over, as far as the
// SQL text can be split after it.
void RunFixture(sqlite3* db, const std::string& sql) {
    const char* next = sql.c_str();
    while (*next != '\0') {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db, next, -1, &stmt, &tail) != SQLITE_OK) return;
        if (stmt != nullptr) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
            }
            sqlite3_finalize(stmt);
        }
        if (g_ticks > kMaxTicks || tail == nullptr || tail == next) return;
        next = tail;
    }
}

// One store per schema, made once: each input fills the empty tables and empties them again,
// which costs far less than creating the tables anew.
struct Store {
    const char* uri;
    sqlite3* db = nullptr;
};

Store& OpenStore(bool contractTypes) {
    static Store stores[2] = {{"file:/ferrolin-fuzz-host-store-untyped?vfs=memdb"},
                              {"file:/ferrolin-fuzz-host-store?vfs=memdb"}};
    Store& store = stores[contractTypes ? 1 : 0];
    if (store.db != nullptr) return store;
    if (sqlite3_open_v2(store.uri, &store.db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI,
                        nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s: %s\n", store.uri, sqlite3_errmsg(store.db));
        std::abort();
    }
    const std::string schema = contractTypes ? quorvel::ContractSchemaSql() : UntypedSchemaSql();
    if (sqlite3_exec(store.db, schema.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot create the tables: %s\n", sqlite3_errmsg(store.db));
        std::abort();
    }
    sqlite3_limit(store.db, SQLITE_LIMIT_LENGTH, 65536);
    sqlite3_limit(store.db, SQLITE_LIMIT_SQL_LENGTH, static_cast<int>(kMaxInput));
    sqlite3_limit(store.db, SQLITE_LIMIT_COMPOUND_SELECT, 16);
    sqlite3_limit(store.db, SQLITE_LIMIT_EXPR_DEPTH, 100);
    return store;
}

void FillStore(const Store& store, const std::string& fixture) {
    sqlite3_set_authorizer(store.db, Authorize, nullptr);
    g_ticks = 0;
    sqlite3_progress_handler(store.db, kOpsPerTick, CountTick, nullptr);
    RunFixture(store.db, fixture);
    sqlite3_progress_handler(store.db, 0, nullptr, nullptr);
    sqlite3_set_authorizer(store.db, nullptr, nullptr);
}

void EmptyStore(const Store& store) {
    for (const quorvel::TableRules* rules : quorvel::ContractTableRules()) {
        const std::string sql = "DELETE FROM " + std::string(rules->table);
        if (sqlite3_exec(store.db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "cannot empty %s: %s\n", sql.c_str(), sqlite3_errmsg(store.db));
            std::abort();
        }
    }
}

// Load's verdict is empty or one line that starts with the name of the table at fault.
bool IsOneLineAboutATable(const std::string& problem) {
    if (problem.find_first_of("\r\n") != std::string::npos) return false;
    for (const quorvel::TableRules* rules : quorvel::ContractTableRules()) {
        const std::string_view table = rules->table;
        if (problem.starts_with(table) && problem.size() > table.size() &&
            problem[table.size()] == ' ') {
            return true;
        }
    }
    return false;
}

// The account as the store holds it, for the record the cursor delivers for it.
struct StoredAccount {
    std::int64_t seq = 0;
    AccountSumRecord record{};
};

// The accounts of one data set read straight from the store, in seq order, with their amounts,
// selected by the data ID as the cursor selects them.
std::vector<StoredAccount> ReadAccounts(sqlite3* db, const char* dataId) {
    std::vector<StoredAccount> accounts;
    std::map<std::int64_t, std::size_t> bySeq;
    quorvel::Statement rows(db,
                            "SELECT seq, account_code, status, nature_code FROM account "
                            "WHERE data_id = ?1 ORDER BY seq");
    rows.BindStoredKey(1, "account", "data_id", dataId);
    while (rows.Next() == quorvel::Statement::Step::Row) {
        StoredAccount account;
        account.seq = rows.Int(0);
        account.record.accountCode = static_cast<std::int32_t>(rows.Int(1));
        account.record.status = static_cast<std::int8_t>(rows.Int(2));
        account.record.natureCode = static_cast<std::uint32_t>(rows.Int(3));
        bySeq[account.seq] = accounts.size();
        accounts.push_back(account);
    }
    quorvel::Statement amounts(db,
                               "SELECT seq, amount_set, slot, debit, credit FROM account_amount "
                               "WHERE data_id = ?1");
    amounts.BindStoredKey(1, "account_amount", "data_id", dataId);
    while (amounts.Next() == quorvel::Statement::Step::Row) {
        const auto found = bySeq.find(amounts.Int(0));
        if (found == bySeq.end()) continue;
        AccountSumRecord& record = accounts[found->second].record;
        const bool first = amounts.Int(1) == 0;
        const auto slot = static_cast<std::size_t>(amounts.Int(2));
        (first ? record.debit0 : record.debit1)[slot] = amounts.Int(3);
        (first ? record.credit0 : record.credit1)[slot] = amounts.Int(4);
    }
    return accounts;
}

bool SameStoredValues(const AccountSumRecord& delivered, const AccountSumRecord& stored) {
    return delivered.accountCode == stored.accountCode && delivered.status == stored.status &&
           delivered.natureCode == stored.natureCode &&
           std::memcmp(delivered.debit0, stored.debit0, sizeof stored.debit0) == 0 &&
           std::memcmp(delivered.debit1, stored.debit1, sizeof stored.debit1) == 0 &&
           std::memcmp(delivered.credit0, stored.credit0, sizeof stored.credit0) == 0 &&
           std::memcmp(delivered.credit1, stored.credit1, sizeof stored.credit1) == 0;
}

// A numeric setting as the store holds it: the default when absent, nullopt when the value is
// not a decimal 32-bit integer (the engine refuses it then).
std::optional<std::int32_t> StoredIntSetting(sqlite3* db, const char* key, std::int32_t fallback) {
    quorvel::Statement query(db, "SELECT value FROM host_setting WHERE key = ?1");
    query.BindText(1, key);
    if (query.Next() != quorvel::Statement::Step::Row) return fallback;
    const std::string value = query.Raw(0);
    std::int32_t number = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

// What the engine answered on one store, gathered while its lines on standard error are caught.
struct EngineAnswers {
    bool refused = false;      // some call answered kEngineBadData
    bool storeError = false;   // some call answered kEngineStoreError
    bool settingsOk = true;    // Initiate and ExpSysLink answered the stored numbers
    bool cursorsOk = true;     // every cursor delivered its count of records, as stored
    bool textsOk = true;       // every statement text came with its NUL, or not at all
    bool walkComplete = true;  // WalkDat delivered every data_set row
};

void Note(EngineAnswers& answers, std::int32_t status) {
    answers.refused = answers.refused || status == kEngineBadData;
    answers.storeError = answers.storeError || status == kEngineStoreError;
}

void CheckSetting(EngineAnswers& answers, sqlite3* db, const char* key, std::int32_t answer,
                  bool accepted) {
    const std::optional<std::int32_t> stored = StoredIntSetting(db, key, 0);
    // The stored number may itself be -21: that answer is then no refusal.
    if (!(stored && *stored == answer)) Note(answers, answer);
    if (accepted) answers.settingsOk = answers.settingsOk && stored && answer == *stored;
}

void WalkCursor(EngineAnswers& answers, quorvel::HostStore& store, sqlite3* db,
                const DataSetInfo& dataSet, bool accepted) {
    quorvel::StandInAccountSumCursor cursor(store);
    cursor.AttachSetMgr(quorvel::EngineSetMgr());
    cursor.AttachOptLink(quorvel::EngineOptLink());
    cursor.SetCurDataID(dataSet.dataId);
    const SumQuery query{};
    std::int32_t status = cursor.MoveReady(0, 0, 0, &query, nullptr, 0);
    Note(answers, status);
    std::uint32_t count = 0;
    if (status == quorvel::kEngineOk) {
        status = cursor.GetSumCount(&count);
        Note(answers, status);
    }
    std::vector<AccountSumRecord> records;
    while (status == quorvel::kEngineOk && records.size() < kMaxRecords) {
        AccountSumRecord record{};
        status = cursor.MoveNext(&record);
        if (status == quorvel::kEngineOk) records.push_back(record);
    }
    if (status != kHostEndOfData) Note(answers, status);
    cursor.MoveFinish();
    if (!accepted) return;

    const std::vector<StoredAccount> stored = ReadAccounts(db, dataSet.dataId);
    bool same =
        count == stored.size() && records.size() == std::min<std::size_t>(count, kMaxRecords);
    same = same && (status == kHostEndOfData || records.size() == kMaxRecords);
    for (std::size_t i = 0; same && i < records.size(); ++i) {
        same = SameStoredValues(records[i], stored[i].record);
    }
    answers.cursorsOk = answers.cursorsOk && same;
}

void ReadDataSet(EngineAnswers& answers, quorvel::HostStore& store, const DataSetInfo& dataSet) {
    quorvel::StandInStatementStore statements(store);
    statements.AttachSetMgr(quorvel::EngineSetMgr());
    statements.AttachOptLink(quorvel::EngineOptLink());
    statements.SetCurDataID(dataSet.dataId);
    for (const std::int32_t kind : {100, 0, 1000}) {
        char* text = nullptr;
        std::int32_t length = -1;
        const std::int32_t status = statements.GetDataType02(kind, &text, &length);
        Note(answers, status);
        // The body is handed out with its NUL; a failed call hands out nothing.
        answers.textsOk =
            answers.textsOk &&
            (status == quorvel::kEngineOk ? text != nullptr && length >= 0 && text[length] == '\0'
                                          : text == nullptr);
        CoTaskMemFree(text);
    }

    quorvel::StandInTaxSettings tax(store);
    tax.AttachSetMgr(quorvel::EngineSetMgr());
    tax.SetCurDataID(dataSet.dataId);
    TaxSettingsInfo info{};
    Note(answers, tax.Get(&info));
}

EngineAnswers AskEngine(const char* uri, sqlite3* db, bool accepted) {
    EngineAnswers answers;
    quorvel::HostStore store;
    if (auto opened = store.OpenPath(uri); !opened) {
        std::fprintf(stderr, "the engine cannot open the store: %s\n", opened.Why().c_str());
        std::abort();
    }

    quorvel::StandInConnection connection(store);
    CheckSetting(answers, db, "initiate_result", connection.Initiate(), accepted);
    CheckSetting(answers, db, "exp_sys_link", connection.ExpSysLink(), accepted);

    quorvel::StandInUserSession session(store);
    char user[kUserIdSize] = {};
    std::int32_t status = session.GetCurUserID(user);
    Note(answers, status);
    if (status == quorvel::kEngineOk) {
        std::int32_t no1 = 0;
        std::int32_t no2 = 0;
        Note(answers, session.GetSelectedNo(user, &no1, &no2));
    }

    quorvel::StandInDataSetTable table(store);
    table.GetSelectedInfo();
    HostDatCursor walk = 0;
    table.GetDatCursor(&walk);
    Note(answers, table.ReadyDat(walk, 0));
    std::vector<DataSetInfo> dataSets;
    DataSetInfo info{};
    while ((status = table.WalkDat(&info, walk)) == quorvel::kEngineOk) dataSets.push_back(info);
    Note(answers, status);
    table.ReleaseDatCursor(walk);
    if (accepted) {
        quorvel::Statement rows(db, "SELECT count(*) FROM data_set");
        answers.walkComplete = rows.Next() == quorvel::Statement::Step::Row &&
                               static_cast<std::size_t>(rows.Int(0)) == dataSets.size();
    }

    for (const DataSetInfo& dataSet : dataSets) {
        WalkCursor(answers, store, db, dataSet, accepted);
        ReadDataSet(answers, store, dataSet);
    }
    return answers;
}

// Catches what the engine says on standard error (through stdio), while libFuzzer and the
// sanitizers, which write to the descriptor, still report.
class CaughtStderr {
public:
    CaughtStderr() : m_saved(stderr) {
        m_stream = open_memstream(&m_buffer, &m_size);
        if (m_stream == nullptr) std::abort();
        stderr = m_stream;
    }
    CaughtStderr(const CaughtStderr&) = delete;
    CaughtStderr& operator=(const CaughtStderr&) = delete;
    ~CaughtStderr() {
        Release();
        std::free(m_buffer);
    }

    // Gives standard error back and answers what was said.
    std::string Release() {
        if (m_stream != nullptr) {
            stderr = m_saved;
            std::fclose(m_stream);
            m_stream = nullptr;
        }
        return std::string(m_buffer != nullptr ? m_buffer : "", m_size);
    }

private:
    FILE* m_saved;
    FILE* m_stream = nullptr;
    char* m_buffer = nullptr;
    std::size_t m_size = 0;
};

// Every line the engine says names the stand-in engine first.
bool EveryLineIsTheEngines(std::string_view said) {
    while (!said.empty()) {
        if (!said.starts_with("quorvel: ")) return false;
        const std::size_t feed = said.find('\n');
        if (feed == std::string_view::npos) return false;
        said.remove_prefix(feed + 1);
    }
    return true;
}

}  // namespace
}  // namespace ferrolin

// SQLite allocates and frees at every statement, and recycling ASan's full quarantine took half
// of each run; a smaller one still holds the blocks that a run freed last.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The engine opens the store by name, and only a URI names a shared in-memory database.
    sqlite3_config(SQLITE_CONFIG_URI, 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ferrolin;
    if (size == 0 || size > kMaxInput) return 0;
    const bool contractTypes = (data[0] & 1) == 0;
    const std::string fixture = fuzz::AsText(data + 1, size - 1);
    if (fixture.find('\0') != std::string::npos) return 0;

    const Store& store = OpenStore(contractTypes);
    FillStore(store, fixture);
    const ferrolin::Result<void> checked = quorvel::CheckStoreRows(store.db);
    FUZZ_CHECK(checked || IsOneLineAboutATable(checked.Why()));
    const bool accepted = checked.Ok();

    CaughtStderr caught;
    const EngineAnswers answers = AskEngine(store.uri, store.db, accepted);
    const std::string said = caught.Release();
    EmptyStore(store);

    FUZZ_CHECK(!answers.storeError);
    // The engine never refuses what load accepts; when it refuses, it says why.
    FUZZ_CHECK(!answers.refused || !accepted);
    FUZZ_CHECK(!answers.refused || !said.empty());
    FUZZ_CHECK(EveryLineIsTheEngines(said));
    FUZZ_CHECK(answers.settingsOk);
    FUZZ_CHECK(answers.walkComplete);
    FUZZ_CHECK(answers.cursorsOk);
    FUZZ_CHECK(answers.textsOk);
    return 0;
}
