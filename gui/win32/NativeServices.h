#pragma once
// The system's own boxes and states that the desktop back end uses: the message box, the
// save-as dialog, the wait cursor. Plain C++ types only (see NativeDialog.h): a window is a void*,
// texts are UTF-16, and the message box types and answers are the system's own values.

#include <cstdint>
#include <optional>
#include <string>

namespace ferrolin {

// Registers the common controls' classes (the progress bar) once per process.
void StartNativeControls();

// Whether a handle (the host's, from the command line) names a window that exists.
bool IsNativeWindow(std::int64_t handle);

int NativeMessageBox(void* owner, const std::wstring& text, const std::wstring& caption,
                     unsigned type);

struct NativeFileRequest {
    void* owner = nullptr;
    bool open = false;  // false: save-as
    std::wstring defaultExt;
    std::wstring fileName;
    std::wstring filter;  // pairs of description and patterns, each ended by a NUL
    std::wstring title;
    std::wstring initialFolder;
    std::uint32_t flags = 0;  // OFN_*
};

// The path the user confirmed, or none when the dialog was cancelled (or could not be shown).
std::optional<std::wstring> RunNativeFileDialog(const NativeFileRequest& request);

void ShowNativeWaitCursor(bool shown);

}  // namespace ferrolin
