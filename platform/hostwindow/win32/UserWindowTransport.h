#pragma once
// The component's window transport on Windows: the window services on the host's window are
// Windows' own user32 calls on the real handle that the command line gave. Only a handle that
// can name a real window (IsHostWindowHandle) is handed to Windows; a window of the model that
// is no real window (above 2^32) is passed over, so a call that names one does nothing, as a
// call on a dead handle does. SetParent acts only when the child is a real window and the new
// parent a real one or none (the desktop).

#include "platform/window/WindowTransport.h"

namespace ferrolin {

class UserWindowTransport : public IWindowTransport {
public:
    void EnableWindow(HWND window, bool enable) override;
    void SetParent(HWND child, HWND newParent) override;
    void SetForegroundWindow(HWND window) override;
    void BringWindowToTop(HWND window) override;
    void PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace ferrolin
