#pragma once
// The host settings that the engine hands out as numbers (what Initiate and ExpSysLink answer).
// Their text must be a decimal 32-bit integer; `load` refuses any other value by the same rule
// that the engine reads with, so a store that loads is never refused by the engine.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

bool IsNumericSetting(std::string_view key);
// The number a setting's text (code page 932) stands for: an optional minus sign and decimal
// digits, nothing else; nullopt when it is no such 32-bit integer.
std::optional<std::int32_t> ParseNumericSetting(std::string_view value);
// The one line that names a numeric setting whose text is no such integer.
std::string NumericSettingProblem(std::string_view key, std::string_view value);

}  // namespace quorvel
