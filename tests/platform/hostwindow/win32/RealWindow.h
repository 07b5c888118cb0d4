#pragma once
// A real top-level window of the test process, never shown, for the transport's user32 calls to
// act on; and what can be read back from it. Plain C++ types only: the file behind it includes
// <windows.h>.

#include <cstdint>
#include <optional>

namespace ferrolin::test {

class RealWindow {
public:
    RealWindow();
    RealWindow(const RealWindow&) = delete;
    RealWindow& operator=(const RealWindow&) = delete;
    ~RealWindow();

    std::int64_t Handle() const;
    bool Enabled() const;
    // The window's parent; 0 for a top-level window.
    std::int64_t Parent() const;

    struct Posted {
        std::uint32_t message;
        std::uint64_t wParam;
        std::int64_t lParam;
    };
    // The next message posted to the window, taken from the queue.
    std::optional<Posted> TakePosted();

private:
    void* m_window;
};

}  // namespace ferrolin::test
