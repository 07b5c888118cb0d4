// Windows-form paths as the user or the host gives them: the parser of path roots, the split into
// drive, folder, name and extension, and the mapping onto Unix folders through a fixed drive map
// whose drives and share lie in a temporary folder (C: fixed, D: removable, \\srv\share).

#include <unistd.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/paths/PathRoot.h"
#include "platform/paths/PathServices.h"
#include "platform/paths/WindowsPath.h"
#include "platform/text/Cp932.h"

namespace ferrolin {
namespace {

std::vector<std::string> g_roots;  // the mapped Unix folders
std::string g_current;             // the current folder, on C:

// The Unix path with "." and ".." steps resolved by their text alone, as the file system would
// resolve them with no symbolic link on the way.
std::string Resolved(std::string_view path) {
    std::vector<std::string_view> steps;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            if (!steps.empty()) steps.pop_back();
        } else {
            steps.push_back(step);
        }
    }
    std::string out;
    for (std::string_view step : steps) (out += '/') += step;
    return out.empty() ? "/" : out;
}

bool IsInside(const std::string& path, const std::string& folder) {
    return path == folder || (path.rfind(folder + "/", 0) == 0);
}

// The drive type that the map gives to a root "X:" or "X:\".
UINT DriveTypeOfLetter(char letter) {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'C':
            return DRIVE_FIXED;
        case 'D':
            return DRIVE_REMOVABLE;
        default:
            return DRIVE_NO_ROOT_DIR;
    }
}

bool HasSeparator(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size(); pos += CharLengthAt(text, pos)) {
        if (IsPathSeparatorAt(text, pos)) return true;
    }
    return false;
}

// A single-byte "." character; a "." after a lead byte is that character's second byte.
bool HasDot(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size(); pos += CharLengthAt(text, pos)) {
        if (CharLengthAt(text, pos) == 1 && text[pos] == '.') return true;
    }
    return false;
}

// The one parser of roots: a root ends between characters, inside the path, and its names are
// the path's own bytes between separators.
void CheckParsedRoot(const std::string& path) {
    for (const PathSeparators separators :
         {PathSeparators::BackslashAndSlash, PathSeparators::BackslashOnly}) {
        const PathRoot root = ParsePathRoot(path, separators);
        FUZZ_CHECK(root.end <= path.size() && fuzz::IsCharBoundary(path, root.end));
        switch (root.kind) {
            case PathRootKind::Relative:
                FUZZ_CHECK(root.end == 0);
                break;
            case PathRootKind::Rooted:
                FUZZ_CHECK(root.end == 1 && IsPathSeparatorAt(path, 0, separators));
                break;
            case PathRootKind::DriveRelative:
            case PathRootKind::DriveAbsolute:
                FUZZ_CHECK(path[1] == ':' && root.drive == path[0]);
                break;
            case PathRootKind::Share:
                FUZZ_CHECK(path.compare(2, root.server.size(), root.server) == 0);
                for (std::size_t pos = 2; pos < 2 + root.server.size();
                     pos += CharLengthAt(path, pos)) {
                    FUZZ_CHECK(!IsPathSeparatorAt(path, pos, separators));
                }
                FUZZ_CHECK(root.end == (root.separatorAfterShare ? 1 : 0) + 2 + root.server.size() +
                                           (path.size() > 2 + root.server.size() ? 1 : 0) +
                                           root.share.size());
                break;
        }
    }
}

// The shell's root functions: a root found is the start of the path, cut between characters, a
// root again when stripped once more, and no longer than what PathSkipRootA passes over.
void CheckRoot(const std::string& path) {
    const std::optional<std::size_t> skipped = PathSkipRootA(path);
    if (skipped) FUZZ_CHECK(*skipped <= path.size() && fuzz::IsCharBoundary(path, *skipped));
    std::string root = path;
    const BOOL stripped = PathStripToRootA(&root);
    // Stripped or not, what is left is the path's start.
    FUZZ_CHECK(path.rfind(root, 0) == 0 && fuzz::IsCharBoundary(path, root.size()));
    if (!stripped) return;
    FUZZ_CHECK(!root.empty());
    if (skipped) FUZZ_CHECK(root.size() <= *skipped);
    std::string again = root;
    FUZZ_CHECK(PathStripToRootA(&again) && again == root);

    const bool driveRoot = root.size() >= 2 && root[1] == ':' &&
                           (root.size() == 2 || (root.size() == 3 && root[2] == '\\'));
    if (driveRoot) FUZZ_CHECK(GetDriveTypeA(root) == DriveTypeOfLetter(root[0]));
}

void CheckSplit(const std::string& path) {
    std::string drive, dir, fname, ext;
    _splitpath(path, &drive, &dir, &fname, &ext);
    FUZZ_CHECK(drive + dir + fname + ext == path);
    FUZZ_CHECK(drive.empty() || (drive.size() == 2 && drive[1] == ':'));
    FUZZ_CHECK(dir.empty() || IsPathSeparatorAt(dir, dir.size() - 1));
    FUZZ_CHECK(!HasSeparator(fname) && !HasSeparator(ext));
    FUZZ_CHECK(ext.empty() || ext[0] == '.');
    FUZZ_CHECK(!HasDot(fname) || !ext.empty());
}

// A mapped path never leads out of its drive's or share's folder, also with ".." steps.
void CheckMapping(const std::string& path) {
    const std::optional<std::string> unixPath = ToUnixPath(path);
    if (!unixPath) return;
    const std::string where = Resolved(
        !unixPath->empty() && unixPath->front() == '/' ? *unixPath : g_current + "/" + *unixPath);
    bool inside = false;
    for (const std::string& root : g_roots) inside = inside || IsInside(where, root);
    FUZZ_CHECK(inside);

    // Only looks: these ask the file system, never change it.
    if (PathIsDirectoryA(path)) FUZZ_CHECK(PathFileExistsA(path));
    CFileStatus status;
    FUZZ_CHECK(GetFileStatus(path, &status) == PathFileExistsA(path));
    FUZZ_CHECK((_access(path, kAccessExists) == 0) == (PathFileExistsA(path) != 0));
}

}  // namespace
}  // namespace ferrolin

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace ferrolin;
    static fuzz::TempFolder folder;
    const std::string base = folder.Path();
    for (const char* sub : {"/c/work", "/c/data", "/d", "/s/reports"}) {
        std::filesystem::create_directories(base + sub);
    }
    fuzz::WriteFile(base + "/c/work/report.xml", "<x/>");
    DriveMap map;
    map.drives['C'] = DriveEntry{base + "/c", DriveKind::Fixed};
    map.drives['D'] = DriveEntry{base + "/d", DriveKind::Removable};
    map.shares["\\\\srv\\share"] = base + "/s";
    DriveMap::SetCurrent(map);
    g_roots = {Resolved(base + "/c"), Resolved(base + "/d"), Resolved(base + "/s")};
    g_current = base + "/c/work";
    if (::chdir(g_current.c_str()) != 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ferrolin;
    const std::string path = fuzz::AsText(data, size);
    CheckParsedRoot(path);
    CheckRoot(path);
    CheckSplit(path);
    CheckMapping(path);
    return 0;
}
