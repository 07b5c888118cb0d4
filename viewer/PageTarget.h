#pragma once
// Where the page goes (-o PAGE.html, or REPORT.html beside the report), examined before it is
// written. The page replaces only a page: a regular file that is not the report itself. Whatever
// else stands at the path is left alone and the page refused: a folder; a FIFO or a device, which
// a rename would silently turn into a file; a symbolic link, even one to a regular file, since
// replacing it would put a file where the link was and leave what it led to as it was.

#include <filesystem>

#include "platform/paths/ReplacementAttributes.h"
#include "platform/result/Result.h"

namespace ferrolin::view {

// What the written page takes: the mode of the page it replaces, when the user owns that one (a
// page kept at 640 stays 640); else that of a new file. Fails with one line saying why the page
// may not be written there.
Result<ReplacementAttributes> ExaminePageTarget(const std::filesystem::path& report,
                                                const std::filesystem::path& page);

}  // namespace ferrolin::view
