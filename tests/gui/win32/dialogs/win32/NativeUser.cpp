#include "tests/gui/win32/dialogs/win32/NativeUser.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <gtest/gtest.h>

#include <cctype>

namespace ferrolin::test {

namespace {

constexpr auto kStepTime = std::chrono::seconds(10);
constexpr UINT kTickMs = 10;
constexpr int kMessageTextId = 0xFFFF;  // the static that holds a message box's text

NativeUser* g_user = nullptr;
// Modifiers made visible to GetKeyState for the keys of the last step; released on the next
// tick, by when those keys have been handled.
bool g_modifiersHeld = false;

HWND Hwnd(void* window) { return static_cast<HWND>(window); }

void SetModifiers(unsigned modifiers) {
    BYTE keys[256];
    if (!::GetKeyboardState(keys)) return;
    const auto set = [&](int key, bool down) { keys[key] = down ? 0x80 : 0; };
    set(VK_SHIFT, modifiers & kShift);
    set(VK_LSHIFT, modifiers & kShift);
    set(VK_CONTROL, modifiers & kCtrl);
    set(VK_LCONTROL, modifiers & kCtrl);
    set(VK_MENU, modifiers & kAlt);
    set(VK_LMENU, modifiers & kAlt);
    ::SetKeyboardState(keys);
    g_modifiersHeld = modifiers != kNoModifier;
}

struct Boxes {
    HWND except;
    HWND found = nullptr;
};

// A dialog of this thread on the screen that takes input: the enabled one is the top of a stack
// of boxes (a box disables the window it is shown over).
BOOL CALLBACK FindBox(HWND window, LPARAM lParam) {
    auto* boxes = reinterpret_cast<Boxes*>(lParam);
    wchar_t name[16];
    if (window == boxes->except || !::GetClassNameW(window, name, 16) ||
        std::wstring(name) != L"#32770" || !::IsWindowVisible(window) ||
        !::IsWindowEnabled(window)) {
        return TRUE;
    }
    boxes->found = window;
    return FALSE;
}

}  // namespace

NativeUser::NativeUser(std::function<void*()> dialog, std::function<void()> giveUp)
    : m_dialog(std::move(dialog)), m_giveUp(std::move(giveUp)) {
    g_user = this;
    m_stepSince = std::chrono::steady_clock::now();
    m_timer = ::SetTimer(nullptr, 0, kTickMs, [](HWND, UINT, UINT_PTR, DWORD) { Tick(); });
}

NativeUser::~NativeUser() {
    ::KillTimer(nullptr, m_timer);
    g_user = nullptr;
    SetModifiers(kNoModifier);
    if (!m_steps.empty() && !m_gaveUp)
        ADD_FAILURE() << "step never reached: " << m_steps.front().what;
}

NativeUser& NativeUser::When(std::string what, std::function<bool()> ready,
                             std::function<void()> act) {
    if (m_steps.empty()) m_stepSince = std::chrono::steady_clock::now();
    m_steps.push_back({std::move(what), std::move(ready), std::move(act)});
    return *this;
}

NativeUser& NativeUser::After(std::chrono::milliseconds quiet, std::string what,
                              std::function<void()> act) {
    return When(
        std::move(what),
        [this, quiet] { return std::chrono::steady_clock::now() - m_stepSince >= quiet; },
        std::move(act));
}

void NativeUser::Tick() {
    if (g_user) g_user->OnTick();
}

// The step leaves the list before it acts: an act that opens a box runs a loop of its own, in
// which the next steps must go on.
void NativeUser::OnTick() {
    if (g_modifiersHeld) SetModifiers(kNoModifier);
    const void* boxBefore = m_boxOnScreen;
    NoteShownBox();
    const bool newBox = m_boxOnScreen && m_boxOnScreen != boxBefore;
    if (m_gaveUp) return;
    const bool late = std::chrono::steady_clock::now() - m_stepSince > kStepTime;
    // A box that comes after the last step, or that the last step's answer missed, would wait
    // for ever.
    if (m_steps.empty()) {
        if (newBox) {
            GiveUp("a box that no step answers");
        } else if (m_boxOnScreen && late) {
            GiveUp("a box left unanswered");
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

void* NativeUser::ShownBox() const {
    Boxes boxes{Hwnd(m_dialog ? m_dialog() : nullptr)};
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindBox, reinterpret_cast<LPARAM>(&boxes));
    return boxes.found;
}

// Window handles are not reused at once (each carries a generation), so a box made after another
// one went counts as the new box it is.
void NativeUser::NoteShownBox() {
    void* box = ShownBox();
    if (box == m_boxOnScreen) return;
    m_boxOnScreen = box;
    if (box) m_boxesSeen.push_back(MessageOf(box));
}

void* NativeUser::ReadyBox() const {
    void* box = ShownBox();
    return box && box == m_boxOnScreen && ::GetActiveWindow() == Hwnd(box) ? box : nullptr;
}

void NativeUser::GiveUp(const std::string& why) {
    ADD_FAILURE() << why;
    m_gaveUp = true;
    m_steps.clear();
    for (int i = 0; i < 10; ++i) {
        void* box = ShownBox();
        if (!box) break;
        ::EndDialog(Hwnd(box), IDCANCEL);
    }
    if (m_giveUp) m_giveUp();
}

// ---- Input -------------------------------------------------------------------------------------

// Alt makes the system's key messages, with the context bit that says Alt is down.
void NativeUser::PressKey(int virtualKey, unsigned modifiers) {
    SetModifiers(modifiers);
    HWND focus = ::GetFocus();
    const bool alt = (modifiers & kAlt) != 0;
    const LPARAM scan =
        static_cast<LPARAM>(::MapVirtualKeyW(static_cast<UINT>(virtualKey), MAPVK_VK_TO_VSC)) << 16;
    const LPARAM down = 1 | scan | (alt ? LPARAM{1} << 29 : 0);
    const LPARAM up = down | LPARAM{1} << 30 | LPARAM{1} << 31;
    const WPARAM key = static_cast<WPARAM>(virtualKey);
    ::PostMessageW(focus, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, down);
    ::PostMessageW(focus, alt ? WM_SYSKEYUP : WM_KEYUP, key, up);
}

void NativeUser::TypeText(const std::string& lettersAndDigits) {
    for (char c : lettersAndDigits) {
        const unsigned char u = static_cast<unsigned char>(c);
        PressKey(std::toupper(u), std::isupper(u) ? kShift : kNoModifier);
    }
}

void NativeUser::TypeComposed(wchar_t character) {
    ::PostMessageW(::GetFocus(), WM_CHAR, static_cast<WPARAM>(character), 1);
}

void NativeUser::Click(void* window) {
    RECT r;
    ::GetClientRect(Hwnd(window), &r);
    const LPARAM at = MAKELPARAM((r.right - r.left) / 2, (r.bottom - r.top) / 2);
    ::PostMessageW(Hwnd(window), WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageW(Hwnd(window), WM_LBUTTONUP, 0, at);
}

void NativeUser::SetText(void* window, const std::wstring& text) {
    ::SetWindowTextW(Hwnd(window), text.c_str());
}

void NativeUser::CloseBox(void* dialog) {
    ::PostMessageW(Hwnd(dialog), WM_SYSCOMMAND, SC_CLOSE, 0);
}

// ---- What the screen shows ---------------------------------------------------------------------

void* NativeUser::Focus() { return ::GetFocus(); }

void* NativeUser::Control(void* dialog, int id) {
    return dialog ? ::GetDlgItem(Hwnd(dialog), id) : nullptr;
}

bool NativeUser::IsShown(void* window) { return window && ::IsWindowVisible(Hwnd(window)); }

std::wstring NativeUser::Text(void* window) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(Hwnd(window))) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(Hwnd(window), text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring NativeUser::MessageOf(void* box) {
    HWND text = ::GetDlgItem(Hwnd(box), kMessageTextId);
    return Text(text ? text : box);
}

bool NativeUser::IsEnabled(void* window) { return ::IsWindowEnabled(Hwnd(window)) != FALSE; }

bool NativeUser::IsChecked(void* button) {
    return ::SendMessageW(Hwnd(button), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::pair<int, int> NativeUser::Selection(void* edit) {
    DWORD from = 0, to = 0;
    ::SendMessageW(Hwnd(edit), EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                   reinterpret_cast<LPARAM>(&to));
    return {static_cast<int>(from), static_cast<int>(to)};
}

void* NativeUser::Owner(void* window) { return ::GetWindow(Hwnd(window), GW_OWNER); }

bool NativeUser::IsTopMost(void* window) {
    return (::GetWindowLongPtrW(Hwnd(window), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

bool NativeUser::HasSystemMenu(void* window) {
    return (::GetWindowLongPtrW(Hwnd(window), GWL_STYLE) & WS_SYSMENU) != 0;
}

int NativeUser::BarPosition(void* bar) {
    return static_cast<int>(::SendMessageW(Hwnd(bar), PBM_GETPOS, 0, 0));
}

int NativeUser::BarTop(void* bar) {
    return static_cast<int>(::SendMessageW(Hwnd(bar), PBM_GETRANGE, FALSE, 0));
}

// ---- OwnWindow ---------------------------------------------------------------------------------

OwnWindow::OwnWindow()
    : m_window(::CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPED | WS_CAPTION, CW_USEDEFAULT,
                                 CW_USEDEFAULT, 400, 300, nullptr, nullptr,
                                 ::GetModuleHandleW(nullptr), nullptr)) {}

OwnWindow::~OwnWindow() {
    if (m_window) ::DestroyWindow(Hwnd(m_window));
}

}  // namespace ferrolin::test
