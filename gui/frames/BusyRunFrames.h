#pragma once
// The busy run's updates of a modeless dialog (the progress dialog), as the desktop back ends
// paint them. The run calls the model far more often than a screen can show (six bar steps,
// bring-to-top requests and repaints per account). The model keeps every call; a back end
// records the latest state here and paints it at most once per frame, leaving the user's input
// queued. The pulse bar, swept once and left empty by every account, would be caught at the same
// place by every frame: while it keeps starting over, each frame shows it one step further than
// the frame before, so the dialog visibly moves at the frame rate however many accounts there
// are. The model's exact last state is always painted before a message box, a file dialog, a
// modal dialog or the end of the dialog.
//
// Header only: the wx back end is a module that links none of the system's libraries.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/window/Dialog.h"

namespace ferrolin {

inline constexpr std::chrono::milliseconds kBusyRunFrame{40};

// The busy run's updates of a modeless dialog are painted by frame; everything else at once.
inline bool IsPaintedByFrame(const WindowState& window, WindowChange change) {
    return window.dialog && !window.dialog->IsModal() &&
           (change == WindowChange::Progress || change == WindowChange::Text ||
            change == WindowChange::ZOrder);
}

// A bar's span and position counted from the bottom of the model's range, whichever way round
// the range is given.
inline int BarSpan(const WindowState& bar) {
    return std::max(std::abs(bar.rangeHigh - bar.rangeLow), 1);
}
inline int BarValue(const WindowState& bar) {
    return std::clamp(bar.pos - std::min(bar.rangeLow, bar.rangeHigh), 0, BarSpan(bar));
}
// The position after the one shown, for a bar that keeps starting over: it cycles through them.
inline int NextSweepStep(const WindowState& bar, int shown) {
    const int span = BarSpan(bar);
    return (std::clamp(shown, 0, span) + 1) % (span + 1);
}

// The changes of one dialog recorded since its last paint.
class DeferredChanges {
public:
    struct Change {
        const WindowState* window;
        bool text;
        bool progress;
        bool startedOver;  // a bar that went back since the last paint
    };

    void Record(const WindowState& window, WindowChange change) {
        if (window.isDialog && change == WindowChange::ZOrder) {
            m_raise = true;
            return;
        }
        bool startedOver = false;
        if (change == WindowChange::Progress) {
            int& last = LastPosition(window);
            startedOver = window.pos < last;
            last = window.pos;
        }
        for (Change& recorded : m_changes) {
            if (recorded.window == &window) {
                Note(recorded, change, startedOver);
                return;
            }
        }
        Note(m_changes.emplace_back(Change{&window, false, false, false}), change, startedOver);
    }
    bool IsEmpty() const { return m_changes.empty() && !m_raise; }
    // The recorded changes in the order first made, and whether the dialog is to be brought to
    // the top; nothing is recorded afterwards.
    std::vector<Change> Take(bool* raise) {
        *raise = std::exchange(m_raise, false);
        return std::exchange(m_changes, {});
    }
    // The dialog's windows are gone.
    void Forget() {
        m_changes.clear();
        m_positions.clear();
        m_raise = false;
    }

private:
    static void Note(Change& recorded, WindowChange change, bool startedOver) {
        recorded.text |= change == WindowChange::Text;
        recorded.progress |= change == WindowChange::Progress;
        recorded.startedOver |= startedOver;
    }
    int& LastPosition(const WindowState& bar) {
        for (auto& [window, position] : m_positions) {
            if (window == &bar) return position;
        }
        return m_positions.emplace_back(&bar, 0).second;
    }

    std::vector<Change> m_changes;
    std::vector<std::pair<const WindowState*, int>> m_positions;  // each bar's at its last change
    bool m_raise = false;
};

}  // namespace ferrolin
