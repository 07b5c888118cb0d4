#include "gui/win32/NativeServices.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
// clang-format on

#include <algorithm>
#include <vector>

namespace ferrolin {

void StartNativeControls() {
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_PROGRESS_CLASS};
    ::InitCommonControlsEx(&controls);
}

bool IsNativeWindow(std::int64_t handle) {
    return ::IsWindow(reinterpret_cast<HWND>(static_cast<std::intptr_t>(handle))) != FALSE;
}

int NativeMessageBox(void* owner, const std::wstring& text, const std::wstring& caption,
                     unsigned type) {
    return ::MessageBoxW(static_cast<HWND>(owner), text.c_str(), caption.c_str(), type);
}

std::optional<std::wstring> RunNativeFileDialog(const NativeFileRequest& request) {
    // Room for the longest path the system names, so that no confirmed choice is too long for it.
    std::vector<wchar_t> file(32768, L'\0');
    request.fileName.copy(file.data(), std::min(request.fileName.size(), file.size() - 1));
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = static_cast<HWND>(request.owner);
    dialog.lpstrFilter = request.filter.empty() ? nullptr : request.filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir =
        request.initialFolder.empty() ? nullptr : request.initialFolder.c_str();
    dialog.lpstrTitle = request.title.empty() ? nullptr : request.title.c_str();
    dialog.lpstrDefExt = request.defaultExt.empty() ? nullptr : request.defaultExt.c_str();
    dialog.Flags = request.flags | OFN_EXPLORER | OFN_ENABLESIZING;
    const BOOL chosen = request.open ? ::GetOpenFileNameW(&dialog) : ::GetSaveFileNameW(&dialog);
    if (!chosen) return std::nullopt;
    return std::wstring(file.data());
}

void ShowNativeWaitCursor(bool shown) {
    // The system's cursors are named by number (the A form's names are those numbers too).
    ::SetCursor(::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(shown ? IDC_WAIT : IDC_ARROW)));
}

}  // namespace ferrolin
