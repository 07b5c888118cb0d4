#pragma once
// A file system for SQLite that fails on cue: it wraps the default one and, once told to, lets a
// given number of reads (or lock requests) through and fails every one after them, or only the
// one after them, with the I/O error a failing disk gives or the "busy" of a store that another
// program holds for a moment. Registered as the default while it lives, so every connection the
// engine opens goes through it.

#include <sqlite3.h>

namespace quorvel::test {

class FailingVfs {
public:
    enum class Fault {
        ReadError,  // xRead answers SQLITE_IOERR_READ
        Busy,       // xLock answers SQLITE_BUSY
    };

    FailingVfs();
    ~FailingVfs();
    FailingVfs(const FailingVfs&) = delete;
    FailingVfs& operator=(const FailingVfs&) = delete;

    // From now on `allowed` operations of the fault's kind succeed and every later one fails,
    // or (`once`) only the next one fails and those after it succeed again.
    void FailAfter(Fault fault, int allowed, bool once = false);
    // Counts operations of the fault's kind without failing any.
    void CountOnly(Fault fault);

    // Operations of the fault's kind since FailAfter or CountOnly, and how many of them failed.
    int Operations() const { return m_operations; }
    int Failures() const { return m_failures; }

    // Whether the next operation of `fault`'s kind fails; counts it. For the wrapped files.
    bool Fails(Fault fault);
    sqlite3_vfs* Real() const { return m_real; }

private:
    sqlite3_vfs m_vfs{};
    sqlite3_vfs* m_real = nullptr;
    Fault m_fault = Fault::ReadError;
    int m_allowed = -1;  // -1: never fail
    bool m_once = false;
    int m_operations = 0;
    int m_failures = 0;
};

}  // namespace quorvel::test
