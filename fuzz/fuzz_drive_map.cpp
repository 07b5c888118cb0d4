// The drive map named by FERROLIN_DRIVES: [Drives] letters and [Shares] \\server\share, each
// mapped onto an absolute Unix folder; a map with a wrong entry is refused whole.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "platform/paths/WindowsPath.h"
#include "platform/text/Cp932.h"

namespace ferrolin {
namespace {

bool HasControlByte(std::string_view text) {
    for (unsigned char c : text) {
        if (c < 0x20) return true;
    }
    return false;
}

bool IsNormalFolder(const std::string& folder) {
    return !folder.empty() && (folder == "/" || folder.back() != '/');
}

// An absolute folder without empty, "." or ".." steps or control bytes, which every path service
// keeps as it is.
bool IsPlainAbsolute(std::string_view folder) {
    if (folder.empty() || folder.front() != '/' || HasControlByte(folder)) return false;
    if (folder == "/") return true;
    for (std::size_t start = 1; start <= folder.size();) {
        const std::size_t slash = std::min(folder.find('/', start), folder.size());
        const std::string_view step = folder.substr(start, slash - start);
        if (step.empty() || step == "." || step == "..") return false;
        start = slash + 1;
    }
    return true;
}

// "\\server\share" with both names present and nothing after them.
bool IsShareRoot(const std::string& share) {
    const std::size_t serverEnd = FindFirstChar(share, '\\', 2);
    return share.rfind("\\\\", 0) == 0 && serverEnd != std::string::npos && serverEnd > 2 &&
           serverEnd + 1 < share.size() &&
           FindFirstChar(share, '\\', serverEnd + 1) == std::string::npos;
}

}  // namespace
}  // namespace ferrolin

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ferrolin;
    const Result<DriveMap> parsed = DriveMap::FromIniText(fuzz::AsText(data, size));
    if (!parsed) return 0;
    const DriveMap& map = *parsed;

    FUZZ_CHECK(map.drives.count('Z') == 1);
    for (const auto& [letter, entry] : map.drives) {
        FUZZ_CHECK(letter >= 'A' && letter <= 'Z');
        FUZZ_CHECK(IsNormalFolder(entry.unixFolder) && entry.unixFolder.front() == '/');
    }
    for (const auto& [share, folder] : map.shares) {
        FUZZ_CHECK(IsShareRoot(share));
        // Stored in lower case, letter by letter: a trail byte of a double-byte name stays.
        for (std::size_t pos = 0; pos < share.size(); pos += CharLengthAt(share, pos)) {
            FUZZ_CHECK(CharLengthAt(share, pos) == 2 || !(share[pos] >= 'A' && share[pos] <= 'Z'));
        }
        FUZZ_CHECK(IsNormalFolder(folder) && folder.front() == '/');
    }

    DriveMap::SetCurrent(map);
    for (const auto& [letter, entry] : map.drives) {
        // A drive's root is its folder.
        FUZZ_CHECK(ToUnixPath(std::string(1, letter) + ":\\") == entry.unixFolder);
        // A folder comes back by the longest mapped folder that holds it, and goes there again.
        if (!IsPlainAbsolute(entry.unixFolder)) continue;
        if (const auto windowsPath = ToWindowsPath(entry.unixFolder)) {
            FUZZ_CHECK(ToUnixPath(*windowsPath) == entry.unixFolder);
        }
    }
    for (const auto& [share, folder] : map.shares) {
        // A name holding a control byte is refused as a path, as Windows refuses it.
        if (!HasControlByte(share)) FUZZ_CHECK(ToUnixPath(share) == folder);
    }
    return 0;
}
