/*
 * Implements FailingVfs as a VFS that forwards every call to the VFS that was the default when it
 * was built. Reads and lock requests first ask Fails whether to return an error. Each file SQLite
 * opens through it is a WrappedFile that holds the owning FailingVfs. The real VFS's file sits
 * right after the wrapper in the same block, which is why szOsFile adds the two sizes. Fails
 * counts the calls of the armed kind in counters that FailAfter and CountOnly reset, so a test
 * arms a fault and then reads Operations and Failures after the engine has run.
 */
#include "tests/quorvel/support/FailingVfs.h"

#include <cstddef>

namespace quorvel::test {
namespace {

// Our file, followed in the same allocation by the real file system's.
struct WrappedFile {
    // base must stay first: SQLite passes the start of the block as the sqlite3_file*, and Wrapped
    // casts it straight back.
    sqlite3_file base;
    FailingVfs* vfs;
    // this + 1 is the first byte past the wrapper, where Open had the real VFS build its file.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

WrappedFile* Wrapped(sqlite3_file* file) { return reinterpret_cast<WrappedFile*>(file); }
sqlite3_file* Real(sqlite3_file* file) { return Wrapped(file)->Real(); }

// Close and the other plain pass-throughs hand the real file to its own methods; only Read and
// Lock consult the fault.
int Close(sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); }
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    // Fails counts a read only while ReadError is the armed fault; an injected failure never
    // reaches the real file, so the buffer is left untouched.
    if (Wrapped(file)->vfs->Fails(FailingVfs::Fault::ReadError)) return SQLITE_IOERR_READ;
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) { return Real(file)->pMethods->xSync(Real(file), flags); }
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    // A Busy answer skips the real xLock, so the lock level the real file holds does not change.
    if (Wrapped(file)->vfs->Fails(FailingVfs::Fault::Busy)) return SQLITE_BUSY;
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

// Version 1: no shared memory or memory mapping, which the engine's stores (rollback journal,
// mmap_size 0) do not use.
const sqlite3_io_methods kMethods = {1,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr};

// The constructor sets pAppData to the FailingVfs, so every VFS-level call reaches the wrapped
// default through it.
sqlite3_vfs* RealVfs(sqlite3_vfs* vfs) { return static_cast<FailingVfs*>(vfs->pAppData)->Real(); }

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    WrappedFile* wrapped = Wrapped(file);
    // Cleared first, so if the real open fails before setting its methods, SQLite finds none and
    // never calls Close on a half-built file.
    wrapped->base.pMethods = nullptr;
    wrapped->vfs = static_cast<FailingVfs*>(vfs->pAppData);
    sqlite3_vfs* real = RealVfs(vfs);
    // The real file is built in the bytes after the wrapper, which szOsFile sized for the real
    // VFS.
    const int rc = real->xOpen(real, name, wrapped->Real(), flags, outFlags);
    // SQLite closes a file whose methods are set, also after a failed open.
    if (wrapped->Real()->pMethods != nullptr) wrapped->base.pMethods = &kMethods;
    return rc;
}
int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    return RealVfs(vfs)->xDelete(RealVfs(vfs), name, syncDir);
}
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    return RealVfs(vfs)->xAccess(RealVfs(vfs), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return RealVfs(vfs)->xFullPathname(RealVfs(vfs), name, size, out);
}
int Randomness(sqlite3_vfs* vfs, int size, char* out) {
    return RealVfs(vfs)->xRandomness(RealVfs(vfs), size, out);
}
int Sleep(sqlite3_vfs* vfs, int microseconds) {
    return RealVfs(vfs)->xSleep(RealVfs(vfs), microseconds);
}
int CurrentTime(sqlite3_vfs* vfs, double* out) {
    return RealVfs(vfs)->xCurrentTime(RealVfs(vfs), out);
}
int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
    return RealVfs(vfs)->xGetLastError(RealVfs(vfs), size, out);
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
    return RealVfs(vfs)->xCurrentTimeInt64(RealVfs(vfs), out);
}

}  // namespace

// Registering with makeDflt 1 routes every later sqlite3_open that names no VFS through this one.
FailingVfs::FailingVfs() : m_real(sqlite3_vfs_find(nullptr)) {
    // Version 2 reaches as far as xCurrentTimeInt64; the system-call hooks of version 3 stay
    // unset.
    m_vfs.iVersion = 2;
    // For example, on a 64-bit build the wrapper is 16 bytes, so a real szOsFile of 100 gives 116.
    m_vfs.szOsFile = static_cast<int>(sizeof(WrappedFile)) + m_real->szOsFile;
    m_vfs.mxPathname = m_real->mxPathname;
    m_vfs.zName = "quorvel-test-failing";
    m_vfs.pAppData = this;
    m_vfs.xOpen = Open;
    m_vfs.xDelete = Delete;
    m_vfs.xAccess = Access;
    m_vfs.xFullPathname = FullPathname;
    m_vfs.xRandomness = Randomness;
    m_vfs.xSleep = Sleep;
    m_vfs.xCurrentTime = CurrentTime;
    m_vfs.xGetLastError = GetLastError;
    m_vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    sqlite3_vfs_register(&m_vfs, 1);
}

// Re-registering the saved VFS as default makes connections opened after this object goes use the
// original file system again.
FailingVfs::~FailingVfs() {
    sqlite3_vfs_unregister(&m_vfs);
    sqlite3_vfs_register(m_real, 1);
}

// Resetting the counters makes Operations and Failures count from this call on.
void FailingVfs::FailAfter(Fault fault, int allowed, bool once) {
    m_fault = fault;
    m_allowed = allowed;
    m_once = once;
    m_operations = 0;
    m_failures = 0;
}

// An allowed of -1 never passes the >= 0 test in Fails, so operations are counted and none fail.
void FailingVfs::CountOnly(Fault fault) { FailAfter(fault, -1); }

bool FailingVfs::Fails(Fault fault) {
    if (fault != m_fault) return false;
    // With FailAfter(ReadError, 2), reads 0 and 1 pass and every read from 2 on fails; with once
    // set, only read 2 fails and read 3 passes again.
    const bool fails =
        m_allowed >= 0 && (m_once ? m_operations == m_allowed : m_operations >= m_allowed);
    // Each operation is judged against allowed before it is counted, so the count starts at 0.
    ++m_operations;
    if (fails) ++m_failures;
    return fails;
}

}  // namespace quorvel::test
