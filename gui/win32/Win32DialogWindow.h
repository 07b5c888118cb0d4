#pragma once
// One dialog of the window model on the Windows desktop: the system's dialog built from the
// model's template (NativeDialog). It shows the model's state and hands every user action to the
// model; what a key, a click or typed text means is the model's business, never decided here.

#include "gui/frames/BusyRunFrames.h"
#include "gui/win32/NativeDialog.h"
#include "platform/window/Dialog.h"

namespace ferrolin {

class Win32DialogWindow : private NativeDialogEvents {
public:
    // `owner`: the system's window that owns the dialog, or null.
    Win32DialogWindow(CDialog& model, void* owner);
    ~Win32DialogWindow() override;

    bool IsMade() const { return m_native.IsMade(); }
    void* Window() const { return m_native.Window(); }
    // The model's dialog is being destroyed: from now on the window calls nothing of it.
    void Detach() {
        m_model = nullptr;
        m_deferred.Forget();
    }

    // Shows one change of the model's state now.
    void Reflect(const WindowState& window, WindowChange change);
    void SetOwner(void* owner) { m_native.SetOwner(owner); }
    void ShowDialog(bool shown) { m_native.ShowDialog(shown); }
    // Records a change of the busy run to be shown with the next Paint.
    void Defer(const WindowState& window, WindowChange change);
    bool HasDeferred() const { return !m_deferred.IsEmpty(); }
    // Shows every recorded change and paints the dialog. With `sweep`, a bar that started over
    // since the last paint is shown one step further than before (see BusyRunFrames.h); without,
    // every bar shows the model's position exactly.
    void Paint(bool sweep = false);

    // Runs the dialog modally until the model ends it.
    void RunModal();
    void ModelEnded() { m_native.EndModal(); }

private:
    int IndexOf(const WindowState& control) const;
    const WindowState* StateAt(int control) const;
    void ShowText(int control, const WindowState& state);
    void ShowSelection(int control, const WindowState& state);
    void ShowBar(int control, const WindowState& state, int value);

    bool KeyDown(int virtualKey, bool shift, bool ctrl, bool alt) override;
    bool TakesTyped(int control, const std::wstring& text) override;
    void Typed(int control, const std::wstring& text, int caret) override;
    void Clicked(int control) override;
    void Focused(int control, bool byKey) override;
    void CloseBox() override;
    bool Ended() override { return !m_model || m_model->IsEnded(); }

    CDialog* m_model;
    NativeDialog m_native;
    DeferredChanges m_deferred;
};

}  // namespace ferrolin
