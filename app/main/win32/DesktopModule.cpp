// Windows: the desktop is always there, so it is the default, and its back end (gui/win32) is
// linked into the program: nothing to load, no display to name.

#include "app/main/DesktopModule.h"

#include "gui/win32/Win32Desktop.h"

namespace ferrolin {

bool DesktopPresent() { return true; }

std::string DesktopDisplay() { return {}; }

DesktopModule LoadDesktopModule() { return {&RunOnWindowsDesktop, {}}; }

}  // namespace ferrolin
