// Linux: the display from the environment, the module loaded with dlopen.

#include "app/main/DesktopModule.h"

#include <dlfcn.h>

#include <cstdlib>
#include <type_traits>

#include "app/ProgramFolder.h"
#include "gui/wx/WxModule.h"

namespace ferrolin {

static_assert(std::is_same_v<DesktopEntry, wx_module::Entry>);

bool DesktopPresent() { return !DesktopDisplay().empty(); }

std::string DesktopDisplay() {
    // An empty variable counts as unset.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

DesktopModule LoadDesktopModule() {
    const std::string program = GetProgramNativePath();
    if (program.empty()) return {nullptr, "/proc/self/exe cannot be read"};
    const std::string file = program.substr(0, program.rfind('/') + 1) + wx_module::kFileName;
    // Every symbol is bound now: a module that does not fit this program (built from other
    // sources, or missing a library) fails here with its line, not in the middle of a dialog.
    // It stays loaded to the end of the process, as wx and GTK expect of themselves.
    void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) return {nullptr, ::dlerror()};
    void* entry = ::dlsym(module, wx_module::kEntryName);
    if (!entry) return {nullptr, ::dlerror()};
    return {reinterpret_cast<DesktopEntry>(entry), {}};
}

}  // namespace ferrolin
