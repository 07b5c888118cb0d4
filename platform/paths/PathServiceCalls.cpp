// The system's calls of the path services on Linux, over the drive map.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/paths/Existence.h"
#include "platform/paths/PathRoot.h"
#include "platform/paths/PathServices.h"
#include "platform/paths/WindowsPath.h"
#include "platform/text/Cp932.h"

namespace ferrolin {
namespace {

// Fixed, and any kind outside the listed cases, falls through to DRIVE_FIXED.
UINT TypeOf(DriveKind kind) {
    switch (kind) {
        case DriveKind::Removable:
            return DRIVE_REMOVABLE;
        case DriveKind::Remote:
            return DRIVE_REMOTE;
        case DriveKind::Cdrom:
            return DRIVE_CDROM;
        case DriveKind::Ramdisk:
            return DRIVE_RAMDISK;
        case DriveKind::Fixed:
            break;
    }
    return DRIVE_FIXED;
}

}  // namespace

int _access(const std::string& path, int mode) {
    const auto unixPath = ToUnixPath(path);
    if (!unixPath) return -1;
    // F_OK is always asked, so kAccessExists (0) tests presence only, and kAccessReadWrite (6)
    // adds both W_OK and R_OK.
    int how = F_OK;
    if (mode & kAccessWrite) how |= W_OK;
    if (mode & kAccessRead) how |= R_OK;
    return ::access(unixPath->c_str(), how) == 0 ? 0 : -1;
}

UINT GetDriveTypeA(const std::string& root) {
    const DriveMap& map = DriveMap::Current();
    const PathRoot parsed = ParsePathRoot(root);
    // Only a root itself has a type: "C:", "C:\", "\\server\share" or "\\server\share\".
    if (parsed.end != root.size()) return DRIVE_NO_ROOT_DIR;
    const std::string* unixFolder = nullptr;
    UINT type = DRIVE_NO_ROOT_DIR;
    // A device root such as "\\?\x" is never looked up; an unmapped share or letter leaves
    // unixFolder null and ends as DRIVE_NO_ROOT_DIR.
    if (parsed.kind == PathRootKind::Share && !parsed.isDevice) {
        unixFolder = map.FindShare(parsed.server, parsed.share);
        type = DRIVE_REMOTE;
    } else if (parsed.kind == PathRootKind::DriveAbsolute ||
               parsed.kind == PathRootKind::DriveRelative) {
        if (const DriveEntry* drive = map.FindDrive(parsed.drive)) {
            unixFolder = &drive->unixFolder;
            type = TypeOf(drive->kind);
        }
    }
    if (!unixFolder) return DRIVE_NO_ROOT_DIR;
    // The mapped folder is followed through links, so a link that leads to a directory counts as a
    // drive.
    const EntryStatus folder = ExamineUnixPath(*unixFolder, LastLink::Follow);
    // A mapped folder the system cannot answer for is not a drive that is missing.
    if (folder.existence == Existence::Unknown) return DRIVE_UNKNOWN;
    return folder.IsFolder() ? type : DRIVE_NO_ROOT_DIR;
}

BOOL CreateDirectoryA(const std::string& path) {
    const auto unixPath = ToUnixPath(path);
    // mkdir lowers 0777 by the process umask; a path that does not map fails without any system
    // call.
    return unixPath && ::mkdir(unixPath->c_str(), 0777) == 0 ? 1 : 0;
}

BOOL RemoveDirectoryA(const std::string& path) {
    const auto unixPath = ToUnixPath(path);
    return unixPath && ::rmdir(unixPath->c_str()) == 0 ? 1 : 0;
}

std::string GetTempPathA() {
    const char* tmp = std::getenv("TMPDIR");
    const std::string unixFolder = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    auto windowsPath = ToWindowsPath(unixFolder);
    if (!windowsPath) return {};
    // A backslash is added only when missing: a folder mapped as "X:\tmp" becomes "X:\tmp\", while
    // a mapped root already comes back as "X:\".
    if (!EndsWithChar(*windowsPath, '\\')) *windowsPath += '\\';
    return *windowsPath;
}

}  // namespace ferrolin
