#pragma once
// A user at the Windows desktop, for tests that run the model's dialogs as the system's own. The
// test lists the steps first; each waits until its condition holds and then acts. Steps run from
// a timer, which the system runs inside whatever modal loop is open (the dialog's, a message
// box's, the save-as dialog's), so the test then simply calls DoModal.
//
// Input is posted as the keyboard and the mouse send it: key-downs and key-ups to the focused
// window (Alt as the system key's bit, the modifiers also made visible to GetKeyState), letters
// as key-downs that TranslateMessage turns into characters, clicks as a button's press and
// release at a window's centre. A step that acts may post several messages; they are all handled
// before the timer's next tick, since the system hands posted messages out before timer ones.
//
// A step that does not become ready within its time fails the test: the user then gives up (ends
// every box and asks the test to end its dialog) rather than leaving the test hanging.
//
// Plain C++ types only (a window is a void*, texts are UTF-16), so that tests of the model, which
// cannot include <windows.h>, can use it.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ferrolin::test {

enum Modifier : unsigned { kNoModifier = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

class NativeUser {
public:
    // `dialog`: the model's dialog window now, or null; every other dialog of the thread that
    // comes on the screen is a box. `giveUp` ends the model's dialog after a failed step.
    NativeUser(std::function<void*()> dialog, std::function<void()> giveUp);
    ~NativeUser();
    NativeUser(const NativeUser&) = delete;
    NativeUser& operator=(const NativeUser&) = delete;

    NativeUser& When(std::string what, std::function<bool()> ready, std::function<void()> act);
    // A step that waits until `quiet` has passed since the previous step acted, so that what a
    // second handling of the previous input would do has had the time to show.
    NativeUser& After(std::chrono::milliseconds quiet, std::string what, std::function<void()> act);
    bool AllStepsDone() const { return m_steps.empty() && !m_gaveUp; }
    // Every box that came on the screen, in order, each once: a message box's text, the caption
    // of any other dialog.
    const std::vector<std::wstring>& BoxesSeen() const { return m_boxesSeen; }
    // The box on the screen, once it holds the keyboard; or null.
    void* ReadyBox() const;

    // Input.
    static void PressKey(int virtualKey, unsigned modifiers = kNoModifier);
    static void TypeText(const std::string& lettersAndDigits);
    // A character as an input method hands it over: its character message alone, with no key.
    static void TypeComposed(wchar_t character);
    static void Click(void* window);
    // Fills a field the way a user's typing ends (for a box's fields, which the model never sees).
    static void SetText(void* window, const std::wstring& text);
    static void CloseBox(void* dialog);  // the close box, as the system menu's Close sends it

    // What the screen shows.
    static void* Focus();
    static void* Control(void* dialog, int id);
    static bool IsShown(void* window);
    static std::wstring Text(void* window);
    static std::wstring MessageOf(void* box);
    static bool IsEnabled(void* window);
    static bool IsChecked(void* button);
    static std::pair<int, int> Selection(void* edit);  // in UTF-16 units
    static void* Owner(void* window);
    static bool IsTopMost(void* window);
    static bool HasSystemMenu(void* window);
    static int BarPosition(void* bar);
    static int BarTop(void* bar);

private:
    struct Step {
        std::string what;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    static void Tick();
    void OnTick();
    void* ShownBox() const;
    void NoteShownBox();
    void GiveUp(const std::string& why);

    std::function<void*()> m_dialog;
    std::function<void()> m_giveUp;
    std::deque<Step> m_steps;
    std::chrono::steady_clock::time_point m_stepSince;
    std::uintptr_t m_timer = 0;
    std::vector<std::wstring> m_boxesSeen;
    void* m_boxOnScreen = nullptr;
    bool m_gaveUp = false;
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
