/*
 * Opens a file by its UTF-8 native path with CreateFileW, reports what the handle refers to as a
 * struct stat and a FileIdentity, and hands a handle over to the C runtime as a descriptor. Each
 * function sets errno when it fails. DescriptorOfHandle takes over the handle it is given:
 * afterwards the handle is either the descriptor's or already closed.
 */
#include "platform/paths/win32/NativeHandle.h"

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <climits>

#include "platform/paths/SystemAnswerSeam.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/WideText.h"

namespace ferrolin {

HANDLE OpenNativeHandle(const std::string& nativePath, DWORD access, DWORD share, DWORD creation,
                        DWORD flags) {
    // The test seam is asked first, so an injected error wins even for a path that would not
    // convert.
    if (const int injected = InjectedSystemError(nativePath)) {
        errno = injected;
        return INVALID_HANDLE_VALUE;
    }
    const auto wide = WideFromUtf8(nativePath);
    if (!wide || wide->empty()) {
        // An empty path is ENOENT, as for a name that is not there; text that does not convert is
        // EINVAL.
        errno = wide ? ENOENT : EINVAL;
        return INVALID_HANDLE_VALUE;
    }
    const HANDLE handle =
        ::CreateFileW(wide->c_str(), access, share, nullptr, creation, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE) ErrnoFromLastError();
    return handle;
}

bool StatusOfHandle(HANDLE handle, HandleStatus* status) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info)) {
        ErrnoFromLastError();
        return false;
    }
    const bool folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const bool readOnly = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    status->info = {};
    // A read-only folder, for example, becomes S_IFDIR | 0444.
    status->info.st_mode =
        static_cast<unsigned short>((folder ? S_IFDIR : S_IFREG) | (readOnly ? 0444 : 0666));
    // A high half of 1 and a low half of 0 give 4294967296, which the next step clamps to
    // LONG_MAX.
    const unsigned long long size =
        (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    // The C runtime's st_size holds 31 bits: a larger file is shown at that limit, which is
    // larger than any file the services read whole.
    status->info.st_size = size > LONG_MAX ? LONG_MAX : static_cast<long>(size);
    // The link count is clamped so that the short cannot wrap to a negative value.
    status->info.st_nlink =
        static_cast<short>(info.nNumberOfLinks > SHRT_MAX ? SHRT_MAX : info.nNumberOfLinks);
    status->info.st_dev = info.dwVolumeSerialNumber;
    status->identity.device = info.dwVolumeSerialNumber;
    // The volume serial and the 64-bit file index together let two paths to one file compare
    // equal.
    status->identity.inode =
        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    status->reparsePoint = (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    status->disk = ::GetFileType(handle) == FILE_TYPE_DISK;
    return true;
}

int DescriptorOfHandle(HANDLE handle, bool readOnly) {
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle),
                                     _O_BINARY | (readOnly ? _O_RDONLY : 0));
    // Whatever the cause, the handle is closed here so the caller never keeps it, and errno reads
    // EMFILE.
    if (fd < 0) {
        ::CloseHandle(handle);
        errno = EMFILE;
    }
    return fd;
}

}  // namespace ferrolin
