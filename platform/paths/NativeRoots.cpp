// The Linux side of the path mapping: roots are the drive map's Unix folders.
#include "platform/paths/NativeRoots.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/paths/WholeFile.h"
#include "platform/paths/WindowsPath.h"
#include "platform/text/Cp932.h"

namespace ferrolin {

std::optional<std::string> NativeFolderOfRoot(const PathRoot& root) {
    const DriveMap& map = DriveMap::Current();
    if (root.kind == PathRootKind::Share) {
        // Never a device path: no key of the map names one.
        if (const std::string* folder = map.FindShare(root.server, root.share)) return *folder;
    } else if (const DriveEntry* drive = map.FindDrive(root.drive)) {
        return drive->unixFolder;
    }
    return std::nullopt;
}

char NativeSeparator() { return '/'; }

std::optional<std::string> RootWithoutCurrentFolder() { return std::string("Z:\\"); }

Result<void> DriveMap::LoadCurrent() {
    const char* file = std::getenv("FERROLIN_DRIVES");
    if (file == nullptr || *file == '\0') {
        SetCurrent(Default());
        return {};
    }
    const auto text = ReadWholeUnixFile(file);
    if (!text) {
        SetCurrent(DriveMap());
        return Failure{{}, DriveMapRule::None};
    }
    Result<DriveMap> map = FromIniText(*text);
    if (!map) {
        SetCurrent(DriveMap());
        return map.Fault();
    }
    SetCurrent(std::move(map).Value());
    return {};
}

std::optional<std::string> CurrentWindowsFolder() {
    // No fixed limit: grow the buffer until the whole path fits.
    std::vector<char> buffer(PATH_MAX);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return std::nullopt;
        buffer.resize(buffer.size() * 2);
    }
    return ToWindowsPath(buffer.data());
}

namespace {

// The system's name below a root in code page 932 with backslashes; none when it does not
// convert back to itself, since a one-way mapping (¥ to 5C) would name another file.
std::optional<std::string> WindowsPartsOf(std::string_view unixPart) {
    auto bytes = NameToCp932(unixPart);
    if (!bytes) return std::nullopt;
    for (char& c : *bytes) {
        if (c == '/') c = '\\';  // 2F is never a trail byte
    }
    return bytes;
}

}  // namespace

std::optional<std::string> ToWindowsPath(const std::string& unixPath) {
    if (unixPath.empty() || unixPath[0] != '/') return WindowsPartsOf(unixPath);
    const DriveMap& map = DriveMap::Current();
    std::string bestRoot;
    std::size_t bestLength = 0;  // a root is never empty, so an empty one means none found
    auto consider = [&](const std::string& folder, const std::string& root) {
        const bool inside = folder == "/" || unixPath == folder ||
                            (unixPath.rfind(folder, 0) == 0 && unixPath.size() > folder.size() &&
                             unixPath[folder.size()] == '/');
        if (!inside || (!bestRoot.empty() && folder.size() <= bestLength)) return;
        bestLength = folder.size();
        bestRoot = root;
    };
    for (const auto& [letter, entry] : map.drives)
        consider(entry.unixFolder, std::string(1, letter) + ":");
    for (const auto& [share, folder] : map.shares) consider(folder, share);
    if (bestRoot.empty()) return std::nullopt;
    std::string_view rest = unixPath;
    rest.remove_prefix(bestLength);
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    const auto below = WindowsPartsOf(rest);
    if (!below) return std::nullopt;
    return bestRoot + "\\" + *below;
}

}  // namespace ferrolin
