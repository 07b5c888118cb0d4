// Each test program of the dialogs runs on a desktop of its own. The tests of the Windows build
// share one Wine prefix and run side by side; on a shared desktop one program's window taking the
// foreground (a dialog shown, the host's window brought forward by an end-to-end run) takes the
// keyboard from another's dialog, and the keys that test posts to the focused window go nowhere.
// A desktop of its own has its own foreground, as a user's session has.

// clang-format off
#include <windows.h>
// clang-format on

#include <gtest/gtest.h>

#include <string>

namespace {

class OwnDesktop : public ::testing::Environment {
public:
    void SetUp() override {
        const std::wstring name = L"ferrolin-test-" + std::to_wstring(::GetCurrentProcessId());
        HDESK desktop = ::CreateDesktopW(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
        ASSERT_NE(desktop, nullptr) << "CreateDesktopW failed: " << ::GetLastError();
        ASSERT_TRUE(::SetThreadDesktop(desktop)) << "SetThreadDesktop failed: " << ::GetLastError();
    }
};

const auto* const kOwnDesktop = ::testing::AddGlobalTestEnvironment(new OwnDesktop);

}  // namespace
