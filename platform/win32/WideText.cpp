/*
 * Connects the project's UTF-8 and code page 932 converters to wchar_t strings by copying UTF-16
 * units one for one, which the static_assert allows.
 */
#include "platform/win32/WideText.h"

#include "platform/text/Cp932.h"
#include "platform/text/Utf16.h"

namespace ferrolin {
namespace {

// wchar_t is a UTF-16 unit on Windows.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

// Copies unit by unit. A failed conversion never reaches this point.
std::wstring Wide(std::u16string_view utf16) { return {utf16.begin(), utf16.end()}; }

}  // namespace

std::optional<std::wstring> WideFromUtf8(std::string_view utf8) {
    const auto utf16 = Utf8ToUtf16(utf8);
    if (!utf16) return std::nullopt;
    return Wide(*utf16);
}

std::optional<std::string> Utf8FromWide(std::wstring_view wide) {
    return Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}

std::optional<std::wstring> WideFromCp932(std::string_view cp932) {
    const auto utf16 = Cp932ToUtf16(cp932);
    if (!utf16) return std::nullopt;
    return Wide(*utf16);
}

}  // namespace ferrolin
