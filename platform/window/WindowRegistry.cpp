#include "platform/window/WindowRegistry.h"

#include <unordered_map>

#include "platform/window/WindowBackend.h"
#include "platform/window/WindowServices.h"

namespace ferrolin {

namespace {

// Local handles start above 2^32 so they can never equal a host handle, which is a signed
// 32-bit number; they are never reused within a process, so a stale handle finds nothing.
constexpr HWND kFirstLocalHandle = (HWND{1} << 32) + 0x100;

struct Registry {
    std::unordered_map<HWND, WindowState*> windows;
    HWND next = kFirstLocalHandle;
    // The window found last: the busy run asks for the progress dialog some thirty times per
    // account, so one remembered answer spares nearly every look-up in the map.
    HWND lastFound = 0;
    WindowState* lastState = nullptr;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

HWND RegisterWindow(WindowState& state) {
    Registry& registry = TheRegistry();
    state.hwnd = registry.next;
    registry.next += 2;
    registry.windows[state.hwnd] = &state;
    return state.hwnd;
}

void UnregisterWindow(const WindowState& state) {
    Registry& registry = TheRegistry();
    registry.windows.erase(state.hwnd);
    if (registry.lastFound == state.hwnd) {
        registry.lastFound = 0;
        registry.lastState = nullptr;
    }
}

bool IsLocalWindow(HWND window) { return window >= (HWND{1} << 32); }

WindowState* FindLocalWindow(HWND window) {
    Registry& registry = TheRegistry();
    if (window == registry.lastFound && window != 0) return registry.lastState;
    auto it = registry.windows.find(window);
    if (it == registry.windows.end()) return nullptr;
    registry.lastFound = window;
    registry.lastState = it->second;
    return it->second;
}

void NotifyWindowChanged(const WindowState& state, WindowChange change) {
    if (IWindowBackend* backend = GetWindowBackend()) backend->OnWindowChanged(state, change);
}

}  // namespace ferrolin
