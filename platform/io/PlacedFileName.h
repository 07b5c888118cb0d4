#pragma once
// The new file's name while the report is written, the same on both systems: ".ferrolin-" and
// the 16 hex digits of `bits` (random), a name of fixed length however long the report's own name
// is, never taken for a report (and hidden in a Linux listing).

#include <cstdint>
#include <string>

namespace ferrolin {

inline std::string PlacedFileName(std::uint64_t bits) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name = ".ferrolin-";
    for (int shift = 60; shift >= 0; shift -= 4) name += kHex[(bits >> shift) & 0xF];
    return name;
}

}  // namespace ferrolin
