#include "aggregation/StatementSettings.h"

#include <algorithm>

#include "platform/text/Decimal.h"

namespace ferrolin {
namespace {

constexpr std::string_view kInputModeKey = "InputMode";
constexpr std::string_view kNoteKey = "Note=";
constexpr std::string_view kNoteSectionMarker = "[Note_";
constexpr std::string_view kDispKey = "Disp=";
// The section marker is followed by its two-digit number and "]", passed over before the search.
constexpr std::size_t kSectionHeaderSkip = 9;

// The value from `start` to the line end, read as a decimal and taken exactly: a switch written
// with more digits than 32 bits hold is set or not by its sign and digits, never by a wrap.
ExactDecimal LineValue(std::string_view text, std::size_t start) {
    const std::size_t end = text.find_first_of("\r\n", start);
    return ExactDecimal::Parse(
        text.substr(start, end == std::string_view::npos ? end : end - start));
}

}  // namespace

bool TextSetsInputMode(std::string_view settingsText) {
    const std::size_t key = settingsText.find(kInputModeKey);
    if (key == std::string_view::npos) return false;
    const std::size_t equals = settingsText.find('=', key + 1);
    if (equals == std::string_view::npos) return false;
    return LineValue(settingsText, equals + 1).IsPositive();
}

bool TextSetsNote(std::string_view noteSwitchText) {
    const std::size_t key = noteSwitchText.find(kNoteKey);
    if (key == std::string_view::npos) return false;
    const std::size_t value = key + kNoteKey.size();
    if (value >= noteSwitchText.size()) return false;
    return LineValue(noteSwitchText, value).IsPositive();
}

void FillNoteDisplayFlags(std::string_view settingsText, std::span<std::uint8_t> flags) {
    std::size_t position = 0;
    for (std::size_t index = 0; index < flags.size();) {
        const std::size_t marker = settingsText.find(kNoteSectionMarker, position);
        if (marker == std::string_view::npos) return;
        const std::size_t from = std::min(marker + kSectionHeaderSkip, settingsText.size());
        const std::size_t disp = settingsText.find(kDispKey, from);
        if (disp == std::string_view::npos) return;
        const std::size_t value = disp + kDispKey.size();
        flags[index++] = ExactDecimal::Parse(settingsText.substr(value)).Low8Bits();
        if (value >= settingsText.size()) return;
        position = value;
    }
}

}  // namespace ferrolin
