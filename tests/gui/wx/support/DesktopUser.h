#pragma once
// A user at the virtual desktop, for tests that run the real dialogs. The test lists the steps
// first; each step waits until its condition holds and then acts. Steps run from a timer inside
// whatever modal loop is open (the dialog's, a message box's), so the test then simply calls
// DoModal. Keys and mouse clicks go through the X server (XTest), so they take the same path as
// a person's: GTK, the dialog's key hook, the control. With no window manager the keyboard
// follows the pointer, so a step that types first points at the window.
//
// A step that does not become ready within its time is a test failure; the user then gives up
// (closes every box and asks the test to end its dialog) rather than leaving the test hanging.

#include <wx/string.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/wx/WxMessageBox.h"

namespace ferrolin::test {

class DesktopUser {
public:
    // `giveUp` ends the test's dialog after a failed step (e.g. EndDialog on the model).
    explicit DesktopUser(std::function<void()> giveUp);
    ~DesktopUser();
    DesktopUser(const DesktopUser&) = delete;
    DesktopUser& operator=(const DesktopUser&) = delete;

    DesktopUser& When(std::string what, std::function<bool()> ready, std::function<void()> act);
    // A step that waits until `quiet` has passed since the previous step acted, so that a box
    // that would come back after the previous key has had the time to show.
    DesktopUser& After(std::chrono::milliseconds quiet, std::string what,
                       std::function<void()> act);
    bool AllStepsDone() const { return m_steps.empty() && !m_gaveUp; }
    // The text of every message box that came on the screen, in order, each box once.
    const std::vector<wxString>& BoxesSeen() const { return m_boxesSeen; }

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
    struct Step {
        std::string what;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    class Ticker;
    void Tick();
    bool NoteShownBox();  // true for a box not on the screen before
    void GiveUp(const std::string& why);

    std::function<void()> m_giveUp;
    std::deque<Step> m_steps;
    std::chrono::steady_clock::time_point m_stepSince;
    std::unique_ptr<Ticker> m_ticker;
    std::vector<wxString> m_boxesSeen;
    WxMessageBox* m_boxOnScreen = nullptr;
    std::chrono::steady_clock::time_point m_boxSince;
    bool m_gaveUp = false;
};

}  // namespace ferrolin::test
