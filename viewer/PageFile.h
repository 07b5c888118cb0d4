#pragma once
// Writing the page: whole or not at all. The page is written to a temporary file beside it,
// flushed to disk and closed, and only then renamed over the path (and the folder flushed), so a
// failed write, a full disk or a crash never leaves half a page where a page was.

#include <filesystem>
#include <string_view>

#include "platform/paths/ReplacementAttributes.h"
#include "platform/result/Result.h"

namespace ferrolin::view {

// Writes the page with `attributes` (ExaminePageTarget); fails with one line saying why not.
Result<void> WritePageFile(const std::filesystem::path& path, std::string_view html,
                           const ReplacementAttributes& attributes);

}  // namespace ferrolin::view
