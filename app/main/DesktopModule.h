#pragma once
// The desktop back end's module (gui/wx/WxModule.h), loaded from the program's own folder when
// the desktop is chosen. The folder is the real program file's, symbolic links resolved, so the
// module travels with the editions wherever they are copied together.

#include <string>

#include "gui/wx/WxModule.h"

namespace ferrolin {

struct DesktopModule {
    wx_module::Entry run = nullptr;  // null when the module could not be loaded
    std::string error;               // then the loader's one-line reason, naming the file
};

DesktopModule LoadDesktopModule();

}  // namespace ferrolin
