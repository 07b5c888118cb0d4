/*
 * Compares a written total with the signed sum of its parts. It returns null when that sum, or the
 * total minus it, leaves 64 bits.
 */
#include "viewer/Comparison.h"

namespace ferrolin::view {

std::optional<Comparison> Compare(Yen total, const std::vector<SignedAmount>& parts) {
    YenSum made;
    std::vector<SignedAmount> equation{{+1, total}};
    for (const SignedAmount& part : parts) {
        // -INT64_MIN has no 64-bit value either; the report's amounts never reach it.
        if (part.sign < 0 && part.written == INT64_MIN) return std::nullopt;
        made.Add(part.sign < 0 ? -part.written : part.written);
        // The total goes in at +1 and each part with its sign flipped, so total 100 with parts +60
        // and -10 becomes +100, -60, +10.
        equation.push_back({-part.sign, part.written});
    }
    Yen difference = 0;
    if (made.Overflowed() || __builtin_sub_overflow(total, made.Value(), &difference))
        return std::nullopt;
    const DifferenceRange allowed = TruncationRange(equation);
    return Comparison{made.Value(), difference, allowed, allowed.Contains(difference)};
}

}  // namespace ferrolin::view
