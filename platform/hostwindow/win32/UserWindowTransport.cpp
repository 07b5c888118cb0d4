/*
 * Forwards each window service to its user32 wrapper, but only for handles that IsHostWindowHandle
 * accepts; any other handle turns the call into nothing.
 */
#include "platform/hostwindow/win32/UserWindowTransport.h"

#include "platform/hostwindow/HostWindowProtocol.h"
#include "platform/hostwindow/win32/UserWindowCalls.h"

namespace ferrolin {

void UserWindowTransport::EnableWindow(HWND window, bool enable) {
    if (IsHostWindowHandle(window)) UserEnableWindow(window, enable);
}

void UserWindowTransport::SetParent(HWND child, HWND newParent) {
    // A new parent of 0 passes although IsHostWindowHandle refuses zero, because UserSetParent
    // takes 0 as the desktop.
    if (IsHostWindowHandle(child) && (newParent == 0 || IsHostWindowHandle(newParent)))
        UserSetParent(child, newParent);
}

void UserWindowTransport::SetForegroundWindow(HWND window) {
    if (IsHostWindowHandle(window)) UserSetForegroundWindow(window);
}

void UserWindowTransport::BringWindowToTop(HWND window) {
    if (IsHostWindowHandle(window)) UserBringWindowToTop(window);
}

void UserWindowTransport::PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (IsHostWindowHandle(window)) UserPostMessage(window, message, wParam, lParam);
}

}  // namespace ferrolin
