#pragma once
// A user at the virtual desktop, for tests that run the real dialogs: the steps of UserSteps,
// ticked by a wx timer. Keys and mouse clicks go through the X server (XTest), so they take the
// same path as a person's: GTK, the dialog's key hook, the control. With no window manager the
// keyboard follows the pointer, so a step that types first points at the window.

#include <wx/string.h>

#include <functional>
#include <memory>

#include "gui/wx/WxMessageBox.h"
#include "tests/gui/support/UserSteps.h"

namespace ferrolin::test {

class DesktopUser : public UserSteps {
public:
    // `giveUp` ends the test's dialog after a failed step (e.g. EndDialog on the model).
    explicit DesktopUser(std::function<void()> giveUp);
    ~DesktopUser() override;

    // Moves the pointer to the middle of a window, which gives its top-level window the keyboard.
    static void PointAt(wxWindow* window);
    static void Click(wxWindow* window);
    static void TypeText(const char* ascii);
    static void PressKey(int wxKey, int modifiers = 0);

    // The message box on the screen now, or null; its text and button labels as shown.
    static WxMessageBox* ShownMessageBox();
    // The box on the screen once it can be answered: placed by the window manager (on the screen
    // for a moment) and holding the keyboard. Keys or clicks sent earlier could miss it.
    WxMessageBox* ReadyBox() const;
    static wxString MessageOf(WxMessageBox* box);
    static wxWindow* ButtonOf(WxMessageBox* box, int wxId);

private:
    class Ticker;
    void Tick();
    void EndEveryBox() override;

    std::unique_ptr<Ticker> m_ticker;
};

}  // namespace ferrolin::test
