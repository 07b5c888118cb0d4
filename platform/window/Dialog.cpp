/*
 * Models a dialog as in-memory windows driven by the dialog manager's rules. MakeWindows builds
 * and registers one WindowState for the dialog and one per template control, and DestroyWindows
 * undoes it. DoModal and Create are the two ways in. The User* methods simulate input: keys,
 * typing, clicks and focus lead to FocusControl or OnCommand, whose OK and Cancel paths end in
 * EndDialog. m_focus is the focused control. Views are either member views bound by DDX_Control or
 * views ViewOf makes on demand, and both are dropped with the windows.
 */
#include "platform/window/Dialog.h"

#include <algorithm>

#include "platform/text/Cp932.h"
#include "platform/window/KeyState.h"
#include "platform/window/WindowBackend.h"
#include "platform/window/WindowRegistry.h"
#include "platform/window/WindowServices.h"

namespace ferrolin {

namespace {

// A control without a template has no styles.
bool HasStyle(const WindowState& control, std::uint32_t style) {
    return control.controlTemplate && (control.controlTemplate->styles & style) != 0;
}

bool CanTakeFocus(const WindowState& control) {
    return control.enabled && control.visible && control.kind != ControlKind::Static &&
           control.kind != ControlKind::GroupBox && control.kind != ControlKind::ProgressBar;
}

// A group box gets a CButton, and a static or any unlisted kind gets a CStatic.
std::unique_ptr<CWnd> MakeView(ControlKind kind) {
    switch (kind) {
        case ControlKind::Edit:
            return std::make_unique<CEdit>();
        case ControlKind::PushButton:
        case ControlKind::AutoRadioButton:
        case ControlKind::GroupBox:
            return std::make_unique<CButton>();
        case ControlKind::ProgressBar:
            return std::make_unique<CProgressCtrl>();
        case ControlKind::Static:
            break;
    }
    return std::make_unique<CStatic>();
}

}  // namespace

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* parent)
    : m_pParentWnd(parent), m_template(dialogTemplate) {}

// Member views of a derived dialog are already gone here, so they are not touched.
CDialog::~CDialog() {
    m_boundViews.clear();
    // Passing false skips detaching the already destroyed member views; nothing happens when no
    // windows exist.
    DestroyWindows(false);
}

void CDialog::MakeWindows(HWND parent) {
    m_self = std::make_unique<WindowState>();
    m_self->isDialog = true;
    m_self->dialog = this;
    m_self->parent = parent;
    m_self->text = m_template.caption.Cp932();
    // The dialog is registered before its controls read its hwnd as their parent.
    RegisterWindow(*m_self);
    for (const ControlTemplate& ct : m_template.controls) {
        auto control = std::make_unique<WindowState>();
        control->id = ct.id;
        control->kind = ct.kind;
        // Points into m_template, which must not change while the windows exist.
        control->controlTemplate = &ct;
        control->dialog = this;
        control->parent = m_self->hwnd;
        control->text = ct.text.Cp932();
        // The controls of a template are all shown with their dialog.
        control->visible = true;
        RegisterWindow(*control);
        m_controls.push_back(std::move(control));
    }
    // The per-run state is reset here, so one dialog object can be run again after its windows are
    // destroyed.
    m_pState = m_self.get();
    m_focus = nullptr;
    m_ended = false;
    m_result = 0;
    if (IWindowBackend* backend = GetWindowBackend()) backend->OnDialogCreated(*this);
}

void CDialog::DestroyWindows(bool unbindViews) {
    // A second call does nothing, because m_pState is already null.
    if (!m_pState) return;
    if (IWindowBackend* backend = GetWindowBackend()) backend->OnDialogDestroyed(*this);
    if (unbindViews) {
        for (CWnd* view : m_boundViews) view->Attach(nullptr);
    }
    m_boundViews.clear();
    m_itemViews.clear();
    // Unregistered while the states still exist; they are freed just below.
    for (const auto& control : m_controls) UnregisterWindow(*control);
    UnregisterWindow(*m_self);
    m_controls.clear();
    m_self.reset();
    m_pState = nullptr;
    m_focus = nullptr;
}

// OnInitDialog's TRUE asks for the focus on the first tab stop that can take it.
void CDialog::InitDialog() {
    // When OnInitDialog answers 0, or has already ended the dialog, the default focus is skipped.
    if (!OnInitDialog() || m_ended) return;
    auto first = std::find_if(m_controls.begin(), m_controls.end(), [](const auto& c) {
        return HasStyle(*c, CS_TABSTOP) && CanTakeFocus(*c);
    });
    if (first != m_controls.end()) FocusControl(first->get(), true);
}

std::intptr_t CDialog::DoModal() {
    IWindowBackend* backend = GetWindowBackend();
    // -1 when there is no backend or windows already exist, whether from a run in progress or from
    // Create.
    if (!backend || m_pState) return -1;
    m_modal = true;
    const HWND parent = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : 0;
    // A modal dialog disables a window of ours that owns it while it runs. A foreign owner (the
    // host's window) is left alone: the host's window is already disabled for the whole run.
    WindowState* owner = FindLocalWindow(parent);
    // Remembers whether the owner was enabled, so an owner that was already disabled is not
    // enabled afterwards.
    const bool reenableOwner = owner && owner->enabled;
    if (reenableOwner) ferrolin::EnableWindow(parent, 0);

    MakeWindows(parent);
    InitDialog();
    if (!m_ended) {
        ShowWindow(true);
        // An EndDialog during InitDialog skips showing and running. A failed RunModal, or one that
        // returns without EndDialog, gives -1.
        if (!backend->RunModal(*this) || !m_ended) {
            m_ended = true;
            m_result = -1;
        }
    }
    // Read before DestroyWindows, since the result must survive the teardown.
    const int result = m_result;
    DestroyWindows(true);
    if (reenableOwner) ferrolin::EnableWindow(parent, 1);
    return result;
}

BOOL CDialog::Create(CWnd* parent) {
    if (m_pState) return 0;
    m_modal = false;
    m_pParentWnd = parent;
    MakeWindows(parent ? parent->GetSafeHwnd() : 0);
    InitDialog();
    // A modeless dialog is shown only when its template has DS_VISIBLE.
    if ((m_template.styles & DS_VISIBLE) != 0) ShowWindow(true);
    return 1;
}

void CDialog::ShowWindow(bool show) {
    // Sends no change notice when the visibility is unchanged.
    if (!m_pState || m_pState->visible == show) return;
    m_pState->visible = show;
    Changed(WindowChange::Visible);
}

void CDialog::DestroyWindow() { DestroyWindows(true); }

void CDialog::EndDialog(int result) {
    // Recorded even without windows. DoModal reads m_ended after InitDialog to learn of an end
    // that happened during initialisation.
    m_ended = true;
    m_result = result;
    if (!m_pState) return;
    ShowWindow(false);
    if (IWindowBackend* backend = GetWindowBackend()) backend->OnDialogEnded(*this);
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnInitDialog() {
    // The default loads member values into the controls and asks for the default focus.
    UpdateData(0);
    return 1;
}

void CDialog::OnOK() {
    // A failed validation leaves the dialog open; Fail has already focused the control at fault.
    if (!UpdateData(1)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG*) { return 0; }

// The base handles only IDOK and IDCANCEL; other ids do nothing here.
void CDialog::OnCommand(int id) {
    if (id == IDOK) {
        OnOK();
    } else if (id == IDCANCEL) {
        OnCancel();
    }
}

WindowState* CDialog::FindControl(int id) const {
    for (const auto& control : m_controls) {
        if (control->id == id) return control.get();
    }
    return nullptr;
}

void CDialog::BindView(CWnd& view) {
    // Each view is listed once, however many DDX_Control calls bind it.
    if (std::find(m_boundViews.begin(), m_boundViews.end(), &view) == m_boundViews.end()) {
        m_boundViews.push_back(&view);
    }
}

// A member view bound to the control is preferred, so that GetDlgItem and GetFocus answer the
// dialog's own members, as the framework's permanent window objects do.
CWnd* CDialog::ViewOf(WindowState* state) {
    if (!state) return nullptr;
    for (CWnd* view : m_boundViews) {
        if (view->GetState() == state) return view;
    }
    for (const auto& view : m_itemViews) {
        if (view->GetState() == state) return view.get();
    }
    // A view made here is kept, so later calls for the same control return the same object until
    // DestroyWindows.
    m_itemViews.push_back(MakeView(state->kind));
    m_itemViews.back()->Attach(state);
    return m_itemViews.back().get();
}

CWnd* CDialog::GetDlgItem(int id) { return ViewOf(FindControl(id)); }

void CDialog::GotoDlgCtrl(CWnd* control) {
    // Views that are detached or that belong to another dialog are ignored.
    if (!control || !control->GetState() || control->GetState()->dialog != this) return;
    FocusControl(control->GetState(), true);
}

CWnd* CDialog::GetFocus() { return ViewOf(m_focus); }

int CDialog::MessageBox(const std::string& text, const std::string& caption, UINT type) {
    return MessageBoxA(GetSafeHwnd(), text, caption, type);
}

// The dialog manager's focus move: an edit that gets the focus this way has all its text
// selected and the caret scrolled into view.
void CDialog::FocusControl(WindowState* control, bool selectAll) {
    // The dialog's own state never takes the focus.
    if (!control || control->isDialog) return;
    m_focus = control;
    NotifyWindowChanged(*control, WindowChange::Focus);
    if (selectAll && control->kind == ControlKind::Edit) {
        control->selStart = 0;
        // The selection is counted in bytes of the code page 932 text.
        control->selEnd = static_cast<int>(control->text.size());
        ++control->caretScrolls;
        NotifyWindowChanged(*control, WindowChange::Selection);
    }
}

bool CDialog::UserKeyDown(int virtualKey, bool shift, bool ctrl, bool alt) {
    if (!m_pState || m_ended) return false;
    ScopedKeyState keys(shift, ctrl, alt);
    MSG msg;
    // Goes to the focused control, or else to the dialog. Alt gives WM_SYSKEYDOWN, as Windows
    // sends it.
    msg.hwnd = m_focus ? m_focus->hwnd : m_pState->hwnd;
    msg.message = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
    msg.wParam = static_cast<WPARAM>(virtualKey);
    // A nonzero answer from an override consumes the key before the dialog manager sees it.
    if (PreTranslateMessage(&msg)) return true;
    return DefaultKey(virtualKey, shift, ctrl, alt);
}

// The dialog manager's keys are its own whether or not they change anything (Enter with the
// default button disabled is swallowed, as the framework swallows it).
bool CDialog::DefaultKey(int virtualKey, bool shift, bool ctrl, bool alt) {
    switch (virtualKey) {
        case VK_RETURN: {
            // A focused push button is the default one for the moment and is clicked.
            if (m_focus && m_focus->kind == ControlKind::PushButton) {
                if (m_focus->enabled) OnCommand(m_focus->id);
                return true;
            }
            // The first push button with CS_DEFPUSHBUTTON is the default. If it is disabled the
            // key is swallowed; with none, IDOK is sent.
            int defaultId = IDOK;
            for (const auto& control : m_controls) {
                if (control->kind == ControlKind::PushButton &&
                    HasStyle(*control, CS_DEFPUSHBUTTON)) {
                    if (!control->enabled) return true;
                    defaultId = control->id;
                    break;
                }
            }
            OnCommand(defaultId);
            return true;
        }
        case VK_ESCAPE:
            OnCommand(IDCANCEL);
            return true;
        case VK_TAB:
            // Ctrl+Tab and Alt+Tab are not dialog keys.
            if (ctrl || alt) return false;
            MoveTabFocus(shift);
            return true;
        case VK_F4:
            // Alt+F4 closes the dialog the way Cancel does.
            if (!alt) return false;
            UserClose();
            return true;
        default:
            return false;
    }
}

void CDialog::MoveTabFocus(bool backwards) {
    const int count = static_cast<int>(m_controls.size());
    if (count == 0) return;
    int current = -1;
    for (int i = 0; i < count; ++i) {
        if (m_controls[static_cast<std::size_t>(i)].get() == m_focus) current = i;
    }
    // With no focus, the search starts just outside the list: forward from count - 1 reaches index
    // 0 first, and backward from 0 reaches the last index first.
    if (current < 0) current = backwards ? 0 : count - 1;
    for (int n = 1; n <= count; ++n) {
        // The second modulo makes a negative remainder positive: count 3, current 0, n 1 backwards
        // gives 2. At n == count the current control is tried too, so a sole tab stop refocuses
        // itself.
        const int i = ((backwards ? current - n : current + n) % count + count) % count;
        WindowState* control = m_controls[static_cast<std::size_t>(i)].get();
        if (HasStyle(*control, CS_TABSTOP) && CanTakeFocus(*control)) {
            FocusControl(control, true);
            return;
        }
    }
}

std::string CDialog::TypedText(int id, const std::string& text) const {
    const WindowState* control = FindControl(id);
    if (!control || control->kind != ControlKind::Edit) return {};
    std::string typed;
    // A lead byte takes the next byte with it, whatever that byte is, so under CS_NUMBER a digit
    // right after a lead byte is dropped together with it.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = CharLengthAt(text, i);
        const bool digit = length == 1 && text[i] >= '0' && text[i] <= '9';
        if (!HasStyle(*control, CS_NUMBER) || digit) typed.append(text, i, length);
        i += length;
    }
    // The limit is in bytes and the cut falls between whole characters. A limit of 0 or less means
    // no limit.
    if (control->limit > 0)
        typed = CutToWholeChars(typed, static_cast<std::size_t>(control->limit));
    return typed;
}

// Typing replaces the whole text, as select-all then typing would.
void CDialog::UserType(int id, const std::string& text, int caret) {
    WindowState* control = FindControl(id);
    if (!m_pState || m_ended || !control || control->kind != ControlKind::Edit ||
        !control->enabled) {
        return;
    }
    FocusControl(control, false);
    const std::string typed = TypedText(id, text);
    // The caret is kept only when nothing was filtered or cut and it lies inside the text. Typing
    // "12a" into a numeric edit gives "12", so the caret goes to 2, the end.
    const bool whole = typed == text && caret >= 0 && caret <= static_cast<int>(typed.size());
    control->text = typed;
    control->selStart = control->selEnd = whole ? caret : static_cast<int>(typed.size());
    NotifyWindowChanged(*control, WindowChange::Text);
    NotifyWindowChanged(*control, WindowChange::Selection);
}

std::pair<CDialog::ControlList::const_iterator, CDialog::ControlList::const_iterator>
CDialog::GroupOf(const WindowState& control) const {
    auto self = std::find_if(m_controls.begin(), m_controls.end(),
                             [&](const auto& c) { return c.get() == &control; });
    if (self == m_controls.end()) return {self, self};
    // A group runs from the nearest CS_GROUP control at or before this one (or the first control)
    // up to the next CS_GROUP control after it. For A(group) B C D(group), C's group is A, B and
    // C.
    auto begin = self;
    while (begin != m_controls.begin() && !HasStyle(**begin, CS_GROUP)) --begin;
    auto end = self + 1;
    while (end != m_controls.end() && !HasStyle(**end, CS_GROUP)) ++end;
    return {begin, end};
}

const WindowState* CDialog::FirstRadioOfGroup(const WindowState& control) const {
    const auto [begin, end] = GroupOf(control);
    const auto first = std::find_if(
        begin, end, [](const auto& c) { return c->kind == ControlKind::AutoRadioButton; });
    // nullptr when the group holds no automatic radio button.
    return first == end ? nullptr : first->get();
}

void CDialog::UserClick(int id) {
    WindowState* control = FindControl(id);
    // Clicks on disabled or hidden controls are ignored, and so are clicks on kinds other than
    // push and radio buttons.
    if (!m_pState || m_ended || !control || !control->enabled || !control->visible) return;
    if (control->kind == ControlKind::PushButton) {
        FocusControl(control, false);
        OnCommand(id);
    } else if (control->kind == ControlKind::AutoRadioButton) {
        FocusControl(control, false);
        // An automatic radio button clears the others of its group.
        const auto [begin, end] = GroupOf(*control);
        for (auto it = begin; it != end; ++it) {
            WindowState& other = **it;
            const bool checked = &other == control;
            // Only the radio buttons whose state changes send a notice. The command follows after
            // the group is updated.
            if (other.kind == ControlKind::AutoRadioButton && other.checked != checked) {
                other.checked = checked;
                NotifyWindowChanged(other, WindowChange::Checked);
            }
        }
        OnCommand(id);
    }
}

void CDialog::UserFocus(int id, bool selectAll) {
    WindowState* control = FindControl(id);
    // Any control that can take the focus may be given it, with or without a tab stop.
    if (!m_pState || m_ended || !control || !CanTakeFocus(*control)) return;
    FocusControl(control, selectAll);
}

void CDialog::UserClose() {
    if (!m_pState || m_ended) return;
    // Goes through OnCommand so that an override of the command or of OnCancel sees the close.
    OnCommand(IDCANCEL);
}

}  // namespace ferrolin
