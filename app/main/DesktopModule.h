#pragma once
// The desktop as this system offers it to a run. On Linux a display named by DISPLAY or
// WAYLAND_DISPLAY, and the desktop back end's module (gui/wx/WxModule.h) loaded from the
// program's own folder when the desktop is chosen; the folder is the real program file's,
// symbolic links resolved, so the module travels with the editions wherever they are copied
// together. On Windows the desktop is always there, and its back end (gui/win32) is linked in.

#include <functional>
#include <string>

namespace ferrolin {

// The module's entry: starts the toolkit, runs `run` with the desktop back end installed and
// gives its result; false when the toolkit could not start (run not called then).
using DesktopEntry = bool (*)(int argc, char** argv, const std::function<int()>& run, int* result);

struct DesktopModule {
    DesktopEntry run = nullptr;  // null when the module could not be loaded
    std::string error;           // then the loader's one-line reason, naming the file
};

// True when the system has a desktop for the dialogs, so that the desktop is the default.
bool DesktopPresent();
// The display the desktop was to start on, for the line that says it could not; empty when none
// is configured.
std::string DesktopDisplay();
DesktopModule LoadDesktopModule();

}  // namespace ferrolin
