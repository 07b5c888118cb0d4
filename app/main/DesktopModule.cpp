#include "app/main/DesktopModule.h"

#include <dlfcn.h>

#include "app/ProgramFolder.h"

namespace ferrolin {

DesktopModule LoadDesktopModule() {
    const std::string program = GetProgramUnixPath();
    if (program.empty()) return {nullptr, "/proc/self/exe cannot be read"};
    const std::string file = program.substr(0, program.rfind('/') + 1) + wx_module::kFileName;
    // Every symbol is bound now: a module that does not fit this program (built from other
    // sources, or missing a library) fails here with its line, not in the middle of a dialog.
    // It stays loaded to the end of the process, as wx and GTK expect of themselves.
    void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) return {nullptr, ::dlerror()};
    void* entry = ::dlsym(module, wx_module::kEntryName);
    if (!entry) return {nullptr, ::dlerror()};
    return {reinterpret_cast<wx_module::Entry>(entry), {}};
}

}  // namespace ferrolin
