/*
 * Checks and splits Windows output paths held as code page 932 text. Every search steps by
 * character through CharLengthAt or the character-wise Find and EndsWith helpers, so a double-byte
 * character's trail byte is never read as a backslash or a colon. IsValidPathText and
 * IsUsableDrive both branch on whether the path parses as a share root. ReduceToFolder and
 * AppendSeparator prepare a folder text that ExamineFolderPart, and through it IsExistingFolder,
 * then look up. The Get*Part functions cut at the last backslash or the last colon.
 */
#include "ui/OutputPath.h"

#include <string_view>

#include "platform/paths/PathRoot.h"
#include "platform/paths/PathServices.h"
#include "platform/text/Cp932.h"

namespace ferrolin {
namespace {

// A path counts as a network path only when its root, read with backslashes alone as separators,
// is a share, so a path beginning with two slashes is not one.
bool IsNetworkPath(std::string_view path) {
    return ParsePathRoot(path, PathSeparators::BackslashOnly).kind == PathRootKind::Share;
}

// Whether a pair of single-byte backslashes starts at a character whose index (in characters)
// is at least `fromCharIndex`.
bool HasDoubledBackslash(std::string_view text, std::size_t fromCharIndex) {
    // charIndex counts characters, not bytes. For a network path like a, b joined as two
    // backslashes, a, two backslashes, b, starting from index 3 skips the leading pair and finds
    // the pair at index 3.
    std::size_t charIndex = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += CharLengthAt(text, pos), ++charIndex) {
        if (charIndex < fromCharIndex || CharLengthAt(text, pos) != 1 || text[pos] != '\\') {
            continue;
        }
        if (pos + 1 < text.size() && text[pos + 1] == '\\') return true;
    }
    return false;
}

bool HasForbiddenChar(std::string_view text) {
    // The colon is listed, so any colon after the one already cut off is refused.
    constexpr std::string_view kForbidden = "/:,;*?\"><|";
    for (std::size_t pos = 0; pos < text.size(); pos += CharLengthAt(text, pos)) {
        if (CharLengthAt(text, pos) == 1 && kForbidden.find(text[pos]) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

BOOL IsValidPathText(const std::string& path) {
    // Control bytes are refused before any split, wherever they stand.
    if (HasControlByte(path)) return 0;
    std::string_view part = path;
    if (!IsNetworkPath(path)) {
        if (HasDoubledBackslash(path, 0)) return 0;
        // Only the text after the first colon is scanned. "C:\out\a:b" fails on its second colon,
        // while a path with no colon is scanned whole.
        const std::size_t colon = FindFirstChar(path, ':');
        if (colon != std::string::npos) part = part.substr(colon + 1);
    } else {
        // A network path has no drive colon, so after its leading pair any colon at all is
        // refused.
        if (HasDoubledBackslash(path, 3)) return 0;
        part = part.substr(2);
    }
    return HasForbiddenChar(part) ? 0 : 1;
}

BOOL IsUsableDrive(const std::string& path) {
    if (!IsNetworkPath(path)) {
        if (HasDoubledBackslash(path, 0)) return 0;
        // An empty path is refused. Otherwise the first byte alone is taken as the drive letter
        // and tested for read-write access.
        return path.empty() ? 0 : IsWritableDriveLetter(path[0], kAccessReadWrite);
    }
    // \\server\share\...: the share root is usable only with a backslash after the share name.
    const PathRoot root = ParsePathRoot(path, PathSeparators::BackslashOnly);
    if (!root.NamesServerAndShare() || !root.separatorAfterShare) return 0;
    // Access is tested on the text up to root.end, less its last byte, with the same read-write
    // mode as drive letters.
    return _access(path.substr(0, root.end - 1), kAccessReadWrite) == 0 ? 1 : 0;
}

BOOL IsWritableDriveLetter(char letter, int mode) {
    char upper = 0;
    if (letter >= 'A' && letter <= 'Z')
        upper = letter;
    else if (letter >= 'a' && letter <= 'z')
        upper = static_cast<char>(letter - 'a' + 'A');
    else
        return 0;
    const std::string root = std::string(1, upper) + ":\\";
    // For example, 'q' is tested through the root "Q:\".
    switch (GetDriveTypeA(root)) {
        case DRIVE_UNKNOWN:
            return 0;
        case DRIVE_NO_ROOT_DIR:
            return 1;
        case DRIVE_REMOVABLE:
        case DRIVE_FIXED:
        case DRIVE_REMOTE:
            return _access(root, mode) == 0 ? 1 : 0;
        case DRIVE_CDROM:
        case DRIVE_RAMDISK:
            return 0;
        default:
            return 1;
    }
}

BOOL AppendSeparator(std::string* text) {
    if (!text || text->empty()) return 0;
    if (!EndsWithChar(*text, '\\')) *text += '\\';
    return 1;
}

BOOL ReduceToFolder(std::string* path) {
    if (!path) return 0;
    std::string drive, dir;
    // Only the drive and the directory are kept; the last component goes to the file name and
    // extension, which are discarded.
    _splitpath(*path, &drive, &dir, nullptr, nullptr);
    std::string folder = drive + dir;
    if (folder.empty()) return 0;
    // "C:\out\a.xml" gives "C:\out\", which is kept as it is. "C:a.xml" gives "C:", shorter than
    // the path, so it becomes "C:\". A folder ending in a double-byte character, whose trail byte
    // may be 0x5C, gets a real backslash.
    if (!EndsWithChar(folder, '\\') &&
        (IsDoubleByteAt(folder, folder.size() - 1) || folder.size() < path->size())) {
        folder += '\\';
    }
    *path = std::move(folder);
    return 1;
}

EntryStatus ExamineFolderPart(const std::string& path) {
    std::string folder = path;
    // The result is ignored: when nothing is left, the path is examined unchanged.
    ReduceToFolder(&folder);
    return ExaminePath(folder, LastLink::Follow);
}

BOOL IsExistingFolder(const std::string& path) { return ExamineFolderPart(path).IsFolder(); }

std::string GetFolderPart(const std::string& path) {
    const std::size_t last = FindLastChar(path, '\\');
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

std::string GetFileNamePart(const std::string& path) {
    const std::size_t last = FindLastChar(path, '\\');
    return last == std::string::npos ? path : path.substr(last + 1);
}

std::string GetDrivePart(const std::string& path) {
    const std::size_t last = FindLastChar(path, ':');
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

std::string GetAfterDrivePart(const std::string& path) {
    const std::size_t last = FindLastChar(path, ':');
    return last == std::string::npos ? path : path.substr(last + 1);
}

}  // namespace ferrolin
