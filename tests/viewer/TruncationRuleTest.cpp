#include <gtest/gtest.h>

#include "viewer/TruncationRule.h"

namespace ferrolin::view {
namespace {

// Each case is an equation sum(sign * amount) = 0 of true amounts, given by its written amounts.
TEST(TruncationRuleTest, AllowsOnlyTheDifferencesTruncationCanMake) {
    const struct {
        const char* what;
        std::vector<SignedAmount> amounts;
        Yen low, high;
    } cases[] = {
        // A = L + N, all positive: truncation can only make A look larger, by at most 1.
        {"assets against two positive parts", {{+1, 100}, {-1, 60}, {-1, 40}}, 0, 1},
        // GP = S - C: a positive result lower by up to 1.
        {"gross profit", {{+1, 40}, {-1, 100}, {+1, 60}}, -1, 0},
        // A loss: OI (negative) = GP - SGA.
        {"operating loss", {{+1, -100}, {-1, 50}, {+1, 150}}, 0, 1},
        // A written 0 stands for anything strictly between -1 and 1.
        {"all zero", {{+1, 0}, {-1, 0}, {-1, 0}}, -2, 2},
        {"one amount alone", {{+1, 5}}, 0, 0},
        {"a negative amount alone", {{+1, -5}}, 0, 0},
        // Ordinary income = operating + non-operating income - non-operating expenses.
        {"four amounts", {{+1, 140}, {-1, 150}, {-1, 10}, {+1, 20}}, -1, 1},
    };
    for (const auto& c : cases) {
        const DifferenceRange range = TruncationRange(c.amounts);
        EXPECT_EQ(range.low, c.low) << c.what;
        EXPECT_EQ(range.high, c.high) << c.what;
    }
}

// The bounds come from the intervals of the true amounts: check them against every combination
// of true amounts on a grid of ten-thousandths, truncated as the report writer truncates.
TEST(TruncationRuleTest, AgreesWithTruncatingTrueAmounts) {
    const auto truncate = [](long scaled) { return static_cast<Yen>(scaled / 10000); };
    for (long a = -30000; a <= 30000; a += 2500) {
        for (long b = -30000; b <= 30000; b += 2500) {
            // c = a - b exactly; written: A - B - C should lie in the range.
            const long c = a - b;
            const Yen A = truncate(a), B = truncate(b), C = truncate(c);
            const DifferenceRange range = TruncationRange({{+1, A}, {-1, B}, {-1, C}});
            EXPECT_TRUE(range.Contains(A - B - C)) << a << " " << b;
        }
    }
}

}  // namespace
}  // namespace ferrolin::view
