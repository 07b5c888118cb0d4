/*
 * Walks a folder path one component at a time from an open root, opening each with O_NOFOLLOW. A
 * component that is a link is read, and its target's components go back at the front of the queue,
 * so the kernel never follows a link itself. OpenReportFolder maps a Windows path, splits off the
 * file name and walks the rest from the mapped folder.
 */
#include "platform/io/FolderBeneath.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <deque>

#include "platform/paths/WindowsPath.h"

namespace ferrolin {
namespace {

// Splits on '/' and drops empty pieces: "a//b/" gives {"a", "b"}, "/" gives nothing.
std::vector<std::string> SplitUnix(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (end > start) parts.emplace_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

// Whether the absolute `path` is `folder` or below it, by whole components.
bool IsAtOrBelow(std::string_view path, std::string_view folder) {
    // Every absolute path is below "/"; otherwise "/srv/a" is below "/srv" but "/srvx" is not.
    if (folder == "/") return !path.empty() && path.front() == '/';
    return path.substr(0, folder.size()) == folder &&
           (path.size() == folder.size() || path[folder.size()] == '/');
}

// readlinkat truncates silently, so a length that fills the buffer may be cut off; the buffer
// doubles until the target fits with room to spare.
std::optional<std::string> ReadLinkAt(int folder, const std::string& name) {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = ::readlinkat(folder, name.c_str(), target.data(), target.size());
        if (length < 0) return std::nullopt;
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

}  // namespace

std::optional<UniqueFd> OpenFolderBeneath(int root, std::string_view rootUnix,
                                          const std::vector<std::string>& parts) {
    std::vector<UniqueFd> opened;  // the folders below `root` on the way, deepest last
    std::deque<std::string> pending(parts.begin(), parts.end());
    int links = 0;
    // The deepest folder opened so far, or root at the start.
    const auto current = [&] { return opened.empty() ? root : opened.back().Get(); };
    while (!pending.empty()) {
        const std::string part = std::move(pending.front());
        pending.pop_front();
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // Above the mapped folder lies what the drive does not hold.
            if (opened.empty()) {
                errno = ELOOP;
                return std::nullopt;
            }
            // Going up drops the deepest opened folder, so ".." follows the walk's own path, not
            // the folder's real parent.
            opened.pop_back();
            continue;
        }
        const int fd =
            ::openat(current(), part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            opened.emplace_back(fd);
            continue;
        }
        const int openError = errno;
        // A link fails this open with ENOTDIR or ELOOP, and only then is the part read as a link;
        // any other case keeps the open's own error.
        const auto target = (openError == ENOTDIR || openError == ELOOP)
                                ? ReadLinkAt(current(), part)
                                : std::nullopt;
        if (!target || target->empty()) {
            errno = openError;
            return std::nullopt;
        }
        // Links count across the whole walk, so a chain or loop fails after the 40th.
        if (++links > kFolderLinkLimit) {
            errno = ELOOP;
            return std::nullopt;
        }
        std::string_view rest = *target;
        if (rest.front() == '/') {
            // Absolute: inside only below the mapped folder as the map names it.
            if (rootUnix.empty() || rootUnix.front() != '/' || !IsAtOrBelow(rest, rootUnix)) {
                errno = ELOOP;
                return std::nullopt;
            }
            // For rootUnix "/srv/d" and target "/srv/d/x", the prefix is cut to "/x" and the walk
            // restarts at root with x.
            opened.clear();
            if (rootUnix != "/") rest.remove_prefix(rootUnix.size());
        }
        const std::vector<std::string> targetParts = SplitUnix(rest);
        // The target's parts go before what remained, so a link mid-path resolves in place.
        pending.insert(pending.begin(), targetParts.begin(), targetParts.end());
    }
    // With nothing opened (no parts, or all undone by ".."), root itself is reopened so the caller
    // gets its own descriptor.
    if (!opened.empty()) return std::move(opened.back());
    const int self = ::openat(root, ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (self < 0) return std::nullopt;
    return UniqueFd(self);
}

std::optional<FolderBeneath> OpenReportFolder(const std::string& windowsPath) {
    auto mapped = MapPath(windowsPath);
    if (!mapped || mapped->parts.empty() || mapped->endsInSeparator) {
        errno = ENOENT;
        return std::nullopt;
    }
    // A relative path whose current folder has no Windows form stays below that folder.
    const std::string root = mapped->folder.empty() ? std::string(".") : mapped->folder;
    FolderBeneath result;
    result.name = std::move(mapped->parts.back());
    mapped->parts.pop_back();
    // The mapped folder itself is reached as the map names it: the user chose it.
    UniqueFd rootFd(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!rootFd.IsOpen()) return std::nullopt;
    auto folder = OpenFolderBeneath(rootFd.Get(), root, mapped->parts);
    if (!folder) return std::nullopt;
    result.folder = std::move(*folder);
    return result;
}

}  // namespace ferrolin
