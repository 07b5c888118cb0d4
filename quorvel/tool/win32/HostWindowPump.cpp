#include "quorvel/tool/win32/HostWindowPump.h"

#include <windows.h>

#include <cerrno>
#include <cstring>

#include "platform/win32/SystemError.h"

namespace quorvel {
namespace {

constexpr wchar_t kClassName[] = L"QuorvelHostWindow";
constexpr UINT kSystemTimer = 0x0118;  // WM_SYSTIMER, the caret's and the system's own timer

HostWindowPump::Notify* NotifyOf(HWND window) {
    return reinterpret_cast<HostWindowPump::Notify*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENABLE) {
        HostWindowPump::Notify* notify = NotifyOf(window);
        if (notify != nullptr && *notify) {
            HostWindowNotice notice;
            notice.kind =
                wParam ? HostWindowNotice::Kind::Enabled : HostWindowNotice::Kind::Disabled;
            (*notify)(notice);
        }
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The messages that the system itself queues for a window (input, painting, timers) are not a
// program's posts; everything else posted to the window is.
bool IsPostedByAProgram(UINT message) {
    return message != WM_TIMER && message != kSystemTimer && message != WM_PAINT &&
           message != WM_QUIT && message != WM_INPUT &&
           !(message >= WM_KEYFIRST && message <= WM_KEYLAST) &&
           !(message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) &&
           !(message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

}  // namespace

HostWindowPump::~HostWindowPump() {
    if (m_window != nullptr) DestroyWindow(static_cast<HWND>(m_window));
}

ferrolin::Result<void> HostWindowPump::Create() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = HostWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kClassName;
    if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        return ferrolin::Failure{std::string("cannot register the host window's class: ") +
                                 std::strerror(ferrolin::ErrnoFromLastError())};
    }
    const HWND window =
        CreateWindowExW(0, kClassName, L"Quorvel", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                        CW_USEDEFAULT, 640, 480, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return ferrolin::Failure{std::string("cannot make the host window: ") +
                                 std::strerror(ferrolin::ErrnoFromLastError())};
    }
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&m_notify));
    m_window = window;
    return {};
}

std::int32_t HostWindowPump::Handle() const {
    return static_cast<std::int32_t>(reinterpret_cast<INT_PTR>(m_window));
}

void HostWindowPump::Drain() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.hwnd == m_window && IsPostedByAProgram(message.message) && m_notify) {
            HostWindowNotice notice;
            notice.kind = HostWindowNotice::Kind::Posted;
            notice.message = message.message;
            notice.wParam = message.wParam;
            notice.lParam = message.lParam;
            m_notify(notice);
        }
        DispatchMessageW(&message);
    }
}

void HostWindowPump::PumpUntilEnded(void* process, Notify notify) {
    m_notify = std::move(notify);
    HANDLE waited = process;
    for (;;) {
        Drain();
        // Wakes for the process's end, a message sent to the window (EnableWindow waits for it)
        // and one posted; MWMO_INPUTAVAILABLE also counts what an earlier look left queued.
        const DWORD woken =
            MsgWaitForMultipleObjectsEx(1, &waited, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woken != WAIT_OBJECT_0 + 1) break;
    }
    // What the program posted just before it ended is still queued.
    Drain();
    m_notify = nullptr;
}

}  // namespace quorvel
