// Linux: the desktop on a display, the store and the drive map.

#include "app/main/SystemUsage.h"

#include "app/main/MainTexts.h"

namespace ferrolin {

const char* SystemUsageLines() { return main_texts::kUsageLinux; }

}  // namespace ferrolin
