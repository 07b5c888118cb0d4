/*
 * Reads decimal text the way atoi does and keeps it in two forms. ReadDecimal is the one scan both
 * readers share: it skips white space, reads one sign and then the run of digits. ParseDecimal
 * folds those digits into a 32-bit value that wraps. ExactDecimal keeps the magnitude as digit
 * text, so comparing it and taking its low byte work at any length.
 */
#include "platform/text/Decimal.h"

namespace ferrolin {
namespace {

struct DecimalText {
    bool negative = false;
    // A view into the caller's text, so it is valid only while that text lives.
    std::string_view digits;  // as written, leading zeros included
};

DecimalText ReadDecimal(std::string_view text) {
    std::size_t pos = 0;
    // Tab through CR (9 to 13) covers tab, LF, vertical tab, form feed and CR.
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (pos < text.size() && isSpace(text[pos])) ++pos;
    DecimalText read;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        read.negative = text[pos++] == '-';
    }
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
    read.digits = text.substr(start, pos - start);
    return read;
}

}  // namespace

std::int32_t ParseDecimal(std::string_view text) {
    const DecimalText read = ReadDecimal(text);
    std::uint32_t value = 0;  // unsigned, so that long digit runs wrap instead of overflowing
    for (char digit : read.digits) value = value * 10u + static_cast<std::uint32_t>(digit - '0');
    // Negation modulo 2^32: "-5" gives 5, then 0xFFFFFFFB, which reads back as -5; "4294967297"
    // has already wrapped to 1.
    if (read.negative) value = 0u - value;
    return static_cast<std::int32_t>(value);
}

ExactDecimal ExactDecimal::Parse(std::string_view text) {
    const DecimalText read = ReadDecimal(text);
    ExactDecimal value;
    const std::size_t firstNonZero = read.digits.find_first_not_of('0');
    // "-000" has no nonzero digit, so the value stays an unsigned zero and keeps the rule that 0
    // is never negative.
    if (firstNonZero != std::string_view::npos) {
        value.m_digits = read.digits.substr(firstNonZero);
        value.m_negative = read.negative;
    }
    return value;
}

int ExactDecimal::CompareWith(std::int64_t value) const {
    // The bound goes through text, so even the lowest int64 value is compared without overflow:
    // "-0012" against -5 has the same sign and the longer magnitude, so the result is -1.
    const ExactDecimal other = Parse(std::to_string(value));
    if (m_negative != other.m_negative) return m_negative ? -1 : 1;
    // Same sign: the longer magnitude is the larger, equal lengths compare digit by digit.
    int magnitude = m_digits.size() != other.m_digits.size()
                        ? (m_digits.size() < other.m_digits.size() ? -1 : 1)
                        : m_digits.compare(other.m_digits);
    if (magnitude != 0) magnitude = magnitude < 0 ? -1 : 1;
    return m_negative ? -magnitude : magnitude;
}

std::uint8_t ExactDecimal::Low8Bits() const {
    unsigned remainder = 0;  // the magnitude modulo 256
    for (char digit : m_digits)
        remainder = (remainder * 10u + static_cast<unsigned>(digit - '0')) % 256u;
    // Two's complement of the magnitude's low byte: "-1" gives 255, "300" gives 44, and "-256"
    // gives (256 - 0) % 256 = 0.
    if (m_negative) remainder = (256u - remainder) % 256u;
    return static_cast<std::uint8_t>(remainder);
}

}  // namespace ferrolin
