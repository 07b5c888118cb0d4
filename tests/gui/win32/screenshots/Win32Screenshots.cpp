// Shows the Windows desktop's dialogs for the pictures of the documentation, one after the other,
// and has each taken by the camera outside (tests/gui/win32/take-screenshots, which runs this under
// Wine on the virtual desktop in the users' locale): the conditions dialog with its remembered
// record, the overwrite question, the save-as dialog, and the progress dialog in the middle of a
// run.
//
// Usage: ferrolin_win32_screenshots FOLDER   (the camera's folder, Windows form)

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "gui/win32/Win32Backend.h"
#include "platform/win32/SystemText.h"
#include "tests/gui/support/ConditionsScene.h"
#include "tests/gui/support/ProgressScene.h"
#include "tests/gui/win32/support/NativeUser.h"
#include "tests/gui/win32/support/OutsideCamera.h"
#include "ui/UiTexts.h"

namespace ferrolin {
namespace {

using test::NativeUser;
namespace t = ui_texts;

bool ConditionsPictures(Win32Backend& backend, test::OutsideCamera& camera) {
    test::ConditionsScene scene;
    bool taken = true;
    auto dialog = [&] { return backend.NativeWindowOf(scene.dlg); };
    auto control = [&](int id) { return NativeUser::Control(dialog(), id); };
    auto saveAs = [] { return NativeUser::WindowTitled(t::kBrowseTitle.Utf8()); };
    NativeUser user(dialog, [&] { scene.dlg.EndDialog(-1); });
    user.When(
            "the start month with the keyboard",
            [&] { return NativeUser::HasKeyboard(control(IDC_START_MONTH)); },
            [&] {
                taken &= camera.Take(dialog(), "windows-conditions.png");
                NativeUser::SendKey(VK_F12);
            })
        .When(
            "the overwrite question", [&] { return user.ReadyBox() != nullptr; },
            [&] {
                void* box = user.ReadyBox();
                taken &= camera.Take(box, "windows-overwrite-question.png");
                NativeUser::SendClick(NativeUser::Control(box, IDNO));
            })
        .When(
            "the path with the keyboard",
            [&] { return !user.ShownBox() && NativeUser::HasKeyboard(control(IDC_OUTPUT_PATH)); },
            [&] { NativeUser::SendClick(control(IDC_BROWSE)); })
        .When(
            "the save-as dialog", [&] { return NativeUser::IsShown(saveAs()); },
            [&] {
                taken &= camera.Take(saveAs(), "windows-save-as.png");
                NativeUser::SendKey(VK_ESCAPE);
            })
        .When(
            "the dialog back", [&] { return !saveAs() && !user.ShownBox(); },
            [&] { scene.dlg.EndDialog(IDC_CANCEL_BUTTON); });
    scene.dlg.DoModal();
    return taken && user.AllStepsDone();
}

bool ProgressPicture(Win32Backend& backend, test::OutsideCamera& camera) {
    test::ProgressScene scene;
    backend.PaintAll();
    return camera.Take(backend.NativeWindowOf(scene.dlg), "windows-progress.png");
}

}  // namespace
}  // namespace ferrolin

int main() {
    const std::optional<std::vector<std::string>> arguments = ferrolin::ProgramArguments();
    if (!arguments || arguments->size() != 1) {
        std::fprintf(stderr, "usage: ferrolin_win32_screenshots FOLDER\n");
        return 2;
    }
    ferrolin::test::OutsideCamera camera((*arguments)[0]);
    ferrolin::Win32Backend backend;
    bool taken = ferrolin::ConditionsPictures(backend, camera);
    taken &= ferrolin::ProgressPicture(backend, camera);
    return taken ? 0 : 1;
}
