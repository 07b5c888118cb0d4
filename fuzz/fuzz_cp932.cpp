// Code page 932 text at the edges: the conversions to and from UTF-8 and the full-width mapping
// of the company name. The input is read both as code page 932 bytes and as UTF-8.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "platform/text/Cp932.h"

namespace ferrolin {
namespace {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, c = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, c = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, c = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            c = (c << 6) | (next & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

bool IsAscii(std::string_view text) {
    for (unsigned char c : text) {
        if (c >= 0x80) return false;
    }
    return true;
}

void CheckFromCp932(std::string_view cp932) {
    const std::optional<std::string> utf8 = Cp932ToUtf8(cp932);
    const std::string lossy = Cp932ToUtf8Lossy(cp932);
    FUZZ_CHECK(IsUtf8(lossy));
    if (!utf8) return;
    FUZZ_CHECK(IsUtf8(*utf8));
    FUZZ_CHECK(lossy == *utf8);
    if (IsAscii(cp932)) FUZZ_CHECK(*utf8 == cp932);
    // Code page 932 has several codes for some characters, so the bytes may come back as the
    // preferred code; the text itself must come back unchanged.
    const std::optional<std::string> back = Utf8ToCp932(*utf8);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(Cp932ToUtf8(*back) == utf8);
}

void CheckFromUtf8(std::string_view utf8) {
    const std::optional<std::string> cp932 = Utf8ToCp932(utf8);
    if (!cp932) return;
    FUZZ_CHECK(IsUtf8(utf8));
    // Some characters (¥, ‾, —) are taken in one way only, so the UTF-8 text may change; the
    // code page 932 bytes made from it must come back exactly.
    const std::optional<std::string> again = Cp932ToUtf8(*cp932);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(Utf8ToCp932(*again) == cp932);
}

// Half-width characters become whole double-byte characters of code page 932; what is already
// double-byte, and the bytes that have no full-width form, stay.
void CheckFullWidth(std::string_view cp932) {
    const std::string wide = ToFullWidth(cp932);
    for (std::size_t pos = 0; pos < wide.size();) {
        const std::size_t length = CharLengthAt(wide, pos);
        if (length == 1) {
            const auto byte = static_cast<unsigned char>(wide[pos]);
            FUZZ_CHECK(!(byte >= 0x20 && byte <= 0x7E) && !(byte >= 0xA1 && byte <= 0xDF));
        }
        pos += length;
    }
    FUZZ_CHECK(ToFullWidth(wide) == wide);
    if (Cp932ToUtf8(cp932)) FUZZ_CHECK(Cp932ToUtf8(wide).has_value());
}

}  // namespace
}  // namespace ferrolin

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ferrolin;
    const std::string input = fuzz::AsText(data, size);
    CheckFromCp932(input);
    CheckFromUtf8(input);
    CheckFullWidth(input);
    return 0;
}
