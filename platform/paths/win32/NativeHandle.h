#pragma once
// CreateFileW on a native path (UTF-8) and the status of what it opened, told in the terms that
// the shared code reads (struct stat, FileIdentity, errno), for the Windows variants of the path
// services. Includes <windows.h>: only files in a win32/ folder include this header.

#include <windows.h>

#include <string>

#include "platform/paths/Existence.h"

namespace ferrolin {

// CreateFileW on the path; INVALID_HANDLE_VALUE with errno set (ErrnoFromWindowsError, or the
// test seam's answer) when it fails.
HANDLE OpenNativeHandle(const std::string& nativePath, DWORD access, DWORD share, DWORD creation,
                        DWORD flags);

struct HandleStatus {
    struct stat info {};        // st_mode (S_IFDIR or S_IFREG), st_size, st_nlink, st_dev
    FileIdentity identity;      // the volume's serial number and the file's index
    bool reparsePoint = false;  // a symbolic link, a junction or a mount point
    bool disk = false;          // FILE_TYPE_DISK: neither a pipe nor a device
};
// False with errno set when the system cannot say.
bool StatusOfHandle(HANDLE handle, HandleStatus* status);

// Hands the handle to the C runtime, so that read, write and close work on it; -1 (the handle
// closed, errno set) when it cannot.
int DescriptorOfHandle(HANDLE handle, bool readOnly);

}  // namespace ferrolin
