#pragma once
// The texts that the W calls take and give: a native path (UTF-8 inside the project) or a path
// of the system's (code page 932) as UTF-16, and back. Plain C++ types only, so that files which
// include <windows.h> and files which include the window model's headers can both use it.

#include <optional>
#include <string>
#include <string_view>

namespace ferrolin {

// None for text that is not UTF-8.
std::optional<std::wstring> WideFromUtf8(std::string_view utf8);
// None for a lone surrogate.
std::optional<std::string> Utf8FromWide(std::wstring_view wide);
// A code page 932 text by the project's table; none for a byte sequence it does not decode.
std::optional<std::wstring> WideFromCp932(std::string_view cp932);

}  // namespace ferrolin
