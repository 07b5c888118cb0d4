/*
 * Keeps one Win32DialogWindow for each model dialog the system agreed to make, in a map keyed by
 * the dialog's address, from OnDialogCreated until OnDialogDestroyed or the back end's end. The
 * model's state changes, repaints, message boxes, file dialogs and cursor all pass through here to
 * those windows or to NativeServices. Changes the busy run paints by frame are deferred on their
 * window; they are flushed by Repaint at most once per frame, or by PaintAll before anything modal
 * takes over the screen.
 */
#include "gui/win32/Win32Backend.h"

#include "gui/frames/BusyRunFrames.h"
#include "gui/win32/NativeServices.h"
#include "gui/win32/Win32DialogWindow.h"
#include "gui/win32/Win32Text.h"
#include "platform/window/WindowServices.h"

namespace ferrolin {

namespace {

// The framework's filter ("Xml Files (*.xml)|*.xml||") in the system's form: each part ended by a
// NUL instead of a bar, the list by an empty part.
std::wstring FilterOf(const std::string& filter) {
    // Each bar becomes a NUL, so "a|b||" ends in two NULs, the empty part that closes the list.
    std::wstring wide = ToWide(filter);
    for (wchar_t& c : wide) {
        if (c == L'|') c = L'\0';
    }
    return wide;
}

}  // namespace

Win32Backend::Win32Backend() : m_previous(GetWindowBackend()) {
    // The progress bar's class is registered before this back end can make any dialog that holds
    // one.
    StartNativeControls();
    SetWindowBackend(this);
}

Win32Backend::~Win32Backend() {
    if (m_waitCursor) ShowNativeWaitCursor(false);
    // Each window is detached from its model before the map destroys it.
    for (auto& [dialog, window] : m_windows) window->Detach();
    m_windows.clear();
    // Only this back end is taken out; one installed after it stays installed.
    if (GetWindowBackend() == this) SetWindowBackend(m_previous);
}

Win32DialogWindow* Win32Backend::WindowOf(const CDialog& dialog) const {
    const auto it = m_windows.find(&dialog);
    return it == m_windows.end() ? nullptr : it->second.get();
}

Win32DialogWindow* Win32Backend::WindowOfState(const WindowState& window) const {
    return window.dialog ? WindowOf(*window.dialog) : nullptr;
}

void* Win32Backend::NativeWindowOf(const CDialog& dialog) const {
    const Win32DialogWindow* window = WindowOf(dialog);
    return window ? window->Window() : nullptr;
}

void* Win32Backend::NativeOwnerOf(HWND window) const {
    // A model handle of 0 means no owner; a model window's owner is its dialog's native window, or
    // null when that dialog was never made.
    if (window == 0) return nullptr;
    if (const WindowState* state = FindLocalWindow(window)) {
        const Win32DialogWindow* owner = WindowOfState(*state);
        return owner ? owner->Window() : nullptr;
    }
    // A handle the host gave on the command line: its real window, when there is one.
    return IsNativeWindow(window) ? reinterpret_cast<void*>(static_cast<std::intptr_t>(window))
                                  : nullptr;
}

void Win32Backend::OnDialogCreated(CDialog& dialog) {
    // A dialog already known is not made twice.
    if (WindowOf(dialog)) return;
    const WindowState* self = dialog.GetState();
    auto window =
        std::make_unique<Win32DialogWindow>(dialog, NativeOwnerOf(self ? self->parent : 0));
    // A dialog the system refused to make is dropped, so every later call finds no window, and
    // RunModal returns false for it.
    if (window->IsMade()) m_windows[&dialog] = std::move(window);
}

bool Win32Backend::RunModal(CDialog& dialog) {
    Win32DialogWindow* window = WindowOf(dialog);
    if (!window) return false;
    PaintAll();
    // A dialog the model has already ended is not run, yet still counts as run.
    if (!dialog.IsEnded()) window->RunModal();
    return true;
}

void Win32Backend::OnDialogEnded(CDialog& dialog) {
    if (Win32DialogWindow* window = WindowOf(dialog)) {
        // Its deferred changes are painted first so that the last state is on the screen.
        window->Paint();
        window->ModelEnded();
        if (!dialog.IsModal()) window->ShowDialog(false);
    }
}

void Win32Backend::OnDialogDestroyed(CDialog& dialog) {
    const auto it = m_windows.find(&dialog);
    if (it == m_windows.end()) return;
    it->second->Detach();
    m_windows.erase(it);
}

void Win32Backend::OnWindowChanged(const WindowState& window, WindowChange change) {
    Win32DialogWindow* dialogWindow = WindowOfState(window);
    if (!dialogWindow) return;
    // A change painted by frame is only recorded here and shown at the next Repaint or PaintAll.
    if (IsPaintedByFrame(window, change)) {
        dialogWindow->Defer(window, change);
        return;
    }
    if (window.isDialog && change == WindowChange::Visible) {
        // A modal dialog is shown by its modal run and hidden when its windows go.
        if (window.dialog->IsModal()) return;
        if (window.visible) dialogWindow->Paint();
        dialogWindow->ShowDialog(window.visible);
        return;
    }
    if (window.isDialog && change == WindowChange::Parent) {
        dialogWindow->SetOwner(NativeOwnerOf(window.parent));
        return;
    }
    dialogWindow->Reflect(window, change);
}

void Win32Backend::Repaint(const WindowState& window) {
    Win32DialogWindow* dialogWindow = WindowOfState(window);
    if (!dialogWindow || window.dialog->IsModal()) return;  // a modal dialog's loop paints it
    const auto now = std::chrono::steady_clock::now();
    // m_lastFrame starts at the clock's epoch, so the first call always paints; the sweep then
    // covers every window with deferred changes, not only this one.
    if (now - m_lastFrame < kBusyRunFrame) return;
    for (auto& [dialog, each] : m_windows) {
        if (each->HasDeferred()) each->Paint(true);
    }
    m_lastFrame = now;
}

void Win32Backend::PaintAll() {
    for (auto& [dialog, window] : m_windows) {
        if (window->HasDeferred()) window->Paint();
    }
}

int Win32Backend::MessageBox(HWND owner, const std::string& text, const std::string& caption,
                             UINT type) {
    PaintAll();
    return NativeMessageBox(NativeOwnerOf(owner), ToWide(text), ToWide(caption), type);
}

FileChoice Win32Backend::RunFileDialog(const FileDialogRequest& request, std::string* path) {
    PaintAll();
    NativeFileRequest native;
    native.owner = NativeOwnerOf(request.owner);
    native.open = request.open;
    native.defaultExt = ToWide(request.defaultExt);
    native.fileName = ToWide(request.fileName);
    native.filter = FilterOf(request.filter);
    native.title = ToWide(request.title);
    native.initialFolder = ToWide(request.initialFolder);
    // The file-must-exist flag belongs to an open dialog, as the system's own documentation says;
    // a save-as dialog names new files (the wx back end reads it the same way).
    native.flags = request.open ? request.flags : request.flags & ~OFN_FILEMUSTEXIST;
    const std::optional<std::wstring> chosen = RunNativeFileDialog(native);
    if (!chosen) return FileChoice::Cancelled;
    const std::optional<std::string> cp932 = NameFromWide(*chosen);
    // A chosen path with no narrow form leaves *path untouched.
    if (!cp932) return FileChoice::Unnamable;
    if (path) *path = *cp932;
    return FileChoice::Chosen;
}

void Win32Backend::SetWaitCursor(bool shown) {
    // The system is called only on a real change; the destructor reads m_waitCursor to put the
    // arrow back.
    if (shown == m_waitCursor) return;
    m_waitCursor = shown;
    ShowNativeWaitCursor(shown);
}

}  // namespace ferrolin
