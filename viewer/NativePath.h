#pragma once
// The viewer's paths are UTF-8 text (the command line's arguments, as each system gives them, in
// UTF-8) and std::filesystem paths built from that text as UTF-8 on both systems: never from a
// plain string, which Windows would read in its ANSI code page.

#include <filesystem>
#include <string>
#include <string_view>

namespace ferrolin::view {

inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

}  // namespace ferrolin::view
