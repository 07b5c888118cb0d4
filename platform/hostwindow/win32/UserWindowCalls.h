#pragma once
// user32's window services on a real window, named by its handle as the command line gives it (a
// signed 32-bit number, widened). Plain C++ types only: the file behind it includes <windows.h>,
// which the window model's headers may not meet.

#include <cstdint>

namespace ferrolin {

void UserEnableWindow(std::int64_t window, bool enable);
// `parent` 0 is the desktop.
void UserSetParent(std::int64_t child, std::int64_t parent);
void UserSetForegroundWindow(std::int64_t window);
void UserBringWindowToTop(std::int64_t window);
void UserPostMessage(std::int64_t window, std::uint32_t message, std::uint64_t wParam,
                     std::int64_t lParam);

}  // namespace ferrolin
