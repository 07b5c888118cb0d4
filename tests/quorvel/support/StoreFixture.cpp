/*
 * Builds a store for each test: the constructor creates the contract's tables and runs the test's
 * SQL in store.db inside a fresh temporary folder, then points QUORVEL_STORE at it. The destructor
 * removes that variable again.
 */
#include "tests/quorvel/support/StoreFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>

#include "quorvel/engine/store/StoreContract.h"
#include "tests/support/Environment.h"

namespace quorvel::test {

// m_folder is declared before m_store, so the folder exists when its path is taken.
StoreFixture::StoreFixture(const std::string& sql) : m_store(m_folder.Path() / "store.db") {
    Exec(ContractSchemaSql());
    Exec(sql);
    ferrolin::test::SetEnvironment("QUORVEL_STORE", m_store.string());
}

StoreFixture::~StoreFixture() { ferrolin::test::UnsetEnvironment("QUORVEL_STORE"); }

void StoreFixture::Exec(const std::string& sql) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(m_store.string().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error != nullptr ? error : "") << "\n" << sql;
    sqlite3_free(error);
    sqlite3_close(db);
}

}  // namespace quorvel::test
