// Windows: the desktop is always there, so it is the default, but this build has no back end for
// it: a run without FERROLIN_UI=script:FILE says so and ends.

#include "app/main/DesktopModule.h"

namespace ferrolin {

bool DesktopPresent() { return true; }

std::string DesktopDisplay() { return {}; }

DesktopModule LoadDesktopModule() {
    return {nullptr, "this build has no desktop back end for Windows"};
}

}  // namespace ferrolin
