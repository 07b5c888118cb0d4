/*
 * Installs the Windows back end for run, then paints its last state before the back end goes.
 */
#include "gui/win32/Win32Desktop.h"

#include "gui/win32/Win32Backend.h"

namespace ferrolin {

bool RunOnWindowsDesktop(int argc, char** argv, const std::function<int()>& run, int* result) {
    (void)argc;
    (void)argv;
    Win32Backend backend;
    *result = run();
    backend.PaintAll();
    return true;
}

}  // namespace ferrolin
