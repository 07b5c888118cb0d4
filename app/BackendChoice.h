#pragma once
// Which window back end a program run uses, decided from the environment before any toolkit is
// started: FERROLIN_UI=script:FILE drives the dialogs from a script, FERROLIN_UI=wx (or no
// FERROLIN_UI where the system has a desktop) shows them on the desktop; with neither the run
// cannot show its dialogs at all.

#include <string>

namespace ferrolin {

struct BackendChoice {
    enum Kind { Script, Wx, None, Unknown };
    Kind kind = None;
    std::string scriptPath;  // Script: the script file (Unix path)
};

// A null or empty ferrolinUi stands for an unset variable. Whether the system has a desktop is
// its own question (DesktopPresent in app/main/DesktopModule.h).
BackendChoice ChooseBackend(const char* ferrolinUi, bool desktopPresent);

}  // namespace ferrolin
