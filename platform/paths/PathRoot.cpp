#include "platform/paths/PathRoot.h"

#include "platform/text/Cp932.h"

namespace ferrolin {
namespace {

// Byte index of the next separator at or after `from`, by character; the text's size when none.
std::size_t NextSeparator(std::string_view path, std::size_t from, PathSeparators separators) {
    std::size_t pos = from;
    while (pos < path.size() && !IsPathSeparatorAt(path, pos, separators)) {
        pos += CharLengthAt(path, pos);
    }
    return pos;
}

}  // namespace

bool IsPathSeparatorAt(std::string_view path, std::size_t pos, PathSeparators separators) {
    if (pos >= path.size() || CharLengthAt(path, pos) != 1) return false;
    return path[pos] == '\\' ||
           (separators == PathSeparators::BackslashAndSlash && path[pos] == '/');
}

bool HasControlByte(std::string_view path) {
    for (const char c : path) {
        if (static_cast<unsigned char>(c) < 0x20) return true;
    }
    return false;
}

PathRoot ParsePathRoot(std::string_view path, PathSeparators separators) {
    PathRoot root;
    if (IsPathSeparatorAt(path, 0, separators) && IsPathSeparatorAt(path, 1, separators)) {
        root.kind = PathRootKind::Share;
        const std::size_t serverEnd = NextSeparator(path, 2, separators);
        root.server = path.substr(2, serverEnd - 2);
        root.isDevice = root.server == "?" || root.server == ".";
        if (serverEnd == path.size()) {
            root.end = path.size();
            return root;
        }
        const std::size_t shareEnd = NextSeparator(path, serverEnd + 1, separators);
        root.share = path.substr(serverEnd + 1, shareEnd - serverEnd - 1);
        root.separatorAfterShare = shareEnd < path.size();
        root.end = root.separatorAfterShare ? shareEnd + 1 : shareEnd;
        return root;
    }
    if (IsPathSeparatorAt(path, 0, separators)) {
        root.kind = PathRootKind::Rooted;
        root.end = 1;
        return root;
    }
    // Any single-byte character before the colon makes a drive, as Windows parses it; only a
    // letter can have an entry in the drive map.
    if (path.size() >= 2 && CharLengthAt(path, 0) == 1 && path[1] == ':') {
        root.drive = path[0];
        const bool absolute = IsPathSeparatorAt(path, 2, separators);
        root.kind = absolute ? PathRootKind::DriveAbsolute : PathRootKind::DriveRelative;
        root.end = absolute ? 3 : 2;
        return root;
    }
    return root;
}

}  // namespace ferrolin
