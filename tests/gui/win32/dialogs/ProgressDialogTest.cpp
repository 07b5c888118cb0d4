// The progress dialog as the system's own window, made modeless and parented by the model to a
// real window of another program (here the test's own): that window owns it, it stays on top
// without a system menu, and its bars show the model's positions once painted. The busy run
// shows the system's wait cursor until it ends.

#include <gtest/gtest.h>

#include <cstdint>

#include "gui/win32/Win32Backend.h"
#include "platform/text/Cp932.h"
#include "platform/window/WindowServices.h"
#include "tests/gui/win32/support/NativeUser.h"
#include "ui/progress/ProgressDlg.h"

namespace ferrolin {
namespace {

using test::NativeUser;

TEST(ProgressDialogTest, OwnedByTheHostWindowOnTopAndShowingTheModelsBars) {
    Win32Backend backend;
    test::OwnWindow host;
    ASSERT_NE(host.Window(), nullptr);
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(nullptr));
    SetParent(dlg.GetSafeHwnd(), static_cast<HWND>(reinterpret_cast<std::intptr_t>(host.Window())));
    dlg.ShowWindow(true);
    BeginWaitCursor();
    EXPECT_TRUE(NativeUser::ShowsWaitCursor());
    dlg.StartOverall();
    dlg.Advance(0, 250);
    dlg.m_pulseBar.SetPos(3);
    backend.PaintAll();

    void* window = backend.NativeWindowOf(dlg);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(NativeUser::IsShown(window));
    EXPECT_EQ(NativeUser::Owner(window), host.Window());
    EXPECT_TRUE(NativeUser::IsTopMost(window));
    EXPECT_FALSE(NativeUser::HasSystemMenu(window));
    EXPECT_EQ(NativeUser::Text(window), Cp932ToUtf8(dlg.GetWindowText()).value());
    void* overall = NativeUser::Control(window, kOverallBarId);
    void* pulse = NativeUser::Control(window, kPulseBarId);
    EXPECT_EQ(NativeUser::BarTop(overall), 1000);
    EXPECT_EQ(NativeUser::BarPosition(overall), dlg.m_overallBar.GetPos());
    EXPECT_GT(dlg.m_overallBar.GetPos(), 0);
    EXPECT_EQ(NativeUser::BarTop(pulse), 5);
    EXPECT_EQ(NativeUser::BarPosition(pulse), 3);
    dlg.EndDialog(1);
    dlg.DestroyWindow();
    EndWaitCursor();
    EXPECT_FALSE(NativeUser::ShowsWaitCursor());
}

}  // namespace
}  // namespace ferrolin
