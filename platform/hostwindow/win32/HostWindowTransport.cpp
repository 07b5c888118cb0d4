/*
 * Makes the Windows transport, which hands each window service straight to user32.
 */
#include "platform/hostwindow/HostWindowTransport.h"

#include "platform/hostwindow/win32/UserWindowTransport.h"

namespace ferrolin {

std::unique_ptr<IWindowTransport> MakeHostWindowTransport() {
    return std::make_unique<UserWindowTransport>();
}

}  // namespace ferrolin
