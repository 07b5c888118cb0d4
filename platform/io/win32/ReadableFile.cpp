#include "platform/io/ReadableFile.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>

#include "platform/io/win32/FolderChain.h"
#include "platform/win32/SystemError.h"

namespace ferrolin {

ReadableFile OpenReadableFile(const std::string& nativePath) {
    ReadableFile file;
    const std::optional<std::wstring> path = WholeWidePath(nativePath);
    if (!path) {
        file.error = errno;
        return file;
    }
    // Read as it is: a symbolic link or mount point at the path is opened itself and refused
    // below. Others may read and write it meanwhile, as the report's readers always allowed.
    const HANDLE handle =
        ::CreateFileW(path->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        // A folder refuses an open as a file; it is no file rather than a forbidden one.
        const DWORD attributes = ::GetFileAttributesW(path->c_str());
        if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            file.notAFile = true;
        } else {
            file.error = ErrnoFromWindowsError(error);
        }
        return file;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info)) {
        file.error = ErrnoFromLastError();
        ::CloseHandle(handle);
        return file;
    }
    if (::GetFileType(handle) != FILE_TYPE_DISK ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        ::CloseHandle(handle);
        file.notAFile = true;
        return file;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY | _O_RDONLY);
    if (fd < 0) {
        file.error = EMFILE;
        ::CloseHandle(handle);
        return file;
    }
    file.fd = fd;
    file.size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    return file;
}

}  // namespace ferrolin
