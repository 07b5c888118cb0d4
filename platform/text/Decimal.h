#pragma once
// Decimal values read as the C run time's atoi reads them: leading white space skipped (space,
// tab, CR, LF, vertical tab, form feed), an optional sign, digits up to the first other byte; no
// digits gives 0.

#include <cstdint>
#include <string>
#include <string_view>

namespace ferrolin {

// The value as a 32-bit conversion gives it: beyond 32 bits it wraps. For the fields whose
// 32-bit (and 16-bit) rules are part of their meaning: the host's command line, the months.
std::int32_t ParseDecimal(std::string_view text);

// The value taken exactly, however many digits it has, for the settings whose meaning the wrap
// would turn round (the saved statement texts' switches and flags, the target's program level).
class ExactDecimal {
public:
    static ExactDecimal Parse(std::string_view text);

    // Greater than 0: no minus sign and a digit other than 0.
    bool IsPositive() const { return !m_negative && !m_digits.empty(); }
    // Below, equal to or above `value`: negative, 0 or positive.
    int CompareWith(std::int64_t value) const;
    // The low 8 bits of the value, two's complement for a negative one.
    std::uint8_t Low8Bits() const;

private:
    bool m_negative = false;  // never set for 0
    std::string m_digits;     // the magnitude without leading zeros; empty for 0
};

}  // namespace ferrolin
