#pragma once
// A value quoted in a refusal (the report's text, an element name, a path): the refusal is one
// line a person reads, so the value is cut short and its control bytes are shown, not obeyed.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/TerminalText.h"

namespace ferrolin::view {

// Values the report carries are short when they are what they should be.
inline constexpr std::size_t kEchoedChars = 60;
// A path is echoed whole unless it is beyond reason: it is how the user finds the file.
inline constexpr std::size_t kEchoedPathChars = 400;

inline std::string EchoedText(std::string_view text, std::size_t maxChars = kEchoedChars) {
    return TerminalTextCut(text, maxChars);
}

}  // namespace ferrolin::view
