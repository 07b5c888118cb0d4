#pragma once
// The root of a Windows-form path, found once for every path operation, so that the checks of
// the output path, the shell's path functions and the mapping onto the Unix file system agree on
// where a path's root ends. Code page 932 texts are walked by character, so the trail byte 0x5C
// of a double-byte character is never taken for a separator.

#include <cstddef>
#include <string_view>

namespace ferrolin {

enum class PathRootKind {
    Relative,       // "a\b": below the current folder
    Rooted,         // "\a": below the root of the current folder's drive
    DriveRelative,  // "C:a": below the current folder of drive C: (its root when not current)
    DriveAbsolute,  // "C:\a"
    Share,          // "\\server\share\a"; "\\?\..." and "\\.\..." are device paths (isDevice)
};

// Which characters separate a path's parts: the file system takes both, the shell's path
// functions only the backslash.
enum class PathSeparators { BackslashAndSlash, BackslashOnly };

struct PathRoot {
    PathRootKind kind = PathRootKind::Relative;
    std::size_t end = 0;  // byte index where the part below the root begins
    char drive = 0;       // DriveRelative, DriveAbsolute: the character before the colon
    // Share: the server and share names (either may be empty) and whether the text goes on after
    // the share name with a separator.
    std::string_view server;
    std::string_view share;
    bool separatorAfterShare = false;
    bool isDevice = false;  // "\\?\" or "\\.\": no share of any map

    // A network path whose server and share are both named: only such a root can be a share.
    bool NamesServerAndShare() const {
        return kind == PathRootKind::Share && !server.empty() && !share.empty();
    }
};

PathRoot ParsePathRoot(std::string_view path,
                       PathSeparators separators = PathSeparators::BackslashAndSlash);

// Whether the character at `pos` is a separator of the given kind (never a trail byte).
bool IsPathSeparatorAt(std::string_view path, std::size_t pos,
                       PathSeparators separators = PathSeparators::BackslashAndSlash);

// Whether the text holds a byte 0x00-0x1F, which Windows refuses in names (0x00 ends a text
// there): such a path fails the checks and names nothing, wherever it came from.
bool HasControlByte(std::string_view path);

}  // namespace ferrolin
