#pragma once
// The version every program of the product prints after its name for --version: the three
// editions and the two tools say the same one, and the build takes the packages' version from
// it (20.00.00 is 20.0.0).

namespace ferrolin {

inline constexpr const char* kProductVersion = "20.00.00";

}  // namespace ferrolin
