#pragma once
// The folder of a report path, opened anew beneath the mapped folder of the path's drive or share,
// one component at a time and without following links, so that nothing done to the folders
// between Execute's checks and the write (a folder swapped for a link, say) can lead the report
// outside the drive. A link on the way is followed only when its target stays inside the mapped
// folder, as the user would reach it there; one that leads out, or loops, fails the open.
// (Linux; on Windows, where each drive is itself, the folder is walked by win32/HeldFolders.h.)

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/UniqueFd.h"

namespace ferrolin {

// How many links one walk follows before it counts as a loop, as the kernel counts them.
constexpr int kFolderLinkLimit = 40;

struct FolderBeneath {
    UniqueFd folder;   // the report's folder (O_PATH), for the *at calls
    std::string name;  // the report's file name in it (UTF-8)
};

// Opens, below the folder `root` (open, O_PATH or a directory), the folder reached by `parts`
// ("." and empty parts skipped, ".." one up but never above `root`). `rootUnix` is the mapped
// folder as the map names it: an absolute link target counts as inside only below it. Fails with
// errno set (ELOOP for a link that leads out or loops; the open's own error otherwise).
std::optional<UniqueFd> OpenFolderBeneath(int root, std::string_view rootUnix,
                                          const std::vector<std::string>& parts);

// The folder of the Windows-form `windowsPath` and its file name, walked as above from the mapped
// folder of the path's drive or share. Fails with errno set (ENOENT when the path maps nowhere or
// names no file).
std::optional<FolderBeneath> OpenReportFolder(const std::string& windowsPath);

}  // namespace ferrolin
