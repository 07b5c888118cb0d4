#pragma once
// The transport that carries the window services on the host's window to the host, as this
// system has it: datagrams on the host window's socket on Linux (SocketWindowTransport.h), the
// window's own user32 calls on Windows (win32/UserWindowTransport.h). An edition's main installs
// it with SetWindowTransport for the whole run.

#include <memory>

#include "platform/window/WindowTransport.h"

namespace ferrolin {

std::unique_ptr<IWindowTransport> MakeHostWindowTransport();

}  // namespace ferrolin
