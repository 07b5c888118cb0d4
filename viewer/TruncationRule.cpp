#include "viewer/TruncationRule.h"

namespace ferrolin::view {
namespace {

// A bound of an interval of yen, open or closed.
struct Bound {
    Yen at;
    bool closed;
};

}  // namespace

DifferenceRange TruncationRange(const std::vector<SignedAmount>& amounts) {
    // With true = written + e, sum(sign * true) = 0 gives difference = sum(-sign * e). Each e lies
    // in [0, 1) for a positive amount, in (-1, 0] for a negative one and in (-1, 1) for 0.
    Bound low{0, true};
    Bound high{0, true};
    for (const SignedAmount& amount : amounts) {
        Bound errorLow{-1, false};
        Bound errorHigh{1, false};
        if (amount.written > 0) errorLow = {0, true};
        if (amount.written < 0) errorHigh = {0, true};
        // -sign * e: a sign of +1 turns the interval round.
        const Bound termLow = amount.sign > 0 ? Bound{-errorHigh.at, errorHigh.closed} : errorLow;
        const Bound termHigh = amount.sign > 0 ? Bound{-errorLow.at, errorLow.closed} : errorHigh;
        low = {low.at + termLow.at, low.closed && termLow.closed};
        high = {high.at + termHigh.at, high.closed && termHigh.closed};
    }
    return {low.closed ? low.at : low.at + 1, high.closed ? high.at : high.at - 1};
}

}  // namespace ferrolin::view
