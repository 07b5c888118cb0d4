#include "platform/paths/PathServices.h"

#include "platform/paths/Existence.h"
#include "platform/paths/PathRoot.h"
#include "platform/text/Cp932.h"

namespace ferrolin {
namespace {

// Whether the path is a root as the shell sees it: "\", "X:\", or a network path with no
// backslash after its share name ("\\server", "\\server\share", "\\server\").
bool PathIsRoot(const std::string& path) {
    const PathRoot root = ParsePathRoot(path, PathSeparators::BackslashOnly);
    switch (root.kind) {
        case PathRootKind::Rooted:
            return path.size() == 1;
        case PathRootKind::DriveAbsolute:
            return path.size() == 3;
        case PathRootKind::Share:
            return !root.separatorAfterShare;
        default:
            return false;
    }
}

// Removes the last part of the path with the backslash before it, keeping a drive's "X:\" and
// the leading backslashes; false when nothing is left to remove.
bool RemoveFileSpec(std::string* path) {
    std::size_t pos = 0;
    std::size_t cut = 0;
    for (int lead = 0; lead < 2 && pos < path->size() && (*path)[pos] == '\\'; ++lead) cut = ++pos;
    while (pos < path->size()) {
        const std::size_t length = CharLengthAt(*path, pos);
        if (length == 1 && (*path)[pos] == '\\') {
            cut = pos;
        } else if (length == 1 && (*path)[pos] == ':') {
            // The drive's colon, and its backslash, stay.
            cut = ++pos;
            if (pos >= path->size()) break;
            if ((*path)[pos] == '\\') ++cut;
        }
        pos += CharLengthAt(*path, pos);
    }
    if (cut >= path->size()) return false;
    path->resize(cut);
    return true;
}

}  // namespace

void _splitpath(const std::string& path, std::string* drive, std::string* dir, std::string* fname,
                std::string* ext) {
    const PathRoot root = ParsePathRoot(path);
    const bool hasDrive =
        root.kind == PathRootKind::DriveAbsolute || root.kind == PathRootKind::DriveRelative;
    const std::size_t pos = hasDrive ? 2 : 0;
    if (drive) *drive = path.substr(0, pos);
    std::size_t dirEnd = pos;  // just after the last separator
    std::size_t lastDot = std::string::npos;
    for (std::size_t i = pos; i < path.size(); i += CharLengthAt(path, i)) {
        if (IsPathSeparatorAt(path, i)) {
            dirEnd = i + 1;
            lastDot = std::string::npos;
        } else if (CharLengthAt(path, i) == 1 && path[i] == '.') {
            lastDot = i;
        }
    }
    if (dir) *dir = path.substr(pos, dirEnd - pos);
    const std::size_t nameEnd = lastDot == std::string::npos ? path.size() : lastDot;
    if (fname) *fname = path.substr(dirEnd, nameEnd - dirEnd);
    if (ext) *ext = lastDot == std::string::npos ? std::string() : path.substr(lastDot);
}

std::optional<std::size_t> PathSkipRootA(const std::string& path) {
    const PathRoot root = ParsePathRoot(path, PathSeparators::BackslashOnly);
    switch (root.kind) {
        case PathRootKind::DriveAbsolute:
        case PathRootKind::Rooted:
            return root.end;
        case PathRootKind::Share:
            return root.NamesServerAndShare() ? std::optional(root.end) : std::nullopt;
        default:
            return std::nullopt;
    }
}

BOOL PathStripToRootA(std::string* path) {
    if (!path) return 0;
    // As the shell does it: the last part goes until a root is left; a path that runs out of
    // parts first (a relative or drive-relative one) fails, cut as far as it went.
    while (!PathIsRoot(*path)) {
        if (!RemoveFileSpec(path)) return 0;
    }
    return 1;
}

BOOL PathIsDirectoryA(const std::string& path) {
    return ExaminePath(path, LastLink::Follow).IsFolder() ? 1 : 0;
}

BOOL PathFileExistsA(const std::string& path) {
    return ExaminePath(path, LastLink::Follow).IsPresent() ? 1 : 0;
}

BOOL GetFileStatus(const std::string& path, CFileStatus* status) {
    EntryStatus entry = ExaminePath(path, LastLink::Examine);
    if (!entry.IsPresent()) return 0;
    // A link tells what lies at its end; one that leads nowhere, or nowhere the system can
    // answer for, is an empty entry.
    if (entry.IsLink()) {
        const EntryStatus target = ExaminePath(path, LastLink::Follow);
        if (target.IsPresent()) {
            entry = target;
        } else {
            entry.info.st_size = 0;
        }
    }
    if (status) {
        status->m_size = static_cast<std::int64_t>(entry.info.st_size);
        status->m_attribute = entry.IsFolder() ? kFileAttributeDirectory : 0;
    }
    return 1;
}

}  // namespace ferrolin
