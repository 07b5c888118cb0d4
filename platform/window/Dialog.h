#pragma once
// The dialog base: made from a template, run modally (DoModal) or made modeless (Create), with data
// exchange in both directions, key-down pre-translation, focus moves, command routing and ending
// with a result. The user's actions arrive through the User* operations, which the back ends (and
// tests) call; they behave as the framework's dialog manager does:
//   Enter on a push button clicks it; Enter elsewhere sends the default button's command, or the
//   OK command (IDOK) when no control is a default button, whatever modifiers are held; Esc, the
//   close box and Alt+F4 send the cancel command (IDCANCEL); Tab and Shift+Tab move between the
//   enabled tab stops, selecting all of an edit's text. A key reaches PreTranslateMessage first,
//   with GetKeyState reporting the modifiers of that key.
// GetDlgItem and GetFocus answer a member view bound with DDX_Control when there is one. When
// the windows go (after DoModal, DestroyWindow) the bound member views are unbound.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/result/Result.h"
#include "platform/window/DialogTemplate.h"
#include "platform/window/Window.h"

namespace ferrolin {

class CDialog;

// One queued key-down message, with the focused control as its window.
struct MSG {
    HWND hwnd = 0;
    UINT message = 0;   // WM_KEYDOWN or WM_SYSKEYDOWN
    WPARAM wParam = 0;  // virtual key
    LPARAM lParam = 0;
};

// The modifier keys as GetKeyState sees them while a key message is being handled: the state at
// the time of the message. High bit set (negative) when the key is down.
short GetKeyState(int virtualKey);

// One exchange between a dialog's members and its controls. A failure ends it where it happened:
// the DDX_ and DDV_ calls after it do nothing, so DoDataExchange should hold nothing but them.
class CDataExchange {
public:
    CDataExchange(CDialog* dialog, BOOL saveAndValidate)
        : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
    // Ends the exchange, the control last exchanged taking the focus; UpdateData then reports
    // FALSE.
    void Fail();
    // Success so far, or the failure that ended the exchange.
    const Result<void>& Outcome() const { return m_outcome; }

    CDialog* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
    WindowState* m_lastControl = nullptr;

private:
    Result<void> m_outcome;
};

// The application's title, which the framework's own message boxes (those of data exchange) carry
// as their caption, as the framework takes it from the application object; empty until the
// application sets it.
void AfxSetAppName(const std::string& title);
const std::string& AfxGetAppName();

void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
// Loading: limits the last exchanged edit to `maxChars` characters. Saving: a longer value fails
// the exchange with the framework's message, captioned with the application's title.
void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int maxChars);

class CDialog : public CWnd {
public:
    CDialog(const DialogTemplate& dialogTemplate, CWnd* parent);
    ~CDialog() override;

    // Makes the windows, runs OnInitDialog and, unless it ended the dialog, lets the back end run
    // it until it ends. Returns the result given to EndDialog, or -1 when it cannot be shown.
    virtual std::intptr_t DoModal();
    // Makes a modeless dialog (hidden until ShowWindow); `parent` may be null.
    virtual BOOL Create(CWnd* parent);
    void ShowWindow(bool show);
    void DestroyWindow();
    void EndDialog(int result);  // a modeless dialog is hidden

    BOOL UpdateData(BOOL saveAndValidate = 1);
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL
    OnInitDialog();           // exchanges the members into the controls; TRUE: focus first tab stop
    virtual void OnOK();      // UpdateData(TRUE), then EndDialog(IDOK)
    virtual void OnCancel();  // EndDialog(IDCANCEL)
    // TRUE when the message was handled here; the default handling above is then skipped.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Command routing: the dialog's message map. The base sends IDOK to OnOK and IDCANCEL to
    // OnCancel; derived dialogs handle their buttons' ids and call the base for the rest.
    virtual void OnCommand(int id);

    CWnd* GetDlgItem(int id);
    void GotoDlgCtrl(CWnd* control);  // focus; an edit's text is selected whole
    CWnd* GetFocus();
    int MessageBox(const std::string& text, const std::string& caption, UINT type);

    const DialogTemplate& GetTemplate() const { return m_template; }
    const std::vector<std::unique_ptr<WindowState>>& GetControls() const { return m_controls; }
    WindowState* FindControl(int id) const;
    // Remembers a member view bound by DDX_Control, so it is unbound when the windows go.
    void BindView(CWnd& view);
    WindowState* GetFocusState() const { return m_focus; }
    bool IsEnded() const { return m_ended; }
    int GetResult() const { return m_result; }
    bool IsModal() const { return m_modal; }

    // The user's actions, as the back ends deliver them.
    // True when the key was handled here (PreTranslateMessage or the dialog manager's Enter, Esc,
    // Tab, Alt+F4): it is done with, and no control may act on it afterwards.
    bool UserKeyDown(int virtualKey, bool shift, bool ctrl, bool alt);
    // Replaces an edit's text as typing would (see TypedText). `caret`: where the user's caret
    // stands in the typed text, in bytes, when the edit takes the text whole; -1 (or a text the
    // edit cut) puts it at the end.
    void UserType(int id, const std::string& text, int caret = -1);
    void UserClick(int id);  // push or radio button
    // A focus move by the keyboard's rules (an edit's text is selected whole); `selectAll` false
    // for a control the user pointed at, which keeps the caret where the pointer put it.
    void UserFocus(int id, bool selectAll = true);
    void UserClose();  // close box, Alt+F4

    // What typing `text` into edit `id` leaves in it: a digits-only edit refuses other
    // characters and no more than the edit's limit is taken, cut at a whole character.
    std::string TypedText(int id, const std::string& text) const;
    // The first automatic radio button of the group a control belongs to (the controls from the
    // last one that starts a group to the next one), or null.
    const WindowState* FirstRadioOfGroup(const WindowState& control) const;

protected:
    CWnd* m_pParentWnd;

private:
    friend class CWnd;
    void MakeWindows(HWND parent);
    void InitDialog();
    void DestroyWindows(bool unbindViews);
    void FocusControl(WindowState* control, bool selectAll);
    bool DefaultKey(int virtualKey, bool shift, bool ctrl, bool alt);
    using ControlList = std::vector<std::unique_ptr<WindowState>>;
    std::pair<ControlList::const_iterator, ControlList::const_iterator> GroupOf(
        const WindowState& control) const;
    void MoveTabFocus(bool backwards);
    CWnd* ViewOf(WindowState* state);

    const DialogTemplate& m_template;
    std::unique_ptr<WindowState> m_self;
    std::vector<std::unique_ptr<WindowState>> m_controls;
    std::vector<std::unique_ptr<CWnd>> m_itemViews;  // views handed out by GetDlgItem
    std::vector<CWnd*> m_boundViews;                 // member views bound by DDX_Control
    WindowState* m_focus = nullptr;
    bool m_ended = false;
    bool m_modal = false;
    int m_result = 0;
};

}  // namespace ferrolin
