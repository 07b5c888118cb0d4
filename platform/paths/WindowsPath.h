#pragma once
// Windows-form paths over the Unix file system. The system works on Windows-form paths (drive
// letters, backslashes, UNC shares) in code page 932; this layer maps them onto Unix paths in
// UTF-8 through the drive map, as Wine does. The map is the INI file named by FERROLIN_DRIVES:
//   [Drives]  C=/srv/c,fixed        (types: fixed, removable, remote, cdrom, ramdisk)
//   [Shares]  \\server\share=/mnt/share
// Z: is the Unix root "/" (fixed) unless the map says otherwise; a letter with no entry has no
// root directory. Names below the root are case-sensitive, as Linux file names are.
//
// On Windows there is no drive map: each drive and share is itself, FERROLIN_DRIVES is not read,
// and the "Unix path" of these functions is the native Windows path in UTF-8 (C:\out\r.xml),
// resolved by the same rules. The functions that name it keep their Linux names so that the
// callers are one code.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result/Result.h"

namespace ferrolin {

enum class DriveKind { Fixed, Removable, Remote, Cdrom, Ramdisk };

struct DriveEntry {
    std::string unixFolder;  // UTF-8, no trailing slash except for "/"
    DriveKind kind = DriveKind::Fixed;
};

// The rule a wrong entry of the drive map breaks: the code of a drive map's Failure.
enum class DriveMapRule {
    None,         // no entry is at fault: the file cannot be read
    DriveLetter,  // a [Drives] key that is not one letter
    DriveType,    // a type that is not fixed, removable, remote, cdrom or ramdisk
    ShareName,    // a [Shares] key that is not \\server\share
    Folder,       // a folder that is not an absolute path
};

class DriveMap {
public:
    // The process's map, loaded by LoadCurrent on first use. A map that could not be loaded maps
    // nothing, so no path reaches the file system through a map the user did not write.
    static const DriveMap& Current();
    // Reads the map named by FERROLIN_DRIVES (the default map when unset or empty) and makes it
    // the process's map. A named map that is not a readable regular file, or holds a wrong entry,
    // fails and leaves a map with no drives and no shares: with FromIniText's failure, or with
    // no entry and DriveMapRule::None when the file cannot be read. The caller names the file to
    // the user as the variable names it.
    static Result<void> LoadCurrent();
    // Replaces the process's map (tests, or after the environment changed).
    static void SetCurrent(DriveMap map);
    // Reads the map from an INI text. An entry of [Drives] must be one letter = an absolute
    // folder with an optional ",type" (fixed, removable, remote, cdrom, ramdisk); an entry of
    // [Shares] must be \\server\share = an absolute folder. Fails with the entry at fault
    // ("key=value") and the DriveMapRule it breaks as the code when one is not; other sections
    // and lines are ignored.
    static Result<DriveMap> FromIniText(const std::string& text);
    static DriveMap Default();  // Z: = "/" fixed

    // The entry of a drive letter (either case) or of a share; null when the map has none.
    const DriveEntry* FindDrive(char letter) const;
    const std::string* FindShare(std::string_view server, std::string_view share) const;

    std::map<char, DriveEntry> drives;          // upper-case letter
    std::map<std::string, std::string> shares;  // "\\server\share" (lower-cased) -> Unix folder
};

// A Windows-form path mapped onto the Unix file system, split where the map puts its root: the
// folder mapped for the path's drive or share (as the map names it; empty for a relative path
// whose current folder has no Windows form) and the parts below it in UTF-8, "." and ".."
// resolved as ToUnixPath says. Nullopt as for ToUnixPath.
struct MappedPath {
    std::string folder;
    std::vector<std::string> parts;
    bool endsInSeparator = false;  // the path ended with a separator: it names a folder only
};
std::optional<MappedPath> MapPath(const std::string& windowsPath);

// The Unix path (UTF-8) of a Windows-form path (code page 932), resolved as Windows resolves it
// and never outside the mapped folder of its drive or share: "." and ".." are taken within the
// root and never climb above it (C:\..\x.xml is C:\x.xml); a drive-relative path (Z:x.xml) is
// below the current folder when that folder is on the drive, else below the drive's root; a
// rooted path (\x) is below the current folder's root; a relative path is below the current
// folder. Nullopt when the drive or share is not mapped, the text does not convert, or it holds a
// control byte (0x00-0x1F), which Windows refuses in names. When the current folder has no
// Windows form, a relative path stays relative to it, its ".." never climbing above it.
std::optional<std::string> ToUnixPath(const std::string& windowsPath);
// The Windows-form path (code page 932) of a Unix path (UTF-8), by the longest matching mapped
// folder; nullopt when no mapped folder holds it or it does not convert.
std::optional<std::string> ToWindowsPath(const std::string& unixPath);

// The process's current folder in Windows form; none when no mapped folder holds it.
std::optional<std::string> CurrentWindowsFolder();

}  // namespace ferrolin
