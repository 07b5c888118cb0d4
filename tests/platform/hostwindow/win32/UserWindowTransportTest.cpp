// The component's side of the host window on Windows: each window service is Windows' own call on
// the real window that the handle names, and a handle that names no real window (0, or one of the
// model's above 2^32) reaches none.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/hostwindow/HostWindowTransport.h"
#include "tests/platform/hostwindow/win32/RealWindow.h"

namespace ferrolin {
namespace {

using test::RealWindow;

constexpr HWND kModelWindow = 0x100000001LL;

TEST(UserWindowTransport, EachCallActsOnTheRealWindow) {
    const std::unique_ptr<IWindowTransport> transport = MakeHostWindowTransport();
    RealWindow host;
    RealWindow child;
    ASSERT_NE(host.Handle(), 0);

    transport->EnableWindow(host.Handle(), false);
    EXPECT_FALSE(host.Enabled());
    transport->EnableWindow(host.Handle(), true);
    EXPECT_TRUE(host.Enabled());

    transport->PostMessage(host.Handle(), 0x8000, 0xFFFFFFFFFFFFFFFFull, -2);
    const auto posted = host.TakePosted();
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->message, 0x8000u);
    EXPECT_EQ(posted->wParam, 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(posted->lParam, -2);

    transport->SetParent(child.Handle(), host.Handle());
    EXPECT_EQ(child.Parent(), host.Handle());
    // A window of the model is no window to Windows: the child keeps its parent.
    transport->SetParent(child.Handle(), kModelWindow);
    EXPECT_EQ(child.Parent(), host.Handle());
    transport->SetParent(child.Handle(), 0);
    EXPECT_EQ(child.Parent(), 0);

    // Asked of the host window, they keep the program going and change nothing it can read.
    transport->SetForegroundWindow(host.Handle());
    transport->BringWindowToTop(host.Handle());
    EXPECT_TRUE(host.Enabled());
}

// A handle above the signed 32-bit range is the model's even where its low half names a real
// window: it must not reach that window.
TEST(UserWindowTransport, AHandleThatNamesNoRealWindowReachesNone) {
    const std::unique_ptr<IWindowTransport> transport = MakeHostWindowTransport();
    RealWindow host;
    const HWND aliased = (std::int64_t{1} << 32) | (host.Handle() & 0xFFFFFFFF);
    for (const HWND handle : {HWND{0}, kModelWindow, aliased}) {
        transport->EnableWindow(handle, false);
        transport->PostMessage(handle, 0x8000, 1, 2);
        transport->SetParent(handle, host.Handle());
    }
    EXPECT_TRUE(host.Enabled());
    EXPECT_FALSE(host.TakePosted());
}

}  // namespace
}  // namespace ferrolin
