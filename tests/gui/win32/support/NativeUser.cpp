/*
 * Drives the test's steps from a thread timer and turns the test's input into Windows messages or
 * SendInput events. The constructor registers the one user in g_user and starts a timer with no
 * window, so its callback runs inside whichever modal loop the thread is in. Each tick releases
 * the modifiers held for the previous step's posted keys, forgets a box whose window is gone,
 * notes the box now shown and lets the steps take a turn. Boxes are the thread's visible, enabled
 * windows of the dialog class other than the model's dialog.
 */
#include "tests/gui/win32/support/NativeUser.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <cctype>
#include <vector>

#include "platform/win32/WideText.h"

namespace ferrolin::test {

namespace {

// The timer period in milliseconds.
constexpr UINT kTickMs = 10;
constexpr int kMessageTextId = 0xFFFF;  // the static that holds a message box's text

// One user at a time: the thread timer's procedure finds it here.
NativeUser* g_user = nullptr;
// Modifiers made visible to GetKeyState for the posted keys of the last step; released on the
// next tick, by when those keys have been handled.
bool g_modifiersHeld = false;

HWND Hwnd(const void* window) { return static_cast<HWND>(const_cast<void*>(window)); }

std::wstring Wide(const std::string& utf8) { return WideFromUtf8(utf8).value_or(L""); }

// Only this thread's key state changes; 0x80 is the bit GetKeyState reports as down. Generic and
// left-hand codes are set together so that either check sees the modifier.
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
    // Remembered so the next tick clears the state once the posted keys have been handled.
    g_modifiersHeld = modifiers != kNoModifier;
}

INPUT Key(WORD virtualKey, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    // The scan code is filled in alongside the virtual key, so receivers that read either see a
    // matching pair.
    input.ki.wScan = static_cast<WORD>(::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT Mouse(DWORD flags, LONG x = 0, LONG y = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = x;
    input.mi.dy = y;
    input.mi.dwFlags = flags;
    return input;
}

void Send(std::vector<INPUT> inputs) {
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

struct BoxSearch {
    HWND except;
    HWND found = nullptr;
};

// A dialog of this thread on the screen that takes input: the enabled one is the top of a stack
// of boxes (a box disables the window it is shown over).
BOOL CALLBACK NoteEnabledDialog(HWND window, LPARAM search) {
    // Returning FALSE stops the enumeration at the first dialog that passes every test; the
    // model's own dialog is skipped, so only boxes are found.
    auto* s = reinterpret_cast<BoxSearch*>(search);
    wchar_t name[16];
    if (window == s->except || !::GetClassNameW(window, name, 16) ||
        std::wstring(name) != L"#32770" || !::IsWindowVisible(window) ||
        !::IsWindowEnabled(window)) {
        return TRUE;
    }
    s->found = window;
    return FALSE;
}

struct TitleSearch {
    std::string title;
    HWND found = nullptr;
};

BOOL CALLBACK NoteTitled(HWND window, LPARAM search) {
    auto* s = reinterpret_cast<TitleSearch*>(search);
    // The title must match the window text exactly; the first visible match wins.
    if (!::IsWindowVisible(window) || NativeUser::Text(window) != s->title) return TRUE;
    s->found = window;
    return FALSE;
}

}  // namespace

NativeUser::NativeUser(std::function<void*()> dialog, std::function<void()> giveUp)
    : UserSteps(std::move(giveUp)), m_dialog(std::move(dialog)) {
    // A later user replaces the earlier one here, which is why only one may exist at a time.
    g_user = this;
    // A timer with no window delivers WM_TIMER to the thread's queue, which every modal loop
    // dispatches; the lambda captures nothing, so it converts to the plain timer procedure.
    m_timer = ::SetTimer(nullptr, 0, kTickMs, [](HWND, UINT, UINT_PTR, DWORD) { Ticked(); });
}

NativeUser::~NativeUser() {
    ::KillTimer(nullptr, m_timer);
    g_user = nullptr;
    // Leaves no modifier marked down for code that runs after the test.
    SetModifiers(kNoModifier);
}

// A step may keep the windows answering while it waits (the screenshot camera does), which runs
// this timer again: the next steps wait until it has acted.
void NativeUser::Ticked() {
    // m_ticking stops a nested tick: when a step pumps messages while it waits, the timer fires
    // again inside it, and those ticks are skipped until the outer one returns.
    if (g_user && !g_user->m_ticking) {
        g_user->m_ticking = true;
        g_user->Tick();
        g_user->m_ticking = false;
    }
}

// Window handles are not reused at once (each carries a generation), so a box made after another
// one went counts as the new box it is.
void NativeUser::Tick() {
    if (g_modifiersHeld) SetModifiers(kNoModifier);
    // A destroyed box is dropped before the search, so a box created later is noted afresh even if
    // it gets the same place.
    if (BoxOnScreen() && !::IsWindow(Hwnd(BoxOnScreen()))) ForgetBox(BoxOnScreen());
    void* box = ShownBox();
    // The box's text is passed as a function, so it is read only when a box is actually noted.
    TakeTurn(NoteBox(box, [box] { return MessageOf(box); }));
}

void NativeUser::EndEveryBox() {
    // The limit of ten ends the loop even if boxes keep appearing.
    for (int i = 0; i < 10; ++i) {
        // Each box is hidden once it is ended, so ShownBox, which requires a visible window, moves
        // on to the next box beneath it on the next pass.
        void* box = ShownBox();
        if (!box) break;
        ::EndDialog(Hwnd(box), Control(box, IDNO) ? IDNO : IDCANCEL);
        ::ShowWindow(Hwnd(box), SW_HIDE);
    }
}

void* NativeUser::ShownBox() const {
    // Without the model's dialog, every visible enabled dialog counts as a box.
    BoxSearch search{Hwnd(m_dialog ? m_dialog() : nullptr)};
    ::EnumThreadWindows(::GetCurrentThreadId(), &NoteEnabledDialog,
                        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void* NativeUser::ReadyBox() const {
    void* box = ShownBox();
    HWND focus = ::GetFocus();
    // A box counts as ready only when it is settled, is the foreground window, and the focused
    // window lies inside it; otherwise keys sent now would reach another window.
    return HasSettled(box) && ::GetForegroundWindow() == Hwnd(box) && focus &&
                   ::GetAncestor(focus, GA_ROOT) == Hwnd(box)
               ? box
               : nullptr;
}

// ---- Real input --------------------------------------------------------------------------------

void NativeUser::SendKey(int virtualKey, unsigned modifiers) {
    // Modifiers go down in the order Shift, Ctrl, Alt and come up in reverse: Ctrl+Shift+S sends
    // Shift down, Ctrl down, S down, S up, Ctrl up, Shift up.
    std::vector<WORD> held;
    if (modifiers & kShift) held.push_back(VK_SHIFT);
    if (modifiers & kCtrl) held.push_back(VK_CONTROL);
    if (modifiers & kAlt) held.push_back(VK_MENU);
    std::vector<INPUT> inputs;
    for (WORD key : held) inputs.push_back(Key(key, false));
    inputs.push_back(Key(static_cast<WORD>(virtualKey), false));
    inputs.push_back(Key(static_cast<WORD>(virtualKey), true));
    for (auto key = held.rbegin(); key != held.rend(); ++key) inputs.push_back(Key(*key, true));
    Send(inputs);
}

void NativeUser::SendClick(void* window) {
    RECT rect{};
    ::GetWindowRect(Hwnd(window), &rect);
    // Absolute pointer positions run from 0 to 65535 across the primary screen.
    const LONG x = ((rect.left + rect.right) / 2) * 65535 / (::GetSystemMetrics(SM_CXSCREEN) - 1);
    // The centre is scaled to the range 0–65535: on a screen 1024 wide, x = 512 gives 512 * 65535
    // / 1023 = 32799 after integer division.
    const LONG y = ((rect.top + rect.bottom) / 2) * 65535 / (::GetSystemMetrics(SM_CYSCREEN) - 1);
    // The pointer moves before the button events, so they land on the window's centre.
    Send({Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y), Mouse(MOUSEEVENTF_LEFTDOWN),
          Mouse(MOUSEEVENTF_LEFTUP)});
}

// ---- Posted input ------------------------------------------------------------------------------

// Alt makes the system's key messages, with the context bit that says Alt is down.
void NativeUser::PostKey(int virtualKey, unsigned modifiers) {
    // The modifier state is set before the messages are handled, so a handler that calls
    // GetKeyState sees the modifiers as held.
    SetModifiers(modifiers);
    HWND focus = ::GetFocus();
    const bool alt = (modifiers & kAlt) != 0;
    const LPARAM scan =
        static_cast<LPARAM>(::MapVirtualKeyW(static_cast<UINT>(virtualKey), MAPVK_VK_TO_VSC)) << 16;
    // The lParam carries a repeat count of 1, the scan code in bits 16–23, and bit 29 when Alt is
    // down.
    const LPARAM down = 1 | scan | (alt ? LPARAM{1} << 29 : 0);
    // Bit 30 (previous state down) and bit 31 (being released) are set, as a real key-up has them.
    const LPARAM up = down | LPARAM{1} << 30 | LPARAM{1} << 31;
    const WPARAM key = static_cast<WPARAM>(virtualKey);
    ::PostMessageW(focus, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, down);
    ::PostMessageW(focus, alt ? WM_SYSKEYUP : WM_KEYUP, key, up);
}

void NativeUser::PostText(const std::string& lettersAndDigits) {
    for (char c : lettersAndDigits) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Virtual-key codes for letters and digits equal their upper-case ASCII codes: 'b' posts
        // 'B' with no modifier and 'B' posts 'B' with Shift, so TranslateMessage makes the right
        // case.
        PostKey(std::toupper(u), std::isupper(u) ? kShift : kNoModifier);
    }
}

void NativeUser::PostComposed(const std::string& text) {
    // Each UTF-16 unit is posted as its own WM_CHAR, so a character outside the basic plane
    // arrives as two messages, the high surrogate first.
    for (wchar_t unit : Wide(text)) ::PostMessageW(::GetFocus(), WM_CHAR, unit, 1);
}

void NativeUser::PostClick(void* window) {
    RECT r;
    ::GetClientRect(Hwnd(window), &r);
    // Client coordinates of the centre, as a mouse message's lParam carries them.
    const LPARAM at = MAKELPARAM((r.right - r.left) / 2, (r.bottom - r.top) / 2);
    ::PostMessageW(Hwnd(window), WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageW(Hwnd(window), WM_LBUTTONUP, 0, at);
}

void NativeUser::PostCloseBox(void* dialog) {
    ::PostMessageW(Hwnd(dialog), WM_SYSCOMMAND, SC_CLOSE, 0);
}

// The text is set in one call, without any key messages.
void NativeUser::SetText(void* window, const std::string& text) {
    ::SetWindowTextW(Hwnd(window), Wide(text).c_str());
}

// ---- What the screen shows ---------------------------------------------------------------------

void* NativeUser::Focus() { return ::GetFocus(); }

bool NativeUser::HasKeyboard(void* window) {
    // The window itself must have the focus, not just a window inside its top-level window.
    return IsShown(window) && ::GetForegroundWindow() == ::GetAncestor(Hwnd(window), GA_ROOT) &&
           ::GetFocus() == Hwnd(window);
}

bool NativeUser::IsShown(void* window) { return window && ::IsWindowVisible(Hwnd(window)); }

void* NativeUser::Control(void* dialog, int id) {
    // A null dialog gives null instead of a lookup.
    return dialog ? ::GetDlgItem(Hwnd(dialog), id) : nullptr;
}

void* NativeUser::WindowTitled(const std::string& title) {
    TitleSearch search{title};
    ::EnumThreadWindows(::GetCurrentThreadId(), NoteTitled, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string NativeUser::Text(void* window) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(Hwnd(window))) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(Hwnd(window), text.data(), static_cast<int>(text.size()))));
    return Utf8FromWide(text).value_or("");
}

std::string NativeUser::MessageOf(void* box) {
    HWND text = ::GetDlgItem(Hwnd(box), kMessageTextId);
    // A dialog without the message static reports its own caption.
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

bool NativeUser::ShowsWaitCursor() {
    // System cursors loaded with a null module are shared handles, so the current cursor can be
    // compared with them directly.
    return ::GetCursor() == ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT));
}

bool NativeUser::HasSystemMenu(void* window) {
    return (::GetWindowLongPtrW(Hwnd(window), GWL_STYLE) & WS_SYSMENU) != 0;
}

int NativeUser::BarPosition(void* bar) {
    return static_cast<int>(::SendMessageW(Hwnd(bar), PBM_GETPOS, 0, 0));
}

int NativeUser::BarTop(void* bar) {
    // With FALSE as wParam, PBM_GETRANGE returns the upper limit of the range.
    return static_cast<int>(::SendMessageW(Hwnd(bar), PBM_GETRANGE, FALSE, 0));
}

// ---- OwnWindow ---------------------------------------------------------------------------------

OwnWindow::OwnWindow()
    : m_window(::CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPED | WS_CAPTION, CW_USEDEFAULT,
                                 CW_USEDEFAULT, 400, 300, nullptr, nullptr,
                                 ::GetModuleHandleW(nullptr), nullptr)) {}

OwnWindow::~OwnWindow() {
    // A window that failed to be created is null and nothing is destroyed.
    if (m_window) ::DestroyWindow(Hwnd(m_window));
}

}  // namespace ferrolin::test
