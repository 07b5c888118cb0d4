#pragma once
// Writing the page: whole or not at all. The page is written to a temporary file beside it and
// renamed over the path, so a failed write never leaves half a page where a page was.

#include <filesystem>
#include <string>
#include <string_view>

namespace ferrolin::view {

// Empty when the page was written; otherwise one line saying why not.
std::string WritePageFile(const std::filesystem::path& path, std::string_view html);

}  // namespace ferrolin::view
