#pragma once
// A user at the Windows desktop, for tests that run the desktop back end's real dialogs: the
// steps of UserSteps, ticked by a thread timer, which the system runs inside whatever modal loop
// is open (the model's dialog loop, a message box's, the save-as dialog's). Any dialog of the
// thread on the screen that takes input, other than the test's own dialog, is a box.
//
// Two kinds of input, each for the tests it fits:
// - Send...: real input (SendInput). It reaches the window with the keyboard, or the one under the
//   pointer, as a person's would, through the system's queue, the dialog's own key handling and
//   the control. For the tests on a desktop with a window manager.
// - Post...: the messages that the keyboard and the mouse make, posted to the window (key-downs
//   and key-ups to the focused window, the modifiers also made visible to GetKeyState, Alt as the
//   system key's bit; letters as key-downs that TranslateMessage turns into characters; clicks as
//   a button's press and release at a window's centre). For the tests under Wine's null driver,
//   which has no input device. A step's messages are all handled before the timer's next tick,
//   since the system hands posted messages out before timer ones.
//
// Plain C++ types only (a window is a void*, texts are UTF-8): the tests that use it speak the
// window model's types, which cannot meet <windows.h>.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "tests/gui/support/UserSteps.h"

namespace ferrolin::test {

enum Modifier : unsigned { kNoModifier = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

class NativeUser : public UserSteps {
public:
    // `dialog`: the test's own dialog window now, or null. `giveUp` ends it after a failed step.
    NativeUser(std::function<void*()> dialog, std::function<void()> giveUp);
    ~NativeUser() override;

    // The box on the screen now, or null.
    void* ShownBox() const;
    // The box once it can be answered: settled, in front, with the keyboard in it.
    void* ReadyBox() const;

    // Real input, through the system's queue.
    static void SendKey(int virtualKey, unsigned modifiers = kNoModifier);
    static void SendClick(void* window);

    // Input's messages, posted to the window.
    static void PostKey(int virtualKey, unsigned modifiers = kNoModifier);
    static void PostText(const std::string& lettersAndDigits);
    // Text as an input method hands it over: its character messages alone, with no key.
    static void PostComposed(const std::string& text);
    static void PostClick(void* window);
    static void PostCloseBox(void* dialog);  // the close box, as the system menu's Close sends it

    // Fills a field the way a user's typing ends (for a box's fields, which the model never sees).
    static void SetText(void* window, const std::string& text);

    // What the screen shows.
    static void* Focus();
    // The window is on the screen, its top-level window in front with the keyboard in it.
    static bool HasKeyboard(void* window);
    static bool IsShown(void* window);
    // A control by its id (a box's button by its answer: IDYES, IDNO, IDOK), or null.
    static void* Control(void* dialog, int id);
    // A window of this thread on the screen with this title, or null.
    static void* WindowTitled(const std::string& title);
    static std::string Text(void* window);
    // A message box's text; the caption of any other box.
    static std::string MessageOf(void* box);
    static bool IsEnabled(void* window);
    static bool IsChecked(void* button);
    static std::pair<int, int> Selection(void* edit);  // in UTF-16 units
    static void* Owner(void* window);
    static bool IsTopMost(void* window);
    static bool HasSystemMenu(void* window);
    static int BarPosition(void* bar);
    static int BarTop(void* bar);
    // The pointer is the system's wait cursor.
    static bool ShowsWaitCursor();

private:
    static void Ticked();
    void Tick();
    void EndEveryBox() override;

    std::function<void*()> m_dialog;
    std::uintptr_t m_timer = 0;
    bool m_ticking = false;
};

// A top-level window of the test's own, standing for a host program's window.
class OwnWindow {
public:
    OwnWindow();
    ~OwnWindow();
    OwnWindow(const OwnWindow&) = delete;
    OwnWindow& operator=(const OwnWindow&) = delete;
    void* Window() const { return m_window; }

private:
    void* m_window;
};

}  // namespace ferrolin::test
