#pragma once
// The version every program of the product prints after its name for --version: the three
// editions and the two tools say the same one.

namespace ferrolin {

inline constexpr const char* kProductVersion = "20.00.00";

}  // namespace ferrolin
