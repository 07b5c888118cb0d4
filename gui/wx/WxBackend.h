#pragma once
// The desktop back end of the window model (wxWidgets 3.2). It turns each dialog the model makes
// into a wx dialog built from its template, shows every change of the model's state, delivers
// the user's keys, typing, clicks and focus moves to the model, and runs message boxes and the
// save-as dialog modally.
//
// The busy run's updates are painted by frame (gui/frames/BusyRunFrames.h); each frame yields to
// wx for paint and size events only, so the user's input stays queued.
//
// Needs a started wx (see WxSession); constructing one installs it, destroying it puts the
// previous back end back.

#include <chrono>
#include <map>
#include <memory>

#include "platform/window/Dialog.h"
#include "platform/window/WindowBackend.h"

class wxGUIEventLoop;

namespace ferrolin {

class WxDialogWindow;

class WxBackend : public IWindowBackend {
public:
    WxBackend();
    ~WxBackend() override;
    WxBackend(const WxBackend&) = delete;
    WxBackend& operator=(const WxBackend&) = delete;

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

    // The wx window of a model dialog, or null (tests and the screenshot tool look at it).
    WxDialogWindow* WindowOf(const CDialog& dialog) const;
    // Paints every recorded state now.
    void PaintAll();
    // How many frames were painted for the busy run (the measurement reports it).
    long FramesPainted() const { return m_framesPainted; }

private:
    WxDialogWindow* WindowOfHandle(HWND window) const;
    WxDialogWindow* WindowOfState(const WindowState& window) const;
    void PaintFrame();
    void PaintWindows(bool sweep);

    IWindowBackend* m_previous;
    std::map<const CDialog*, WxDialogWindow*> m_windows;
    std::chrono::steady_clock::time_point m_lastFrame{};
    long m_framesPainted = 0;
    bool m_busyCursor = false;
    std::unique_ptr<wxGUIEventLoop> m_yieldLoop;  // yields while no dialog runs a loop
};

}  // namespace ferrolin
