#pragma once
// The progress dialog on the screen in the middle of a run, as the documentation's pictures show
// it: the first accounts totalled, a pulse caught in the middle of its sweep. The back end paints
// it before the picture is taken.

#include "ui/progress/ProgressDlg.h"

namespace ferrolin::test {

struct ProgressScene {
    ProgressScene();
    ~ProgressScene();
    ProgressScene(const ProgressScene&) = delete;
    ProgressScene& operator=(const ProgressScene&) = delete;

    CProgressDlg dlg;
};

}  // namespace ferrolin::test
