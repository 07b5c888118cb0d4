/*
 * Converts amounts between the report's text and the page's text. Parsing accepts an optional '-'
 * followed by 1 to 18 digits, and reads empty text as zero. Formatting builds the digits from the
 * right, inserting a comma every three.
 */
#include "viewer/YenText.h"

namespace ferrolin::view {

namespace {
// The largest value, 999,999,999,999,999,999, is below 2^63, so the accumulation never overflows.
constexpr std::size_t kMaxDigits = 18;
}  // namespace

std::optional<Yen> ParseReportYen(std::string_view text) {
    // Only fully empty text means zero: a lone "-" is rejected below.
    if (text.empty()) return 0;
    const bool negative = text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty() || digits.size() > kMaxDigits) return std::nullopt;
    Yen value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        // For example, "-120" builds 1, 12, 120 and then returns -120.
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

std::string FormatYen(Yen yen) {
    // The magnitude as unsigned, so that the most negative value has one too.
    std::uint64_t magnitude =
        yen < 0 ? 0 - static_cast<std::uint64_t>(yen) : static_cast<std::uint64_t>(yen);
    std::string digits;
    int inGroup = 0;
    // The digits come out least significant first. For 1234567 the string is "765,432,1", which is
    // reversed below. The do-while writes "0" for zero.
    do {
        if (inGroup == 3) {
            digits.push_back(',');
            inGroup = 0;
        }
        digits.push_back(static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++inGroup;
    } while (magnitude != 0);
    // A negative amount such as -1234 becomes "△1,234", with no minus sign.
    std::string text = yen < 0 ? "△" : "";
    text.append(digits.rbegin(), digits.rend());
    return text;
}

}  // namespace ferrolin::view
