/*
 * Makes one hidden top-level window from the system's STATIC class in the constructor and destroys
 * it in the destructor. Between the two, it reads back that window's enabled state, its parent and
 * the messages posted to it as plain integers, so a test can check what the transport's user32
 * calls did.
 */
#include "tests/platform/hostwindow/win32/RealWindow.h"

#include <windows.h>

namespace ferrolin::test {

RealWindow::RealWindow()
    // The system's own class: the test needs no behaviour of its own.
    : m_window(CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr)) {}

RealWindow::~RealWindow() {
    if (m_window != nullptr) DestroyWindow(static_cast<HWND>(m_window));
}

// The pointer is narrowed to signed 32 bits and then widened, so the handle keeps its sign and
// stays within the signed 32-bit range that real windows are given here.
std::int64_t RealWindow::Handle() const {
    return static_cast<std::int32_t>(reinterpret_cast<INT_PTR>(m_window));
}

bool RealWindow::Enabled() const { return IsWindowEnabled(static_cast<HWND>(m_window)) != FALSE; }

std::int64_t RealWindow::Parent() const {
    const HWND parent = GetAncestor(static_cast<HWND>(m_window), GA_PARENT);
    // Both no ancestor and the desktop window count as no parent, so a top-level window reads 0.
    if (parent == nullptr || parent == GetDesktopWindow()) return 0;
    return static_cast<std::int32_t>(reinterpret_cast<INT_PTR>(parent));
}

std::optional<RealWindow::Posted> RealWindow::TakePosted() {
    MSG message;
    // PM_REMOVE takes the message off the queue, and the 0, 0 filter accepts any message for this
    // window only; an empty queue gives nullopt at once instead of waiting.
    if (!PeekMessageW(&message, static_cast<HWND>(m_window), 0, 0, PM_REMOVE)) return std::nullopt;
    return Posted{message.message, message.wParam, message.lParam};
}

}  // namespace ferrolin::test
