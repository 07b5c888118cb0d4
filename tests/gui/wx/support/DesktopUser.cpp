#include "tests/gui/wx/support/DesktopUser.h"

#include <wx/button.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

namespace ferrolin::test {

class DesktopUser::Ticker : public wxTimer {
public:
    explicit Ticker(DesktopUser& user) : m_user(user) {}
    void Notify() override { m_user.Tick(); }

private:
    DesktopUser& m_user;
};

DesktopUser::DesktopUser(std::function<void()> giveUp)
    : UserSteps(std::move(giveUp)), m_ticker(std::make_unique<Ticker>(*this)) {
    m_ticker->Start(10);
}

DesktopUser::~DesktopUser() { m_ticker->Stop(); }

// A box is forgotten when it is destroyed, so that one made next at the same address counts as
// the new box it is.
void DesktopUser::Tick() {
    WxMessageBox* box = ShownMessageBox();
    const bool boxIsNew = NoteBox(box, [box] { return box->Message().utf8_string(); });
    if (boxIsNew) {
        box->Bind(wxEVT_DESTROY, [this, box](wxWindowDestroyEvent& event) {
            ForgetBox(box);
            event.Skip();
        });
    }
    TakeTurn(boxIsNew);
}

void DesktopUser::EndEveryBox() {
    // Once: an ended box stays on the screen until its own loop returns, which is after this.
    if (WxMessageBox* box = ShownMessageBox()) box->EndModal(wxID_NO);
}

void DesktopUser::PointAt(wxWindow* window) {
    const wxRect rect = window->GetScreenRect();
    wxUIActionSimulator().MouseMove(rect.GetX() + rect.GetWidth() / 2,
                                    rect.GetY() + rect.GetHeight() / 2);
}

void DesktopUser::Click(wxWindow* window) {
    PointAt(window);
    wxUIActionSimulator().MouseClick();
}

void DesktopUser::TypeText(const char* ascii) { wxUIActionSimulator().Text(ascii); }

void DesktopUser::PressKey(int wxKey, int modifiers) {
    wxUIActionSimulator().Char(wxKey, modifiers);
}

WxMessageBox* DesktopUser::ReadyBox() const {
    WxMessageBox* box = ShownMessageBox();
    if (!HasSettled(box)) return nullptr;
    // The window manager has made the box the active window (the X server's keyboard is there),
    // not only the toolkit its focused control: a key sent earlier goes to the window before it.
    wxWindow* focus = wxWindow::FindFocus();
    return box->IsActive() && focus && wxGetTopLevelParent(focus) == box ? box : nullptr;
}

WxMessageBox* DesktopUser::ShownMessageBox() {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* box = dynamic_cast<WxMessageBox*>(window);
        if (box && box->IsShown() && box->IsModal()) return box;
    }
    return nullptr;
}

wxString DesktopUser::MessageOf(WxMessageBox* box) { return box->Message(); }

wxWindow* DesktopUser::ButtonOf(WxMessageBox* box, int wxId) { return box->FindWindow(wxId); }

}  // namespace ferrolin::test
