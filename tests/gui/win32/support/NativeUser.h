#pragma once
// A user at the Windows desktop, for tests that run the desktop back end's real dialogs. The test
// lists the steps first; each step waits until its condition holds and then acts. Steps run from
// a thread timer inside whatever modal loop is open (the model's dialog loop, a message box's),
// so the test then simply calls DoModal. Keys and clicks are real input (SendInput): they reach
// the window with the keyboard, or the one under the pointer, as a person's would, through the
// system's queue, the dialog's own key handling and the control.
//
// A step that does not become ready within its time is a test failure; the user then gives up
// (ends every box and asks the test to end its dialog) rather than leaving the test hanging.
//
// Plain C++ types only (a window is a void*, texts are UTF-8): the tests that use it speak the
// window model's types, which cannot meet <windows.h>.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace ferrolin::test {

class NativeUser {
public:
    // `giveUp` ends the test's dialog after a failed step (e.g. EndDialog on the model).
    explicit NativeUser(std::function<void()> giveUp);
    ~NativeUser();
    NativeUser(const NativeUser&) = delete;
    NativeUser& operator=(const NativeUser&) = delete;

    NativeUser& When(std::string what, std::function<bool()> ready, std::function<void()> act);
    // A step that waits until `quiet` has passed since the previous step acted, so that a box
    // that would come back after the previous key has had the time to show.
    NativeUser& After(std::chrono::milliseconds quiet, std::string what, std::function<void()> act);
    bool AllStepsDone() const { return m_steps.empty() && !m_gaveUp; }
    // The text of every message box that came on the screen, in order, each box once.
    const std::vector<std::string>& BoxesSeen() const { return m_boxesSeen; }

    // A key (a virtual-key code) pressed and released, with Shift held when asked.
    static void PressKey(int virtualKey, bool shift = false);
    // The pointer moved to the middle of the window, the left button pressed and released.
    static void Click(void* window);

    // The window is on the screen, its top-level window in front with the keyboard in it.
    static bool HasKeyboard(void* window);
    static bool IsOnScreen(void* window);
    static void* ControlOf(void* dialog, int id);
    // A window of this program on the screen with this title (UTF-8), or null.
    static void* WindowTitled(const std::string& title);
    static std::string TextOf(void* window);

    // The message box on the screen now, or null; its text as shown.
    static void* ShownMessageBox();
    // The box on the screen once it can be answered: in front for a moment with a button holding
    // the keyboard. Keys or clicks sent earlier could miss it.
    void* ReadyBox() const;
    static std::string MessageOf(void* box);
    // A box's button by its answer (IDYES, IDNO, IDOK), or null.
    static void* ButtonOf(void* box, int answer);

private:
    struct Step {
        std::string what;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    static void Ticked();
    void Tick();
    bool NoteShownBox();  // true for a box not on the screen before
    void GiveUp(const std::string& why);

    std::function<void()> m_giveUp;
    std::deque<Step> m_steps;
    std::chrono::steady_clock::time_point m_stepSince;
    std::uintptr_t m_timer = 0;
    bool m_ticking = false;
    std::vector<std::string> m_boxesSeen;
    void* m_boxOnScreen = nullptr;
    std::chrono::steady_clock::time_point m_boxSince;
    bool m_gaveUp = false;
};

}  // namespace ferrolin::test
