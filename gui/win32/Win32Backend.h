#pragma once
// The Windows desktop back end of the window model: each dialog the model makes becomes the
// system's own dialog, built in memory from the model's template and run by the model's own modal
// loop; message boxes are the system's, and so is the save-as dialog. Like the wx back end it
// only translates: it shows every change of the model's state and delivers the user's keys,
// typing, clicks and focus moves to the model.
//
// The busy run's updates are painted by frame (gui/frames/BusyRunFrames.h), looking at paint
// messages only, so the user's input stays queued.
//
// Constructing one installs it; destroying it puts the previous back end back.

#include <chrono>
#include <map>
#include <memory>

#include "platform/window/Dialog.h"
#include "platform/window/WindowBackend.h"

namespace ferrolin {

class Win32DialogWindow;

class Win32Backend : public IWindowBackend {
public:
    Win32Backend();
    ~Win32Backend() override;
    Win32Backend(const Win32Backend&) = delete;
    Win32Backend& operator=(const Win32Backend&) = delete;

    void OnDialogCreated(CDialog& dialog) override;
    bool RunModal(CDialog& dialog) override;
    void OnDialogEnded(CDialog& dialog) override;
    void OnDialogDestroyed(CDialog& dialog) override;
    void OnWindowChanged(const WindowState& window, WindowChange change) override;
    void Repaint(const WindowState& window) override;
    int MessageBox(HWND owner, const std::string& text, const std::string& caption,
                   UINT type) override;
    FileChoice RunFileDialog(const FileDialogRequest& request, std::string* path) override;
    void SetWaitCursor(bool shown) override;

    // The system's window (an HWND) of a model dialog, or null: for tests and the screenshot tool.
    void* NativeWindowOf(const CDialog& dialog) const;
    // Paints every recorded state now.
    void PaintAll();

private:
    Win32DialogWindow* WindowOf(const CDialog& dialog) const;
    Win32DialogWindow* WindowOfState(const WindowState& window) const;
    // The system's window for a model handle: a dialog of ours, or the host's own window.
    void* NativeOwnerOf(HWND window) const;

    IWindowBackend* m_previous;
    std::map<const CDialog*, std::unique_ptr<Win32DialogWindow>> m_windows;
    std::chrono::steady_clock::time_point m_lastFrame{};
    bool m_waitCursor = false;
};

}  // namespace ferrolin
