#include "tests/gui/win32/support/NativeUser.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/WideText.h"

namespace ferrolin::test {

namespace {

constexpr auto kStepTime = std::chrono::seconds(15);
// Long enough for the window manager to place a new box and give it the keyboard.
constexpr auto kSettleTime = std::chrono::milliseconds(200);
// The message text of a system message box: the static of this id.
constexpr int kBoxTextId = 0xFFFF;

// One user at a time: the thread timer's procedure finds it here.
NativeUser* g_user = nullptr;

HWND Hwnd(void* window) { return static_cast<HWND>(window); }

std::string ClassOf(HWND window) {
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return Utf8FromWide(name).value_or("");
}

void Send(std::vector<INPUT> inputs) {
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT Key(WORD virtualKey, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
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

// A system dialog of statics and buttons alone, one of them the message text (a file dialog has
// its lists and edits beside them).
bool IsMessageBox(HWND window) {
    if (!::IsWindowVisible(window) || ClassOf(window) != "#32770" ||
        !::GetDlgItem(window, kBoxTextId) ||
        !(::GetDlgItem(window, IDOK) || ::GetDlgItem(window, IDYES)))
        return false;
    for (HWND child = ::GetWindow(window, GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        const std::string kind = ClassOf(child);
        if (kind != "Static" && kind != "Button") return false;
    }
    return true;
}

BOOL CALLBACK NoteBox(HWND window, LPARAM found) {
    if (!IsMessageBox(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

struct TitleSearch {
    std::string title;
    HWND found = nullptr;
};

BOOL CALLBACK NoteTitled(HWND window, LPARAM search) {
    auto* s = reinterpret_cast<TitleSearch*>(search);
    if (!::IsWindowVisible(window) || NativeUser::TextOf(window) != s->title) return TRUE;
    s->found = window;
    return FALSE;
}

}  // namespace

NativeUser::NativeUser(std::function<void()> giveUp) : m_giveUp(std::move(giveUp)) {
    g_user = this;
    m_stepSince = std::chrono::steady_clock::now();
    m_timer = ::SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR, DWORD) { Ticked(); });
}

NativeUser::~NativeUser() {
    ::KillTimer(nullptr, m_timer);
    g_user = nullptr;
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

void NativeUser::Ticked() {
    if (g_user && !g_user->m_ticking) {
        g_user->m_ticking = true;
        g_user->Tick();
        g_user->m_ticking = false;
    }
}

// The step leaves the list before it acts, as a box that an act opens runs a loop of its own.
void NativeUser::Tick() {
    const bool newBox = NoteShownBox();
    if (m_gaveUp) return;
    // A box that comes after the last step, or that the last step's answer missed, would wait for
    // ever.
    if (m_steps.empty()) {
        if (newBox) {
            GiveUp("a message box that no step answers: " + m_boxesSeen.back());
        } else if (m_boxOnScreen && std::chrono::steady_clock::now() - m_stepSince > kStepTime) {
            GiveUp("a message box left unanswered: " + m_boxesSeen.back());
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
    if (std::chrono::steady_clock::now() - m_stepSince > kStepTime) {
        GiveUp("timed out waiting for: " + m_steps.front().what);
    }
}

// Every box stays on the screen until a step answers it, and steps run on this same tick, so a
// box is never missed.
bool NativeUser::NoteShownBox() {
    if (m_boxOnScreen && !::IsWindow(Hwnd(m_boxOnScreen))) m_boxOnScreen = nullptr;
    void* box = ShownMessageBox();
    if (!box || box == m_boxOnScreen) return false;
    m_boxesSeen.push_back(MessageOf(box));
    m_boxOnScreen = box;
    m_boxSince = std::chrono::steady_clock::now();
    return true;
}

void NativeUser::GiveUp(const std::string& why) {
    ADD_FAILURE() << why;
    m_gaveUp = true;
    m_steps.clear();
    while (void* box = ShownMessageBox()) {
        ::EndDialog(Hwnd(box), ButtonOf(box, IDNO) ? IDNO : IDOK);
        ::ShowWindow(Hwnd(box), SW_HIDE);
    }
    if (m_giveUp) m_giveUp();
}

void NativeUser::PressKey(int virtualKey, bool shift) {
    std::vector<INPUT> inputs;
    if (shift) inputs.push_back(Key(VK_SHIFT, false));
    inputs.push_back(Key(static_cast<WORD>(virtualKey), false));
    inputs.push_back(Key(static_cast<WORD>(virtualKey), true));
    if (shift) inputs.push_back(Key(VK_SHIFT, true));
    Send(inputs);
}

void NativeUser::Click(void* window) {
    RECT rect{};
    ::GetWindowRect(Hwnd(window), &rect);
    // Absolute pointer positions run from 0 to 65535 across the primary screen.
    const LONG x = ((rect.left + rect.right) / 2) * 65535 / (::GetSystemMetrics(SM_CXSCREEN) - 1);
    const LONG y = ((rect.top + rect.bottom) / 2) * 65535 / (::GetSystemMetrics(SM_CYSCREEN) - 1);
    Send({Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y), Mouse(MOUSEEVENTF_LEFTDOWN),
          Mouse(MOUSEEVENTF_LEFTUP)});
}

bool NativeUser::HasKeyboard(void* window) {
    return window && IsOnScreen(window) &&
           ::GetForegroundWindow() == ::GetAncestor(Hwnd(window), GA_ROOT) &&
           ::GetFocus() == Hwnd(window);
}

bool NativeUser::IsOnScreen(void* window) { return window && ::IsWindowVisible(Hwnd(window)); }

void* NativeUser::ControlOf(void* dialog, int id) { return ::GetDlgItem(Hwnd(dialog), id); }

void* NativeUser::WindowTitled(const std::string& title) {
    TitleSearch search{title};
    ::EnumThreadWindows(::GetCurrentThreadId(), NoteTitled, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string NativeUser::TextOf(void* window) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(Hwnd(window))) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(Hwnd(window), text.data(), static_cast<int>(text.size()))));
    return Utf8FromWide(text).value_or("");
}

void* NativeUser::ShownMessageBox() {
    HWND found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), NoteBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

void* NativeUser::ReadyBox() const {
    void* box = ShownMessageBox();
    if (!box || box != m_boxOnScreen || std::chrono::steady_clock::now() - m_boxSince < kSettleTime)
        return nullptr;
    HWND focus = ::GetFocus();
    return ::GetForegroundWindow() == Hwnd(box) && focus && ::GetParent(focus) == Hwnd(box)
               ? box
               : nullptr;
}

std::string NativeUser::MessageOf(void* box) { return TextOf(::GetDlgItem(Hwnd(box), kBoxTextId)); }

void* NativeUser::ButtonOf(void* box, int answer) { return ::GetDlgItem(Hwnd(box), answer); }

}  // namespace ferrolin::test
