#pragma once
// One comparison of written amounts: a total against what its parts make, judged by the
// truncation rule. Every sum is checked: the report's amounts have up to 18 digits, and a few
// thousand of them can leave 64 bits, where a sum would silently wrap.

#include <optional>
#include <vector>

#include "viewer/ReportModel.h"
#include "viewer/TruncationRule.h"

namespace ferrolin::view {

struct Comparison {
    Yen made;        // what the parts make: the sum of sign * amount
    Yen difference;  // total - made
    DifferenceRange allowed;
    bool holds;
};

// Null when a sum leaves 64 bits.
std::optional<Comparison> Compare(Yen total, const std::vector<SignedAmount>& parts);

// A running sum that remembers whether it ever left 64 bits.
class YenSum {
public:
    void Add(Yen amount) { m_overflowed |= __builtin_add_overflow(m_value, amount, &m_value); }
    bool Overflowed() const { return m_overflowed; }
    Yen Value() const { return m_value; }

private:
    Yen m_value = 0;
    bool m_overflowed = false;
};

}  // namespace ferrolin::view
