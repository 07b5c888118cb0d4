/*
 * The constructor puts the progress dialog on the screen in mid-run with the screenshot tool's
 * advances and pulses, and the destructor ends and destroys it.
 */
#include "tests/gui/support/ProgressScene.h"

namespace ferrolin::test {

ProgressScene::ProgressScene() {
    dlg.Create(nullptr);
    dlg.ShowWindow(true);
    dlg.StartOverall();
    dlg.Advance(0, 100);
    for (int i = 0; i < 2000; ++i) dlg.Pulse();
    dlg.Advance(100, 300);
    dlg.Advance(300, 420);
    dlg.m_pulseBar.SetPos(3);
}

ProgressScene::~ProgressScene() {
    dlg.EndDialog(1);
    dlg.DestroyWindow();
}

}  // namespace ferrolin::test
