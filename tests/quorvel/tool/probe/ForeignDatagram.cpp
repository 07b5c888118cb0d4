/*
 * Sends the given bytes as one raw datagram straight to the host window's Unix socket, outside the
 * transport, so the host receives data that is no protocol call.
 */
#include "tests/quorvel/tool/probe/ForeignDatagram.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "platform/hostwindow/HostWindowFolder.h"

void SendForeignDatagram(ferrolin::HWND window, const std::string& bytes) {
    const auto path = ferrolin::HostWindowSocketPath(window);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path->c_str());
    const int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
    sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address),
           sizeof address);
    close(fd);
}
