#pragma once
// A file opened for reading by its native path (UTF-8: a Unix path on Linux, the Windows path
// itself on Windows), only when it is a regular file: on Linux not a FIFO or a device (opened
// without waiting for a writer), on Windows a disk file that is not a folder, reached without a
// symbolic link or mount point as its last component. What is read is a descriptor, so that the
// shared reads and closes serve both systems.

#include <cstdint>
#include <string>

namespace ferrolin {

struct ReadableFile {
    int fd = -1;             // open when the file was opened; the caller closes it
    std::uint64_t size = 0;  // its size when it was opened
    bool notAFile = false;   // something other than a regular file is at the path
    int error = 0;           // errno when it could not be opened (0 when notAFile)
};

ReadableFile OpenReadableFile(const std::string& nativePath);

}  // namespace ferrolin
