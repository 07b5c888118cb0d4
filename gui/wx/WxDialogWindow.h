#pragma once
// One dialog of the window model on the desktop: a wx dialog built from the model's template in
// dialog units. It shows the model's state and hands every user action to the model; what a key,
// a click or typed text means is the model's business, never decided here.

#include <wx/dialog.h>

#include <utility>
#include <vector>

#include "gui/frames/BusyRunFrames.h"
#include "gui/wx/DialogUnits.h"
#include "platform/window/Dialog.h"

namespace ferrolin {

class WxDialogWindow : public wxDialog {
public:
    WxDialogWindow(CDialog& model, wxWindow* parent);

    // The model's dialog is being destroyed: from now on the window calls nothing of it.
    void Detach();

    // Shows one change of the model's state now.
    void Reflect(const WindowState& window, WindowChange change);
    // Records a change to be shown with the next Paint (the busy run's updates, see WxBackend).
    void Defer(const WindowState& window, WindowChange change);
    bool HasDeferred() const { return !m_deferred.IsEmpty(); }
    // Shows every recorded change and brings the window to the top when that was asked for. GTK
    // paints it in its next frame, which the back end's yield runs (a forced wxWindow::Update
    // here would make GTK 3 drop the window's later frames). With `sweep`, a bar that started
    // over since the last paint (the pulse bar, which every account sweeps once and leaves empty)
    // is shown one step further than before, cycling through its positions, rather than at its
    // latest position, which the frames would all catch at the same place; without, every bar
    // shows the model's position exactly.
    void Paint(bool sweep = false);

    // Runs the dialog modally until the model ends it.
    void RunModalLoop();
    // The model ended the dialog: a modal run returns, a modeless dialog is hidden.
    void ModelEnded();

    const DialogBaseUnits& BaseUnits() const { return m_units; }
    wxWindow* ControlOf(int id) const;  // the wx control of a template id, or null
    wxWindow* ControlOf(const WindowState& state) const;

private:
    struct Control {
        const WindowState* state;
        wxWindow* window;
    };
    void MakeControl(const WindowState& state);
    void ShowInitialState(const Control& control);
    const Control* Find(const WindowState& state) const;
    const Control* Find(const wxObject* window) const;
    void ShowControlText(const Control& control);
    void ShowSelection(const Control& control);
    void ShowFocus(const Control& control);
    void ShowProgress(const Control& control);
    void ShowNextSweepStep(const Control& control);
    void ShowBar(const Control& control, int value);
    void ApplyModelFocus();
    void AfterUserAction();
    bool RefusesTyping(const wxKeyEvent& event) const;

    void OnCharHook(wxKeyEvent& event);
    void OnText(wxCommandEvent& event);
    void OnClick(wxCommandEvent& event);
    void OnControlFocus(wxFocusEvent& event);
    void OnClose(wxCloseEvent& event);

    CDialog* m_model;
    DialogBaseUnits m_units;
    std::vector<Control> m_controls;
    DeferredChanges m_deferred;
    // Shown with the model's focus in place: later focus moves are the user's.
    bool m_settled = false;
};

}  // namespace ferrolin
