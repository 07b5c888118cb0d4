/*
 * Makes the socket transport, a fresh one on the real system calls.
 */
#include "platform/hostwindow/HostWindowTransport.h"

#include "platform/hostwindow/SocketWindowTransport.h"

namespace ferrolin {

std::unique_ptr<IWindowTransport> MakeHostWindowTransport() {
    return std::make_unique<SocketWindowTransport>();
}

}  // namespace ferrolin
