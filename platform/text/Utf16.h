#pragma once
// UTF-8 and UTF-16, strictly, for the edges where the Windows build meets the system: a native
// path or a message is UTF-8 inside the project's edges and UTF-16 in the W calls. Neither is
// code page 932; the system's own texts go through Cp932.h.

#include <optional>
#include <string>
#include <string_view>

namespace ferrolin {

// None for a byte sequence that is not UTF-8 (an overlong form, a surrogate, a cut sequence).
std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8);
// None for a lone surrogate, which no UTF-8 text can hold.
std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16);

}  // namespace ferrolin
