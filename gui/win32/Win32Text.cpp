#include "gui/win32/Win32Text.h"

#include <algorithm>

#include "platform/text/Cp932.h"
#include "platform/text/Utf16.h"

namespace ferrolin {

std::wstring ToWide(const std::string& cp932) {
    std::optional<std::u16string> utf16 = Cp932ToUtf16(cp932);
    // Shown through the lossy UTF-8 form, which is always UTF-8.
    if (!utf16) utf16 = Utf8ToUtf16(Cp932ToUtf8Lossy(cp932));
    if (!utf16) return {};
    return std::wstring(utf16->begin(), utf16->end());
}

std::optional<std::string> FromWide(const std::wstring& text) {
    return Utf16ToCp932(std::u16string(text.begin(), text.end()));
}

std::optional<std::string> NameFromWide(const std::wstring& name) {
    return Utf16NameToCp932(std::u16string(name.begin(), name.end()));
}

// Counted through the display conversion itself, so an unconvertible byte counts as it is shown.
int WidePositionOfByte(const std::string& cp932, int byteOffset) {
    const std::size_t bytes =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(byteOffset, 0)), 0, cp932.size());
    return static_cast<int>(ToWide(CutToWholeChars(cp932, bytes)).size());
}

}  // namespace ferrolin
