// Windows: the store only; each drive is itself (no drive map), and there is no desktop back end.

#include "app/main/SystemUsage.h"

#include "app/main/MainTexts.h"

namespace ferrolin {

const char* SystemUsageLines() { return main_text::kUsageWindows; }

}  // namespace ferrolin
