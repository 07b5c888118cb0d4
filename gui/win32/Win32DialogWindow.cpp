#include "gui/win32/Win32DialogWindow.h"

#include <algorithm>

#include "gui/win32/Win32Text.h"

namespace ferrolin {

namespace {

bool Has(std::uint32_t styles, std::uint32_t style) { return (styles & style) != 0; }

NativeControlSpec::Kind KindOf(ControlKind kind) {
    using K = NativeControlSpec::Kind;
    switch (kind) {
        case ControlKind::Static:
            return K::Static;
        case ControlKind::Edit:
            return K::Edit;
        case ControlKind::PushButton:
            return K::PushButton;
        case ControlKind::AutoRadioButton:
            return K::AutoRadioButton;
        case ControlKind::GroupBox:
            return K::GroupBox;
        case ControlKind::ProgressBar:
            return K::ProgressBar;
    }
    return K::Static;
}

// The template in the model's state as it stands when the windows are made (OnInitDialog has not
// run yet): the same layout, in the system's terms.
NativeDialogSpec SpecOf(const CDialog& model) {
    const DialogTemplate& t = model.GetTemplate();
    NativeDialogSpec spec;
    spec.caption = ToWide(model.GetState() ? model.GetState()->text : t.caption.Cp932());
    spec.fontName = ToWide(t.fontName.Cp932());
    spec.fontPoints = t.fontPoints;
    spec.cx = t.cx;
    spec.cy = t.cy;
    spec.captionBar = Has(t.styles, DS_CAPTION);
    spec.systemMenu = Has(t.styles, DS_SYSMENU);
    spec.topMost = Has(t.styles, DS_SYSMODAL);
    for (const auto& state : model.GetControls()) {
        const ControlTemplate& ct = *state->controlTemplate;
        NativeControlSpec c;
        c.kind = KindOf(ct.kind);
        c.id = ct.id;
        c.text = ct.kind == ControlKind::ProgressBar ? std::wstring() : ToWide(state->text);
        c.x = ct.x;
        c.y = ct.y;
        c.cx = ct.cx;
        c.cy = ct.cy;
        c.visible = state->visible;
        c.enabled = state->enabled;
        c.tabStop = Has(ct.styles, CS_TABSTOP);
        c.group = Has(ct.styles, CS_GROUP);
        c.alignRight = Has(ct.styles, CS_RIGHT);
        c.centreVertically = Has(ct.styles, CS_CENTERIMAGE);
        c.border = Has(ct.styles, CS_BORDER);
        c.staticEdge = Has(ct.styles, CS_STATICEDGE);
        c.clientEdge = Has(ct.styles, CS_CLIENTEDGE);
        c.digitsOnly = Has(ct.styles, CS_NUMBER);
        c.autoScroll = Has(ct.styles, CS_AUTOHSCROLL);
        c.defaultButton = Has(ct.styles, CS_DEFPUSHBUTTON);
        c.smooth = Has(ct.styles, CS_SMOOTH);
        spec.controls.push_back(std::move(c));
    }
    return spec;
}

}  // namespace

Win32DialogWindow::Win32DialogWindow(CDialog& model, void* owner)
    : m_model(&model), m_native(SpecOf(model), owner, *this) {
    for (const auto& state : model.GetControls()) {
        const int control = IndexOf(*state);
        if (state->kind == ControlKind::AutoRadioButton) m_native.Check(control, state->checked);
        if (state->kind == ControlKind::ProgressBar) Reflect(*state, WindowChange::Progress);
    }
}

Win32DialogWindow::~Win32DialogWindow() = default;

int Win32DialogWindow::IndexOf(const WindowState& control) const {
    if (!m_model) return -1;
    const auto& controls = m_model->GetControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].get() == &control) return static_cast<int>(i);
    }
    return -1;
}

const WindowState* Win32DialogWindow::StateAt(int control) const {
    if (!m_model || control < 0) return nullptr;
    const auto& controls = m_model->GetControls();
    return static_cast<std::size_t>(control) < controls.size()
               ? controls[static_cast<std::size_t>(control)].get()
               : nullptr;
}

// ---- The model's state on the screen ---------------------------------------------------------

// Each change is shown only where the screen differs from the model (NativeDialog compares), so
// that a change the user made comes back from the model as nothing to do.
void Win32DialogWindow::Reflect(const WindowState& window, WindowChange change) {
    if (!m_model) return;
    if (window.isDialog) {
        switch (change) {
            case WindowChange::Text:
                m_native.SetCaption(ToWide(window.text));
                break;
            case WindowChange::Enabled:
                m_native.EnableDialog(window.enabled);
                break;
            case WindowChange::ZOrder:
                m_native.Raise();
                break;
            default:  // shown, hidden and owned as the back end decides
                break;
        }
        return;
    }
    const int control = IndexOf(window);
    if (control < 0) return;
    switch (change) {
        case WindowChange::Text:
            ShowText(control, window);
            break;
        case WindowChange::Enabled:
            m_native.Enable(control, window.enabled);
            break;
        case WindowChange::Visible:
            m_native.Show(control, window.visible);
            break;
        case WindowChange::Checked:
            m_native.Check(control, window.checked);
            break;
        case WindowChange::Focus:
            // The model's selection is shown only with a focus it moved: where the user clicked
            // into the edit, the caret stays where the click put it (the model has none of its
            // own to put back). A selection the model makes comes as a change of its own.
            if (m_native.Focus(control)) ShowSelection(control, window);
            break;
        case WindowChange::Selection:
            ShowSelection(control, window);
            if (window.kind == ControlKind::Edit) m_native.ScrollCaret(control);
            break;
        case WindowChange::Progress:
            ShowBar(control, window, BarValue(window));
            break;
        case WindowChange::Limit:
        case WindowChange::Parent:
        case WindowChange::ZOrder:
            break;
    }
}

void Win32DialogWindow::ShowText(int control, const WindowState& state) {
    if (state.kind == ControlKind::ProgressBar) return;  // a bar's text is not shown
    m_native.SetText(control, ToWide(state.text));
}

void Win32DialogWindow::ShowSelection(int control, const WindowState& state) {
    if (state.kind != ControlKind::Edit) return;
    m_native.Select(control, WidePositionOfByte(state.text, state.selStart),
                    WidePositionOfByte(state.text, state.selEnd));
}

void Win32DialogWindow::ShowBar(int control, const WindowState& state, int value) {
    m_native.SetBar(control, BarSpan(state), value);
}

void Win32DialogWindow::Defer(const WindowState& window, WindowChange change) {
    if (m_model) m_deferred.Record(window, change);
}

void Win32DialogWindow::Paint(bool sweep) {
    if (!m_model) return;
    bool raise = false;
    for (const DeferredChanges::Change& change : m_deferred.Take(&raise)) {
        if (change.text) Reflect(*change.window, WindowChange::Text);
        if (!change.progress) continue;
        const int control = IndexOf(*change.window);
        if (sweep && change.startedOver && control >= 0) {
            ShowBar(control, *change.window,
                    NextSweepStep(*change.window, m_native.BarValue(control)));
        } else {
            Reflect(*change.window, WindowChange::Progress);
        }
    }
    if (raise) m_native.Raise();
    m_native.PaintNow();
}

// ---- Modal run ---------------------------------------------------------------------------------

void Win32DialogWindow::RunModal() {
    if (const WindowState* focus = m_model ? m_model->GetFocusState() : nullptr) {
        Reflect(*focus, WindowChange::Focus);
    }
    m_native.RunModal();
}

// ---- The user's actions ------------------------------------------------------------------------

bool Win32DialogWindow::KeyDown(int virtualKey, bool shift, bool ctrl, bool alt) {
    return m_model && m_model->UserKeyDown(virtualKey, shift, ctrl, alt);
}

bool Win32DialogWindow::TakesTyped(int control, const std::wstring& text) {
    const WindowState* state = StateAt(control);
    const std::optional<std::string> typed = FromWide(text);
    return state && typed && m_model->TypedText(state->id, *typed) == *typed;
}

// The edit's new text goes to the model. A text it takes whole keeps the user's caret, so nothing
// comes back to the screen; one it cuts (a pasted text too long) comes back as the model's text.
// A text code page 932 cannot hold is not the model's at all: the edit shows the model's again.
void Win32DialogWindow::Typed(int control, const std::wstring& text, int caret) {
    const WindowState* state = StateAt(control);
    if (!state) return;
    const std::optional<std::string> typed = FromWide(text);
    if (!typed) {
        ShowText(control, *state);
        ShowSelection(control, *state);
        return;
    }
    if (*typed == state->text) return;
    int caretBytes = -1;
    if (m_model->TypedText(state->id, *typed) == *typed) {
        const std::optional<std::string> beforeCaret = FromWide(
            text.substr(0, std::min<std::size_t>(static_cast<std::size_t>(caret), text.size())));
        if (beforeCaret) caretBytes = static_cast<int>(beforeCaret->size());
    }
    m_model->UserType(state->id, *typed, caretBytes);
}

void Win32DialogWindow::Clicked(int control) {
    if (const WindowState* state = StateAt(control)) m_model->UserClick(state->id);
}

void Win32DialogWindow::Focused(int control, bool byKey) {
    const WindowState* state = StateAt(control);
    if (!state || m_model->GetFocusState() == state) return;
    m_model->UserFocus(state->id, byKey);
}

// The close box; a dialog without a system menu has none.
void Win32DialogWindow::CloseBox() {
    if (m_model && Has(m_model->GetTemplate().styles, DS_SYSMENU)) m_model->UserClose();
}

}  // namespace ferrolin
