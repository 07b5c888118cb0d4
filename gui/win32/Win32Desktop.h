#pragma once
// The Windows desktop for a run of the component: the editions call this when the desktop is
// chosen (the default on Windows). Unlike the wx module on Linux it is linked in: every Windows
// machine has its desktop, and the back end needs nothing that the program does not carry.

#include <functional>

namespace ferrolin {

// Installs the desktop back end, calls run (the whole component, which shows its dialogs through
// the model) and paints its last state. Always true, with run's result in *result: the desktop
// cannot fail to start on Windows.
bool RunOnWindowsDesktop(int argc, char** argv, const std::function<int()>& run, int* result);

}  // namespace ferrolin
