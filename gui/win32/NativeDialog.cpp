#include "gui/win32/NativeDialog.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <algorithm>
#include <cstdint>

#include "gui/win32/DialogTemplateBytes.h"

namespace ferrolin {

namespace {

constexpr UINT_PTR kEditSubclass = 1;

bool IsKeyMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

// A message of the user's hand: keys, and the pointer on a window or its frame.
bool IsInputMessage(UINT message) {
    return IsKeyMessage(message) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

class NativeDialog::Impl {
public:
    Impl(const NativeDialogSpec& spec, NativeDialogEvents& events)
        : m_spec(spec), m_events(events) {}

    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR subclass, DWORD_PTR data);

    int IndexOf(HWND control) const {
        const auto it = std::find(m_controls.begin(), m_controls.end(), control);
        return it == m_controls.end() ? -1 : static_cast<int>(it - m_controls.begin());
    }
    HWND At(int control) const {
        return control >= 0 && control < static_cast<int>(m_controls.size())
                   ? m_controls[static_cast<std::size_t>(control)]
                   : nullptr;
    }
    bool IsOurs(HWND window) const {
        return m_dialog && (window == m_dialog || ::IsChild(m_dialog, window));
    }
    bool Done() const { return m_endRequested || m_events.Ended(); }

    void Attach(HWND dialog);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    void OnEditChanged(int control);
    bool RefusesChar(HWND edit, wchar_t typed);
    void NoteFocusMove(bool byKey);
    void SetTextQuietly(HWND window, const std::wstring& text);

    NativeDialogSpec m_spec;
    NativeDialogEvents& m_events;
    HWND m_dialog = nullptr;
    std::vector<HWND> m_controls;  // in template order
    int m_focus = -1;              // the control the model last knew to have the keyboard
    bool m_settingText = false;    // a text set from the model, not typed
    bool m_endRequested = false;
};

void NativeDialog::Impl::Attach(HWND dialog) {
    m_dialog = dialog;
    ::SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(this));
    // The template made the controls in its order; each is found again by its place, not by its
    // id, which the labels share.
    HWND child = ::GetWindow(dialog, GW_CHILD);
    for (std::size_t i = 0; i < m_spec.controls.size() && child; ++i) {
        m_controls.push_back(child);
        if (m_spec.controls[i].kind == NativeControlSpec::Kind::Edit) {
            ::SetWindowSubclass(child, &Impl::EditProc, kEditSubclass,
                                reinterpret_cast<DWORD_PTR>(this));
        }
        child = ::GetWindow(child, GW_HWNDNEXT);
    }
}

INT_PTR CALLBACK NativeDialog::Impl::DialogProc(HWND window, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        reinterpret_cast<Impl*>(lParam)->Attach(window);
        return FALSE;  // the model gives the focus, not the dialog manager
    }
    auto* self = reinterpret_cast<Impl*>(::GetWindowLongPtrW(window, DWLP_USER));
    if (!self) return FALSE;
    switch (message) {
        case WM_COMMAND:
            return self->OnCommand(wParam, lParam);
        case WM_CLOSE:
            // The close box, Alt+F4 from the system menu: the model's close. Never the dialog
            // manager's own cancel command, which would act a second time.
            if (self->m_spec.systemMenu && !self->Done()) self->m_events.CloseBox();
            return TRUE;
        default:
            return FALSE;
    }
}

BOOL NativeDialog::Impl::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int control = IndexOf(reinterpret_cast<HWND>(lParam));
    if (control < 0 || Done()) return TRUE;
    const NativeControlSpec::Kind kind = m_spec.controls[static_cast<std::size_t>(control)].kind;
    switch (HIWORD(wParam)) {
        case BN_CLICKED:
            if (kind == NativeControlSpec::Kind::PushButton ||
                kind == NativeControlSpec::Kind::AutoRadioButton) {
                m_events.Clicked(control);
            }
            break;
        case EN_CHANGE:
            if (kind == NativeControlSpec::Kind::Edit && !m_settingText) OnEditChanged(control);
            break;
        default:
            break;
    }
    return TRUE;
}

void NativeDialog::Impl::OnEditChanged(int control) {
    HWND edit = At(control);
    DWORD from = 0, to = 0;
    ::SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    m_events.Typed(control, TextOf(edit), static_cast<int>(to));
}

// A typed character is refused before it reaches the edit when the model's edit would not take
// the text it makes; the edit's text and selection then stay as they were.
bool NativeDialog::Impl::RefusesChar(HWND edit, wchar_t typed) {
    if (typed < 0x20 || typed == 0x7F || ::GetKeyState(VK_CONTROL) < 0) return false;
    const int control = IndexOf(edit);
    if (control < 0 || Done()) return false;
    DWORD from = 0, to = 0;
    ::SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    std::wstring after = TextOf(edit);
    from = std::min<DWORD>(from, static_cast<DWORD>(after.size()));
    to = std::clamp<DWORD>(to, from, static_cast<DWORD>(after.size()));
    after.replace(from, to - from, 1, typed);
    return !m_events.TakesTyped(control, after);
}

LRESULT CALLBACK NativeDialog::Impl::EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                              UINT_PTR subclass, DWORD_PTR data) {
    auto* self = reinterpret_cast<Impl*>(data);
    if (message == WM_CHAR && self->RefusesChar(edit, static_cast<wchar_t>(wParam))) return 0;
    if (message == WM_NCDESTROY) ::RemoveWindowSubclass(edit, &Impl::EditProc, subclass);
    return ::DefSubclassProc(edit, message, wParam, lParam);
}

// The keyboard went to another control while the user's input was handled (a click, an
// accelerator, an arrow in a radio group): the model hears of it.
void NativeDialog::Impl::NoteFocusMove(bool byKey) {
    const int focus = IndexOf(::GetFocus());
    if (focus < 0 || focus == m_focus || Done()) return;
    m_focus = focus;
    m_events.Focused(focus, byKey);
}

void NativeDialog::Impl::SetTextQuietly(HWND window, const std::wstring& text) {
    if (TextOf(window) == text) return;
    m_settingText = true;
    ::SetWindowTextW(window, text.c_str());
    m_settingText = false;
}

// ---- NativeDialog ------------------------------------------------------------------------------

NativeDialog::NativeDialog(const NativeDialogSpec& spec, void* owner, NativeDialogEvents& events)
    : m_impl(std::make_unique<Impl>(spec, events)) {
    const std::vector<WORD> bytes = DialogTemplateBytes(spec);
    ::CreateDialogIndirectParamW(
        ::GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()),
        static_cast<HWND>(owner), &Impl::DialogProc, reinterpret_cast<LPARAM>(m_impl.get()));
}

NativeDialog::~NativeDialog() {
    if (m_impl->m_dialog) {
        ::SetWindowLongPtrW(m_impl->m_dialog, DWLP_USER, 0);
        ::DestroyWindow(m_impl->m_dialog);
    }
}

bool NativeDialog::IsMade() const { return m_impl->m_dialog != nullptr; }
void* NativeDialog::Window() const { return m_impl->m_dialog; }

void NativeDialog::SetCaption(const std::wstring& text) {
    if (m_impl->m_dialog) m_impl->SetTextQuietly(m_impl->m_dialog, text);
}

void NativeDialog::EnableDialog(bool enabled) {
    if (m_impl->m_dialog) ::EnableWindow(m_impl->m_dialog, enabled);
}

void NativeDialog::ShowDialog(bool shown) {
    if (!m_impl->m_dialog) return;
    ::ShowWindow(m_impl->m_dialog, shown ? SW_SHOW : SW_HIDE);
    if (shown) ::UpdateWindow(m_impl->m_dialog);
}

void NativeDialog::Raise() {
    if (!m_impl->m_dialog || !::IsWindowVisible(m_impl->m_dialog)) return;
    ::SetWindowPos(m_impl->m_dialog, HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The owner of a window of the desktop's top level, which it stays above and goes with; a child
// of another program's window it never becomes.
void NativeDialog::SetOwner(void* owner) {
    if (!m_impl->m_dialog) return;
    ::SetWindowLongPtrW(m_impl->m_dialog, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

void NativeDialog::PaintNow() {
    if (!m_impl->m_dialog) return;
    ::RedrawWindow(m_impl->m_dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // Looking at the queue keeps the system from taking the busy dialog for a hung one. Only for
    // paint: what the user typed and the pointer's moves (which would put the arrow back over
    // the wait cursor) stay queued for the next dialog's loop.
    MSG msg;
    ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_PAINT);
}

void NativeDialog::SetText(int control, const std::wstring& text) {
    if (HWND window = m_impl->At(control)) m_impl->SetTextQuietly(window, text);
}

void NativeDialog::Enable(int control, bool enabled) {
    if (HWND window = m_impl->At(control)) ::EnableWindow(window, enabled);
}

void NativeDialog::Show(int control, bool shown) {
    if (HWND window = m_impl->At(control)) ::ShowWindow(window, shown ? SW_SHOWNA : SW_HIDE);
}

void NativeDialog::Check(int control, bool checked) {
    HWND window = m_impl->At(control);
    if (!window) return;
    const WPARAM state = checked ? BST_CHECKED : BST_UNCHECKED;
    if (static_cast<WPARAM>(::SendMessageW(window, BM_GETCHECK, 0, 0)) != state)
        ::SendMessageW(window, BM_SETCHECK, state, 0);
}

// A control that has the keyboard already (the user put it there) keeps its caret.
bool NativeDialog::Focus(int control) {
    HWND window = m_impl->At(control);
    if (!window) return false;
    m_impl->m_focus = control;
    if (::GetFocus() == window) return false;
    ::SetFocus(window);
    return true;
}

void NativeDialog::Select(int control, int from, int to) {
    HWND window = m_impl->At(control);
    if (!window) return;
    DWORD shownFrom = 0, shownTo = 0;
    ::SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&shownFrom),
                   reinterpret_cast<LPARAM>(&shownTo));
    if (shownFrom != static_cast<DWORD>(from) || shownTo != static_cast<DWORD>(to))
        ::SendMessageW(window, EM_SETSEL, static_cast<WPARAM>(from), static_cast<LPARAM>(to));
}

void NativeDialog::ScrollCaret(int control) {
    if (HWND window = m_impl->At(control)) ::SendMessageW(window, EM_SCROLLCARET, 0, 0);
}

void NativeDialog::SetBar(int control, int range, int value) {
    HWND window = m_impl->At(control);
    if (!window) return;
    if (static_cast<int>(::SendMessageW(window, PBM_GETRANGE, FALSE, 0)) != range)
        ::SendMessageW(window, PBM_SETRANGE32, 0, range);
    if (static_cast<int>(::SendMessageW(window, PBM_GETPOS, 0, 0)) != value)
        ::SendMessageW(window, PBM_SETPOS, static_cast<WPARAM>(value), 0);
}

int NativeDialog::BarValue(int control) const {
    HWND window = m_impl->At(control);
    return window ? static_cast<int>(::SendMessageW(window, PBM_GETPOS, 0, 0)) : 0;
}

void NativeDialog::EndModal() { m_impl->m_endRequested = true; }

void NativeDialog::RunModal() {
    Impl& d = *m_impl;
    if (!d.m_dialog) return;
    d.m_endRequested = false;
    ::ShowWindow(d.m_dialog, SW_SHOW);
    ::SetForegroundWindow(d.m_dialog);
    if (HWND focus = d.At(d.m_focus)) ::SetFocus(focus);
    MSG msg;
    while (!d.Done()) {
        const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            // The program is told to quit: the loop ends, and the quit stays for the outer loop.
            if (got == 0) ::PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        const bool keyDown = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
        if (keyDown && d.IsOurs(msg.hwnd)) {
            const bool alt = (msg.lParam & (1 << 29)) != 0;
            const bool handled =
                d.m_events.KeyDown(static_cast<int>(msg.wParam), ::GetKeyState(VK_SHIFT) < 0,
                                   ::GetKeyState(VK_CONTROL) < 0, alt);
            // A key the model handled is done with: never translated, so no character or
            // accelerator follows it and no control acts on it a second time.
            if (handled) continue;
        }
        if (!::IsDialogMessageW(d.m_dialog, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        if (IsInputMessage(msg.message) && d.IsOurs(msg.hwnd))
            d.NoteFocusMove(IsKeyMessage(msg.message));
    }
}

}  // namespace ferrolin
