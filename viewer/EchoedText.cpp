#include "viewer/EchoedText.h"

#include "platform/text/TerminalText.h"

namespace ferrolin::view {
namespace {

// Bytes of the UTF-8 character at `pos`: its lead byte's length when its continuation bytes are
// all there, else 1 (a stray byte is a character of its own, so a cut never splits a character).
std::size_t CharLength(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (pos + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

}  // namespace

std::string EchoedText(std::string_view text, std::size_t maxChars) {
    std::size_t end = 0;
    for (std::size_t chars = 0; end < text.size() && chars < maxChars; ++chars)
        end += CharLength(text, end);
    if (end == text.size()) return TerminalText(text);
    return TerminalText(text.substr(0, end)) + "…";
}

}  // namespace ferrolin::view
