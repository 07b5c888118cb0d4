#pragma once
// The stand-in host's data: one SQLite database, named by QUORVEL_STORE, opened read-only and
// shared by every engine object of the process. The engine never writes to it.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/result/Result.h"

namespace quorvel {

class HostStore {
public:
    HostStore() = default;
    HostStore(const HostStore&) = delete;
    HostStore& operator=(const HostStore&) = delete;
    ~HostStore();

    // Opens the database that QUORVEL_STORE names (or `path`) and checks that it holds the store's
    // tables. An open store stays open; a failure says why it cannot be opened or read.
    ferrolin::Result<void> Open();
    ferrolin::Result<void> OpenPath(const std::string& path);
    void Close();

    // The open database, opening it on first use; null when it cannot be opened.
    sqlite3* Db();

    // A host_setting value in code page 932: the stored value, `defaultValue` (UTF-8) when the key
    // is absent. A failure, reported, with its engine status as the code, when the store cannot
    // be read (kEngineStoreError) or the row breaks the contract (kEngineBadData).
    ferrolin::Result<std::string> TextSetting(std::string_view key, std::string_view defaultValue);
    // A host_setting value that must be a decimal 32-bit integer; a value that is not one is a
    // broken value (kEngineBadData).
    ferrolin::Result<std::int32_t> IntSetting(std::string_view key, std::int32_t defaultValue);

    // Says on standard error (UTF-8) what is wrong with the store; a repeat of the last message
    // is not said again.
    void Report(const std::string& problem);

private:
    sqlite3* m_db = nullptr;
    std::string m_lastReport;
};

}  // namespace quorvel
