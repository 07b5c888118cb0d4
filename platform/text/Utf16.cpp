/*
 * Converts strictly between UTF-8 and UTF-16. NextCodePoint decodes one validated code point and
 * AppendUtf8 encodes one. Each public function loops over one of them and gives up on the first
 * bad sequence, so it returns either the whole text or nothing.
 */
#include "platform/text/Utf16.h"

namespace ferrolin {
namespace {

// The code point of the UTF-8 sequence at `pos`, advancing `pos`; none when it is not one.
std::optional<char32_t> NextCodePoint(std::string_view utf8, std::size_t* pos) {
    // The caller guarantees that *pos is inside the text. Bytes after it are read only once the
    // length check has passed.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(*pos);
    std::size_t length;
    char32_t point;
    char32_t least;
    if (lead < 0x80) {
        ++*pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, point = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, point = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, point = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (utf8.size() - *pos < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(*pos + i);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        point = (point << 6) | (next & 0x3F);
    }
    // `least` rejects overlong forms: C0 80 decodes to 0, which is below 0x80. *pos moves only on
    // success.
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return std::nullopt;
    }
    *pos += length;
    return point;
}

// Expects a scalar value no greater than U+10FFFF. Both callers pass only such values.
void AppendUtf8(char32_t point, std::string* out) {
    const auto put = [out](char32_t bits) { out->push_back(static_cast<char>(bits)); };
    if (point < 0x80) {
        put(point);
    } else if (point < 0x800) {
        put(0xC0 | (point >> 6));
        put(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        put(0xE0 | (point >> 12));
        put(0x80 | ((point >> 6) & 0x3F));
        put(0x80 | (point & 0x3F));
    } else {
        put(0xF0 | (point >> 18));
        put(0x80 | ((point >> 12) & 0x3F));
        put(0x80 | ((point >> 6) & 0x3F));
        put(0x80 | (point & 0x3F));
    }
}

}  // namespace

std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // UTF-16 never needs more units than UTF-8 has bytes, because 4 bytes become 2 units.
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto point = NextCodePoint(utf8, &pos);
        if (!point) return std::nullopt;
        if (*point < 0x10000) {
            out.push_back(static_cast<char16_t>(*point));
        } else {
            // The pair for a point above the BMP: U+1F600 leaves 0xF600, which gives D83D and
            // DE00.
            const char32_t above = *point - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (above >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (above & 0x3FF)));
        }
    }
    return out;
}

std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t point = utf16[i];
        // A low surrogate here has no high one before it.
        if (point >= 0xDC00 && point <= 0xDFFF) return std::nullopt;
        if (point >= 0xD800 && point <= 0xDBFF) {
            if (i + 1 == utf16.size() || utf16[i + 1] < 0xDC00 || utf16[i + 1] > 0xDFFF) {
                return std::nullopt;
            }
            // Reverses the split: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. ++i
            // consumes the low unit.
            point = 0x10000 + ((point - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        }
        AppendUtf8(point, &out);
    }
    return out;
}

}  // namespace ferrolin
