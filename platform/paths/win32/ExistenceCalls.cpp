// Examining and opening files on Windows: CreateFileW, the entry's status from its handle.
#include <fcntl.h>
#include <io.h>

#include <cerrno>

#include "platform/paths/Existence.h"
#include "platform/paths/win32/NativeHandle.h"

namespace ferrolin {

EntryStatus ExamineUnixPath(const std::string& nativePath, LastLink link) {
    EntryStatus status;
    // No access asked, only the entry's status, so any other opener's sharing mode allows it;
    // folders open with backup semantics, and Examine opens a reparse point itself.
    const DWORD flags =
        FILE_FLAG_BACKUP_SEMANTICS | (link == LastLink::Examine ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    const HANDLE handle =
        OpenNativeHandle(nativePath, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         OPEN_EXISTING, flags);
    // A device or a pipe (NUL, COM1) has no file information: it is there, and is neither a
    // file nor a folder, as a device is on Linux.
    if (handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) != FILE_TYPE_DISK) {
        ::CloseHandle(handle);
        status.existence = Existence::Present;
        status.info.st_mode = S_IFCHR;
        return status;
    }
    HandleStatus handleStatus;
    if (handle != INVALID_HANDLE_VALUE && StatusOfHandle(handle, &handleStatus)) {
        ::CloseHandle(handle);
        status.existence = Existence::Present;
        status.info = handleStatus.info;
        status.identity = handleStatus.identity;
        status.link = handleStatus.reparsePoint;
        return status;
    }
    status.error = errno;
    if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
    status.existence = ExistenceAfterError(status.error);
    return status;
}

namespace {

DWORD CreationOf(int flags) {
    if ((flags & O_CREAT) && (flags & O_EXCL)) return CREATE_NEW;
    if ((flags & O_CREAT) && (flags & O_TRUNC)) return CREATE_ALWAYS;
    if (flags & O_CREAT) return OPEN_ALWAYS;
    if (flags & O_TRUNC) return TRUNCATE_EXISTING;
    return OPEN_EXISTING;
}

}  // namespace

// The O_ flags that the services open with (O_RDONLY, O_WRONLY, O_RDWR, O_CREAT, O_EXCL,
// O_TRUNC) as CreateFileW takes them; the mode has no meaning there. The file is unshared while
// written and shared only with readers while read; a reparse point as the last component is never
// followed and refused (ELOOP, as O_NOFOLLOW on Linux), and only disk files open.
OpenedEntry OpenUnixPath(const std::string& nativePath, int flags, mode_t /*mode*/) {
    OpenedEntry opened;
    const int accessMode = flags & (O_RDONLY | O_WRONLY | O_RDWR);
    const bool readOnly = accessMode == O_RDONLY;
    const DWORD access = accessMode == O_RDWR     ? GENERIC_READ | GENERIC_WRITE
                         : accessMode == O_WRONLY ? GENERIC_WRITE
                                                  : GENERIC_READ;
    const HANDLE handle =
        OpenNativeHandle(nativePath, access, readOnly ? FILE_SHARE_READ : 0, CreationOf(flags),
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
    if (handle == INVALID_HANDLE_VALUE) {
        opened.error = errno;
        opened.existence = ExistenceAfterError(opened.error);
        return opened;
    }
    HandleStatus status;
    const bool known = StatusOfHandle(handle, &status);
    if (!known || status.reparsePoint || !status.disk) {
        opened.error = !known ? errno : status.reparsePoint ? ELOOP : EINVAL;
        ::CloseHandle(handle);
        opened.existence = Existence::Unknown;
        return opened;
    }
    opened.fd = DescriptorOfHandle(handle, readOnly);
    if (opened.fd < 0) {
        opened.error = errno;
        opened.existence = Existence::Unknown;
        return opened;
    }
    opened.existence = Existence::Present;
    return opened;
}

}  // namespace ferrolin
