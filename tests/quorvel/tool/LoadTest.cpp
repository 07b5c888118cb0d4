// quorvel-host load and schema, run as the program they are: the same on both systems.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "quorvel/engine/store/HostStore.h"
#include "quorvel/engine/store/Statement.h"
#include "quorvel/engine/store/StoreContract.h"
#include "tests/quorvel/support/ToolRun.h"
#include "tests/support/Bytes.h"
#include "tests/support/Environment.h"
#include "tests/support/TempFolder.h"

namespace quorvel {
namespace {

using ferrolin::test::ReadFileBytes;
using ferrolin::test::TempFolder;
using ferrolin::test::WriteFileBytes;

using test::RunTool;
using test::ToolRun;

TEST(QuorvelHostLoad, BuildsTheStoreOrSaysWhyNot) {
    TempFolder folder;
    const auto store = folder.Path() / "s.db";
    const std::string schema = ContractSchemaSql();
    struct Case {
        std::string script;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {schema + "INSERT INTO host_setting VALUES ('current_user', '鈴木');", 0, ""},
        {schema + "ALTER TABLE data_set DROP COLUMN company_law_flag;", 1,
         "table data_set has no column company_law_flag"},
        {"CREATE TABLE host_setting (key TEXT, value TEXT);", 1, "missing table user_selection"},
        {schema + "\n\nINSERT INTO nowhere VALUES (1);", 1, "line "},
        {"", 1, "missing table host_setting"},
        // Data without the contract before it: the line says how a store is made. A table the
        // contract does not have is no such case.
        {"INSERT INTO host_setting VALUES ('current_user', '鈴木');", 1,
         "line 1: no such table: host_setting (a store is the contract first: quorvel-host "
         "schema, then the data; see docs/stand-in-host.md)\n"},
        {schema + "INSERT INTO nowhere VALUES (1);", 1, "no such table: nowhere\n"},
    };
    WriteFileBytes(store, "old contents");
    for (const Case& c : cases) {
        WriteFileBytes(folder.Path() / "f.sql", c.script);
        const ToolRun run =
            RunTool(folder, {"load", (folder.Path() / "f.sql").string(), store.string()});
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        if (c.status != 0) {
            EXPECT_EQ(ReadFileBytes(store), "old contents") << "a failed load keeps the store";
        } else {
            HostStore opened;
            ASSERT_TRUE(opened.OpenPath(store.string()));
            EXPECT_EQ(opened.TextSetting("current_user", "").Value(), ferrolin::test::Sjis("鈴木"));
            opened.Close();
            WriteFileBytes(store, "old contents");
        }
    }
    // The SQL error names the line on which the failing statement starts.
    WriteFileBytes(folder.Path() / "f.sql", schema + "\n\nINSERT INTO nowhere VALUES (1);");
    const auto lines = std::count(schema.begin(), schema.end(), '\n');
    const ToolRun run =
        RunTool(folder, {"load", (folder.Path() / "f.sql").string(), store.string()});
    EXPECT_NE(run.err.find("line " + std::to_string(lines + 3) + ":"), std::string::npos)
        << run.err;
    // Nothing is left beside the store.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        files += entry.path().filename().string().find(".loading-") != std::string::npos;
    }
    EXPECT_EQ(files, 0);
}

// One value of the new store, read as text.
std::string StoreValue(const std::filesystem::path& store, const std::string& sql) {
    HostStore opened;
    if (!opened.OpenPath(store.string())) return "cannot open";
    Statement query(opened.Db(), sql.c_str());
    return query.Next() == Statement::Step::Row ? query.Raw(0) : "no row";
}

// The fixture runs in one transaction of load's own, yet means what it means to SQLite: its own
// transactions and savepoints, triggers, semicolons inside values, statements far longer than a
// chunk of the file. The checks read what the store holds, never a TEMP table of the fixture's.
TEST(QuorvelHostLoad, RunsTheFixtureAsSqliteWould) {
    TempFolder folder;
    const auto store = folder.Path() / "s.db";
    const std::string schema = ContractSchemaSql();
    const std::int64_t first =
        1 + std::count(schema.begin(), schema.end(), '\n');  // the data's line
    const std::string line = "line " + std::to_string(first);
    const std::string longBody(300 * 1024, 'n');
    struct Case {
        std::string data;
        std::string message;  // empty: the load succeeds
        std::string query;
        std::string value;
    };
    const std::string next = "line " + std::to_string(first + 1);
    const Case cases[] = {
        {"BEGIN;\nINSERT INTO host_setting VALUES ('a', '1');\nCOMMIT;", "",
         "SELECT group_concat(key) FROM host_setting", "a"},
        {"BEGIN;\nINSERT INTO host_setting VALUES ('a', '1');\nROLLBACK;\n"
         "INSERT INTO host_setting VALUES ('b', '2');",
         "", "SELECT group_concat(key) FROM host_setting", "b"},
        {"SAVEPOINT s; INSERT INTO host_setting VALUES ('a', '1');\nROLLBACK TO s;\n"
         "INSERT INTO host_setting VALUES ('b', '2'); RELEASE s;",
         "", "SELECT group_concat(key) FROM host_setting", "b"},
        {"CREATE TABLE log (t TEXT);\n"
         "CREATE TRIGGER g AFTER INSERT ON host_setting BEGIN\n"
         "  INSERT INTO log VALUES ('a;b');\n  INSERT INTO log VALUES (new.value);\nEND;\n"
         "INSERT INTO host_setting VALUES ('k', 'v;w');",
         "", "SELECT group_concat(t, '|') FROM log", "a;b|v;w"},
        {"INSERT INTO host_setting VALUES ('a', '1');\nVACUUM;\n"
         "INSERT INTO host_setting VALUES ('b', '2');",
         "", "SELECT group_concat(key) FROM host_setting", "a,b"},
        {"INSERT INTO statement_text VALUES ('D1', 0, '" + longBody + "');", "",
         "SELECT length(body) FROM statement_text", std::to_string(longBody.size())},
        // A COMMIT or ROLLBACK without the fixture's own BEGIN is SQLite's error, as it was
        // before load had a transaction.
        {"INSERT INTO host_setting VALUES ('a', '1');\nCOMMIT;",
         next + ": cannot commit - no transaction is active", "", ""},
        {"ROLLBACK;", line + ": cannot rollback - no transaction is active", "", ""},
        // Rows of a transaction never committed would be lost, or kept, without a word.
        {"INSERT INTO host_setting VALUES ('a', '1');\nBEGIN;\n"
         "INSERT INTO host_setting VALUES ('b', '2');",
         next + ": the transaction begun here is never committed", "", ""},
        // The line named is the failing statement's own, past the comments before it.
        {"-- the next statement fails\n/* twice */ INSERT INTO nowhere VALUES (1);",
         next + ": no such table: nowhere", "", ""},
        {std::string("INSERT INTO host_setting VALUES ('a', '1');\n") + '\0',
         next + ": a NUL byte, which SQL text cannot hold", "", ""},
        {"INSERT INTO account_amount VALUES ('D1', 1, 0, 0, 'abc', 0);\n"
         "CREATE TEMP TABLE account_amount (data_id, seq, amount_set, slot, debit, credit);",
         "account_amount (data_id D1, seq 1, amount_set 0, slot 0): debit holds the text 'abc', "
         "not an integer",
         "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.substr(0, 80));
        WriteFileBytes(store, "old contents");
        WriteFileBytes(folder.Path() / "f.sql", schema + c.data);
        const ToolRun run =
            RunTool(folder, {"load", (folder.Path() / "f.sql").string(), store.string()});
        if (c.message.empty()) {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(StoreValue(store, c.query), c.value);
        } else {
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, "quorvel-host: " + (folder.Path() / "f.sql").string() + ": " +
                                   c.message + "\n");
            EXPECT_EQ(ReadFileBytes(store), "old contents");
        }
    }
}

// A path as the tool and the engine take it: UTF-8 on Linux, the Windows path in UTF-8 there.
std::string NativePath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Names beyond the ANSI code page reach the file calls whole: the tool's words, the fixture it
// reads, the store it puts in place, and QUORVEL_STORE as the engine opens it.
TEST(QuorvelHostLoad, FilesNamedInJapanese) {
    TempFolder folder;
    const auto fixture = folder.Path() / u8"帳簿.sql";
    const auto store = folder.Path() / u8"帳簿.db";
    WriteFileBytes(
        fixture, std::string(ContractSchemaSql()) + "INSERT INTO host_setting VALUES ('k', 'v');");
    const ToolRun run = RunTool(folder, {"load", NativePath(fixture), NativePath(store)});
    ASSERT_EQ(run.status, 0) << run.err;
    const ferrolin::test::ScopedEnvironment variable("QUORVEL_STORE", NativePath(store));
    HostStore opened;
    const auto open = opened.Open();
    ASSERT_TRUE(open) << open.Why();
    EXPECT_EQ(opened.TextSetting("k", "").Value(), "v");
}

TEST(QuorvelHostSchema, PrintsTheContractThatAFixtureIsBuiltFrom) {
    TempFolder folder;
    const ToolRun schema = RunTool(folder, {"schema"});
    ASSERT_EQ(schema.status, 0) << schema.err;
    EXPECT_EQ(schema.out, ContractSchemaSql());
    EXPECT_EQ(schema.err, "");
    // The printed schema plus a folder's data is a store that load accepts.
    WriteFileBytes(folder.Path() / "f.sql",
                   schema.out + "INSERT INTO host_setting VALUES ('exp_sys_link', '3');");
    const auto store = folder.Path() / "s.db";
    const ToolRun load =
        RunTool(folder, {"load", (folder.Path() / "f.sql").string(), store.string()});
    ASSERT_EQ(load.status, 0) << load.err;
    HostStore opened;
    ASSERT_TRUE(opened.OpenPath(store.string()));
    EXPECT_EQ(opened.TextSetting("exp_sys_link", "").Value(), "3");
}

TEST(QuorvelHostLoad, TheSampleCompanyIsAConsistentStore) {
    TempFolder folder;
    // The sample is data only: it is loaded after the contract, as every fixture is.
    const auto fixture = folder.Path() / "sample.sql";
    WriteFileBytes(fixture, ContractSchemaSql() + ReadFileBytes(std::string(QUORVEL_SAMPLES_DIR) +
                                                                "/sample-company.sql"));
    const auto store = folder.Path() / "sample.db";
    const ToolRun run = RunTool(folder, {"load", fixture.string(), store.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    HostStore opened;
    ASSERT_TRUE(opened.OpenPath(store.string()));
    // Posted balance-sheet accounts balance once the year's net income is carried into them,
    // and the posted income and manufacturing accounts add up to the net income account.
    Statement query(opened.Db(), R"sql(
SELECT m.amount_set,
  sum(CASE WHEN a.nature_code & 0x80000000 AND a.status = 0 THEN m.debit - m.credit END),
  sum(CASE WHEN a.nature_code & 0x60000000 AND a.status = 0 THEN m.credit - m.debit END),
  sum(CASE WHEN a.nature_code = 0x40200040 THEN m.credit - m.debit END)
FROM account a JOIN account_amount m USING (data_id, seq)
WHERE a.data_id = 'MINATO2024' GROUP BY m.amount_set)sql");
    int sets = 0;
    while (query.Next() == Statement::Step::Row) {
        ++sets;
        EXPECT_EQ(query.Int(1), 0) << "set " << query.Int(0);
        EXPECT_EQ(query.Int(2), query.Int(3)) << "set " << query.Int(0);
        EXPECT_GT(query.Int(3), 0);
    }
    EXPECT_EQ(sets, 2);
}

}  // namespace
}  // namespace quorvel
