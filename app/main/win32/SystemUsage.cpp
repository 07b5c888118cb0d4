// Windows: the store, and the desktop as the default; each drive is itself (no drive map).

#include "app/main/SystemUsage.h"

#include "app/main/MainTexts.h"

namespace ferrolin {

const char* SystemUsageLines() { return main_texts::kUsageWindows; }

}  // namespace ferrolin
