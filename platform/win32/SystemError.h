#pragma once
// Windows' error codes told as the errno values that the project's shared code reads, so that one
// rule serves both systems: "no such file" and "not a folder on the way" mean absent
// (ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND -> ENOENT), every other failure is a failure.

namespace ferrolin {

// The errno value for a Windows error code; EIO for any code without a closer one.
int ErrnoFromWindowsError(unsigned long error);
// Sets errno from GetLastError() and answers it.
int ErrnoFromLastError();

}  // namespace ferrolin
