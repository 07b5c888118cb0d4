/*
 * Stands in for the screen as the window back end: construction installs it and destruction puts
 * the previous one back. Tests queue the user's answers, file dialog outcomes and modal dialog
 * plans ahead of time, and each kind is consumed front first as the code asks for it. Every dialog
 * event, window change, repaint, message box, file dialog and wait cursor change is recorded for
 * inspection. When nothing is queued, the problem goes to the handler and a default is taken so
 * the run can go on.
 */
#include "gui/headless/HeadlessBackend.h"

#include <algorithm>

#include "platform/text/Cp932.h"

namespace ferrolin {

// The current back end is read before this one is installed, so the destructor can restore it.
HeadlessBackend::HeadlessBackend(ProblemHandler onProblem)
    : m_previous(GetWindowBackend()), m_onProblem(std::move(onProblem)) {
    SetWindowBackend(this);
}

HeadlessBackend::~HeadlessBackend() {
    // Restores only while this one is still current, so a back end installed later is not
    // replaced.
    if (GetWindowBackend() == this) SetWindowBackend(m_previous);
}

void HeadlessBackend::AnswerNext(int answer) { m_answers.push_back(answer); }

void HeadlessBackend::ExpectMessageBox() { ++m_expectedMessageBoxes; }

void HeadlessBackend::ChooseFile(const std::string& path) {
    m_files.push_back({FileChoice::Chosen, path});
}

void HeadlessBackend::ChooseUnnamableFile() { m_files.push_back({FileChoice::Unnamable, {}}); }

void HeadlessBackend::CancelFileDialog() { m_files.push_back({FileChoice::Cancelled, {}}); }

void HeadlessBackend::DriveNextModal(Driver driver) {
    m_modals.push_back({false, std::move(driver)});
}

void HeadlessBackend::RefuseNextModal() { m_modals.push_back({true, {}}); }

std::vector<std::string> HeadlessBackend::CaptionsOf(HWND dialog) const {
    std::vector<std::string> captions;
    for (const ChangeRecord& change : m_changes) {
        if (change.hwnd == dialog && change.change == WindowChange::Text) {
            captions.push_back(change.text);
        }
    }
    return captions;
}

int HeadlessBackend::RepaintsOf(HWND window) const {
    return static_cast<int>(std::count(m_repaints.begin(), m_repaints.end(), window));
}

// Only the queues count; recorded events do not.
bool HeadlessBackend::AllQueuedUsed() const {
    return m_answers.empty() && m_expectedMessageBoxes == 0 && m_files.empty() && m_modals.empty();
}

// Clears the records but no queue, and leaves m_waitCursorShown as it is.
void HeadlessBackend::ClearRecords() {
    m_messageBoxes.clear();
    m_fileDialogs.clear();
    m_dialogs.clear();
    m_changes.clear();
    m_repaints.clear();
    m_waitCursor.clear();
}

void HeadlessBackend::Problem(const std::string& what) {
    if (m_onProblem) m_onProblem("headless back end: " + what);
}

void HeadlessBackend::OnDialogCreated(CDialog& dialog) {
    m_dialogs.push_back(
        {DialogEvent::Created, dialog.GetTemplate().id, dialog.GetSafeHwnd(), dialog.IsModal(), 0});
}

bool HeadlessBackend::RunModal(CDialog& dialog) {
    const int id = dialog.GetTemplate().id;
    // With no plan queued, the dialog is closed as the user would close it, and the call still
    // returns true.
    if (m_modals.empty()) {
        Problem("dialog " + std::to_string(id) + " runs modally with no driver queued");
        dialog.UserClose();
        return true;
    }
    ModalPlan plan = std::move(m_modals.front());
    m_modals.pop_front();
    // A refusal returns false without running any driver.
    if (plan.refuse) return false;
    if (plan.driver) plan.driver(dialog);
    // A driver that leaves the dialog open is reported and then closed, so the call never returns
    // with the dialog still running.
    if (!dialog.IsEnded()) {
        Problem("dialog " + std::to_string(id) + " is still open after its driver; closed");
        dialog.UserClose();
    }
    return true;
}

void HeadlessBackend::OnDialogEnded(CDialog& dialog) {
    m_dialogs.push_back({DialogEvent::Ended, dialog.GetTemplate().id, dialog.GetSafeHwnd(),
                         dialog.IsModal(), dialog.GetResult()});
}

void HeadlessBackend::OnDialogDestroyed(CDialog& dialog) {
    m_dialogs.push_back({DialogEvent::Destroyed, dialog.GetTemplate().id, dialog.GetSafeHwnd(),
                         dialog.IsModal(), dialog.GetResult()});
}

void HeadlessBackend::OnWindowChanged(const WindowState& window, WindowChange change) {
    m_changes.push_back({window.hwnd, window.id, window.isDialog, change, window.text});
}

void HeadlessBackend::Repaint(const WindowState& window) { m_repaints.push_back(window.hwnd); }

int HeadlessBackend::MessageBox(HWND owner, const std::string& text, const std::string& caption,
                                UINT type) {
    int answer = IDOK;
    // Only yes/no boxes take a queued answer, and an unanswered one is taken as IDNO; any other
    // box returns IDOK and uses up one declared expectation.
    if ((type & MB_TYPEMASK) == MB_YESNO) {
        if (m_answers.empty()) {
            Problem("unanswered question: " + Cp932ToUtf8Lossy(text));
            answer = IDNO;
        } else {
            answer = m_answers.front();
            m_answers.pop_front();
        }
    } else if (m_expectedMessageBoxes == 0) {
        Problem("undeclared message box: " + Cp932ToUtf8Lossy(text));
    } else {
        --m_expectedMessageBoxes;
    }
    m_messageBoxes.push_back({owner, caption, text, type, answer});
    return answer;
}

FileChoice HeadlessBackend::RunFileDialog(const FileDialogRequest& request, std::string* path) {
    FileOutcome outcome{FileChoice::Cancelled, {}};
    if (m_files.empty()) {
        Problem("file dialog with no outcome queued: " + Cp932ToUtf8Lossy(request.title));
    } else {
        outcome = std::move(m_files.front());
        m_files.pop_front();
    }
    m_fileDialogs.push_back({request, outcome.choice, outcome.path});
    // The caller's path is written only for a chosen file, so an unnamable or cancelled outcome
    // leaves it unchanged.
    if (outcome.choice == FileChoice::Chosen && path) *path = outcome.path;
    return outcome.choice;
}

void HeadlessBackend::SetWaitCursor(bool shown) {
    // The current state is kept apart from the history, which ClearRecords empties.
    m_waitCursorShown = shown;
    m_waitCursor.push_back(shown);
}

}  // namespace ferrolin
