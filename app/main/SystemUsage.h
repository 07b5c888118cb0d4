#pragma once
// The lines of the usage that differ by system: what the run can be told through the environment
// there (a desktop, a drive map).

namespace ferrolin {

const char* SystemUsageLines();

}  // namespace ferrolin
