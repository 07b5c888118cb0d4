#pragma once
// What truncating each amount to whole yen can do to an equation that held before truncation.
// The report writes every amount truncated toward zero on its own, so a written amount W stands
// for a true amount in [W, W+1) when W > 0, in (W-1, W] when W < 0 and in (-1, 1) when W is 0.
// An equation of true amounts can therefore be off, in written amounts, by less than one yen per
// amount, and in the directions these intervals allow only.

#include <vector>

#include "viewer/ReportModel.h"

namespace ferrolin::view {

// One amount of an equation `sum of sign * amount = 0`; sign is +1 or -1.
struct SignedAmount {
    int sign;
    Yen written;
};

// The differences (sum of sign * written) that the true amounts, summing to exactly 0, can
// show once truncated: every whole number from `low` to `high`, both included.
struct DifferenceRange {
    Yen low;
    Yen high;
    bool Contains(Yen difference) const { return low <= difference && difference <= high; }
};

DifferenceRange TruncationRange(const std::vector<SignedAmount>& amounts);

}  // namespace ferrolin::view
