#pragma once
// The report's folder on Windows, held from the drive's root down while the report is written.
// Each folder on the way is opened as it is, never through a symbolic link, junction or mount
// point: any such folder on the way is refused, whether its target stays on the drive or not. That
// is the simplest sound rule on Windows (a target may be any folder of any volume, and telling
// where it leads would mean resolving it as Windows does): the user names the real folder instead.
// Each folder is kept open without letting anyone delete or rename it, so the path that was
// checked is the path the report goes to.

#include <optional>
#include <string>
#include <vector>

namespace ferrolin {

// A native path (UTF-8) made whole and long-path ready ("\\?\C:\..." or "\\?\UNC\server\share\...")
// and split into its folder (ending in a backslash) and its last name. None, with errno ENOENT,
// when it names no file (it ends in a separator, it names a device) or is not UTF-8.
struct SplitPath {
    std::wstring folder;
    std::wstring name;
};
std::optional<SplitPath> SplitFilePath(const std::string& nativePath);

// The same whole form of a native path, for the calls that open it.
std::optional<std::wstring> WholeWidePath(const std::string& nativePath);

class HeldFolders {
public:
    HeldFolders() = default;
    HeldFolders(const HeldFolders&) = delete;
    HeldFolders& operator=(const HeldFolders&) = delete;
    ~HeldFolders() { Close(); }

    // Opens every folder of `folder` (a whole path from SplitFilePath) from its root down. False,
    // with errno set, when one cannot be opened, is no folder (ENOTDIR) or is a reparse point
    // (ELOOP); nothing stays open then.
    bool Open(const std::wstring& folder);
    void Close();

private:
    std::vector<void*> m_handles;
};

}  // namespace ferrolin
