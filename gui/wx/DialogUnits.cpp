/*
 * Converts rectangles in dialog units to pixels: BaseUnitsFromAlphabet derives base units from a
 * measured font, and MapDialogRect scales each coordinate through MulDiv with rounding.
 */
#include "gui/wx/DialogUnits.h"

#include <cstdint>
#include <limits>

namespace ferrolin {

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    // |a * b| is at most 2^62 and |c| at most 2^31, so the rounding sum cannot overflow 64 bits.
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t divisor = c < 0 ? -std::int64_t{c} : c;
    const bool negative = (product < 0) != (c < 0);
    // Rounds the magnitude, then restores the sign, so MulDiv(5, 7, 4) gives (35 + 2) / 4 = 9 and
    // MulDiv(-5, 7, 4) gives -9.
    const std::int64_t magnitude = ((product < 0 ? -product : product) + divisor / 2) / divisor;
    const std::int64_t result = negative ? -magnitude : magnitude;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min()) {
        return -1;
    }
    return static_cast<int>(result);
}

PixelRect MapDialogRect(const DialogBaseUnits& base, int x, int y, int cx, int cy) {
    return {MulDiv(x, base.cx, 4), MulDiv(y, base.cy, 8), MulDiv(cx, base.cx, 4),
            MulDiv(cy, base.cy, 8)};
}

DialogBaseUnits BaseUnitsFromAlphabet(int alphabetWidth, int charHeight) {
    // Width 312 gives 312 / 26 = 12, then (12 + 1) / 2 = 6.
    return {(alphabetWidth / 26 + 1) / 2, charHeight};
}

}  // namespace ferrolin
