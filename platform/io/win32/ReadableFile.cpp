#include "platform/io/ReadableFile.h"

#include <cerrno>

#include "platform/io/win32/HeldFolders.h"
#include "platform/paths/win32/NativeHandle.h"
#include "platform/win32/SystemError.h"

namespace ferrolin {

ReadableFile OpenReadableFile(const std::string& nativePath) {
    ReadableFile file;
    // Opened as it is, a folder too (backup semantics), so that what is there can be told: a
    // symbolic link, junction or mount point at the path is the entry itself and refused below.
    // Others may read and write it meanwhile, as the file's readers always allowed. The long form
    // of the path, so that a file deep below its drive's root is read as any other.
    const std::optional<std::wstring> path = WholeWidePath(nativePath);
    if (!path) {
        file.error = errno;
        return file;
    }
    const HANDLE handle = ::CreateFileW(
        path->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
        FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        file.error = ErrnoFromLastError();
        return file;
    }
    HandleStatus status;
    if (!StatusOfHandle(handle, &status)) {
        file.error = errno;
        ::CloseHandle(handle);
        return file;
    }
    if (!status.disk || status.reparsePoint || !S_ISREG(status.info.st_mode)) {
        ::CloseHandle(handle);
        file.notAFile = true;
        return file;
    }
    // Held at 2 GiB by the C runtime's size: more than any file read here may have.
    file.size = static_cast<std::uint64_t>(status.info.st_size);
    file.fd = DescriptorOfHandle(handle, true);
    if (file.fd < 0) file.error = errno;
    return file;
}

}  // namespace ferrolin
