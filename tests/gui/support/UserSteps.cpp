#include "tests/gui/support/UserSteps.h"

#include <gtest/gtest.h>

namespace ferrolin::test {

namespace {
constexpr auto kStepTime = std::chrono::seconds(15);
constexpr auto kSettleTime = std::chrono::milliseconds(200);
}  // namespace

UserSteps::UserSteps(std::function<void()> giveUp)
    : m_giveUp(std::move(giveUp)), m_stepSince(std::chrono::steady_clock::now()) {}

UserSteps::~UserSteps() {
    if (!m_steps.empty() && !m_gaveUp)
        ADD_FAILURE() << "step never reached: " << m_steps.front().what;
}

UserSteps& UserSteps::When(std::string what, std::function<bool()> ready,
                           std::function<void()> act) {
    if (m_steps.empty()) m_stepSince = std::chrono::steady_clock::now();
    m_steps.push_back({std::move(what), std::move(ready), std::move(act)});
    return *this;
}

UserSteps& UserSteps::After(std::chrono::milliseconds quiet, std::string what,
                            std::function<void()> act) {
    return When(
        std::move(what),
        [this, quiet] { return std::chrono::steady_clock::now() - m_stepSince >= quiet; },
        std::move(act));
}

// Every box stays on the screen until a step answers it, and steps run on this same tick, so a
// box is never missed.
bool UserSteps::NoteBox(const void* box, const std::function<std::string()>& textOf) {
    if (!box || box == m_boxOnScreen) return false;
    m_boxesSeen.push_back(textOf());
    m_boxOnScreen = box;
    m_boxSince = std::chrono::steady_clock::now();
    return true;
}

void UserSteps::ForgetBox(const void* box) {
    if (m_boxOnScreen == box) m_boxOnScreen = nullptr;
}

bool UserSteps::HasSettled(const void* box) const {
    return box && box == m_boxOnScreen &&
           std::chrono::steady_clock::now() - m_boxSince >= kSettleTime;
}

// The step leaves the list before it acts: an act that opens a box runs a loop of its own, in
// which the next steps must go on.
void UserSteps::TakeTurn(bool boxIsNew) {
    // After giving up, a box that the abandoned steps set off still comes, and nothing else would
    // answer it: the test would wait for ever instead of failing.
    if (m_gaveUp) {
        if (boxIsNew) EndEveryBox();
        return;
    }
    const bool late = std::chrono::steady_clock::now() - m_stepSince > kStepTime;
    // A box that comes after the last step, or that the last step's answer missed, would wait for
    // ever.
    if (m_steps.empty()) {
        if (boxIsNew) {
            GiveUp("a box that no step answers: " + m_boxesSeen.back());
        } else if (m_boxOnScreen && late) {
            GiveUp("a box left unanswered: " + m_boxesSeen.back());
        }
        return;
    }
    if (m_steps.front().ready()) {
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        m_stepSince = std::chrono::steady_clock::now();
        if (step.act) step.act();
        return;
    }
    if (late) GiveUp("timed out waiting for: " + m_steps.front().what);
}

void UserSteps::GiveUp(const std::string& why) {
    ADD_FAILURE() << why;
    m_gaveUp = true;
    m_steps.clear();
    EndEveryBox();
    if (m_giveUp) m_giveUp();
}

}  // namespace ferrolin::test
