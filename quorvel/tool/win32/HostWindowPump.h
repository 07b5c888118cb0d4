#pragma once
// The host's own window on Windows: a real top-level window of a class of its own, never shown,
// whose handle a linkage program receives on its command line. It records what reaches it and
// what it can observe of the program's calls: its enabled state changing (WM_ENABLE, which
// EnableWindow sends only when the state changes) and the messages posted to it. SetParent with a
// window of another process, SetForegroundWindow and BringWindowToTop leave nothing that it
// could tell apart from the system's own doings, so they are not recorded.
//
// A sent message (WM_ENABLE) is handled before the posted messages that wait in the queue: a
// WM_ENABLE that a program sends right after posting may be recorded before the post. A program
// that enables the window, then posts, as the component does, is recorded in its own order,
// since EnableWindow returns only once the host has handled it.
//
// Plain C++ types only: the file behind it includes <windows.h>.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/result/Result.h"

namespace quorvel {

struct HostWindowNotice {
    enum class Kind { Disabled, Enabled, Posted };
    Kind kind = Kind::Disabled;
    std::uint32_t message = 0;  // Posted
    std::uint64_t wParam = 0;
    std::int64_t lParam = 0;
};

class HostWindowPump {
public:
    using Notify = std::function<void(const HostWindowNotice&)>;

    HostWindowPump() = default;
    HostWindowPump(const HostWindowPump&) = delete;
    HostWindowPump& operator=(const HostWindowPump&) = delete;
    ~HostWindowPump();

    // Makes the window, or says why it cannot be made.
    ferrolin::Result<void> Create();
    // The handle as a program's command line gives it: a signed 32-bit number.
    std::int32_t Handle() const;

    // Handles this thread's messages until `process` (a process handle) has ended, then the
    // messages still queued; `notify` is called for each event, in the order handled.
    void PumpUntilEnded(void* process, Notify notify);

private:
    void Drain();

    void* m_window = nullptr;
    Notify m_notify;
};

}  // namespace quorvel
