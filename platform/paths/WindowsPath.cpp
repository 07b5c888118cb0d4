#include "platform/paths/WindowsPath.h"

#include <cctype>
#include <memory>
#include <vector>

#include "platform/paths/NativeRoots.h"
#include "platform/paths/PathRoot.h"
#include "platform/text/Cp932.h"
#include "platform/text/IniText.h"

namespace ferrolin {
namespace {

std::unique_ptr<DriveMap>& CurrentMap() {
    static std::unique_ptr<DriveMap> map;
    return map;
}

// ASCII letters in lower case, by character: the trail byte of a double-byte character stays, so
// two share names that differ there stay two names.
std::string LowerAscii(std::string text) {
    for (std::size_t pos = 0; pos < text.size(); pos += CharLengthAt(text, pos)) {
        char& c = text[pos];
        if (CharLengthAt(text, pos) == 1 && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string NormaliseFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::optional<DriveKind> KindNamed(const std::string& name) {
    const std::string lower = LowerAscii(name);
    if (lower == "fixed") return DriveKind::Fixed;
    if (lower == "removable") return DriveKind::Removable;
    if (lower == "remote") return DriveKind::Remote;
    if (lower == "cdrom") return DriveKind::Cdrom;
    if (lower == "ramdisk") return DriveKind::Ramdisk;
    return std::nullopt;
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string ShareKey(std::string_view server, std::string_view share) {
    return LowerAscii("\\\\" + std::string(server) + "\\" + std::string(share));
}

// A [Shares] key names one share: \\server\share with both names present, nothing after, and no
// slash, which paths take as a separator too.
bool IsShareName(const std::string& cp932) {
    const PathRoot root = ParsePathRoot(cp932, PathSeparators::BackslashOnly);
    return root.NamesServerAndShare() && !root.isDevice && !root.separatorAfterShare &&
           cp932.find('/') == std::string::npos;
}

bool EndsInSeparator(std::string_view path) {
    return !path.empty() && IsPathSeparatorAt(path, path.size() - 1) &&
           !IsDoubleByteAt(path, path.size() - 1);
}

// The parts of a path below its root, "." and ".." taken as Windows takes them: ".." removes the
// part before it and never climbs above the first part.
void AppendParts(std::string_view below, std::vector<std::string>* parts) {
    std::size_t pos = 0;
    while (pos <= below.size()) {
        std::size_t end = pos;
        while (end < below.size() && !IsPathSeparatorAt(below, end)) {
            end += CharLengthAt(below, end);
        }
        const std::string_view part = below.substr(pos, end - pos);
        if (part == "..") {
            if (!parts->empty()) parts->pop_back();
        } else if (!part.empty() && part != ".") {
            parts->emplace_back(part);
        }
        pos = end + 1;
    }
}

// The parts in UTF-8; none when one of them does not convert.
std::optional<std::vector<std::string>> Utf8Parts(const std::vector<std::string>& cp932Parts) {
    std::vector<std::string> parts;
    parts.reserve(cp932Parts.size());
    for (const std::string& part : cp932Parts) {
        auto utf8 = Cp932ToUtf8(part);
        if (!utf8) return std::nullopt;
        parts.push_back(std::move(*utf8));
    }
    return parts;
}

// The parts below `below`, resolved, under `folder`.
std::optional<MappedPath> MapBelow(std::string folder, std::string_view below) {
    std::vector<std::string> cp932Parts;
    AppendParts(below, &cp932Parts);
    auto parts = Utf8Parts(cp932Parts);
    if (!parts) return std::nullopt;
    return MappedPath{std::move(folder), std::move(*parts), EndsInSeparator(below)};
}

// A path with a drive or share root, below the native folder of that root.
std::optional<MappedPath> MapRooted(const PathRoot& root, std::string_view below) {
    auto folder = NativeFolderOfRoot(root);
    if (!folder) return std::nullopt;
    return MapBelow(std::move(*folder), below);
}

// A path that needs the current folder (drive-relative, rooted, relative), made whole with it.
// With no current folder in Windows form, a drive-relative path is below its drive's root, a
// rooted one below RootWithoutCurrentFolder(), and a relative one has no whole form.
std::optional<std::string> WithCurrentFolder(const std::string& path, const PathRoot& root) {
    const std::optional<std::string> current = CurrentWindowsFolder();
    const PathRoot currentRoot = current ? ParsePathRoot(*current) : PathRoot{};
    const std::string rest = path.substr(root.end);
    switch (root.kind) {
        case PathRootKind::DriveRelative: {
            const bool onThisDrive = currentRoot.kind == PathRootKind::DriveAbsolute &&
                                     std::toupper(static_cast<unsigned char>(currentRoot.drive)) ==
                                         std::toupper(static_cast<unsigned char>(root.drive));
            if (onThisDrive) return *current + "\\" + rest;
            return std::string(1, root.drive) + ":\\" + rest;
        }
        case PathRootKind::Rooted:
            if (!current) {
                const auto fallback = RootWithoutCurrentFolder();
                if (!fallback) return std::nullopt;
                return *fallback + rest;
            }
            return current->substr(0, currentRoot.end) + "\\" + rest;
        default:
            if (!current) return std::nullopt;
            return *current + "\\" + path;
    }
}

}  // namespace

DriveMap DriveMap::Default() {
    DriveMap map;
    map.drives['Z'] = DriveEntry{"/", DriveKind::Fixed};
    return map;
}

Result<DriveMap> DriveMap::FromIniText(const std::string& text) {
    DriveMap map = Default();
    auto fault = [](const std::string& key, const std::string& value, DriveMapRule rule) {
        return Failure{key + "=" + value, rule};
    };
    auto absolute = [](const std::string& folder) { return !folder.empty() && folder[0] == '/'; };
    const IniText ini = IniText::Parse(text);
    for (const auto& [key, value] : ini.Entries("Drives")) {
        if (key.size() != 1 || !IsLetter(key[0])) {
            return fault(key, value, DriveMapRule::DriveLetter);
        }
        const std::size_t comma = value.rfind(',');
        std::string folder = value;
        std::optional<DriveKind> kind = DriveKind::Fixed;
        if (comma != std::string::npos) {
            kind = KindNamed(value.substr(comma + 1));
            folder = value.substr(0, comma);
        }
        if (!kind) return fault(key, value, DriveMapRule::DriveType);
        if (!absolute(folder)) return fault(key, value, DriveMapRule::Folder);
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
        map.drives[letter] = DriveEntry{NormaliseFolder(folder), *kind};
    }
    for (const auto& [key, value] : ini.Entries("Shares")) {
        const auto share = Utf8ToCp932(key);
        if (!share || !IsShareName(*share)) return fault(key, value, DriveMapRule::ShareName);
        if (!absolute(value)) return fault(key, value, DriveMapRule::Folder);
        map.shares[LowerAscii(*share)] = NormaliseFolder(value);
    }
    return map;
}

const DriveEntry* DriveMap::FindDrive(char letter) const {
    if (!IsLetter(letter)) return nullptr;
    const auto found =
        drives.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    return found == drives.end() ? nullptr : &found->second;
}

const std::string* DriveMap::FindShare(std::string_view server, std::string_view share) const {
    if (server.empty() || share.empty()) return nullptr;
    const auto found = shares.find(ShareKey(server, share));
    return found == shares.end() ? nullptr : &found->second;
}

const DriveMap& DriveMap::Current() {
    // A map that cannot be taken maps nothing; saying why is the caller of LoadCurrent's part.
    if (!CurrentMap()) static_cast<void>(LoadCurrent());
    return *CurrentMap();
}

void DriveMap::SetCurrent(DriveMap map) {
    CurrentMap() = std::make_unique<DriveMap>(std::move(map));
}

std::optional<MappedPath> MapPath(const std::string& windowsPath) {
    // An empty name has nothing behind it, as on Windows, rather than the current folder.
    if (windowsPath.empty() || HasControlByte(windowsPath)) return std::nullopt;
    const PathRoot root = ParsePathRoot(windowsPath);
    if (root.kind == PathRootKind::DriveAbsolute || root.kind == PathRootKind::Share) {
        return MapRooted(root, std::string_view(windowsPath).substr(root.end));
    }
    if (const auto whole = WithCurrentFolder(windowsPath, root)) {
        const PathRoot wholeRoot = ParsePathRoot(*whole);
        return MapRooted(wholeRoot, std::string_view(*whole).substr(wholeRoot.end));
    }
    // No current folder in Windows form: a relative path stays relative to it; a drive-relative
    // or rooted one with no root to be below names nothing.
    if (root.kind != PathRootKind::Relative) return std::nullopt;
    return MapBelow({}, windowsPath);
}

std::optional<std::string> ToUnixPath(const std::string& windowsPath) {
    const auto mapped = MapPath(windowsPath);
    if (!mapped) return std::nullopt;
    if (mapped->folder.empty() && mapped->parts.empty()) return std::string(".");
    const char separator = NativeSeparator();
    std::string path = mapped->folder;
    for (const std::string& part : mapped->parts) {
        if (!path.empty() && path.back() != separator) path += separator;
        path += part;
    }
    if (mapped->endsInSeparator && !mapped->parts.empty()) path += separator;
    return path;
}

}  // namespace ferrolin
