#include "platform/hostwindow/win32/UserWindowCalls.h"

#include <windows.h>

namespace ferrolin {
namespace {

// A window handle is a 32-bit value that 64-bit Windows sign-extends, as LongToHandle does.
::HWND Handle(std::int64_t window) {
    return reinterpret_cast<::HWND>(static_cast<INT_PTR>(window));
}

}  // namespace

// Each call's answer is the caller's to ignore: a host window that has gone away answers a
// failure, and the component goes on as it would with a dead handle.

void UserEnableWindow(std::int64_t window, bool enable) {
    ::EnableWindow(Handle(window), enable ? TRUE : FALSE);
}

void UserSetParent(std::int64_t child, std::int64_t parent) {
    ::SetParent(Handle(child), Handle(parent));
}

void UserSetForegroundWindow(std::int64_t window) { ::SetForegroundWindow(Handle(window)); }

void UserBringWindowToTop(std::int64_t window) { ::BringWindowToTop(Handle(window)); }

void UserPostMessage(std::int64_t window, std::uint32_t message, std::uint64_t wParam,
                     std::int64_t lParam) {
    ::PostMessageA(Handle(window), message, static_cast<::WPARAM>(wParam),
                   static_cast<::LPARAM>(lParam));
}

}  // namespace ferrolin
