/*
 * The one rule for numeric host settings: which keys are numeric, how their text parses, and the
 * message for text that does not parse.
 */
#include "quorvel/engine/store/NumericSetting.h"

#include <charconv>

#include "platform/text/Cp932.h"
#include "quorvel/engine/store/RowCheck.h"

namespace quorvel {

bool IsNumericSetting(std::string_view key) {
    return key == "initiate_result" || key == "exp_sys_link";
}

std::optional<std::int32_t> ParseNumericSetting(std::string_view value) {
    std::int32_t number = 0;
    const char* end = value.data() + value.size();
    // from_chars takes no plus sign or spaces and fails on values past 32 bits, so "+5", " 5" and
    // "2147483648" are refused; stop != end refuses "12a".
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    if (value.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::string NumericSettingProblem(std::string_view key, std::string_view value) {
    return "host_setting (key " + ShownText(ferrolin::Cp932ToUtf8Lossy(key)) +
           "): value holds the text '" + ShownText(ferrolin::Cp932ToUtf8Lossy(value)) +
           "', not a decimal 32-bit integer";
}

}  // namespace quorvel
