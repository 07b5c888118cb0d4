/*
 * Makes UTF-8 text safe to show on a terminal line by escaping the bytes a terminal could obey.
 * TerminalText walks the text byte by byte and uses WellFormedLength to tell real UTF-8 characters
 * apart from stray high bytes. C0 controls, DEL, stray bytes 0x80-0x9F and the two-byte encodings
 * of U+0080-U+009F become \xHH through AppendEscaped. TerminalTextCut counts characters by the
 * same rule before it escapes.
 */
#include "platform/text/TerminalText.h"

#include <algorithm>

namespace ferrolin {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character at `pos` (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF), 0 when the bytes there are not one. `pos` holds a byte
// 0x80 or above.
std::size_t WellFormedLength(std::string_view text, std::size_t pos) {
    const auto at = [&](std::size_t i) -> unsigned char {
        // Past the end this reads 0, which fails both the second-byte range and the continuation
        // check, so a cut sequence gives 0.
        return pos + i < text.size() ? static_cast<unsigned char>(text[pos + i]) : 0;
    };
    const unsigned char lead = at(0);
    const unsigned char second = at(1);
    std::size_t length = 0;
    // Narrowing the second byte's range rejects the bad forms: E0 needs A0+ (no overlong forms),
    // ED at most 9F (no surrogates: ED A0 80, U+D800, gives 0), F0 needs 90+ and F4 at most 8F
    // (nothing above U+10FFFF).
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (second < low || second > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(at(i))) return 0;
    }
    return length;
}

void AppendEscaped(std::string* shown, unsigned char byte) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    *shown += "\\x";
    shown->push_back(kHex[byte >> 4]);
    shown->push_back(kHex[byte & 0xF]);
}

}  // namespace

std::string TerminalText(std::string_view utf8) {
    std::string shown;
    shown.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[pos]);
        if (byte < 0x80) {
            if (byte < 0x20 || byte == 0x7F) {
                AppendEscaped(&shown, byte);
            } else {
                shown.push_back(utf8[pos]);
            }
            ++pos;
            continue;
        }
        const std::size_t length = WellFormedLength(utf8, pos);
        if (length == 0) {
            // Only the stray bytes a C1-reading terminal would obey are escaped. Stray A0-FF bytes
            // are copied as they are.
            if (byte <= 0x9F) {
                AppendEscaped(&shown, byte);
            } else {
                shown.push_back(utf8[pos]);
            }
            ++pos;
            continue;
        }
        // C2 80 to C2 9F are U+0080-U+009F. The second byte exists because length is at least 2.
        // C2 85 becomes \xC2\x85.
        const bool c1Control = byte == 0xC2 && static_cast<unsigned char>(utf8[pos + 1]) <= 0x9F;
        for (std::size_t i = 0; i < length; ++i) {
            if (c1Control) {
                AppendEscaped(&shown, static_cast<unsigned char>(utf8[pos + i]));
            } else {
                shown.push_back(utf8[pos + i]);
            }
        }
        pos += length;
    }
    return shown;
}

std::string TerminalTextCut(std::string_view utf8, std::size_t maxChars) {
    std::size_t end = 0;
    for (std::size_t chars = 0; end < utf8.size() && chars < maxChars; ++chars) {
        const bool ascii = static_cast<unsigned char>(utf8[end]) < 0x80;
        // A stray byte counts as one character, so the loop always moves forward.
        end += ascii ? 1 : std::max<std::size_t>(WellFormedLength(utf8, end), 1);
    }
    // Nothing was cut, so no ellipsis. "abcdef" with maxChars 3 gives "abc…", and maxChars 0 on
    // non-empty text gives only "…". The count is of source characters, so escapes can make the
    // shown line longer.
    if (end == utf8.size()) return TerminalText(utf8);
    return TerminalText(utf8.substr(0, end)) + "…";
}

}  // namespace ferrolin
