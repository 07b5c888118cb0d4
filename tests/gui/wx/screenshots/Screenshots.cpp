// Saves PNG pictures of the desktop's dialogs for the documentation: the conditions dialog with
// its remembered record, the overwrite question, and the progress dialog in the middle of a run.
// Runs on a virtual desktop with a window manager, in the users' locale (scripts/screenshots).
//
// Usage: ferrolin_screenshots FOLDER

#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "gui/wx/WxBackend.h"
#include "gui/wx/WxDialogWindow.h"
#include "gui/wx/WxSession.h"
#include "tests/gui/support/ConditionsScene.h"
#include "tests/gui/support/ProgressScene.h"
#include "tests/gui/wx/support/DesktopUser.h"

namespace ferrolin {
namespace {

using test::DesktopUser;

void LetTheScreenSettle() {
    for (int i = 0; i < 10; ++i) {
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
            loop->YieldFor(wxEVT_CATEGORY_UI);
        } else {
            wxGUIEventLoop().YieldFor(wxEVT_CATEGORY_UI);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The window as the desktop shows it, with the window manager's frame and title bar, taken from
// outside as the Windows pictures are.
bool Capture(wxTopLevelWindow* window, const wxString& file) {
    LetTheScreenSettle();
    const std::string title = window->GetTitle().utf8_string();
    const std::string path = file.utf8_string();
    const char* const command[] = {FERROLIN_CAPTURE_WINDOW, title.c_str(), path.c_str(), nullptr};
    // Blocking: with events handled meanwhile, the user's next steps would go on in the picture.
    return wxExecute(command, wxEXEC_BLOCK) == 0;
}

bool ConditionsPictures(WxBackend& backend, const wxString& folder) {
    test::ConditionsScene scene;
    bool saved = true;
    auto window = [&] { return backend.WindowOf(scene.dlg); };
    DesktopUser user([&] { scene.dlg.EndDialog(-1); });
    user.When(
            "the dialog on the screen", [&] { return window() && window()->IsShownOnScreen(); },
            [&] { DesktopUser::PointAt(window()); })
        .When(
            "the start month focused",
            [&] { return wxWindow::FindFocus() == window()->ControlOf(IDC_START_MONTH); },
            [&] {
                saved &= Capture(window(), folder + "/conditions.png");
                DesktopUser::PressKey(WXK_F12);
            })
        .When(
            "the overwrite question", [&] { return user.ReadyBox() != nullptr; },
            [&] {
                WxMessageBox* box = user.ReadyBox();
                saved &= Capture(box, folder + "/overwrite-question.png");
                DesktopUser::Click(DesktopUser::ButtonOf(box, wxID_NO));
            })
        .When(
            "the dialog back", [] { return DesktopUser::ShownMessageBox() == nullptr; },
            [&] { scene.dlg.EndDialog(IDC_CANCEL_BUTTON); });
    scene.dlg.DoModal();
    return saved && user.AllStepsDone();
}

bool ProgressPicture(WxBackend& backend, const wxString& folder) {
    test::ProgressScene scene;
    backend.PaintAll();
    return Capture(backend.WindowOf(scene.dlg), folder + "/progress.png");
}

}  // namespace
}  // namespace ferrolin

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    ferrolin::WxSession session(argv[0]);
    if (!session.IsStarted()) {
        std::fprintf(stderr, "%s: no display\n", argv[0]);
        return 2;
    }
    const wxString folder = wxString::FromUTF8(argv[1]);
    ferrolin::WxBackend backend;
    bool saved = ferrolin::ConditionsPictures(backend, folder);
    saved &= ferrolin::ProgressPicture(backend, folder);
    return saved ? 0 : 1;
}
