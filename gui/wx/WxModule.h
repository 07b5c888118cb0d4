#pragma once
// The desktop back end is a module that the editions load at run time, and only when the desktop
// is chosen: --help, --version and a run with the script back end never map wxWidgets or GTK, so
// they start in a few milliseconds and run on a machine where GTK is not installed.
//
// The module holds the back end alone. Everything of the window model it calls (the current back
// end, the host window transport, the window registry, the code page 932 layer, the drive map) is
// the executable's, one copy per process: the editions export their symbols and the module links
// none of the system's libraries, only wxWidgets. Its own symbols are hidden but for the entry.

#include <functional>

// Starts wx, installs the desktop back end for the window model, calls run (the whole component,
// which shows its dialogs through the model), paints its last state and shuts wx down again.
// Returns false when wx could not start (no server at the display, access refused): run was not
// called then. Otherwise true, with run's result in *result.
extern "C" __attribute__((visibility("default"))) bool ferrolin_wx_run(
    int argc, char** argv, const std::function<int()>& run, int* result);

namespace ferrolin::wx_module {

// The module's file, in the editions' own folder.
inline constexpr const char* kFileName = "ferrolin_wx.so";
inline constexpr const char* kEntryName = "ferrolin_wx_run";
using Entry = decltype(&ferrolin_wx_run);

}  // namespace ferrolin::wx_module
