// Plays a linkage program's calls on the host window for the launch tests, through the transport
// an edition installs. Its last argument is the command line "N,M,F,..." (window, message,
// function); earlier arguments choose extras:
//   garbage   first send something that is not a call of the protocol (Linux: a bad datagram)
//   nopost    end with status 3 without posting, the window left disabled
//   echo      make no calls: print QUORVEL_STORE, "|" and each argument in brackets (no line
//             end: the bytes are the same on both systems), end with status 4
// Otherwise it calls as the component does at the end of a run: disables the window, makes it
// the parent of a window of its own, enables it, posts M with F and 2 (failed), enables it again
// and ends with status 0.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/hostwindow/HostWindowTransport.h"
#include "tests/quorvel/tool/probe/ForeignDatagram.h"

int main(int argc, char** argv) {
    if (argc < 2) return 64;
    bool post = true;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "echo") == 0) {
            const char* store = std::getenv("QUORVEL_STORE");
            std::printf("%s|", store != nullptr ? store : "");
            for (int j = 1; j < argc; ++j) std::printf("[%s]", argv[j]);
            return 4;
        }
        if (std::strcmp(argv[i], "nopost") == 0) post = false;
    }
    const std::string line = argv[argc - 1];
    const ferrolin::HWND window = std::atoi(line.c_str());
    const std::string rest = line.substr(line.find(',') + 1);
    const auto message = static_cast<ferrolin::UINT>(std::atoi(rest.c_str()));
    const auto function = std::atoi(rest.substr(rest.find(',') + 1).c_str());
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "garbage") == 0) SendForeignDatagram(window, "enable  1\n");
    }
    const std::unique_ptr<ferrolin::IWindowTransport> transport =
        ferrolin::MakeHostWindowTransport();
    transport->EnableWindow(window, false);
    // A window of this process lies above 2^32: the host learns of it where it can, the child is
    // not told.
    transport->SetParent(0x100000001LL, window);
    if (!post) return 3;
    transport->EnableWindow(window, true);
    transport->PostMessage(window, message,
                           static_cast<ferrolin::WPARAM>(static_cast<std::int64_t>(function)), 2);
    transport->EnableWindow(window, true);
    return 0;
}
