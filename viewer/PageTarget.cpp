#include "viewer/PageTarget.h"

#include <sys/stat.h>

#include <cstring>
#include <string>
#include <utility>

#include "platform/paths/Existence.h"
#include "viewer/NativePath.h"

namespace ferrolin::view {
namespace {

Failure Refused(std::string refusal) { return Failure{std::move(refusal)}; }

std::string CannotTell(int error) {
    return std::string("cannot tell whether it is the report itself (") + std::strerror(error) +
           ")";
}

}  // namespace

Result<ReplacementAttributes> ExaminePageTarget(const std::filesystem::path& report,
                                                const std::filesystem::path& page) {
    const std::string pagePath = Utf8FromPath(page);
    const EntryStatus entry = ExamineUnixPath(pagePath, LastLink::Examine);
    if (entry.existence == Existence::Absent) return AttributesOfNewFile();
    if (!entry.IsPresent()) return Refused(CannotTell(entry.error));
    // The page must never replace the report: not under another spelling of its name, not through
    // a link, and not when the system cannot say whether the path leads to it.
    const EntryStatus reportEntry = ExamineUnixPath(Utf8FromPath(report), LastLink::Follow);
    if (!reportEntry.IsPresent()) return Refused(CannotTell(reportEntry.error));
    if (entry.IsLink()) {
        const EntryStatus end = ExamineUnixPath(pagePath, LastLink::Follow);
        if (end.IsPresent() && end.identity == reportEntry.identity)
            return Refused("is the report itself");
        return Refused("is a symbolic link, not a page file");
    }
    if (entry.identity == reportEntry.identity) return Refused("is the report itself");
    if (entry.IsFolder()) return Refused("is a folder, not a page file");
    if (!S_ISREG(entry.info.st_mode)) return Refused("is a FIFO or a device, not a page file");
    return AttributesReplacingOwnFile(entry.info);
}

}  // namespace ferrolin::view
