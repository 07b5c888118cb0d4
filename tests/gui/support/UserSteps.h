#pragma once
// The steps of a user at a desktop, for tests that run the real dialogs of a back end. The test
// lists the steps first; each waits until its condition holds and then acts. The toolkit's user
// ticks the list from a timer inside whatever modal loop is open (the dialog's, a box's), so the
// test then simply calls DoModal; it also tells the list which box is on the screen, and sends
// the input.
//
// A step that does not become ready within its time is a test failure; the user then gives up
// (ends every box and asks the test to end its dialog) rather than leaving the test hanging. So
// does a box that no step is left to answer.

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace ferrolin::test {

class UserSteps {
public:
    virtual ~UserSteps();
    UserSteps(const UserSteps&) = delete;
    UserSteps& operator=(const UserSteps&) = delete;

    UserSteps& When(std::string what, std::function<bool()> ready, std::function<void()> act);
    // A step that waits until `quiet` has passed since the previous step acted, so that a box
    // that would come back after the previous input has had the time to show.
    UserSteps& After(std::chrono::milliseconds quiet, std::string what, std::function<void()> act);
    bool AllStepsDone() const { return m_steps.empty() && !m_gaveUp; }
    // The text of every box that came on the screen, in order, each box once (UTF-8).
    const std::vector<std::string>& BoxesSeen() const { return m_boxesSeen; }

protected:
    // `giveUp` ends the test's dialog after a failed step (e.g. EndDialog on the model).
    explicit UserSteps(std::function<void()> giveUp);

    // Each tick: the box on the screen now (or null) first, then the steps' turn. NoteBox is true
    // for a box not noted before; `textOf` reads its text then.
    bool NoteBox(const void* box, const std::function<std::string()>& textOf);
    void TakeTurn(bool boxIsNew);
    // Once the box noted is destroyed, so that one made next at its address counts as new.
    void ForgetBox(const void* box);
    // The box noted, on the screen for long enough that a window manager has placed it and given
    // it the keyboard: keys or clicks sent earlier could miss it.
    bool HasSettled(const void* box) const;
    const void* BoxOnScreen() const { return m_boxOnScreen; }

    // Ends every box on the screen, when the user gives up.
    virtual void EndEveryBox() = 0;

private:
    struct Step {
        std::string what;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    void GiveUp(const std::string& why);

    std::function<void()> m_giveUp;
    std::deque<Step> m_steps;
    std::chrono::steady_clock::time_point m_stepSince;
    std::vector<std::string> m_boxesSeen;
    const void* m_boxOnScreen = nullptr;
    std::chrono::steady_clock::time_point m_boxSince;
    bool m_gaveUp = false;
};

}  // namespace ferrolin::test
