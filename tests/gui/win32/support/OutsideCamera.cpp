/*
 * Asks the outside camera for a picture and waits for its answer, keeping the thread's windows
 * painted and answering the whole time. Take repaints the window, pumps messages for 400 ms,
 * writes the picture's name and the window's text to standard output, then pumps in 50 ms slices
 * while polling for PICTURE.taken, giving up after 30 seconds.
 */
#include "tests/gui/win32/support/OutsideCamera.h"

#include <windows.h>

#include <chrono>
#include <cstdio>

#include "platform/win32/WideText.h"
#include "tests/gui/win32/support/NativeUser.h"

namespace ferrolin::test {

namespace {

// Handles every message that comes within `time`: paints, the window manager's moves, timers.
void KeepAnswering(std::chrono::milliseconds time) {
    const auto until = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < until) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

}  // namespace

bool OutsideCamera::Take(void* window, const std::string& picture) {
    ::RedrawWindow(static_cast<HWND>(window), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    // The window manager's frame placed and the drawing on the X server.
    KeepAnswering(std::chrono::milliseconds(400));
    std::printf("%s\t%s\n", picture.c_str(), NativeUser::Text(window).c_str());
    std::fflush(stdout);
    const std::wstring taken = WideFromUtf8(m_folder + "\\" + picture + ".taken").value_or(L"");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (::GetFileAttributesW(taken.c_str()) == INVALID_FILE_ATTRIBUTES) {
        if (std::chrono::steady_clock::now() > until) return false;
        KeepAnswering(std::chrono::milliseconds(50));
    }
    ::DeleteFileW(taken.c_str());
    return true;
}

}  // namespace ferrolin::test
