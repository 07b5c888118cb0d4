/*
 * Drives dialogs from a parsed script and writes a transcript line for what the window model
 * shows. FromFile and FromText turn the script into an action list. RunModal, MessageBox and
 * RunFileDialog then consume that list in order through the shared index m_next, and each checks
 * that the next action fits what is being asked. The first mismatch sets m_failed, after which no
 * action is consumed: modal runs close their dialog, questions get No and file dialogs are
 * cancelled, so the program runs on with the error already written. m_captions keeps each open
 * dialog's last written caption from creation until destruction.
 */
#include "gui/script/ScriptBackend.h"

#include <iostream>

#include "gui/script/ScriptParser.h"
#include "gui/script/ScriptTexts.h"
#include "gui/script/TranscriptText.h"
#include "platform/paths/WholeFile.h"
#include "platform/text/TerminalText.h"
#include "platform/window/Dialog.h"

namespace ferrolin {

namespace {

using Kind = ScriptBackend::Action::Kind;

// Gives the script's word for an action kind, used in error lines; the last return covers a value
// outside the enumerators.
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Type:
            return "type";
        case Kind::Click:
            return "click";
        case Kind::Focus:
            return "focus";
        case Kind::Key:
            return "key";
        case Kind::Answer:
            return "answer";
        case Kind::Save:
            return "save";
        case Kind::Cancel:
            return "cancel";
    }
    return "?";
}

// Quotes the converted text so that an empty folder or file name still shows as a pair of quotes
// in the transcript.
std::string Quoted(const std::string& cp932) { return "\"" + TranscriptText(cp932) + "\""; }

}  // namespace

Result<std::unique_ptr<ScriptBackend>> ScriptBackend::FromFile(const std::string& unixPath,
                                                               std::ostream* transcript) {
    // A folder, a FIFO or a device is no script: refused as a missing file is, never read as
    // an empty one or without end.
    const auto text = ReadWholeUnixFile(unixPath);
    // Every failure of the read maps to the one not-a-regular-file text.
    if (!text) return Failure{script_texts::kNotARegularFile};
    return FromText(*text, transcript);
}

Result<std::unique_ptr<ScriptBackend>> ScriptBackend::FromText(const std::string& utf8Script,
                                                               std::ostream* transcript) {
    // A parse failure is passed on unchanged, since it already names the malformed line.
    auto actions = ParseScript(utf8Script);
    if (!actions) return actions.Fault();
    // With no stream given the transcript goes to standard error; only a reference is kept, so a
    // given stream must outlive the back end.
    return std::unique_ptr<ScriptBackend>(
        new ScriptBackend(std::move(*actions), transcript ? *transcript : std::cerr));
}

ScriptBackend::ScriptBackend(std::vector<Action> actions, std::ostream& transcript)
    : m_actions(std::move(actions)), m_transcript(transcript) {}

// The transcript is read on a terminal: no byte of a dialog's text, a store's name or the script
// may act on it.
void ScriptBackend::Line(const std::string& utf8) {
    m_transcript << TerminalText(utf8) << '\n' << std::flush;
}

void ScriptBackend::Error(const Action* at, const std::string& what) {
    m_failed = true;
    Line("error: " + (at ? "line " + std::to_string(at->line) + ": " : std::string()) + what);
}

void ScriptBackend::Mismatch(const std::string& asker, const std::string& needs) {
    // The unconsumed next action names what the script offered instead, e.g. "the question needs
    // 'answer yes' or 'answer no', not 'click'"; past the end the error says the script ran out.
    const Action* next = m_next < m_actions.size() ? &m_actions[m_next] : nullptr;
    Error(next, next ? asker + " needs " + needs + ", not '" + KindName(next->kind) + "'"
                     : asker + " finds no more lines in the script");
}

// Passing the same kind twice asks for a single kind, as MessageBox does; a kind that does not
// match leaves m_next where it was.
const ScriptBackend::Action* ScriptBackend::Take(Kind kind1, Kind kind2) {
    if (m_next >= m_actions.size()) return nullptr;
    const Action& next = m_actions[m_next];
    if (next.kind != kind1 && next.kind != kind2) return nullptr;
    ++m_next;
    return &next;
}

void ScriptBackend::OnDialogCreated(CDialog& dialog) {
    // The caption at creation is stored so that a later Text change to the same caption writes no
    // line.
    m_captions[dialog.GetSafeHwnd()] = dialog.GetWindowText();
    Line("dialog " + std::to_string(dialog.GetTemplate().id) +
         " start: " + TranscriptText(dialog.GetWindowText()));
}

// Performs the script's actions until the dialog ends. Once the script has failed to match, the
// dialog gets the close box, as a user walking away would leave it.
bool ScriptBackend::RunModal(CDialog& dialog) {
    const std::string id = std::to_string(dialog.GetTemplate().id);
    // Each pass consumes one action; the loop stops once an action ends the dialog, the script
    // fails or the script runs out.
    while (!dialog.IsEnded() && !m_failed) {
        if (m_next >= m_actions.size()) {
            Error(nullptr, "dialog " + id + " waits for the user and the script has no more lines");
            break;
        }
        // m_next moves on before Perform, so a failing action stays consumed and is the one its
        // error line names.
        const Action& action = m_actions[m_next++];
        if (!Perform(dialog, action)) break;
    }
    // A dialog still open after a failure or an exhausted script gets the close box; true is
    // returned in every case.
    if (!dialog.IsEnded()) dialog.UserClose();
    return true;
}

bool ScriptBackend::Perform(CDialog& dialog, const Action& action) {
    const std::string verb = KindName(action.kind);
    // These actions answer message boxes and file dialogs, which arrive through MessageBox and
    // RunFileDialog, so meeting one inside a modal run means the script expects a question that
    // has not been asked.
    if (action.kind == Kind::Answer || action.kind == Kind::Save || action.kind == Kind::Cancel) {
        Error(&action, "'" + verb + "' but dialog " + std::to_string(dialog.GetTemplate().id) +
                           " asks nothing now");
        return false;
    }
    if (action.kind == Kind::Key) {
        // A key goes to the dialog itself, so no control is looked up or checked.
        dialog.UserKeyDown(action.key, action.shift, action.ctrl, action.alt);
        return true;
    }
    const WindowState* control = dialog.FindControl(action.id);
    const std::string where = "control " + std::to_string(action.id);
    if (!control) {
        Error(&action, "'" + verb + "': dialog " + std::to_string(dialog.GetTemplate().id) +
                           " has no " + where);
        return false;
    }
    // A disabled control is refused, as a user could not act on it either.
    if (!control->enabled) {
        Error(&action, "'" + verb + "': " + where + " is disabled");
        return false;
    }
    switch (action.kind) {
        case Kind::Type:
            if (control->kind != ControlKind::Edit) {
                Error(&action, "'type': " + where + " is not an edit");
                return false;
            }
            dialog.UserType(action.id, action.text);
            return true;
        case Kind::Click:
            if (control->kind != ControlKind::PushButton &&
                control->kind != ControlKind::AutoRadioButton) {
                Error(&action, "'click': " + where + " is not a button");
                return false;
            }
            dialog.UserClick(action.id);
            return true;
        // Only Focus reaches here, since Key, Answer, Save and Cancel returned above; focusing
        // needs an enabled control of any kind.
        default:
            dialog.UserFocus(action.id);
            return true;
    }
}

void ScriptBackend::OnDialogEnded(CDialog& dialog) {
    Line("dialog " + std::to_string(dialog.GetTemplate().id) +
         " end: " + std::to_string(dialog.GetResult()));
}

// A later dialog that gets the same handle then starts with no stored caption.
void ScriptBackend::OnDialogDestroyed(CDialog& dialog) { m_captions.erase(dialog.GetSafeHwnd()); }

// Each change of a dialog's caption is written once: setting the same caption again (as the
// progress dialog does where two stages meet) adds no line.
void ScriptBackend::OnWindowChanged(const WindowState& window, WindowChange change) {
    // Control texts and other changes are not transcribed.
    if (!window.isDialog || change != WindowChange::Text || !window.dialog) return;
    // operator[] inserts an empty caption for a dialog not seen before, so its first non-empty
    // caption is written.
    std::string& last = m_captions[window.hwnd];
    if (last == window.text) return;
    last = window.text;
    Line("caption " + std::to_string(window.dialog->GetTemplate().id) + ": " +
         TranscriptText(window.text));
}

// Repaints leave no transcript line.
void ScriptBackend::Repaint(const WindowState&) {}

int ScriptBackend::MessageBox(HWND, const std::string& text, const std::string& caption,
                              UINT type) {
    // The box is written before it is answered, so it appears even when the script then fails.
    Line("message [" + TranscriptText(caption) + "] " + IconName(type) + " " + ButtonsName(type) +
         ": " + TranscriptText(text));
    const UINT buttons = type & MB_TYPEMASK;
    // Any other set of buttons needs no script line and is answered IDOK.
    if (buttons != MB_YESNO && buttons != 0x3) return IDOK;
    // After a failure nothing is consumed and no second error is written; the question then gets
    // No.
    const Action* answer = m_failed ? nullptr : Take(Kind::Answer, Kind::Answer);
    if (!answer && !m_failed) Mismatch("the question", "'answer yes' or 'answer no'");
    const bool yes = answer && answer->yes;
    // The answer line is written for a defaulted No too, so the transcript shows what the program
    // received.
    Line(yes ? "answer yes" : "answer no");
    return yes ? IDYES : IDNO;
}

FileChoice ScriptBackend::RunFileDialog(const FileDialogRequest& request, std::string* path) {
    Line(std::string("file ") + (request.open ? "open" : "save") + " [" +
         TranscriptText(request.title) + "] folder " + Quoted(request.initialFolder) + " name " +
         Quoted(request.fileName));
    // As with questions, a failed script consumes nothing more and the dialog is cancelled.
    const Action* outcome = m_failed ? nullptr : Take(Kind::Save, Kind::Cancel);
    if (!outcome && !m_failed) Mismatch("the file dialog", "'save PATH' or 'cancel'");
    if (!outcome || outcome->kind == Kind::Cancel) {
        Line("cancel");
        return FileChoice::Cancelled;
    }
    if (outcome->unnamable) {
        // The unnamable path is kept in the script's UTF-8, so it is written without
        // TranscriptText and *path is left untouched.
        Line("save " + outcome->text + " (a name code page 932 cannot hold)");
        return FileChoice::Unnamable;
    }
    Line("save " + TranscriptText(outcome->text));
    // path may be null, and then only the choice is returned.
    if (path) *path = outcome->text;
    return FileChoice::Chosen;
}

// The wait cursor leaves no transcript line.
void ScriptBackend::SetWaitCursor(bool) {}

}  // namespace ferrolin
